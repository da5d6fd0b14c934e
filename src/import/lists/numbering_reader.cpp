/*
 * Turns the numbering part into list definitions through a chain of element handlers: the root
 * handler pushes one for its children, and each definition, list or override that is accepted
 * pushes the next one down. A handler leaves its successor a pointer or an index to fill through,
 * so m_abstract, m_num, m_overriddenLevel and m_level must be set before the handler that uses
 * them can run. Levels in definitions and levels in overrides share the same path from
 * OnLevelStart to EndLevel. OnNumberingEnd comes last, once the whole part is parsed.
 */
#include "import/lists/numbering_reader.h"

#include "frame/limits.h"

namespace zq {
namespace {

// An unknown name ends like "nothing", in kNoSeparator.
uint8_t SuffFromName(std::u16string_view name) {
  switch (FindValue<LevelSuffix>(name).value_or(LevelSuffix::Nothing)) {
    case LevelSuffix::Tab: return kTab;
    case LevelSuffix::Space: return u' ';
    default: return ListBlock::kNoSeparator;
  }
}

// Each level restarts after the one above it.
std::unique_ptr<AbstractNumRec::Levels> MakeLevels() {
  auto levels = std::make_unique<AbstractNumRec::Levels>();
  // lvlRestart counts levels from 1 and ilvl from 0, so ilvl 2 with lvlRestart 2 restarts after
  // the level whose ilvl is 1.
  for (uint32_t ilvl = 0; ilvl < kListLevels; ++ilvl) {
    (*levels)[ilvl].ilvl = (*levels)[ilvl].lvlRestart = ilvl;
  }
  return levels;
}

}  // namespace

void NumberingReader::ReadNumberingPart() {
  const std::optional<XmlEvents> events = m_package.ReadXmlPart(PartSlot::Numbering);
  // Without the part, OnNumberingEnd is not called either.
  if (!events) return;
  m_sax.ParsePart(*events, Handler<&NumberingReader::OnNumberingRoot>(this));
  m_numbering.OnNumberingEnd(m_strings);
}

void NumberingReader::OnNumberingRoot() {
  if (m_sax.Current() != w::numbering) return;
  m_sax.PushElementHandler(Handler<&NumberingReader::OnNumberingChild>(this));
}

void NumberingReader::OnNumberingChild() {
  if (m_sax.Current() == w::abstractNum) OnAbstractNum();
  if (m_sax.Current() == w::num) OnNum();
}

void NumberingReader::OnAbstractNum() {
  const auto [entry, isNew] = m_numbering.abstracts.try_emplace(ReadId(Attribute::abstractNumId));
  // A repeated id pushes no handler, so the children of the second definition cannot change the
  // first.
  if (!isNew) return;
  m_abstract = &entry->second;
  // The bits belong to one definition. Left over from the one before, they would make its levels
  // look like repeats.
  m_levelsRead.reset();
  m_sax.PushElementHandler(Handler<&NumberingReader::OnAbstractNumChild>(this));
}

void NumberingReader::OnAbstractNumChild() {
  constexpr size_t kTemplateDigits = 8;
  if (m_sax.Current() == w::lvl) {
    OnAbstractLevel();
  } else if (m_sax.Current() == w::tmpl) {
    const std::u16string_view code = m_sax.Attributes().ReadVal().value_or(u"");
    m_abstract->tmpl = ParseHexDigits(code, kTemplateDigits).value_or(m_abstract->tmpl);
  }
}

void NumberingReader::OnAbstractLevel() {
  const uint32_t ilvl = ReadId(Attribute::ilvl);
  // A negative ilvl turns into a huge unsigned number in ReadId, so the one comparison refuses it
  // too.
  if (ilvl >= kListLevels || m_levelsRead.test(ilvl)) return;
  m_levelsRead.set(ilvl);
  // The levels are made together, so those that the definition leaves out still have their
  // defaults. A definition without an accepted level keeps a null pointer.
  if (!m_abstract->levels) m_abstract->levels = MakeLevels();
  OnLevelStart((*m_abstract->levels)[ilvl]);
}

void NumberingReader::OnNum() {
  const uint32_t id = ReadId(Attribute::numId);
  // Id 0 means "no list" in a paragraph, and is also what a missing attribute gives.
  if (id == 0 || m_numbering.nums.contains(id)) return;
  m_num = &m_numbering.nums[id];
  m_sax.PushElementHandler(Handler<&NumberingReader::OnNumChild>(this));
}

void NumberingReader::OnNumChild() {
  if (m_sax.Current() == w::abstractNumId) m_num->abstractNumId = ReadId(Attribute::val);
  if (m_sax.Current() == w::lvlOverride) OnLevelOverride();
}

void NumberingReader::OnLevelOverride() {
  m_overriddenLevel = ReadId(Attribute::ilvl);
  if (!m_num->AddLevelOverride(m_overriddenLevel)) return;
  m_sax.PushElementHandler(Handler<&NumberingReader::OnLevelOverrideChild>(this));
}

void NumberingReader::OnLevelOverrideChild() {
  LevelOverrideRec& entry = m_num->overrides[m_overriddenLevel];
  if (m_sax.Current() == w::lvl) {
    entry.level.emplace().ilvl = m_overriddenLevel;
    OnLevelStart(*entry.level);
  } else if (m_sax.Current() == w::startOverride) {
    if (const std::optional<int32_t> start = m_sax.Attributes().ReadValInt()) {
      entry.startOverride = start;
    }
  }
}

void NumberingReader::OnLevelStart(ListLevelRec& level) {
  m_level = &level;
  m_sax.SetElementHandlers(Handler<&NumberingReader::OnLevelChild>(this),
                           Handler<&NumberingReader::EndLevel>(this));
}

void NumberingReader::OnLevelChild() {
  // These elements must be handled before the test for a missing value below, which would drop
  // them: the property elements have no w:val, and an on/off element may leave it out.
  switch (m_sax.Current()) {
    case w::pPr:
      return m_recorder.BeginTokenCapture(PropertyKind::Paragraph,
                                          Handler<&NumberingReader::EndLevelPPr>(this));
    case w::rPr:
      return m_recorder.BeginTokenCapture(PropertyKind::Run,
                                          Handler<&NumberingReader::EndLevelRPr>(this));
    case w::isLgl: m_level->legal = m_sax.Attributes().ReadValOnOff(); return;
    default: break;
  }

  const std::optional<std::u16string_view> value = m_sax.Attributes().ReadVal();
  if (!value) return;
  switch (m_sax.Current()) {
    case w::start: m_level->start = ParseInt32(*value); break;
    case w::numFmt: m_level->numFmt = NumFmtFromName(*value); break;
    case w::suff: m_level->separator = SuffFromName(*value); break;
    case w::lvlText: m_level->lvlText = value->substr(0, limits::kMaxLevelText); break;
    case w::lvlRestart:
      // A negative number keeps the restart level that was there; 0 is taken.
      if (const int32_t level = ParseInt32(*value); level >= 0) m_level->lvlRestart = level;
      break;
    default: break;
  }
}

void NumberingReader::EndLevelPPr() { m_level->paraTokens = KeepTokens(); }
void NumberingReader::EndLevelRPr() { m_level->runTokens = KeepTokens(); }

// The tokens go into m_numbering, which does not depend on this reader or its next capture.
const TokenList& NumberingReader::KeepTokens() {
  return m_numbering.tokenLists.emplace_back(m_recorder.TakeTokens());
}

// Both steps wait for the end of the level, when the children that set its fields have been read.
void NumberingReader::EndLevel() {
  m_level->AnalyzeLevelText(m_strings);
  m_level->ResetCounter();
}

uint32_t NumberingReader::ReadId(Attribute name) {
  return ParseInt32(m_sax.Attributes().FindAttribute(name).value_or(u""));
}

}  // namespace zq
