// The Windows code pages that have a character set of their own.
#pragma once

#include <cstdint>
#include <optional>

#include "hostdoc/records/formats.h"
#include "platform/code_pages.h"

namespace zq {

// A set of code pages, with the bits that a font signature gives them.
using CodePageBits = uint32_t;

struct CodePageRow {
  CodePage codePage = 0;
  CodePageBits bit = 0;
  uint8_t charset = 0;
};

inline constexpr CodePageRow kWesternCodePage{kWindows1252, 0x1, kAnsiCharset};

// The code pages that can encode the character. Only alphabets and punctuation beyond ASCII have
// any.
CodePageBits CharCodePageMask(char16_t unit);

// Asks the system about a code page when that first matters, and once only: the question is slow.
class CodePageTable {
 public:
  CodePageTable();

  // The ANSI code page stands in for one that is unknown or not installed.
  CodePageRow CharsetToCodePage(uint8_t charset);

  // The ANSI code page when it is a candidate, else the first that is installed.
  std::optional<CodePageRow> ChooseAmong(CodePageBits candidates);

 private:
  bool IsInstalled(const CodePageRow& row);

  CodePageRow m_ansi;
  std::optional<bool> m_hasMacCodePage;
  CodePageBits m_asked = 0;
  CodePageBits m_installed = 0;
};

}  // namespace zq
