/*
 * Turns the children of a properties element into a flat list of parsed tokens, to be replayed in
 * order later on. BeginTokenCapture installs the reader for the kind of element, and the parser
 * calls it for the children; for borders, margins, tabs and numbering that reader pushes a second
 * handler, which takes the grandchildren. What they record goes through PushToken or PushSideToken
 * into Append, which keeps the list within its limit.
 */
#include "import/styles/token_recorder.h"

#include <algorithm>
#include <utility>

#include "frame/limits.h"
#include "frame/strings.h"

namespace zq {

// The attributes may come in either order. One that is absent leaves its field at the default, so
// an element with neither gives a height of 0 and no rule.
RowHeight ReadRowHeight(AttrIter& attributes) {
  RowHeight height;
  for (const XmlAttribute& attribute : attributes) {
    if (attribute.id == Attribute::val) height.value = ParseInt32(attribute.value);
    if (attribute.id == Attribute::hRule) {
      height.rule = FindValue<HeightRule>(attribute.value).value_or(HeightRule::Auto);
    }
  }
  return height;
}

// Tokens that nobody took are dropped here, so captures cannot nest: `end` has to take the list
// before the next one begins.
void TokenRecorder::BeginTokenCapture(PropertyKind kind, ElementHandler end) {
  m_tokens.clear();
  m_sax.SetElementHandlers(ReaderOf(kind), end);
}

// Hands the list over without copying its tokens and leaves an empty one, so a second call in a
// row gives nothing.
TokenList TokenRecorder::TakeTokens() { return std::exchange(m_tokens, {}); }

ElementHandler TokenRecorder::ReaderOf(PropertyKind kind) {
  switch (kind) {
    case PropertyKind::Table: return Handler<&TokenRecorder::ReadTblPropsTokens>(this);
    case PropertyKind::Row: return Handler<&TokenRecorder::ReadRowPropsTokens>(this);
    case PropertyKind::Cell: return Handler<&TokenRecorder::ReadCellPropsTokens>(this);
    case PropertyKind::Paragraph: return Handler<&TokenRecorder::ReadParaPropsTokens>(this);
    // Leaves the switch instead of returning, so that a value outside the enum gets a handler too
    // and no path ends without a return.
    case PropertyKind::Run: break;
  }
  return Handler<&TokenRecorder::ReadRunPropsTokens>(this);
}

void TokenRecorder::ReadParaPropsTokens() {
  switch (m_sax.Current()) {
    case w::ind:
    case w::spacing:
      // A token for each attribute lets a later style override one and keep the rest. If the base
      // gives w:left and w:hanging and the style only w:left, the combined list still has the
      // base's w:hanging.
      for (const XmlAttribute& attribute : m_sax.Attributes()) {
        PushToken(ParseParaAttribute(attribute), attribute.id);
      }
      break;
    case w::jc: ReadChoiceToken<Justification>(); break;
    // The element itself leaves no token. Its children do, under their own keys.
    case w::numPr: m_sax.PushElementHandler(Handler<&TokenRecorder::ReadNumPrTokens>(this)); break;
    case w::tabs: m_sax.PushElementHandler(Handler<&TokenRecorder::ReadTabTokens>(this)); break;
    case w::pBdr: BeginBorderGroupTokens(); break;
    case w::shd: ReadShadingTokens(); break;
    default:
      // Only asks whether the element is a flag at all. Which flag it is gets looked up again from
      // the token's key at replay.
      if (ParaFlagOf(WordElementOf(m_sax.Current()))) ReadOnOffToken();
  }
}

void TokenRecorder::ReadRunPropsTokens() {
  const Element name = WordElementOf(m_sax.Current());
  AttrIter& attributes = m_sax.Attributes();
  switch (name) {
    case Element::rFonts: ReadFontTokens(); break;
    case Element::color:
      for (const XmlAttribute& attribute : attributes) {
        // An attribute that gives no value leaves no token, so what was inherited for it stays.
        if (const auto value = ParseColorAttribute(attribute)) PushToken(*value, attribute.id);
      }
      break;
    case Element::sz:
    case Element::szCs:
      // A size of 0 counts as not given, and the size from earlier tokens stays in force.
      if (const int32_t size = attributes.ReadValInt().value_or(0)) PushToken(Scalar(size));
      break;
    case Element::shd: ReadShadingTokens(); break;
    default:
      if (RunFlagOf(name)) {
        ReadOnOffToken();
      } else if (const std::optional<Scalar> value = ReadRunValue(name, attributes)) {
        PushToken(*value);
      }
  }
}

void TokenRecorder::ReadTblPropsTokens() {
  switch (m_sax.Current()) {
    case w::bidiVisual: ReadOnOffToken(); break;
    case w::jc: ReadChoiceToken<Justification>(); break;
    case w::shd: ReadShadingTokens(); break;
    case w::tblBorders: BeginBorderGroupTokens(); break;
    case w::tblCellMar: BeginMarginGroupTokens(); break;
    case w::tblInd:
    case w::tblW: ReadWidthTokens(); break;
    case w::tblLayout: ReadChoiceToken<TableLayout>(Attribute::type); break;
    // The whole look is packed into one scalar, so a later w:tblLook replaces an earlier one
    // entirely and not option by option.
    case w::tblLook: PushToken(Scalar(m_sax.Attributes().ReadTblLook().ToBits())); break;
    case w::tblStyleColBandSize:
    case w::tblStyleRowBandSize:
      // A band holds at least one row or column. Anything less is passed over, and a size from an
      // earlier style remains.
      if (const int32_t size = m_sax.Attributes().ReadValInt().value_or(0); size >= 1) {
        PushToken(Scalar(size));
      }
      break;
    default: break;
  }
}

void TokenRecorder::ReadRowPropsTokens() {
  switch (m_sax.Current()) {
    case w::cantSplit:
    case w::tblHeader: ReadOnOffToken(); break;
    case w::gridAfter:
    case w::gridBefore: ReadIntToken(); break;
    case w::jc: ReadChoiceToken<Justification>(); break;
    case w::trHeight: PushToken(ReadRowHeight(m_sax.Attributes())); break;
    case w::wAfter:
    case w::wBefore: ReadWidthTokens(); break;
    default: break;
  }
}

void TokenRecorder::ReadCellPropsTokens() {
  switch (m_sax.Current()) {
    case w::gridSpan: ReadIntToken(); break;
    case w::hMerge:
      // Without w:val the cell continues a merge. The default is supplied as text so that it takes
      // the same path as a written value.
      PushToken(Scalar(FindValue<MergeValue>(
          m_sax.Attributes().ReadVal().value_or(ValueText(MergeValue::Continue)))));
      break;
    case w::vMerge: ReadChoiceToken<MergeValue>(); break;
    case w::shd: ReadShadingTokens(); break;
    case w::tcBorders: BeginBorderGroupTokens(); break;
    case w::tcMar: BeginMarginGroupTokens(); break;
    case w::tcW: ReadWidthTokens(); break;
    case w::vAlign: ReadChoiceToken<CellVerticalAlignment>(); break;
    default: break;
  }
}

void TokenRecorder::ReadNumPrTokens() {
  if (m_sax.Current() == w::ilvl || m_sax.Current() == w::numId) ReadIntToken();
}

void TokenRecorder::ReadTabTokens() {
  // All tabs share one key, so CombineTokens compares their TabStops as well; otherwise each tab
  // would push out the one before it.
  if (m_sax.Current() == w::tab) PushToken(ReadTab(m_sax.Attributes()));
}

// The opening token holds an empty Scalar and not a BorderEntry, so a replay must check the side
// before it calls Border(), which would throw. It replaces only an earlier opening token, never
// the sides: a base with top and left, combined with a style that gives top, keeps its left.
void TokenRecorder::BeginBorderGroupTokens() {
  PushToken(Scalar());
  m_sax.PushElementHandler(Handler<&TokenRecorder::ReadBorderTokens>(this));
}

void TokenRecorder::BeginMarginGroupTokens() {
  PushToken(Scalar());
  m_sax.PushElementHandler(Handler<&TokenRecorder::ReadMarginSideTokens>(this));
}

void TokenRecorder::ReadBorderTokens() { PushSideToken(ReadBorderAttrs(m_sax.Attributes())); }

void TokenRecorder::ReadMarginSideTokens() { PushSideToken(ReadWidthValue(m_sax.Attributes())); }

// False is recorded as well as true, since it has to switch off what an earlier style switched on.
void TokenRecorder::ReadOnOffToken() { PushToken(Scalar(m_sax.Attributes().ReadValOnOff())); }

void TokenRecorder::ReadIntToken() {
  if (const auto number = m_sax.Attributes().ReadValInt()) PushToken(Scalar(*number));
}

// A named font cancels the theme font that it inherits, but not one in the same element.
void TokenRecorder::ReadFontTokens() {
  // An index and not an iterator, because the pushes below may reallocate the list. Tokens before
  // it belong to other elements and must keep their order.
  const auto first = std::ssize(m_tokens);
  for (const XmlAttribute& attribute : m_sax.Attributes()) {
    if (const auto value = ParseFontsAttribute(attribute, m_fonts)) PushToken(*value, attribute.id);
  }
  // Replay follows the list, so the named fonts go first and cannot cancel a theme font that
  // stands beside them, whichever order the attributes were written in. The order within either
  // group may change, which is harmless because each token sets a different attribute.
  std::partition(m_tokens.begin() + first, m_tokens.end(),
                 [](const Token& token) { return ScriptOfFace(token.attribute).has_value(); });
}

void TokenRecorder::ReadShadingTokens() {
  if (const auto shading = ReadGivenShading(m_sax.Attributes())) PushToken(*shading);
}

void TokenRecorder::ReadWidthTokens() { PushToken(ReadWidthValue(m_sax.Attributes())); }

template <class Choice>
void TokenRecorder::ReadChoiceToken(Attribute id) {
  // A missing attribute records nothing, and the inherited choice stays. An unknown word is still
  // recorded and overrides it; for w:jc in a paragraph, replay then falls back to Left.
  if (const auto text = m_sax.Attributes().FindAttribute(id)) {
    PushToken(Scalar(FindValue<Choice>(*text)));
  }
}

void TokenRecorder::PushToken(const Token::Content& content, Attribute attribute) {
  Append({.key = ElementOf(m_sax.Current()), .attribute = attribute, .content = content});
}

// The key is the enclosing group and the side is the element in hand. So w:top gives the key
// tblBorders in one group and tblCellMar in another, and the two never replace each other.
void TokenRecorder::PushSideToken(const Token::Content& content) {
  Append({.key = m_sax.ParentElementSkippingMc(),
          .side = WordElementOf(m_sax.Current()),
          .content = content});
}

// The limit counts everything in the properties element, nested groups included, so a group can be
// cut off after its opening token or between two sides.
void TokenRecorder::Append(const Token& token) {
  if (m_tokens.size() < limits::kMaxRecordedTokens) m_tokens.push_back(token);
}

}  // namespace zq
