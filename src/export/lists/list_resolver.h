#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "export/lists/list_counters.h"
#include "export/lists/list_level.h"
#include "export/lists/list_reading.h"
#include "export/parts/font_table.h"
#include "export/styles/paragraph_properties.h"
#include "frame/string_pool.h"

namespace zq {

// The host describes the number of each paragraph by itself. This finds, or makes, the shared list
// in which the paragraph gets that number.
class ListResolver {
 public:
  explicit ListResolver(const FontTable& fonts) : m_fonts(fonts) {}

  // Both give no list for a source that is not numbered.
  ListReference ResolveListNumbering(const ListSource& source, ListCounters& counters);
  ListReference ResolveStyleNumbering(const ListSource& source, const fltexp::FE_STYLE& style);

  // Readers count the lists of each story from the start.
  void BeginStory() { m_reading.BeginStory(); }

  const std::deque<fltexp::FE_LISTDEF>& Definitions() const { return m_listDefs; }
  std::span<const fltexp::FE_LIST> Instances() const { return m_lists; }
  const StringPool& LevelTexts() const { return m_levelTexts; }

 private:
  // Lists among which a level goes to the first that has the same one, else to the first in which
  // that level is free. A list never loses a level, so no list has to be looked at twice.
  class Family {
   public:
    struct Place {
      uint32_t numId = 0;
      bool isNew = false;  // the list has yet to be given the level
    };

    void Add(uint32_t numId, const LevelLook& look);
    std::optional<Place> FindPlace(const LevelLook& look);

   private:
    struct Member {
      uint32_t numId = 0;
      uint8_t firstLevel = 0;  // that it came with
    };

    std::vector<Member> m_members;
    std::map<LevelLook, uint32_t> m_byLook;
    std::array<size_t, kListLevels> m_firstFree{};  // indexes of m_members
  };

  std::optional<fltexp::FE_LISTLEVEL> MakeLevel(const ListSource& source);
  uint32_t PlaceBullet(const fltexp::FE_LISTLEVEL& level);
  uint32_t PlaceNumber(fltexp::FE_LISTLEVEL level, const ListBlock& list, LevelCounters& counters);
  uint32_t NewNumber(const fltexp::FE_LISTLEVEL& level, const ListBlock& list, uint32_t current,
                     const LevelCounters& counters);
  bool CountsLike(uint32_t numId, const fltexp::FE_LISTLEVEL& level);
  bool HasLevelLike(uint32_t numId, const fltexp::FE_LISTLEVEL& level);
  uint32_t ContinueList(uint32_t numId, const fltexp::FE_LISTLEVEL& level);
  uint32_t KeepNumber(uint32_t numId, const fltexp::FE_LISTLEVEL& level, bool restarts);
  uint32_t RestartList(uint32_t numId, const fltexp::FE_LISTLEVEL& level);
  uint32_t PlaceOverride(uint32_t definition, fltexp::FE_LISTLEVEL level);
  uint32_t AddDefinition(const fltexp::FE_LISTLEVEL& level, bool outline);
  uint32_t AddList(uint32_t definition);
  fltexp::FE_LISTDEF& DefinitionOf(uint32_t numId);

  const FontTable& m_fonts;
  std::deque<fltexp::FE_LISTDEF> m_listDefs;
  std::vector<fltexp::FE_LIST> m_lists;
  StringPool m_levelTexts;
  ListReading m_reading;
  Family m_bullets;                              // of paragraphs; those of styles are not shared
  std::map<uint32_t, Family> m_overridingLists;  // by their definition
};

}  // namespace zq
