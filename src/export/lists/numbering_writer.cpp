/*
 * Writes the definitions and instances held by a ListResolver into the numbering part, as
 * w:abstractNum and w:num elements. WriteNumberingPart goes through the definitions first and then
 * the instances, which point back to them by index. WriteDefinition, for the levels of a
 * definition, and WriteList, for the levels that an instance overrides, both end in
 * WriteNumberingLevel, so a level is spelled the same way in either place. The lists are only read
 * here and have to be complete by then.
 */
#include "export/lists/numbering_writer.h"

#include <algorithm>

#include "export/property_values.h"
#include "export/styles/run_properties.h"

namespace zq {
namespace {

using fltexp::FE_LIST;
using fltexp::FE_LISTDEF;
using fltexp::FE_LISTLEVEL;

NumberFormat NumFmtName(ListType type) {
  switch (type) {
    case ListType::Bullet: return NumberFormat::Bullet;
    case ListType::Decimal: return NumberFormat::Decimal;
    case ListType::LowerLetter: return NumberFormat::LowerLetter;
    case ListType::UpperLetter: return NumberFormat::UpperLetter;
    case ListType::UpperRoman: return NumberFormat::UpperRoman;
    case ListType::LowerRoman: return NumberFormat::LowerRoman;
    default: return NumberFormat::None;
  }
}

// Whatever lies above kNoSeparator and is not a space counts as a tab. WriteLevelIndents is
// stricter and adds its tab stop for kTab alone.
LevelSuffix SuffixOf(uint8_t separator) {
  if (separator <= ListBlock::kNoSeparator) return LevelSuffix::Nothing;
  return separator == ' ' ? LevelSuffix::Space : LevelSuffix::Tab;
}

// One w:u holds a single style, so the order of the tests decides: words-only wins over double,
// and other bits come out as a single line.
UnderlineStyle NumberUnderline(const LevelLook& look) {
  const auto lines = Flags<HostUnderline>::FromBits(look.underline);
  if (lines.Has(HostUnderline::WordsOnly)) return UnderlineStyle::Words;
  if (lines.Has(HostUnderline::Double)) return UnderlineStyle::Double;
  return lines.Empty() ? UnderlineStyle::None : UnderlineStyle::Single;
}

// With left 720 and firstLine -360 the number hangs at 360, and a tab stop at 720 makes the text
// after it start at the left indent. Two zero indents need no w:pPr.
void WriteLevelIndents(XmlElementNode lvl, const FE_LISTLEVEL& level) {
  const auto [left, firstLine] = level.indents;
  if (left == 0 && firstLine == 0) return;
  const XmlElementNode pPr = lvl.AddChildElement(w::pPr);
  SetFirstLineIndent(pPr.AddChildElement(w::ind).Set(Attribute::left, left), firstLine);
  if (firstLine < 0 && left != 0 && level.look.separator == kTab) {
    pPr.AddChildElement(w::tabs).AddValChild(w::tab, TabAlignment::Num).Set(Attribute::pos, left);
  }
}

// A level above that no paragraph took is shown with the punctuation of the one below it, whose
// prefix is what follows the number above.
FE_LISTLEVEL TextAbove(const FE_LISTLEVEL& above, const FE_LISTLEVEL& level) {
  if (above.inUse) return above;
  FE_LISTLEVEL shown = level;
  // The copy comes from the level below, so it must get back the number of the level it stands
  // for.
  shown.look.level = above.look.level;
  // No number precedes the top level, so there is nothing for a prefix to follow.
  if (above.look.level == 0) shown.look.prefix = 0;
  return shown;
}

}  // namespace

void NumberingWriter::WriteNumberingPart(ExportPackage& package) const {
  if (m_lists.Definitions().empty()) return;
  const SubPart added = package.CreateSubPart(kNumberingPartName, ContentType::Numbering);
  const XmlElementNode root = added.document.CreateRootElement(w::numbering);
  // Ids count from 0 in the order of Definitions(), because WriteList writes list.definition, an
  // index into the same container, as the w:abstractNumId.
  uint32_t definitionId = 0;
  for (const FE_LISTDEF& definition : m_lists.Definitions()) {
    WriteDefinition(
        root.AddChildElement(w::abstractNum).Set(Attribute::abstractNumId, definitionId++),
        definition);
    package.SaveSoFar(added.part, root);
  }
  // Instances count from 1, since a w:numId of 0 in a paragraph means no list.
  uint32_t numId = 1;
  for (const FE_LIST& list : m_lists.Instances()) {
    WriteList(root.AddChildElement(w::num).Set(Attribute::numId, numId++), list);
    package.SaveSoFar(added.part, root);
  }
}

void NumberingWriter::WriteDefinition(XmlElementNode abstractNum,
                                      const FE_LISTDEF& definition) const {
  const bool multiLevel = definition.multiLevel;
  abstractNum.AddValChild(w::multiLevelType,
                          multiLevel ? MultiLevelType::Multilevel : MultiLevelType::SingleLevel);
  // A single-level definition writes level 0 alone, whatever the rest of the array holds.
  for (const FE_LISTLEVEL& level :
       std::span(definition.levels).first(multiLevel ? kListLevels : 1)) {
    WriteNumberingLevel(abstractNum, level, definition);
  }
}

void NumberingWriter::WriteList(XmlElementNode num, const FE_LIST& list) const {
  num.AddValChild(w::abstractNumId, list.definition);
  for (uint8_t level = 0; level < kListLevels; ++level) {
    const FE_LISTLEVEL* overriding = list.FindOverride(level);
    const uint32_t restart = list.restartAt[level];
    // A restart of 0 means none. A level with a restart of 5 and no overriding level gets a
    // w:lvlOverride with just the w:startOverride.
    if (!overriding && restart == 0) continue;
    const XmlElementNode lvlOverride =
        num.AddChildElement(w::lvlOverride).Set(Attribute::ilvl, level);
    // Readers restart a level for this, not for the w:start of an overriding level.
    if (restart != 0) lvlOverride.AddValChild(w::startOverride, restart);
    if (overriding) {
      // The definition goes along because the text of an outline level also needs the levels above
      // it, which are taken from the definition and not from other overrides of this list.
      WriteNumberingLevel(lvlOverride, *overriding, m_lists.Definitions()[list.definition]);
    }
  }
}

void NumberingWriter::WriteNumberingLevel(XmlElementNode parent, const FE_LISTLEVEL& level,
                                          const FE_LISTDEF& definition) const {
  const XmlElementNode lvl = parent.AddChildElement(w::lvl).Set(Attribute::ilvl, level.look.level);
  lvl.AddValChild(w::start, level.Start());
  lvl.AddValChild(w::numFmt, NumFmtName(level.look.type));
  if (level.style && !level.style->id.empty()) lvl.AddValChild(w::pStyle, level.style->id);
  lvl.AddValChild(w::suff, SuffixOf(level.look.separator));
  lvl.AddValChild(w::lvlText, BuildLevelTexts(level, definition));
  WriteLevelIndents(lvl, level);
  if (level.inUse) WriteNumberFormat(lvl.AddChildElement(w::rPr), level);
}

// All is spelled out, because a number would otherwise take the format of its paragraph's mark.
void NumberingWriter::WriteNumberFormat(XmlElementNode rPr, const FE_LISTLEVEL& level) const {
  const LevelLook& look = level.look;
  const XmlElementNode rFonts =
      rPr.AddChildElement(w::rFonts).Set(Attribute::hint, FontHint::Default);
  // Index 0 stands for no font, which leaves w:rFonts with its hint only.
  if (level.fontIndex != 0) SetFontFaces(rFonts, m_fonts.Face(level.fontIndex));
  rPr.AddValChild(w::b, OnOff(look.bold));
  rPr.AddValChild(w::i, OnOff(look.italic));
  rPr.AddValChild(w::strike, OnOff(look.strike));
  WriteColorAttr(rPr.AddChildElement(w::color), Attribute::val, look.color);
  rPr.AddValChild(w::position, 0);
  if (look.size > 0) rPr.AddValChild(w::sz, look.size);
  rPr.AddValChild(w::u, NumberUnderline(look));
  WriteShading(rPr, look.shading);
}

std::u16string NumberingWriter::BuildLevelTexts(const FE_LISTLEVEL& level,
                                                const FE_LISTDEF& definition) const {
  std::u16string text;
  // Level 2 of an outline joins the texts of levels 0 and 1 and then its own. Outside an outline
  // the loop does not run, and the level shows its own text alone.
  for (uint8_t above = 0; definition.outline && above < level.look.level; ++above) {
    text += TextAbove(definition.levels[above], level).LevelText(m_lists.LevelTexts());
  }
  return text + level.LevelText(m_lists.LevelTexts());
}

}  // namespace zq
