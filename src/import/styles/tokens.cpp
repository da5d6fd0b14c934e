#include "import/styles/tokens.h"

#include "frame/limits.h"

namespace zq {
namespace {

constexpr Flags<RunFlag> kTogglingFlags = {RunFlag::Bold,     RunFlag::BoldCs, RunFlag::Italic,
                                           RunFlag::ItalicCs, RunFlag::Caps,   RunFlag::Strike,
                                           RunFlag::Hidden};

void ReplayRunFlag(Flags<RunFlag>& flags, RunFlag flag, bool on, Toggle toggle) {
  const bool inverts = on && toggle == Toggle::Yes && kTogglingFlags.Has(flag);
  flags.Set(flag, inverts ? !flags.Has(flag) : on);
}

bool ReplayBorder(BorderSet& target, const Token& token) {
  BorderEntry* const side = target.SideOf(token.side);
  if (side) *side = token.Border();
  return side != nullptr;
}

// A toggling flag with the value true, which a replay with Toggle::Yes inverts.
bool Inverts(const Token& token) {
  const std::optional<RunFlag> flag = RunFlagOf(token.key);
  return flag && kTogglingFlags.Has(*flag) && token.Value().On();
}

bool SetsTheSame(const Token& a, const Token& b) {
  return a.key == b.key && a.side == b.side && a.attribute == b.attribute &&
         (a.key != Element::tab || a.Tab() == b.Tab());
}

// A false value of a toggling flag clears it whatever came before, and each true one inverts it.
// So the flag ends inverted when an odd number of trues follows the last false, and `token`, one
// more true, would undo that.
bool UndoesEarlierInversion(const TokenList& tokens, const Token& token) {
  bool inverted = false;
  for (const Token& earlier : tokens) {
    if (SetsTheSame(earlier, token)) inverted = Inverts(earlier) && !inverted;
  }
  return inverted;
}

void Append(TokenList& tokens, const Token& token) {
  if (tokens.size() < limits::kMaxRecordedTokens) tokens.push_back(token);
}

}  // namespace

// A token that sets a value makes the earlier ones of its key idle, and takes their place. One
// that inverts a flag takes the place of the earlier inversions: it stays when they came to
// nothing, and goes with them when they came to one. Those before a false value come to nothing.
TokenList CombineTokens(const TokenList& base, const TokenList& own) {
  TokenList tokens = base;
  for (const Token& token : own) {
    if (!Inverts(token)) {
      std::erase_if(tokens, [&](const Token& earlier) { return SetsTheSame(earlier, token); });
      Append(tokens, token);
      continue;
    }
    const bool cancelsOut = UndoesEarlierInversion(tokens, token);
    std::erase_if(tokens, [&](const Token& earlier) {
      return SetsTheSame(earlier, token) && Inverts(earlier);
    });
    if (!cancelsOut) Append(tokens, token);
  }
  return tokens;
}

void ReplayRunProps(RunProps& target, std::span<const Token> tokens, Toggle toggle) {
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

void ReplayParaProps(ParaProps& target, std::span<const Token> tokens) {
  for (const Token& token : tokens) {
    switch (token.key) {
      case Element::ilvl: target.listLevel = token.Value().Bits(); break;
      case Element::numId: target.listId = token.Value().Bits(); break;
      case Element::jc:
        target.alignment = token.Value().As<Justification>().value_or(Justification::Left);
        break;
      case Element::ind: SetIndentAttribute(target, token.attribute, token.Value()); break;
      case Element::spacing: SetSpacingAttribute(target, token.attribute, token.Value()); break;
      case Element::shd: target.shading = token.Shading(); break;
      case Element::tab: target.InsertTab(token.Tab()); break;
      case Element::pBdr:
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
