/*
 * Collects the document's styles and turns their recorded tokens into resolved formats with host
 * numbers. AddStyle takes the styles one by one; FinishStyles comes after the last, since a style
 * may name a base that follows it. It links the bases, merges their tokens, replays the result
 * over the defaults, chooses the default styles and numbers the records. A style's number is its
 * index plus one, and 0 means none.
 */
#include "import/styles/style_sheet.h"

#include <unordered_set>

#include "frame/limits.h"
#include "frame/numbers.h"
#include "hostdoc/host/builtin_styles.h"

namespace zq {
namespace {

constexpr uint16_t kDefaultParagraphFontId = 65;

Flags<StyleProperty> StylePropertyOf(const Token& token) {
  switch (token.key) {
    case Element::rFonts:
      // Only the ascii attributes count, so a w:rFonts that names just an East Asian font does not
      // mark the style as setting its font.
      if (token.attribute != Attribute::ascii && token.attribute != Attribute::asciiTheme) break;
      return StyleProperty::Fonts;
    case Element::sz: return StyleProperty::Size;
    case Element::b: return StyleProperty::Bold;
    case Element::i: return StyleProperty::Italic;
    case Element::u: return StyleProperty::Underline;
    case Element::strike:
    case Element::dstrike: return StyleProperty::Strike;
    case Element::position:
    case Element::vertAlign: return StyleProperty::VerticalOffset;
    case Element::color: return StyleProperty::TextColor;
    case Element::highlight:
    case Element::shd: return StyleProperty::Background;
    default: break;
  }
  return {};
}

void ResolveFormats(StyleRecord& style) {
  if (style.m_type != StyleType::Character) {
    ReplayParaProps(style.m_paraProps, style.m_tokens[PropertyKind::Paragraph]);
    // Runs without a background of their own take the paragraph's shading. The mask must already
    // include the bases, or a background inherited from one would be missed.
    if (!style.m_runMask.Has(StyleProperty::Background)) {
      style.m_runProps.shading = style.m_paraProps.shading;
    }
  }
  ReplayRunProps(style.m_runProps, style.m_tokens[PropertyKind::Run], Toggle::Yes);
}

}  // namespace

bool StyleRecord::IsDefaultParagraphFont() const {
  return m_type == StyleType::Character && m_builtinId == kDefaultParagraphFontId;
}

bool StyleRecord::HasHostRecord() const {
  return m_type == StyleType::Paragraph ||
         (m_type == StyleType::Character && !IsDefaultParagraphFont());
}

void StyleRecord::PrependBaseTokens(const StyleRecord& base) {
  for (const PropertyKind kind : {PropertyKind::Paragraph, PropertyKind::Run}) {
    // The base's tokens go first, so that in a replay the style's own come later and win.
    m_tokens[kind] = CombineTokens(base.m_tokens[kind], m_tokens[kind]);
  }
  m_runMask.Set(base.m_runMask);
}

void StyleSheet::AddStyle(StyleRecord style) {
  if (!style.m_custom) style.m_builtinId = BuiltinStyleId(style.m_styleId);
  for (const Token& token : style.m_tokens[PropertyKind::Run]) {
    style.m_runMask.Set(StylePropertyOf(token));
  }
  m_styles.push_back(std::move(style));
  // After the push the size is the new style's number. With a repeated id the first style keeps
  // the entry; the later one stays in the sheet but is not found by id.
  m_byId.try_emplace(m_styles.back().m_styleId, Narrow<uint32_t>(m_styles.size()));
}

uint32_t StyleSheet::FindStyleById(std::u16string_view id) const {
  const auto found = m_byId.find(id);
  return found == m_byId.end() ? 0 : found->second;
}

uint32_t StyleSheet::ParagraphStyleOrDefault(uint32_t style) const {
  return style != 0 ? style : m_defaultParagraph;
}

uint16_t StyleSheet::HostNumberOfParagraph(uint32_t paragraphStyle) const {
  const uint32_t style = ParagraphStyleOrDefault(paragraphStyle);
  return style == 0 ? 0 : (*this)[style].m_hostNumber;
}

uint16_t StyleSheet::HostNumberOfRun(uint32_t runStyle, uint32_t paragraphStyle) const {
  // A run without a character style, or with the default one, goes by its paragraph's style.
  if (runStyle == 0 || runStyle == m_defaultCharacter) return HostNumberOfParagraph(paragraphStyle);
  return (*this)[runStyle].m_hostNumber;
}

void StyleSheet::FinishStyles() {
  // An empty sheet stays empty and has no default paragraph style, so DefaultParagraphStyle gives
  // 0.
  if (m_styles.empty()) return;
  for (StyleRecord& style : m_styles) SetBasedOn(style);

  std::vector<ChainState> chains(m_styles.size());
  for (uint32_t number = 1; number <= m_styles.size(); ++number) {
    // Merging comes before resolving, which needs the full token lists and mask. A base that was
    // merged on behalf of an earlier style is resolved in its own turn.
    MergeBasedOnChain(number, 1, chains);
    ResolveFormats(m_styles[number - 1]);
  }
  // Must come before the numbering: it may append a style, and styles without a record borrow the
  // default's number.
  ChooseDefaults();
  AssignHostNumbers();
}

void StyleSheet::SetBasedOn(StyleRecord& style) const {
  const uint32_t base = style.m_baseId.empty() ? 0 : FindStyleById(style.m_baseId);
  if (base == 0 || style.m_type == StyleType::Numbering) return;
  // A style of unknown type accepts a base of any type; the others need one of their own type.
  if (!style.m_type || style.m_type == (*this)[base].m_type) style.m_base = base;
}

// False when the style cannot serve as a base, because it closes a cycle or lies too deep. The
// style that asked then loses its link.
bool StyleSheet::MergeBasedOnChain(uint32_t number, size_t depth, std::vector<ChainState>& chains) {
  ChainState& chain = chains[number - 1];
  if (chain.length == 0) {
    // If A is based on B and B on A, the walk from A reaches B, which asks for A again and is
    // refused. B loses its link and A keeps its own, so a cycle is cut at one place.
    if (chain.visiting || depth > limits::kMaxStyleChain) return false;
    StyleRecord& style = m_styles[number - 1];
    chain.visiting = true;
    if (style.m_base != 0 && MergeBasedOnChain(style.m_base, depth + 1, chains)) {
      // The base is complete by now and brings its own bases' tokens along, so one step is enough.
      style.PrependBaseTokens((*this)[style.m_base]);
      m_tokenBudget.ChargeUse(sizeof(Token) * (style.m_tokens[PropertyKind::Paragraph].size() +
                                               style.m_tokens[PropertyKind::Run].size()));
      chain.length = chains[style.m_base - 1].length + 1;
    } else {
      style.m_base = 0;
      chain.length = 1;
    }
  }
  // A style merged earlier is not walked again, so the depth test above cannot see how long its
  // chain is. This test does.
  return chain.length < limits::kMaxStyleChain;
}

// The last style that is marked as the default, else the built-in one.
void StyleSheet::ChooseDefaults() {
  uint32_t normal = 0;
  uint32_t paragraphFont = 0;
  for (uint32_t number = 1; number <= m_styles.size(); ++number) {
    const StyleRecord& style = (*this)[number];
    if (style.m_type == StyleType::Paragraph) {
      if (style.m_default) m_defaultParagraph = number;
      if (style.m_builtinId == kNormalStyleId) normal = number;
    } else if (style.m_type == StyleType::Character) {
      if (style.m_default) m_defaultCharacter = number;
      if (style.IsDefaultParagraphFont()) paragraphFont = number;
    }
  }
  if (m_defaultCharacter == 0) m_defaultCharacter = paragraphFont;
  if (m_defaultParagraph == 0) m_defaultParagraph = normal;
  if (m_defaultParagraph == 0) AddDefaultParagraphStyle();
}

void StyleSheet::AddDefaultParagraphStyle() {
  // The views point into the records of m_styles, so the set must not be used after AddStyle,
  // which may move them.
  std::unordered_set<std::u16string_view> names;
  for (const StyleRecord& style : m_styles) names.insert(style.m_name);

  StyleRecord normal;
  normal.m_styleId = normal.m_name = u"Normal";
  // If Normal and Normal1 are taken, the name becomes Normal2. The id remains Normal.
  for (int64_t n = 1; names.contains(normal.m_name); ++n) {
    normal.m_name = normal.m_styleId + IntToWide(n);
  }
  // It gets no built-in id, as if the document had made it up.
  normal.m_custom = true;
  AddStyle(std::move(normal));
  m_defaultParagraph = Narrow<uint32_t>(m_styles.size());
}

// A style that the host does not get stands for the default paragraph style.
void StyleSheet::AssignHostNumbers() {
  size_t count = 0;
  for (StyleRecord& style : m_styles) {
    if (style.HasHostRecord()) style.m_hostNumber = Narrow<uint16_t>(++count);
  }
  // Needs a pass of its own, as the default style may stand after the styles that borrow its
  // number.
  for (StyleRecord& style : m_styles) {
    if (!style.HasHostRecord()) style.m_hostNumber = HostNumberOfParagraph(0);
  }
}

}  // namespace zq
