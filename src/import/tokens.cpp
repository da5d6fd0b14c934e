/*
 * Applies recorded property tokens to run, paragraph, border and margin properties that already
 * hold values. Tokens are replayed in list order and nothing is reset first, so a later token
 * overwrites an earlier one and a property without a token keeps its value. Toggling run flags are
 * the exception, since their result can depend on the value already there.
 */
#include "import/tokens.h"

namespace zq {
namespace {

constexpr Flags<RunFlag> kTogglingFlags = {RunFlag::Bold,     RunFlag::BoldCs, RunFlag::Italic,
                                           RunFlag::ItalicCs, RunFlag::Caps,   RunFlag::Strike,
                                           RunFlag::Hidden};

// With Toggle::Yes an "on" for a toggling flag inverts the target: Bold over bold text gives
// plain, over plain text gives bold. An "off" clears the flag in either mode.
void ReplayRunFlag(Flags<RunFlag>& flags, RunFlag flag, bool on, Toggle toggle) {
  const bool inverts = on && toggle == Toggle::Yes && kTogglingFlags.Has(flag);
  flags.Set(flag, inverts ? !flags.Has(flag) : on);
}

// Returns false, with the target untouched, when the set has no such side.
bool ReplayBorder(BorderSet& target, const Token& token) {
  BorderEntry* const side = target.SideOf(token.side);
  if (side) *side = token.Border();
  return side != nullptr;
}

}  // namespace

void ReplayRunProps(RunProps& target, const TokenList& tokens, Toggle toggle) {
  for (const Token& token : tokens) {
    switch (token.key) {
      case Element::color: SetColorAttribute(target, token.attribute, token.Value()); break;
      case Element::rFonts: SetFontsAttribute(target, token.attribute, token.Value()); break;
      case Element::shd: target.shading = token.Shading(); break;
      default:
        if (const std::optional<RunFlag> flag = RunFlagOf(token.key)) {
          ReplayRunFlag(target.flags, *flag, token.Value().On(), toggle);
        } else {
          SetRunValue(target, token.key, token.Value());
        }
    }
  }
}

void ReplayParaProps(ParaProps& target, const TokenList& tokens) {
  for (const Token& token : tokens) {
    switch (token.key) {
      case Element::ilvl: target.listLevel = token.Value().Bits(); break;
      case Element::numId: target.listId = token.Value().Bits(); break;
      case Element::jc:
        // An unrecognised value still replaces the earlier alignment, with Left.
        target.alignment = token.Value().As<Justification>().value_or(Justification::Left);
        break;
      case Element::ind: SetIndentAttribute(target, token.attribute, token.Value()); break;
      case Element::spacing: SetSpacingAttribute(target, token.attribute, token.Value()); break;
      case Element::shd: target.shading = token.Shading(); break;
      case Element::tab: target.InsertTab(token.Tab()); break;
      case Element::pBdr:
        // The inner sides belong to tables; ReplayTableBorder turns away the paragraph-only ones
        // in the same way.
        if (token.side != Element::insideH && token.side != Element::insideV) {
          ReplayBorder(target.borders, token);
        }
        break;
      default:
        if (const auto flag = ParaFlagOf(token.key)) target.flags.Set(*flag, token.Value().On());
    }
  }
}

bool ReplayTableBorder(BorderSet& target, const Token& token) {
  return token.side != Element::between && token.side != Element::bar &&
         ReplayBorder(target, token);
}

// A width that yields no twips sets its side to 0 instead of keeping the old margin. Other sides
// change nothing.
void ReplayMargin(Sides<int32_t>& target, const Token& token) {
  switch (token.side) {
    case Element::left: target.left = token.Width().TwipsOrZero(); break;
    case Element::top: target.top = token.Width().TwipsOrZero(); break;
    case Element::right: target.right = token.Width().TwipsOrZero(); break;
    case Element::bottom: target.bottom = token.Width().TwipsOrZero(); break;
    default: break;
  }
}

}  // namespace zq
