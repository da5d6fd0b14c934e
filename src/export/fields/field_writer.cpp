#include "export/fields/field_writer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "export/fields/form_field_parser.h"
#include "export/fields/form_field_writer.h"
#include "export/fields/relative_link.h"
#include "frame/lanes.h"
#include "frame/strings.h"
#include "hostdoc/records/stored_text.h"
#include "package/links.h"

namespace zq {
namespace {

// One ends the last argument of a host field, and one the list of them.
constexpr size_t kClosingNuls = 2;

std::pair<uint16_t, MarkType> KeyOf(const HostMark* mark) { return {mark->id, mark->type}; }

// The place of the first unit that needs a backslash, or the size. Links have few or none.
size_t FirstNeedingBackslash(std::u16string_view text) {
  const auto special = [](UnitLanes units) {
    return (units == uint16_t{u'\\'}) | (units == uint16_t{u'"'});
  };
  return FindFirstUnit(text, special);
}

// Puts a backslash before each backslash and quotation mark. The text between them goes in whole,
// which costs far less than a unit at a time.
void AppendEscaped(std::u16string& instruction, std::u16string_view text) {
  for (size_t special = FirstNeedingBackslash(text); special != text.size();
       special = FirstNeedingBackslash(text)) {
    instruction.append(text.substr(0, special)).append(1, u'\\').append(1, text[special]);
    text.remove_prefix(special + 1);
  }
  instruction.append(text);
}

void AppendArgument(std::u16string& instruction, std::u16string_view argument) {
  instruction += u" \"";
  AppendEscaped(instruction, argument);
  instruction += u'"';
}

void AppendHyperlinkInstruction(std::u16string& instruction, std::u16string_view file,
                                std::u16string_view location) {
  instruction.append(FieldTypeName(FieldType::Hyperlink));
  if (!file.empty()) AppendArgument(instruction, file);
  if (!location.empty()) AppendArgument(instruction.append(u" \\l"), location);
}

std::u16string_view PageFormatName(ListType type) {
  switch (type) {
    case ListType::LowerLetter: return u"alphabetic";
    case ListType::UpperLetter: return u"ALPHABETIC";
    case ListType::UpperRoman: return u"ROMAN";
    case ListType::LowerRoman: return u"roman";
    default: return u"Arabic";
  }
}

// The length of the switch that begins `piece`, which is a switch alone or one with its arguments
// after a space; 0 when it is an argument.
size_t SwitchLength(std::u16string_view piece) {
  if (piece.size() < 2 || piece[0] != u'\\') return 0;
  size_t length = 1;
  while (length < piece.size() && IsAsciiLetter(piece[length])) ++length;
  const bool isGeneral = std::u16string_view(u"!#*@").find(piece[1]) != std::u16string_view::npos;
  if (length == 1 && isGeneral) length = 2;
  const bool ends = length == piece.size() || piece[length] == u' ';
  return length > 1 && length <= 3 && ends ? length : 0;
}

// Quoted arguments keep their escapes in a host field's data; words lost theirs on the way in.
void AppendArguments(std::u16string& instruction, std::u16string_view arguments) {
  while (!arguments.empty()) {
    size_t length = 1;
    if (arguments.front() == u'"') {
      while (length < arguments.size() && arguments[length] != u'"') {
        length += arguments[length] == u'\\' ? 2 : 1;
      }
      length = std::min(length + 1, arguments.size());
      instruction += arguments.substr(0, length);
    } else if (arguments.front() == u' ') {
      instruction += u' ';
    } else {
      length = std::min(arguments.find(u' '), arguments.size());
      AppendEscaped(instruction, arguments.substr(0, length));
    }
    arguments.remove_prefix(length);
  }
}

// `data` is the field's name and its pieces, each piece after a NUL.
void AppendHostFieldInstruction(std::u16string& instruction, std::u16string_view data) {
  size_t end = std::min(data.find(u'\0'), data.size());
  instruction.append(data.substr(0, end));
  while (end < data.size()) {
    const size_t start = end + 1;
    end = std::min(data.find(u'\0', start), data.size());
    const std::u16string_view piece = data.substr(start, end - start);
    const size_t name = SwitchLength(piece);
    (instruction += u' ') += piece.substr(0, name);
    AppendArguments(instruction, piece.substr(name));
  }
}

constexpr bool HasResult(FieldType type) {
  return type != FieldType::Xe && type != FieldType::Tc && type != FieldType::Private;
}

}  // namespace

void FieldWriter::CollectFieldRecords(const HostChunk& chunk) {
  m_paraMarks.clear();
  for (const HostMark& mark : chunk.Marks()) m_paraMarks.push_back(&mark);
  // Of two marks with the same key the first one counts.
  std::ranges::sort(m_paraMarks, {},
                    [](const HostMark* mark) { return std::pair(KeyOf(mark), mark); });
  m_nextMark = 0;
}

// The text mostly opens its marks in the order of their ids, so the one after the last found is
// tried before a search.
const HostMark* FieldWriter::FindMark(uint16_t id, MarkType type) {
  const std::pair key(id, type);
  const auto first = m_paraMarks.begin();
  auto found = first + std::min(m_nextMark, m_paraMarks.size());
  const bool isNext = found != m_paraMarks.end() && KeyOf(*found) == key &&
                      (found == first || KeyOf(*(found - 1)) != key);
  if (!isNext) found = std::ranges::lower_bound(m_paraMarks, key, {}, KeyOf);
  if (found == m_paraMarks.end() || KeyOf(*found) != key) return nullptr;
  m_nextMark = found - first + 1;
  return *found;
}

void FieldWriter::WriteFieldOrBookmark(XmlElementNode p, uint16_t markId, MarkType type) {
  const HostMark* mark = FindMark(markId, type);
  if (!mark) return;
  const bool usesPath = type == MarkType::LinkTarget;
  m_budget.ChargeUse(mark->data.size() + (usesPath ? StringBytes(m_documentPath.text) : 0));
  switch (type) {
    case MarkType::LinkTarget:
    case MarkType::BookmarkLink: WriteHyperlinkField(p, *mark); break;
    case MarkType::PageNumber: WritePageField(p, *mark); break;
    case MarkType::Bookmark: WriteBookmarkStart(p, *mark); break;
    case MarkType::Field: WriteGenericField(p, *mark); break;
    case MarkType::LiteralField: WriteLiteralField(p, *mark); break;
    default: break;
  }
}

void FieldWriter::WriteFieldEnd(XmlElementNode p) {
  if (m_openBookmark) p.AddChildElement(w::bookmarkEnd).Set(Attribute::id, *m_openBookmark);
  if (m_isFieldOpen) WriteFieldChar(p, FieldCharType::End);
  m_openBookmark.reset();
  m_suppressesResult = false;
}

void FieldWriter::WriteBookmarkStart(XmlElementNode p, const HostMark& mark) {
  mark.CopyText(m_markText);
  // Data that holds more than a name is the host's own business.
  if (m_markText.size() + 1 != mark.data.size() / sizeof(char16_t)) return;
  m_openBookmark = m_bookmarkCount++;
  p.AddChildElement(w::bookmarkStart)
      .Set(Attribute::id, *m_openBookmark)
      .Set(Attribute::name, m_markText);
}

// Most documents that have links have many, so the link and its instruction are built in the room
// of the last ones.
void FieldWriter::WriteHyperlinkField(XmlElementNode p, const HostMark& mark) {
  mark.CopyText(m_markText);
  std::u16string_view file;
  std::u16string_view location;
  if (mark.type == MarkType::BookmarkLink) {
    location = m_markText;
  } else {
    // The import decodes what the field names, and a '%' must come back as it went.
    if (!m_markText.starts_with(u'#')) {
      m_markText = EscapePercentSigns(MakeRelativeLink(std::move(m_markText), m_documentPath));
    }
    const std::u16string_view link = m_markText;
    const size_t hash = std::min(link.find(u'#'), link.size());
    file = link.substr(0, hash);
    location = link.substr(std::min(hash + 1, link.size()));
  }
  if (file.empty() && location.empty()) return;
  AppendHyperlinkInstruction(NewInstruction(), file, location);
  WriteUpToResult(p);
}

void FieldWriter::WritePageField(XmlElementNode p, const HostMark& mark) {
  if (mark.value == 0) return;
  NewInstruction()
      .append(u"PAGE \\* ")
      .append(PageFormatName(mark.PageNumberType()))
      .append(u" \\* MERGEFORMAT");
  WriteUpToResult(p);
}

void FieldWriter::WriteGenericField(XmlElementNode p, const HostMark& mark) {
  std::u16string data = AlignedText(mark.data);
  if (data.size() <= kClosingNuls) return;
  const FieldType type = FieldTypeFromName(data.c_str());
  // The object that is the result of EMBED or SHAPE is written for itself.
  if (type == FieldType::Unknown || type == FieldType::Embed || type == FieldType::Shape) return;
  if (IsFormField(type)) return WriteFormField(p, type, data);

  data.resize(data.size() - kClosingNuls);
  WriteFieldChar(p, FieldCharType::Begin);
  AppendHostFieldInstruction(NewInstruction(), data);
  WriteFieldInstruction(p);
  if (HasResult(type)) WriteFieldChar(p, FieldCharType::Separate);
}

void FieldWriter::WriteFormField(XmlElementNode p, FieldType type, std::u16string_view data) {
  WriteFormFieldData(OpenFieldChar(p, FieldCharType::Begin), type, ParseHostData(type, data));
  NewInstruction().append(FieldTypeName(type));
  WriteFieldInstruction(p);
  // A reader draws a check box or a drop-down from its properties.
  m_suppressesResult = type != FieldType::FormText;
  if (!m_suppressesResult) WriteFieldChar(p, FieldCharType::Separate);
}

void FieldWriter::WriteLiteralField(XmlElementNode p, const HostMark& mark) {
  // Data of an odd size is no text, which leaves a field without an instruction.
  if (mark.data.size() % sizeof(char16_t) != 0) {
    WriteFieldChar(p, FieldCharType::Begin);
  } else if (!mark.data.empty()) {
    mark.CopyText(m_markText);
    NewInstruction().append(m_markText);
    WriteUpToResult(p);
  }
}

std::u16string& FieldWriter::NewInstruction() { return m_instruction.assign(1, u' '); }

void FieldWriter::WriteUpToResult(XmlElementNode p) {
  WriteFieldChar(p, FieldCharType::Begin);
  WriteFieldInstruction(p);
  WriteFieldChar(p, FieldCharType::Separate);
}

void FieldWriter::WriteFieldChar(XmlElementNode p, FieldCharType type) {
  if (!m_runs.HasNoProperties()) {
    OpenFieldChar(p, type);
    return;
  }
  m_isFieldOpen = type != FieldCharType::End;
  m_plainFieldChars.Add(p, w::r, type, [type](XmlElementNode run) {
    run.AddChildElement(w::fldChar).Set(Attribute::fldCharType, type);
  });
}

XmlElementNode FieldWriter::OpenFieldChar(XmlElementNode p, FieldCharType type) {
  m_isFieldOpen = type != FieldCharType::End;
  return m_runs.OpenRun(p).AddChildElement(w::fldChar).Set(Attribute::fldCharType, type);
}

void FieldWriter::WriteFieldInstruction(XmlElementNode p) {
  Require(m_instruction.size() > 1, FilterError::Internal);
  m_instruction += u' ';
  m_runs.OpenRun(p)
      .AddChildElement(w::instrText)
      .Set(Namespace::Xml, Attribute::space, XmlSpace::Preserve)
      .SetText(m_instruction);
}

}  // namespace zq
