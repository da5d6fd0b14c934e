#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "frame/strings.h"
#include "hostdoc/records/formats.h"
#include "platform/screen.h"

namespace zq {

class PackageReader;
class SaxParser;

// A place in Fonts, counted from 0.
using FontIndex = uint32_t;

inline constexpr std::u16string_view kDefaultFontFace = kPlainTextFace;

struct FontEntry {
  FontRecord record;
  std::optional<FontSignature> signature;
};

// The record from which every font of the list starts: ten points, regular.
FontRecord MakeFontRow(std::u16string_view face, size_t maxLength = FontRecord::kFaceLength - 1);

// Every font that the document names. The list only grows, so an index stays valid; a reference to
// an entry does not.
class Fonts {
 public:
  const FontEntry& operator[](FontIndex index) const { return m_fonts[index]; }
  size_t Count() const { return m_fonts.size(); }

  // Comes after the fonts of the font table, and before any other use of the list.
  void AddDefaultFont();
  FontIndex DefaultFont() const { return m_defaultFont; }

  // Appends the font, whether or not the list has its like. The system is asked for the signature
  // when `signature` says too little.
  FontIndex FinishFontEntry(FontRecord row, const FontSignature& signature = {});

  // The first font of this face, for a run.
  FontIndex FindOrAddFont(std::u16string_view name);

  // The first font of this face and character set.
  FontIndex AddCurrentFont(const FontRecord& row);

  // The first font of this face that is a symbol font or has the face's own character set.
  FontIndex FindOrAddFontByName(std::u16string_view name);

 private:
  std::optional<FontIndex> Find(const FontRecord& row, uint8_t charset) const;

  std::vector<FontEntry> m_fonts;
  TextMap<FontIndex> m_byName;  // faces, and the longer names from which faces were made
  TextMap<FontIndex> m_byFaceAndCharset;
  FontIndex m_defaultFont = 0;
};

class FontTableReader {
 public:
  FontTableReader(SaxParser& sax, const PackageReader& package, Fonts& fonts)
      : m_sax(sax), m_package(package), m_fonts(fonts) {}

  // Adds the default font too, with or without the part.
  void ReadFontTablePart();

 private:
  void OnFontsRoot();
  void OnFontsChild();
  void OnFontChild();
  void OnFontEnd();

  SaxParser& m_sax;
  const PackageReader& m_package;
  Fonts& m_fonts;
  FontRecord m_fontRow;
  FontSignature m_signature;
};

}  // namespace zq
