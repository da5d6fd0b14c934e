#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frame/repetition_budget.h"
#include "frame/strings.h"
#include "hostdoc/records/document_records.h"
#include "import/properties/para_props.h"
#include "import/properties/run_props.h"
#include "import/styles/token_recorder.h"
#include "import/styles/tokens.h"
#include "xml/value_lists.h"

namespace zq {

// The recorded w:tblPr, w:trPr, w:tcPr, w:pPr and w:rPr of a style or of one of its table parts.
class PropertyLists {
 public:
  TokenList& operator[](PropertyKind kind) { return m_lists[ToIndex(kind)]; }
  const TokenList& operator[](PropertyKind kind) const { return m_lists[ToIndex(kind)]; }

 private:
  std::array<TokenList, ToIndex(PropertyKind::Run) + 1> m_lists;
};

// One w:style. Styles refer to each other by their number in the sheet, from 1.
struct StyleRecord {
  std::u16string m_styleId;
  std::optional<StyleType> m_type = StyleType::Paragraph;  // nothing for an unknown one
  bool m_custom = false;
  bool m_default = false;
  std::optional<uint16_t> m_builtinId;

  std::u16string m_name;
  std::u16string m_baseId;
  std::u16string m_nextId;
  uint32_t m_base = 0;

  // Those of paragraphs and runs include the base's once the sheet is finished, and are good only
  // for a replay with Toggle::Yes.
  PropertyLists m_tokens;
  std::map<TableStylePart, PropertyLists> m_conditional;
  Flags<StyleProperty> m_runMask;  // what its run tokens set, or those of its bases

  // The document's defaults with the tokens applied.
  ParaProps m_paraProps;
  RunProps m_runProps;

  uint16_t m_hostNumber = 0;

  bool FormatsParagraphs() const {
    return m_type == StyleType::Paragraph || m_type == StyleType::Table;
  }
  bool IsDefaultParagraphFont() const;
  bool HasHostRecord() const;
  void PrependBaseTokens(const StyleRecord& base);
};

// The styles of the document.
class StyleSheet {
 public:
  void AddStyle(StyleRecord style);

  // Links the styles to their bases and works out their formats and host numbers. A sheet with
  // styles has a default paragraph style afterwards.
  void FinishStyles();

  const std::vector<StyleRecord>& All() const { return m_styles; }
  const StyleRecord& operator[](uint32_t number) const { return m_styles[number - 1]; }

  // The first with this id; 0 for none.
  uint32_t FindStyleById(std::u16string_view id) const;
  uint32_t DefaultParagraphStyle() const { return m_defaultParagraph; }

  // What the host calls these styles, either of which may be 0.
  uint16_t HostNumberOfParagraph(uint32_t paragraphStyle) const;
  uint16_t HostNumberOfRun(uint32_t runStyle, uint32_t paragraphStyle) const;

 private:
  // How far a style is in taking over its base's tokens.
  struct ChainState {
    bool visiting = false;
    size_t length = 0;  // 0 until it is merged
  };

  uint32_t ParagraphStyleOrDefault(uint32_t style) const;
  void SetBasedOn(StyleRecord& style) const;
  bool MergeBasedOnChain(uint32_t number, size_t depth, std::vector<ChainState>& chains);
  void ChooseDefaults();
  void AddDefaultParagraphStyle();
  void AssignHostNumbers();

  std::vector<StyleRecord> m_styles;
  TextMap<uint32_t> m_byId;
  RepetitionBudget m_tokenBudget;  // each style has a copy of what it inherits
  uint32_t m_defaultParagraph = 0;
  uint32_t m_defaultCharacter = 0;
};

}  // namespace zq
