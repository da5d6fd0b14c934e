#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "frame/bytes.h"
#include "frame/global_block.h"
#include "frame/shared_buffer.h"
#include "hostdoc/records/document_records.h"

namespace zq {

// What the nested document of a text frame says about the frame.
struct TextFrameLook {
  Sides<I16> insets;
  Color fill = kNoBackground;
  uint16_t borderWidth = 0;
};

// What an import learns about the document as a whole.
class DocInfoRecord {
 public:
  DocInfoRecord() { InitHeader(); }

  const HostPageSetup& Page() const { return m_header.page; }

  // Margins are limited to what their fields hold.
  void SetPage(uint32_t width, uint32_t height, const Sides<int32_t>& margins);
  // Anything but a plain colour is no background.
  void SetBackground(Color color);

  // A text too long for its 16-bit size is cut, between whole characters.
  void SetTitle(std::u16string_view title);
  void SetDocumentPath(std::u16string_view path);

  // More styles or strings than a 16-bit count holds fail with Internal.
  void SetStyleRecords(size_t count, const SharedBuffer& records);
  void SetStringList(std::span<const std::u16string_view> strings);

  // The record with its size in front; Write writes Size() bytes.
  size_t Size() const;
  void Write(ByteWriter& out) const;

  // Likewise for the record of a text frame, which has no title and no path.
  size_t MinimalSize() const;
  void WriteMinimal(ByteWriter& out, const TextFrameLook& look) const;

  // Holds nothing for an empty title.
  GlobalBlock TitleToGlobal() const;

 private:
  void InitHeader();
  void WriteRecord(ByteWriter& out, size_t size, const DocInfoHeader& header) const;

  DocInfoHeader m_header;
  std::u16string m_title;
  std::u16string m_documentPath;
  SharedBuffer m_styleRecords;
  SharedBuffer m_stringList;
};

}  // namespace zq
