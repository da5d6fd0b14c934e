#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "export/styles/char_format.h"
#include "frame/strings.h"
#include "hostdoc/views/host_chunk.h"
#include "package/export_package.h"

namespace zq {

// Every face that the document uses, once, whatever the case of its letters. Indexes count from 1.
class FontTable {
 public:
  // Every table begins with Arial, Times New Roman and Symbol.
  FontTable();

  TextFont AddHostFont(const FontRecord& record);

  // The chunk's fonts in their order.
  std::vector<TextFont> MapHostFonts(const HostChunk& chunk);

  uint32_t SymbolFont() const { return m_symbolFont; }
  std::u16string_view Face(uint32_t index) const { return m_fonts.at(index - 1).face; }

  void WriteFontTable(ExportPackage& package) const;

 private:
  struct Entry {
    std::u16string face;
    uint8_t pitchAndFamily = 0;
    uint8_t charset = kAnsiCharset;
  };

  // Both give the index, and 0 for an empty face.
  uint32_t AddFontByName(std::u16string_view face, HostFamily family, uint8_t charset);
  uint32_t AddExportFont(std::u16string_view face, uint8_t pitchAndFamily, uint8_t charset);
  // Whatever the character set.
  uint32_t FindOrAddFont(std::u16string_view face, uint8_t pitchAndFamily, uint8_t charset);

  std::vector<Entry> m_fonts;
  TextMap<uint32_t> m_indexes;  // by the face in lower case
  std::u16string m_lowerFace;   // the face being looked up, in room that serves every lookup
  std::u16string m_lastFace;    // as it was given
  uint32_t m_lastIndex = 0;     // its index, or 0 before the first
  uint32_t m_symbolFont = 0;
};

}  // namespace zq
