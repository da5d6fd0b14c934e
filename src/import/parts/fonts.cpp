/*
 * Builds the document's font list and the two maps that find a font in it. While the font table is
 * read, each named font is collected in one record and one signature, and appended when its
 * element ends; the default font follows. Later requests search a map first and append only when
 * it has no match. A map keeps the first index stored under a key, so the earlier of two like
 * fonts is the one found.
 */
#include "import/parts/fonts.h"

#include <algorithm>

#include "frame/numbers.h"
#include "hostdoc/host/font_names.h"
#include "import/properties/values.h"
#include "package/package_reader.h"
#include "xml/sax_parser.h"

namespace zq {
namespace {

// A point has 20 twips, so this is -200.
constexpr int16_t kStandardHeight = -10 * kTwipsPerPoint;

// The character set is added as one last unit, so the same face with character sets 0 and 2 gives
// two different keys in a map of texts.
std::u16string FaceAndCharset(const FontRecord& row, uint8_t charset) {
  return row.Face() + char16_t{charset};
}

// Both halves must say something: a signature with Unicode subsets but no code pages counts as
// absent.
bool IsPresent(const FontSignature& signature) {
  const FontSignature empty;
  return signature.unicodeSubsets != empty.unicodeSubsets && signature.codePages != empty.codePages;
}

// The signature of the installed font with this face, where the system knows one.
std::optional<FontSignature> CheckFontWithGdi(const FontRecord& row) {
  const std::u16string face = row.Face();
  if (face.empty()) return std::nullopt;
  const auto signature = QueryFontSignature(face, row.charset, row.pitchAndFamily);
  // The system's answer has to pass the same test as the one from the font table.
  return signature && IsPresent(*signature) ? signature : std::nullopt;
}

std::optional<HostFamily> ToHostFamily(FontFamily family) {
  switch (family) {
    case FontFamily::Decorative: return HostFamily::Decorative;
    case FontFamily::Modern: return HostFamily::Modern;
    case FontFamily::Roman: return HostFamily::Roman;
    case FontFamily::Script: return HostFamily::Script;
    case FontFamily::Swiss: return HostFamily::Swiss;
    case FontFamily::Auto: break;
  }
  return std::nullopt;
}

HostPitch ToHostPitch(FontPitch pitch) {
  switch (pitch) {
    case FontPitch::Fixed: return HostPitch::Fixed;
    case FontPitch::Variable: return HostPitch::Variable;
    case FontPitch::Default: break;
  }
  return HostPitch::Default;
}

void ReadFamily(FontRecord& row, std::u16string_view text) {
  if (const auto family = ToHostFamily(FindValue<FontFamily>(text).value_or(FontFamily::Auto))) {
    // The pitch bits are kept, so w:family and w:pitch may come in either order. The family's
    // values already stand in their own bits and need no shift. An automatic or unknown family
    // changes nothing.
    row.pitchAndFamily = (row.pitchAndFamily & kPitchMask) | ToIndex(*family);
  }
}

void ReadPitch(FontRecord& row, std::u16string_view text) {
  // Unlike an automatic family, a pitch named as default is written and replaces the earlier one.
  // Only an unknown name leaves the record alone.
  if (const std::optional<FontPitch> pitch = FindValue<FontPitch>(text)) {
    row.pitchAndFamily = (row.pitchAndFamily & kFamilyMask) | ToIndex(ToHostPitch(*pitch));
  }
}

void ReadSignature(FontSignature& signature, AttrIter& attributes) {
  for (const XmlAttribute& attribute : attributes) {
    const std::optional<uint32_t> bits = ParseHexDigits(attribute.value, 8);
    // A value that is no hex number leaves its word as it was; the other words are still read.
    if (!bits) continue;
    switch (attribute.id) {
      case Attribute::usb0: signature.unicodeSubsets[0] = *bits; break;
      case Attribute::usb1: signature.unicodeSubsets[1] = *bits; break;
      case Attribute::usb2: signature.unicodeSubsets[2] = *bits; break;
      case Attribute::usb3: signature.unicodeSubsets[3] = *bits; break;
      case Attribute::csb0: signature.codePages[0] = *bits; break;
      case Attribute::csb1: signature.codePages[1] = *bits; break;
      default: break;
    }
  }
}

}  // namespace

FontRecord MakeFontRow(std::u16string_view face, size_t maxLength) {
  FontRecord row;
  row.height = kStandardHeight;
  row.weight = kNormalWeight;
  row.quality = kProofQuality;
  row.SetFace(face, maxLength);
  return row;
}

void Fonts::AddDefaultFont() {
  FontRecord row = MakeFontRow(kDefaultFontFace);
  row.pitchAndFamily = PitchAndFamily(HostPitch::Variable, HostFamily::Roman);
  // Goes through the search, so a font of this face and character set from the font table becomes
  // the default instead of being listed twice.
  m_defaultFont = AddCurrentFont(row);
}

FontIndex Fonts::FinishFontEntry(FontRecord row, const FontSignature& signature) {
  // Must come first: the question to the system and both keys use the face as this call leaves it.
  NormaliseFontName(row);
  // Taken before the entry is appended, the size is the new entry's index.
  const auto index = Narrow<FontIndex>(m_fonts.size());
  m_fonts.push_back({row, IsPresent(signature) ? signature : CheckFontWithGdi(row)});
  // Nothing happens if the key is there already, so a second font of the same face gets an index
  // of its own while searches by name go on giving the first.
  m_byName.try_emplace(row.Face(), index);
  m_byFaceAndCharset.try_emplace(FaceAndCharset(row, row.charset), index);
  return index;
}

FontIndex Fonts::FindOrAddFont(std::u16string_view name) {
  if (const auto known = m_byName.find(name); known != m_byName.end()) return known->second;
  const FontIndex index = FinishFontEntry(MakeFontRow(name));
  // The face may have lost a suffix or its end. Without this, every use would add the font again.
  m_byName.emplace(name, index);
  return index;
}

FontIndex Fonts::AddCurrentFont(const FontRecord& row) {
  const std::optional<FontIndex> known = Find(row, row.charset);
  if (!known) return FinishFontEntry(row);
  uint8_t& pitchAndFamily = m_fonts[*known].record.pitchAndFamily;
  // 0 counts as not known and is filled in from the new record. A value that is already there is
  // never replaced here.
  if (pitchAndFamily == 0) pitchAndFamily = row.pitchAndFamily;
  return *known;
}

FontIndex Fonts::FindOrAddFontByName(std::u16string_view name) {
  // Allows the face one unit more than the default length of MakeFontRow.
  FontRecord row = MakeFontRow(name, FontRecord::kFaceLength);
  NormaliseFontName(row);
  const std::optional<FontIndex> symbol = Find(row, kSymbolCharset);
  const std::optional<FontIndex> same = Find(row, row.charset);
  // The lower index wins: a symbol font at 7 and a font of the face's own character set at 3 give
  // 3. Without the latter, 7 is compared with itself.
  if (symbol) return std::min(*symbol, same.value_or(*symbol));
  return same ? *same : FinishFontEntry(row);
}

std::optional<FontIndex> Fonts::Find(const FontRecord& row, uint8_t charset) const {
  const auto found = m_byFaceAndCharset.find(FaceAndCharset(row, charset));
  return found == m_byFaceAndCharset.end() ? std::nullopt : std::optional(found->second);
}

void FontTableReader::ReadFontTablePart() {
  if (const std::optional<XmlEvents> part = m_package.ReadXmlPart(PartSlot::FontTable)) {
    m_sax.ParsePart(*part, Handler<&FontTableReader::OnFontsRoot>(this));
  }
  m_fonts.AddDefaultFont();
}

void FontTableReader::OnFontsRoot() {
  if (m_sax.Current() != w::fonts) return;
  m_sax.PushElementHandler(Handler<&FontTableReader::OnFontsChild>(this));
}

void FontTableReader::OnFontsChild() {
  if (m_sax.Current() != w::font) return;
  const std::u16string_view name = m_sax.Attributes().FindAttribute(Attribute::name).value_or(u"");
  // A font without a name gets no handlers, so it is never appended.
  if (name.empty()) return;
  // One record and one signature serve all fonts in turn. Without a fresh start, a font would
  // inherit what its predecessor said and it does not.
  m_fontRow = MakeFontRow(name);
  m_signature = {};
  m_sax.SetElementHandlers(Handler<&FontTableReader::OnFontChild>(this),
                           Handler<&FontTableReader::OnFontEnd>(this));
}

void FontTableReader::OnFontChild() {
  AttrIter& attributes = m_sax.Attributes();
  // Read on demand, because w:sig has no w:val and goes through the attributes itself.
  const auto value = [&] { return attributes.ReadVal().value_or(u""); };
  switch (m_sax.Current()) {
    case w::charset: m_fontRow.charset = ParseHexByte(value()).value_or(m_fontRow.charset); break;
    case w::family: ReadFamily(m_fontRow, value()); break;
    case w::pitch: ReadPitch(m_fontRow, value()); break;
    case w::sig: ReadSignature(m_signature, attributes); break;
    default: break;
  }
}

// The font is appended only now because its character set, pitch and family, which children
// supply, go into the question to the system, and the character set into a key.
void FontTableReader::OnFontEnd() { m_fonts.FinishFontEntry(m_fontRow, m_signature); }

}  // namespace zq
