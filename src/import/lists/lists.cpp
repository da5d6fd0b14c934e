/*
 * Counts a paragraph through m_counter and turns the resulting item into a host list block with
 * its type, number, affixes or bullet. ApplyNumbering does so for the story's paragraphs and then
 * lets ContinueOrRestart compare the number with the runs kept in m_runs, since the host does the
 * counting within a run. NumberStyle builds a block for a style without touching those runs. The
 * counters and the runs describe the same story, so ResetStoryState clears them together.
 */
#include "import/lists/lists.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "frame/numbers.h"

namespace zq {
namespace {

constexpr uint8_t kRoundBullet = 0xB7;  // in the Symbol font

void SetListNumber(ListBlock& block, const ListItem& item) {
  block.type = ListTypeOf(item.lookLevel->Format());
  // A number outside 1 to 65535 does not fit the block and becomes 1, as 0 and 65536 do.
  block.number = std::in_range<uint16_t>(item.number) && item.number > 0
                     ? static_cast<uint16_t>(item.number)
                     : 1;
}

// How many characters at the end of `a` are also the start of `b`.
size_t Overlap(std::u16string_view a, std::u16string_view b) {
  // Tries the longest length first: for ")." and ".(" two characters fail and one matches, giving
  // 1.
  size_t length = std::min(a.size(), b.size());
  while (length > 0 && !a.ends_with(b.substr(0, length))) --length;
  return length;
}

}  // namespace

void Lists::ApplyNumbering() {
  // Counting moves the list's counters, so a second call for the same paragraph must do nothing.
  if (std::exchange(m_format.listParagraph, true)) return;
  ParaProps& props = m_format.m_paraProps;
  const std::optional<ListItem> item = m_counter.Count(props.listId, props.listLevel);
  if (!item) return;

  ReplayParaProps(props, item->lookLevel->paraTokens);
  ListBlock block = MakeBlock(*item, m_format.m_runProps, Toggle::No);
  if (item->lookLevel->IsNumbered()) ContinueOrRestart(block, *item);
  // Leaves before the block is stored, so such a paragraph gets its text or separator but no list
  // format.
  if (block.type == ListType::None) return InsertLevelText(*item->lookLevel);
  m_format.hostParaFormat.list = block;
  m_story.chunkBlocks.Set(ChunkBlock::ParaFormatTails);
}

ListBlock Lists::NumberStyle(ParaProps& paraProps, const RunProps& runProps) {
  std::optional<ListItem> item = m_counter.Count(paraProps.listId, paraProps.listLevel);
  // Counting for a style must not use up a number. The reset takes back every list that has
  // counted, so a call amid a story would start its lists over. The item stays usable: only
  // counters change, not the levels it points to.
  m_counter.ResetListCounters();
  if (!item) return {};

  // Makes SetAffixes take the level's own prefix instead of one fitted to a parent's label.
  item->parent = nullptr;
  ReplayParaProps(paraProps, item->lookLevel->paraTokens);
  ListBlock block = MakeBlock(*item, runProps, Toggle::Yes);
  if (item->lookLevel->IsNumbered() && !item->restarts) block.flags.Set(ListFlag::Continue);
  return block.type == ListType::None ? ListBlock{} : block;
}

void Lists::ResetStoryState() {
  m_counter.ResetListCounters();
  m_runs = {};
  m_typesInUse = {};
  m_levelsInUse = 0;
}

ListBlock Lists::MakeBlock(const ListItem& item, const RunProps& runProps, Toggle toggle) {
  const ListLevelRec& level = *item.lookLevel;
  ListBlock block;
  block.level = static_cast<uint16_t>(level.ilvl + 1);
  block.separator = level.separator;
  block.flags.Set(ListFlag::Restart, item.restarts);
  if (level.IsNumbered()) {
    if (level.ownPlaceholder) SetListNumber(block, item);
    SetAffixes(block, item);
  } else if (level.Format() == NumberFormat::Bullet) {
    SetBullet(block, level, runProps, toggle);
  }
  return block;
}

void Lists::SetAffixes(ListBlock& block, const ListItem& item) {
  const ListLevelRec& level = *item.lookLevel;
  const bool followsParent = level.multiLevel && item.parent && item.parent->ownPlaceholder;
  const NumberAffix prefix = followsParent ? PrefixAfterParent(level, *item.parent) : level.prefix;
  block.charBefore = prefix.character;
  block.charAfter = level.suffix.character;
  if (!m_capabilities.Has(Capability::ListTexts)) return;

  block.flags.Set(item.IsMultiLevelNumber() ? ListFlag::MultiLevel : ListFlag::PlainNumber);
  block.prefixId = Narrow<uint16_t>(prefix.textId);
  block.suffixId = Narrow<uint16_t>(level.suffix.textId);
  // The text already includes the character next to the number, which would otherwise be given
  // twice.
  if (block.prefixId != 0) block.charBefore = u'\0';
  if (block.suffixId != 0) block.charAfter = u'\0';
}

// The host shows the parent's whole label, with its suffix, which need not be said again.
NumberAffix Lists::PrefixAfterParent(const ListLevelRec& level, const ListLevelRec& parent) {
  const std::u16string_view text = AfterLastPlaceholder(level.TextBeforeNumber());
  // A parent without a suffix yields a single null character here, which matches no ordinary text.
  // With the parent suffix "." and the level text "%1.(%2)", the text between the numbers is ".("
  // and "(" remains as the prefix.
  const std::u16string_view parentSuffix = parent.suffix.textId != 0
                                               ? m_story.m_stringPool.Text(parent.suffix.textId)
                                               : std::u16string_view(&parent.suffix.character, 1);
  return MakePrefix(text.substr(Overlap(parentSuffix, text)), m_story.m_stringPool);
}

// The host draws every bullet in the Symbol font.
void Lists::SetBullet(ListBlock& block, const ListLevelRec& level, const RunProps& runProps,
                      Toggle toggle) {
  std::u16string_view text = level.lvlText;
  // Placeholders in front of the bullet are passed over, but the level's own one ends the search
  // and leaves the block without a bullet.
  for (; PlaceholderAt(text); text.remove_prefix(kPlaceholderLength)) {
    if (PlaceholderAt(text) == level.ilvl) return;
  }
  if (text.empty()) return;

  RunProps props = runProps;
  ReplayRunProps(props, level.runTokens, toggle);
  const FontRecord& font = SelectListFont(props, text.front());
  // Stays 0 for symbol fonts other than Symbol, whose codes mean other glyphs there; the round
  // bullet then stands in, at the size of the text. In Symbol the low byte is the code, so U+F0B7
  // gives 0xB7.
  uint8_t code = 0;
  if (font.Face() == u"Symbol") {
    code = static_cast<uint8_t>(text.front());
  } else if (font.charset != kSymbolCharset) {
    code = UnicodeToSymbolChar(text.front());
  }

  block.type = ListType::Bullet;
  block.bullet = code != 0 ? code : kRoundBullet;
  block.bulletSize = code != 0 && props.size != runProps.size
                         ? Saturate<uint16_t>(int64_t{props.size} * kTwipsPerHalfPoint)
                         : ListBlock::kBulletSizeOfText;
}

const FontRecord& Lists::SelectListFont(const RunProps& props, char16_t character) {
  return m_fonts[m_slots.FontSlotForChar({}, props, character).font].record;
}

// Each level keeps one run per list type, and all paragraphs of a run carry its first number.
// Numbers 3, 4, 5 all give a block number of 3; an 8 after them breaks the run, restarts and gives
// 8. A type's first run on a level is flagged as continuing unless the item itself restarts.
void Lists::ContinueOrRestart(ListBlock& block, const ListItem& item) {
  const uint32_t ilvl = item.lookLevel->ilvl;
  const size_t type = ToIndex(block.type.Get());
  NumberRun& run = m_runs[ilvl][type];
  m_typesInUse[ilvl] = static_cast<uint8_t>(m_typesInUse[ilvl] | 1U << type);
  const uint16_t number = block.number;
  const bool continues = run.abstractNumId == item.abstractNumId && !item.restarts &&
                         (!run.last || number == *run.last + 1);
  const bool restarts = !continues && (run.abstractNumId || item.restarts);

  // A run that a shallower paragraph has emptied keeps its definition but has no last number, so
  // it may go on from any number and takes that as its first.
  if (!continues || !run.last) run.first = number;
  run.abstractNumId = item.abstractNumId;
  run.last = number;
  block.number = run.first;
  block.flags.Set(restarts ? ListFlag::Restart : ListFlag::Continue);

  const size_t below = ilvl + 1;
  const size_t inUse = std::max(m_levelsInUse, below);
  for (size_t level = below; level < inUse; ++level) {
    // Visits the set bits from the lowest: 0b1010 gives types 1 and 3.
    for (uint32_t types = m_typesInUse[level]; types != 0; types &= types - 1) {
      NumberRun& each = m_runs[level][std::countr_zero(types)];
      // Keeping the definition lets a deeper paragraph of the same one continue, while one of
      // another restarts.
      each = continues ? NumberRun{each.abstractNumId, 0, {}} : NumberRun{};
    }
    // After a continuation the runs still hold their definitions, so their bits and m_levelsInUse
    // have to stay.
    if (!continues) m_typesInUse[level] = 0;
  }
  m_levelsInUse = continues ? inUse : below;
}

void Lists::InsertLevelText(const ListLevelRec& level) {
  if (level.Format() == NumberFormat::None) {
    // The level's run properties are for its text only, so they must be in place for
    // ApplyCharFormat and gone afterwards.
    const RunProps saved = m_format.m_runProps;
    ReplayRunProps(m_format.m_runProps, level.runTokens, Toggle::No);
    // AnalyzeLevelText makes a bullet of a level without placeholders, so one that is still None
    // has a placeholder to stop at: "Note %1:" inserts "Note ".
    m_text.AppendText(
        std::u16string_view(level.lvlText).substr(0, *FindPlaceholder(level.lvlText)));
    m_text.ApplyCharFormat();
    m_format.m_runProps = saved;
  }
  if (level.separator == ListBlock::kNoSeparator) return;
  const char16_t separator = level.separator;
  m_text.AppendText({&separator, 1});
}

}  // namespace zq
