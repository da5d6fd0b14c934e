#pragma once

#include <cstdint>

#include "frame/packed.h"
#include "import/fonts.h"
#include "import/tokens.h"
#include "xml/sax_parser.h"

namespace zq {

// The elements w:tblPr, w:trPr, w:tcPr, w:pPr and w:rPr.
enum class PropertyKind : uint8_t { Table, Row, Cell, Paragraph, Run };

// The character properties that a list sets, with the bits of the host's style record.
enum class RunMask : uint32_t {
  Font = 0x1,
  Size = 0x2,
  Bold = 0x4,
  Italic = 0x8,
  Underline = 0x10,
  Strike = 0x20,
  Baseline = 0x40,
  TextColor = 0x80,
  Background = 0x100,
  All = 0x1FF,
};

struct RunMasks {
  Flags<RunMask> run;
  Flags<RunMask> complexScript;  // Font, Size and Bold only
};

RunMasks RunMasksOf(const TokenList& runTokens);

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
  void BeginSideGroup(ElementHandler sideReader);
  void ReadBorderTokens();
  void ReadMarginSideTokens();

  // Each of these records the element in hand.
  void ReadOnOffToken();
  void ReadIntToken();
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
