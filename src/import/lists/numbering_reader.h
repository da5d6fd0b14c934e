#pragma once

#include <bitset>

#include "import/lists/numbering.h"
#include "import/styles/token_recorder.h"
#include "package/package_reader.h"
#include "xml/sax_parser.h"

namespace zq {

// Reads the numbering part. Of two definitions, lists or levels with the same id, the first counts.
class NumberingReader {
 public:
  NumberingReader(SaxParser& sax, const PackageReader& package, Fonts& fonts, StringPool& strings,
                  Numbering& numbering)
      : m_sax(sax),
        m_package(package),
        m_strings(strings),
        m_numbering(numbering),
        m_recorder(sax, fonts) {}

  void ReadNumberingPart();

 private:
  void OnNumberingRoot();
  void OnNumberingChild();

  void OnAbstractNum();
  void OnAbstractNumChild();
  void OnAbstractLevel();

  void OnNum();
  void OnNumChild();
  void OnLevelOverride();
  void OnLevelOverrideChild();

  void OnLevelStart(ListLevelRec& level);
  void OnLevelChild();
  void EndLevelPPr();
  void EndLevelRPr();
  const TokenList& KeepTokens();
  void EndLevel();

  // 0 when the attribute is missing.
  uint32_t ReadId(Attribute name);

  SaxParser& m_sax;
  const PackageReader& m_package;
  StringPool& m_strings;
  Numbering& m_numbering;
  TokenRecorder m_recorder;

  // What is being read.
  AbstractNumRec* m_abstract = nullptr;
  std::bitset<kListLevels> m_levelsRead;
  NumRec* m_num = nullptr;
  uint32_t m_overriddenLevel = 0;
  ListLevelRec* m_level = nullptr;
};

}  // namespace zq
