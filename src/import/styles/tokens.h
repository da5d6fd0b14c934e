// Properties that a style or a list level holds until something uses it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "hostdoc/vocabulary.h"
#include "import/properties/borders.h"
#include "import/properties/para_props.h"
#include "import/properties/run_props.h"
#include "import/properties/scalar.h"
#include "import/properties/shading.h"
#include "import/properties/values.h"
#include "xml/names.h"

namespace zq {

struct RowHeight {
  std::optional<HeightRule> rule;  // nothing when not given; an unknown one is Auto
  int32_t value = 0;
};

// One property, already parsed. Its key tells what it holds:
//
//   shd                                    a ShadingRec
//   tab                                    a TabStop
//   trHeight                               a RowHeight
//   tblInd, tblW, tcW, wBefore, wAfter     a WidthValue
//   pBdr, tblBorders, tcBorders            a BorderEntry, a token for each `side`
//   tblCellMar, tcMar                      a WidthValue, a token for each `side`
//   color, ind, rFonts, spacing            a Scalar, a token for each `attribute`
//   any other                              a Scalar
//
// A group of sides begins with a token that has no side.
struct Token {
  using Content = std::variant<Scalar, ShadingRec, TabStop, RowHeight, WidthValue, BorderEntry>;

  Element key = Element::Unknown;
  Element side = Element::Unknown;
  Attribute attribute = Attribute::Unknown;
  Content content;

  Scalar Value() const { return std::get<Scalar>(content); }
  const ShadingRec& Shading() const { return std::get<ShadingRec>(content); }
  const TabStop& Tab() const { return std::get<TabStop>(content); }
  const RowHeight& Height() const { return std::get<RowHeight>(content); }
  const WidthValue& Width() const { return std::get<WidthValue>(content); }
  const BorderEntry& Border() const { return std::get<BorderEntry>(content); }
};

// In document order: a later token overrides an earlier one.
using TokenList = std::vector<Token>;

// In a chain of styles, bold on bold is not bold; so with italics, capitals and the like.
enum class Toggle { No, Yes };

// Does what `base` and then `own` do, with Toggle::Yes, but without the tokens that `own` undoes.
// So a style costs no more for standing at the end of a long chain.
TokenList CombineTokens(const TokenList& base, const TokenList& own);

void ReplayRunProps(RunProps& target, std::span<const Token> tokens, Toggle toggle);
void ReplayParaProps(ParaProps& target, std::span<const Token> tokens);

// For a token of tblBorders or tcBorders. Tells whether it named a side that a table has.
bool ReplayTableBorder(BorderSet& target, const Token& token);

// For a token of tblCellMar or tcMar. A margin that is not in twips is 0.
void ReplayMargin(Sides<int32_t>& target, const Token& token);

}  // namespace zq
