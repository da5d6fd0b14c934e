#pragma once

#include <cstdint>

#include "import/parts/fonts.h"
#include "import/styles/tokens.h"
#include "xml/sax_parser.h"

namespace zq {

// The elements w:tblPr, w:trPr, w:tcPr, w:pPr and w:rPr.
enum class PropertyKind : uint8_t { Table, Row, Cell, Paragraph, Run };

// Of w:trHeight.
RowHeight ReadRowHeight(AttrIter& attributes);

// Records the children of one properties element at a time. Those that come after the first
// limits::kMaxRecordedTokens are dropped.
class TokenRecorder {
 public:
  TokenRecorder(SaxParser& sax, Fonts& fonts) : m_sax(sax), m_fonts(fonts) {}

  // For the handler of the properties element. `end` takes the list.
  void BeginTokenCapture(PropertyKind kind, ElementHandler end);
  TokenList TakeTokens();

 private:
  ElementHandler ReaderOf(PropertyKind kind);
  void ReadParaPropsTokens();
  void ReadRunPropsTokens();
  void ReadTblPropsTokens();
  void ReadRowPropsTokens();
  void ReadCellPropsTokens();

  void ReadNumPrTokens();
  void ReadTabTokens();
  void BeginBorderGroupTokens();
  void BeginMarginGroupTokens();
  void ReadBorderTokens();
  void ReadMarginSideTokens();

  // Each of these records the element in hand.
  void ReadOnOffToken();
  void ReadIntToken();
  void ReadFontTokens();
  void ReadShadingTokens();
  void ReadWidthTokens();
  template <class Choice>
  void ReadChoiceToken(Attribute id = Attribute::val);
  void PushToken(const Token::Content& content, Attribute attribute = Attribute::Unknown);
  void PushSideToken(const Token::Content& content);

  void Append(const Token& token);

  SaxParser& m_sax;
  Fonts& m_fonts;
  TokenList m_tokens;
};

}  // namespace zq
