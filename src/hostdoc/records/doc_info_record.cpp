/*
 * Collects the page setup, title, path, styles and strings of a document and writes them as one
 * record with its size in front. The setters keep the sizes and counts in m_header in step with
 * the buffers beside it, so that Size and WriteRecord can rely on them. Both forms of the record
 * go through WriteRecord and differ only in the header passed to it.
 */
#include "hostdoc/records/doc_info_record.h"

#include "frame/numbers.h"
#include "frame/unicode.h"
#include "hostdoc/records/stored_text.h"

namespace zq {
namespace {

// Gives the size that the header states for the text.
uint16_t StoreText(std::u16string_view text, std::u16string& stored) {
  // The limit is 32766 units, which with the NUL take 65534 bytes. A text of 40000 is cut there,
  // or one unit earlier if the cut would split a surrogate pair.
  if (text.size() > kMaxSizedTextLength) {
    text = text.substr(0, kMaxSizedTextLength);
    if (IsHighSurrogate(text.back())) text.remove_suffix(1);
  }
  stored = text;
  // An empty text gives 0, not the two bytes of a lone NUL, because WriteRecord then writes
  // nothing for it.
  return text.empty() ? 0 : Narrow<uint16_t>(StringBytes(text));
}

}  // namespace

void DocInfoRecord::InitHeader() { m_header.page = kDefaultPageSetup; }

void DocInfoRecord::SetPage(uint32_t width, uint32_t height, const Sides<int32_t>& margins) {
  m_header.page.width = width;
  m_header.page.height = height;
  m_header.page.margins = SaturateSides<int16_t>(margins);
}

void DocInfoRecord::SetBackground(Color color) {
  m_header.page.background = IsRgb(color) ? color : kNoBackground;
}

void DocInfoRecord::SetTitle(std::u16string_view title) {
  m_header.titleSize = StoreText(title, m_title);
}

void DocInfoRecord::SetDocumentPath(std::u16string_view path) {
  m_header.pathSize = StoreText(path, m_documentPath);
}

void DocInfoRecord::SetStyleRecords(size_t count, const SharedBuffer& records) {
  // Cleared first, so that an empty call removes earlier styles and a count that fails leaves
  // neither count nor records.
  m_styleRecords.Release();
  m_header.styles = 0;
  if (count == 0 || records.Size() == 0) return;
  m_header.styles = Narrow<uint16_t>(count);
  m_styleRecords.Share(records);
}

void DocInfoRecord::SetStringList(std::span<const std::u16string_view> strings) {
  size_t size = 0;
  for (const std::u16string_view text : strings) size += StringBytes(text);
  m_header.strings = Narrow<uint16_t>(strings.size());
  m_header.stringsSize = Narrow<uint32_t>(size, FilterError::OutOfMemory);
  ByteWriter out(m_stringList.SetSize(size));
  WriteStringList(strings, out);
}

size_t DocInfoRecord::Size() const {
  return MinimalSize() + m_header.titleSize + m_header.pathSize;
}

size_t DocInfoRecord::MinimalSize() const {
  return sizeof(U32) + sizeof m_header + m_styleRecords.Size() + m_stringList.Size();
}

void DocInfoRecord::Write(ByteWriter& out) const { WriteRecord(out, Size(), m_header); }

void DocInfoRecord::WriteMinimal(ByteWriter& out, const TextFrameLook& look) const {
  DocInfoHeader header = m_header;
  header.page = {.width = 0, .height = 0, .margins = look.insets, .background = look.fill};
  header.borderWidth = look.borderWidth;
  // The title and path stay in their members; the zero sizes alone make WriteRecord pass over
  // them, as MinimalSize expects.
  header.titleSize = header.pathSize = 0;
  WriteRecord(out, MinimalSize(), header);
}

void DocInfoRecord::WriteRecord(ByteWriter& out, size_t size, const DocInfoHeader& header) const {
  // The size does not count its own four bytes: with a title of 5 units and nothing else, Size()
  // is 4 + 48 + 12 = 64 and 60 is written.
  out.Write(U32{Narrow<uint32_t>(size - sizeof(U32), FilterError::OutOfMemory)});
  out.Write(header);
  if (header.titleSize != 0) out.WriteString(m_title);
  if (header.pathSize != 0) out.WriteString(m_documentPath);
  out.WriteBytes(m_styleRecords.Bytes());
  out.WriteBytes(m_stringList.Bytes());
}

GlobalBlock DocInfoRecord::TitleToGlobal() const {
  GlobalBlock block;
  if (!m_title.empty()) {
    block.Allocate(StringBytes(m_title));
    ByteWriter(block.Lock()).WriteString(m_title);
  }
  return block;
}

}  // namespace zq
