/*
 * Checks the invariants of a document block and of a DOCX package, and aborts the process at the
 * first breach. CheckBlock parses the block and walks its chunks, including those that sections
 * hold for headers and footers, and comes back to itself for the block inside each text frame.
 * CheckPackage unpacks every part and parses the XML ones. All of them report through Check, so
 * code after a check may rely on its condition.
 */
#include "support/oracles.h"

#include <expat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "hostdoc/views/host_document.h"
#include "package/zip_package.h"

namespace zq {
namespace {

// Positions count from 1. Runs of lengths 3 and 2 must start at 1 and 4 and leave next at 6, which
// fits a text length of 5, or of 6 with the last character uncovered.
void CheckRuns(const HostChunk& chunk) {
  size_t next = 1;
  for (const HostRun& run : chunk.Runs()) {
    Check(run.first == next, "the runs do not tile the text");
    next += run.length;
  }
  // The terminating character may be left without a run.
  const size_t length = chunk.TextLength();
  Check(next == length || next == length + 1, "the runs do not end with the text");
}

void CheckParagraphs(const HostChunk& chunk) {
  const std::u16string text = chunk.Text();
  size_t next = 1;
  for (const HostParagraph& paragraph : chunk.Paragraphs()) {
    // Requiring last >= next rules out empty paragraphs, so next grows with each one.
    Check(paragraph.first == next && paragraph.last >= next, "the paragraphs do not tile the text");
    next = paragraph.last + 1;
    // The paragraph that reaches the end of the text needs no mark. Testing that first also keeps
    // the index in range, and the -1 turns a position counted from 1 into an index.
    Check(next > text.size() || text[paragraph.last - 1] == kParagraphMark,
          "a paragraph does not end with its mark");
    // An id may equal the number of strings, and 0 passes as well.
    Check(chunk.ParaFormat(paragraph.format).list.prefixId <= chunk.Strings().size() &&
              chunk.ParaFormat(paragraph.format).list.suffixId <= chunk.Strings().size(),
          "a list names no string");
  }
  Check(next == text.size() + 1, "the paragraphs do not end with the text");
}

void CheckTables(const HostChunk& chunk) {
  const size_t length = chunk.TextLength();
  for (const TableList list : kTableLists) {
    for (const HostTable& table : chunk.Tables(list)) {
      Check(!table.cells.empty(), "a table has no cells");
      for (const HostCell& cell : table.cells) {
        // An absorbed cell is empty.
        Check(cell.first >= 1 && cell.first <= cell.last + 1 && cell.last <= length,
              "a cell lies outside the text");
      }
    }
  }
}

void CheckObjects(const HostChunk& chunk) {
  // Both sides are signed, which is why the size is taken with ssize.
  Check(std::ranges::count(chunk.Text(), kObjectChar) == std::ssize(chunk.InlineObjects()),
        "object characters and records differ in number");
  for (const HostObject& object : chunk.AnchoredObjects()) {
    Check(object.header.anchor >= 1, "an object has no anchor");
  }
  for (const auto objects : {chunk.InlineObjects(), chunk.AnchoredObjects()}) {
    for (const auto& [header, data] : objects) {
      Check(header.nameId <= chunk.Strings().size(), "an object's name is no string");
      // The data of a text frame is a whole document block, so it must meet the same rules, at any
      // depth of nesting.
      if (header.kind == HostObjectKind::TextFrame) CheckBlock(data);
    }
  }
}

void CheckChunk(const HostChunk& chunk) {
  CheckRuns(chunk);
  CheckParagraphs(chunk);
  CheckTables(chunk);
  CheckObjects(chunk);
}

void CheckDocument(const HostDocumentBlock& document) {
  Check(document.HasInfo(), "the information record is malformed");
  const auto sections = document.SectionFormats();
  for (const HostChunk& chunk : document.Chunks()) {
    CheckChunk(chunk);
    for (const HostSectionBreak& entry : chunk.SectionBreaks()) {
      // Without section formats there is nothing to number, and any value passes. Otherwise
      // sections count from 1.
      Check(sections.empty() || (entry.section >= 1 && entry.section <= sections.size()),
            "a break names no section");
    }
  }
  for (const HostSectionFormat& section : sections) {
    for (const HeaderSlot slot : kHeaderSlots) {
      if (section.texts[slot]) CheckChunk(*section.texts[slot]);
    }
  }
  for (const HostStyle& style : document.Styles()) {
    Check(style.record.basedOn <= std::ssize(document.Styles()), "a style is based on none");
  }
}

// The namespace-aware parser also refuses undeclared prefixes. XML_TRUE marks the buffer as the
// end of the document, so a truncated or empty part fails instead of waiting for more.
bool IsWellFormed(ByteSpan xml) {
  const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
      XML_ParserCreateNS(nullptr, ' '), XML_ParserFree);
  return XML_Parse(parser.get(), reinterpret_cast<const char*>(xml.data()),
                   static_cast<int>(xml.size()), XML_TRUE) == XML_STATUS_OK;
}

}  // namespace

void Check(bool condition, const char* breach) {
  if (condition) return;
  std::fprintf(stderr, "BREACH: %s\n", breach);
  std::abort();
}

void CheckBlock(ByteSpan block) {
  try {
    // The walk stays inside the try, so a CFError thrown by a view during the checks is a breach
    // too.
    CheckDocument(HostDocumentBlock::Parse(block));
  } catch (const CFError&) {
    Check(false, "our reader refuses the block");
  }
}

void CheckPackage(ByteSpan package) {
  ZipPackage zip;
  Check(zip.Open(package) && zip.FindPart(u"word/document.xml"), "the package has no main part");
  for (const Part& part : zip.Parts()) {
    const std::string_view name = part.GetName();
    const std::optional<ByteVector> data = part.GetData();
    // Has to come before the dereference below.
    Check(data.has_value(), "a part does not unpack");
    const bool isXml = name.ends_with(".xml") || name.ends_with(".rels");
    // Media only has to unpack, even if its name ends like that of an XML part.
    if (isXml && !name.starts_with("word/media/")) {
      Check(IsWellFormed(*data), "a part is ill-formed");
    }
  }
}

}  // namespace zq
