// The records from which the numbering part is written.
#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "export/styles/char_format.h"
#include "export/styles/export_styles.h"
#include "frame/string_pool.h"
#include "hostdoc/records/formats.h"

namespace zq {

// A paragraph or style that may be numbered.
struct ListSource {
  const HostParaFormat& format;
  CharFormat number;                        // how its number or bullet is set
  std::span<const std::u16string> strings;  // what the format's string ids refer to
};

struct LevelIndents {
  int16_t left = 0;
  int16_t firstLine = 0;  // negative: hanging

  // NOLINTNEXTLINE(modernize-use-nullptr): clang 14 takes the 0 of the comparison for a pointer
  auto operator<=>(const LevelIndents&) const = default;
};

// All in which two paragraphs must agree to share a level of a list.
struct LevelLook {
  ListType type = ListType::None;
  uint8_t level = 0;
  uint8_t separator = kTab;  // after the number
  char16_t bullet = 0;
  uint32_t prefix = 0;  // ids of level texts; 0: none
  uint32_t suffix = 0;
  int32_t size = 0;  // half-points; 0: none
  Color color = kUnsetColor;
  Color shading = kUnsetColor;
  LevelIndents tabIndents;  // they place the text after a tab, and count only then
  bool bold = false;
  // A bullet has none of these.
  bool italic = false;
  bool strike = false;
  uint8_t underline = 0;  // bits of HostUnderline

  // NOLINTNEXTLINE(modernize-use-nullptr): clang 14 takes the 0 of the comparison for a pointer
  auto operator<=>(const LevelLook&) const = default;
};

namespace fltexp {

struct FE_LISTLEVEL {
  LevelLook look;
  LevelIndents indents;
  uint32_t number = 0;              // at which the level starts
  uint32_t fontIndex = 0;           // in the font table; 0: none
  const FE_STYLE* style = nullptr;  // that the level was made from
  bool inUse = false;               // by a paragraph or style; else it only fills its definition

  // Nothing when the source is not numbered, or deeper than a list can be.
  static std::optional<FE_LISTLEVEL> FromParaFormat(const ListSource& source, StringPool& texts);

  // What a definition holds until a paragraph takes the level: a bullet, or "1.".
  static FE_LISTLEVEL Unused(uint8_t level, bool bullet, StringPool& texts);

  bool IsBullet() const { return look.type == ListType::Bullet; }
  // The w:start that is written for it.
  uint32_t Start() const { return inUse ? std::max(number, 1U) : 1; }
  bool SameAs(const FE_LISTLEVEL& other) const { return other.inUse && look == other.look; }

  // The level's own share of a w:lvlText.
  std::u16string LevelText(const StringPool& texts) const;
};

// A w:abstractNum.
struct FE_LISTDEF {
  std::array<FE_LISTLEVEL, kListLevels> levels;
  uint32_t firstList = 0;  // the one list that overrides nothing, from 1
  bool outline = false;    // a level shows the numbers of all levels above it
  bool multiLevel = false;

  // Makes every level an unused one.
  void ResetLevels(bool bullets, StringPool& texts);
};

// A w:num.
struct FE_LIST {
  uint32_t definition = 0;              // from 0
  std::vector<FE_LISTLEVEL> overrides;  // in the order of their levels
  // The number at which each level starts again with the list's first paragraph there; 0: it
  // counts on with the other lists of the definition.
  std::array<uint32_t, kListLevels> restartAt{};

  const FE_LISTLEVEL* FindOverride(uint8_t level) const;
  void AddOverride(const FE_LISTLEVEL& level);
};

}  // namespace fltexp
}  // namespace zq
