// The host's character, paragraph and cell formats. A chunk stores each in two pieces, a head and
// a tail that later host versions added. Lengths are in twips.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "frame/packed.h"
#include "hostdoc/vocabulary.h"
#include "platform/code_pages.h"

namespace zq {

// The face of text that names none, where no style names one either.
inline constexpr std::u16string_view kPlainTextFace = u"Times New Roman";

inline constexpr uint16_t kNormalWeight = 400;
inline constexpr uint16_t kBoldWeight = 700;

inline constexpr uint8_t kAnsiCharset = 0;
inline constexpr uint8_t kDefaultCharset = 1;
inline constexpr uint8_t kSymbolCharset = 2;
inline constexpr uint8_t kMacCharset = 77;
inline constexpr uint8_t kMacJapaneseCharset = 78;
inline constexpr uint8_t kShiftJisCharset = 128;
inline constexpr uint8_t kHangulCharset = 129;
inline constexpr uint8_t kJohabCharset = 130;
inline constexpr uint8_t kSimplifiedChineseCharset = 134;
inline constexpr uint8_t kTraditionalChineseCharset = 136;
inline constexpr uint8_t kGreekCharset = 161;
inline constexpr uint8_t kTurkishCharset = 162;
inline constexpr uint8_t kVietnameseCharset = 163;
inline constexpr uint8_t kHebrewCharset = 177;
inline constexpr uint8_t kArabicCharset = 178;
inline constexpr uint8_t kBalticCharset = 186;
inline constexpr uint8_t kCyrillicCharset = 204;
inline constexpr uint8_t kThaiCharset = 222;
inline constexpr uint8_t kCentralEuropeanCharset = 238;
inline constexpr uint8_t kPc437Charset = 254;
inline constexpr uint8_t kOemCharset = 255;

inline constexpr uint8_t kProofQuality = 2;

// The two halves of `pitchAndFamily`.
enum class HostPitch : uint8_t { Default = 0, Fixed = 1, Variable = 2 };
enum class HostFamily : uint8_t {
  Any = 0,
  Roman = 0x10,
  Swiss = 0x20,
  Modern = 0x30,
  Script = 0x40,
  Decorative = 0x50
};
inline constexpr uint8_t kPitchMask = 0x03;
inline constexpr uint8_t kFamilyMask = 0xF0;

constexpr uint8_t PitchAndFamily(HostPitch pitch, HostFamily family) {
  return static_cast<uint8_t>(pitch) | static_cast<uint8_t>(family);
}

enum class HostUnderline : uint8_t { Single = 1, Double = 2, WordsOnly = 4, Wave = 8 };

struct FontRecord {
  static constexpr size_t kHeadSize = 50;
  static constexpr size_t kFaceLength = 32;

  I16 height;  // negative: the height of the characters, not of their cell
  I16 width;
  I16 escapement;
  I16 orientation;
  I16 weight;
  uint8_t italic = 0;
  Flags<HostUnderline> underline;
  uint8_t strikeOut = 0;
  uint8_t charset = 0;
  uint8_t outPrecision = 0;
  uint8_t clipPrecision = 0;
  uint8_t quality = 0;
  uint8_t pitchAndFamily = 0;
  std::array<char, kFaceLength> ansiFace{};

  std::array<uint8_t, 16> reserved{};
  std::array<Packed<char16_t>, kFaceLength> face{};

  // Each up to its NUL, or whole when it has none.
  std::u16string Face() const;
  std::string_view AnsiFace() const;

  // Cut to `maxLength` units and padded with NULs.
  void SetFace(std::u16string_view name, size_t maxLength = kFaceLength - 1);
  // Makes `ansiFace` the 8-bit form of `face`.
  void FillAnsiFace(CodePage codePage);

  bool operator==(const FontRecord&) const = default;
};
static_assert(sizeof(FontRecord) == 130);

enum class ParagraphFlag : uint16_t {
  KeepLines = 0x1,
  ExactLineHeight = 0x2,
  KeepNext = 0x8,
  PageBreakBefore = 0x10,
  WidowControl = 0x20,
  AnyWidowControl = 0xE0,
  // Neither is left-aligned, both are justified.
  AlignRight = 0x4000,
  AlignCenter = 0x8000,
  AlignBoth = 0xC000,
};

enum class ParagraphBorder : uint16_t {
  Left = 0x1,
  Right = 0x2,
  Top = 0x4,
  Bottom = 0x8,
  AnySide = 0xF,
  SingleLine = 0x20,
  DoubleLine = 0x40,
  NotBetween = 0x80,
};

enum class HostTabKind : uint8_t { Left = 1, Right, Center, Decimal, RightMargin };

struct HostTab {
  static constexpr uint16_t kUnused = 32767;

  HostTabKind kind = HostTabKind::Left;
  U16 position = kUnused;

  bool operator==(const HostTab&) const = default;
};

inline constexpr size_t kHostTabCount = 14;
using HostTabs = std::array<HostTab, kHostTabCount>;

// A left stop every `interval`, as far as they fit; none for an interval of 0 or less.
HostTabs DefaultTabStops(int32_t interval);

enum class ListType : uint16_t {
  None = 1,
  Bullet,
  Decimal,
  LowerLetter,
  UpperLetter,
  UpperRoman,
  LowerRoman
};

// The size of a table that is indexed by type.
inline constexpr size_t kListTypeCount = ToIndex(ListType::LowerRoman) + 1;

inline constexpr uint8_t kListLevels = 9;

enum class ListFlag : uint16_t { Restart = 1, Continue = 2, PlainNumber = 4, MultiLevel = 8 };

// The tail of a paragraph format.
struct ListBlock {
  static constexpr uint8_t kNoSeparator = 1;
  static constexpr uint16_t kBulletSizeOfText = 0xFFFF;

  Packed<ListType> type = ListType::None;
  U16 level;              // from 1
  uint8_t separator = 0;  // after the number: a tab, a space or kNoSeparator
  Flags<ListFlag> flags;
  U16 number;
  Packed<char16_t> charBefore;
  Packed<char16_t> charAfter;
  uint8_t bullet = 0;
  U16 bulletSize;  // tenths of a point
  U16 prefixId;    // of a string, from 1
  U16 suffixId;
  std::array<uint8_t, 12> reserved{};

  bool operator==(const ListBlock&) const = default;
};
static_assert(sizeof(ListBlock) == 32);

struct HostParaFormat {
  static constexpr size_t kHeadSize = 62;
  // Set in `lineSpacing` when the other bits are a height, not a percentage.
  static constexpr uint16_t kLineHeightBit = 0x8000;
  static constexpr uint16_t kSingleSpacing = kPercent;

  Flags<ParagraphFlag> flags;
  I16 leftIndent;
  I16 rightIndent;
  I16 firstLineIndent;
  U16 spaceBefore;
  U16 spaceAfter;
  U16 lineSpacing;
  Flags<ParagraphBorder> borders;
  U16 borderWidth;
  U16 borderSpacing;
  HostTabs tabs{};

  ListBlock list;

  bool operator==(const HostParaFormat&) const = default;
};
static_assert(sizeof(HostParaFormat) == 94);

// All of a format but its list block, which is the paragraph's own.
inline void CopyAllButList(HostParaFormat& to, const HostParaFormat& from) {
  static_assert(std::is_trivially_copyable_v<HostParaFormat>);
  static_assert(offsetof(HostParaFormat, list) == HostParaFormat::kHeadSize);
  std::memcpy(static_cast<void*>(&to), &from, HostParaFormat::kHeadSize);
}

enum class CellAlignment : uint8_t { Top, Center, Bottom };

// Two fields of two bits; a field of 0 leaves the choice to the host.
enum class RowOption : uint8_t { MaySplit = 0x1, CannotSplit = 0x2, NoHeader = 0x4, Header = 0x8 };

struct CellFormat {
  static constexpr size_t kHeadSize = 28;

  Sides<I16> borderWidths;  // 0 or less: no border
  Sides<I16> margins;
  U32 shading;
  CellAlignment alignment = CellAlignment::Top;
  Flags<RowOption> rowOptions;
  I16 rowHeight;                      // at least; 0: as the text needs
  std::array<uint8_t, 8> reserved{};  // the tail begins in the middle of these

  Sides<U32> borderColors;
  std::array<uint8_t, 32> reservedTail{};

  bool operator==(const CellFormat&) const = default;
};
static_assert(sizeof(CellFormat) == 80);

}  // namespace zq
