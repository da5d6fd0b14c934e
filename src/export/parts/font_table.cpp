/*
 * Collects the fonts of the export, one entry per face, and writes them as the font table part.
 * Host records come in through MapHostFonts and AddHostFont, named fonts through AddFontByName,
 * and both paths meet in AddExportFont, which returns the index that the rest of the export uses.
 * Indexes start at 1 and stay valid because entries are only appended. The character set of an
 * entry may still change with later uses, so the part should be written after the last font is
 * added.
 */
#include "export/parts/font_table.h"

#include <utility>

#include "export/property_values.h"
#include "hostdoc/records/stored_text.h"

namespace zq {
namespace {

constexpr bool OverridesAnyCharset(uint8_t charset) {
  return charset == kDefaultCharset || charset == kSymbolCharset;
}

constexpr bool IsEastAsianCharset(uint8_t charset) {
  return charset == kShiftJisCharset || charset == kHangulCharset ||
         charset == kSimplifiedChineseCharset || charset == kTraditionalChineseCharset;
}

// The table names one character set for a face that the text may use with several.
constexpr uint8_t MergeCharsets(uint8_t stored, uint8_t added) {
  // A default or symbol character set replaces whatever is stored, and then yields only to another
  // of these two.
  if (OverridesAnyCharset(added)) return added;
  if (OverridesAnyCharset(stored) || IsEastAsianCharset(stored)) return stored;
  // An East Asian set replaces ANSI and then stays when ANSI comes again. ANSI in turn replaces
  // the remaining sets, and those never replace anything.
  return added == kAnsiCharset || IsEastAsianCharset(added) ? added : stored;
}

FontFamily FamilyOf(uint8_t pitchAndFamily) {
  switch (static_cast<HostFamily>(pitchAndFamily & kFamilyMask)) {
    case HostFamily::Roman: return FontFamily::Roman;
    case HostFamily::Swiss: return FontFamily::Swiss;
    case HostFamily::Modern: return FontFamily::Modern;
    case HostFamily::Script: return FontFamily::Script;
    case HostFamily::Decorative: return FontFamily::Decorative;
    default: return FontFamily::Auto;
  }
}

FontPitch PitchOf(uint8_t pitchAndFamily) {
  switch (static_cast<HostPitch>(pitchAndFamily & kPitchMask)) {
    case HostPitch::Fixed: return FontPitch::Fixed;
    case HostPitch::Variable: return FontPitch::Variable;
    default: return FontPitch::Default;
  }
}

// Older hosts give the 8-bit name alone.
std::u16string FontFaceName(const FontRecord& record) {
  std::u16string face = record.Face();
  if (!face.empty()) return face;
  return AnsiText(record.AnsiFace());
}

}  // namespace

// These three take the first indexes, in this order, and are in the table even if no text uses
// them.
FontTable::FontTable() {
  AddFontByName(u"Arial", HostFamily::Swiss, kAnsiCharset);
  AddFontByName(u"Times New Roman", HostFamily::Roman, kAnsiCharset);
  m_symbolFont = AddFontByName(u"Symbol", HostFamily::Roman, kSymbolCharset);
}

uint32_t FontTable::AddFontByName(std::u16string_view face, HostFamily family, uint8_t charset) {
  return AddExportFont(face, PitchAndFamily(HostPitch::Variable, family), charset);
}

// The fonts of every chunk pass here, so a face is only copied when it is new, and most have the
// face of the one before, which is then not looked up.
uint32_t FontTable::AddExportFont(std::u16string_view face, uint8_t pitchAndFamily,
                                  uint8_t charset) {
  // Index 0 is kept for a font without a name, which gets no entry.
  if (face.empty()) return 0;
  // This compares the exact spelling. A face that differs only in case goes through the lookup,
  // which finds the same entry.
  if (m_lastIndex == 0 || face != m_lastFace) {
    m_lastIndex = FindOrAddFont(face, pitchAndFamily, charset);
    m_lastFace.assign(face);
  }
  uint8_t& stored = m_fonts[m_lastIndex - 1].charset;
  // This also runs for a face that is already known, since its next use may bring another
  // character set. For a new entry it changes nothing.
  stored = MergeCharsets(stored, charset);
  return m_lastIndex;
}

uint32_t FontTable::FindOrAddFont(std::u16string_view face, uint8_t pitchAndFamily,
                                  uint8_t charset) {
  // Only ASCII letters are folded, so "ARIAL" finds "Arial". The entry keeps the spelling, pitch
  // and family with which the face first came.
  m_lowerFace.assign(face);
  AsciiLowerInPlace(m_lowerFace);
  if (const auto known = m_indexes.find(std::u16string_view(m_lowerFace));
      known != m_indexes.end()) {
    return known->second;
  }
  // One more than the position in m_fonts, so it has to be taken before the entry is appended.
  const auto index = static_cast<uint32_t>(m_fonts.size() + 1);
  m_indexes.emplace(m_lowerFace, index);
  m_fonts.push_back({std::u16string(face), pitchAndFamily, charset});
  return index;
}

TextFont FontTable::AddHostFont(const FontRecord& record) {
  TextFont font{.face = FontFaceName(record),
                .height = record.height,
                .weight = static_cast<uint16_t>(record.weight),
                .italic = record.italic != 0,
                .strike = record.strikeOut != 0,
                .underline = record.underline};
  font.index = AddExportFont(font.face, record.pitchAndFamily, record.charset);
  return font;
}

std::vector<TextFont> FontTable::MapHostFonts(const HostChunk& chunk) {
  std::vector<TextFont> fonts;
  fonts.reserve(chunk.FontCount());
  // Host font numbers start at 1, so font number n ends up at fonts[n - 1].
  for (size_t number = 1; number <= chunk.FontCount(); ++number) {
    fonts.push_back(AddHostFont(chunk.Font(number)));
  }
  return fonts;
}

void FontTable::WriteFontTable(ExportPackage& package) const {
  const XmlElementNode root = package.CreateSubPart(kFontTablePartName, ContentType::FontTable)
                                  .document.CreateRootElement(w::fonts);
  for (const Entry& entry : m_fonts) {
    const XmlElementNode font = root.AddChildElement(w::font).Set(Attribute::name, entry.face);
    font.AddValChild(w::charset, HexByte(entry.charset));
    font.AddValChild(w::family, FamilyOf(entry.pitchAndFamily));
    font.AddValChild(w::pitch, PitchOf(entry.pitchAndFamily));
  }
}

}  // namespace zq
