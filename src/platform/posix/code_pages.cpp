#include "platform/code_pages.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cwctype>
#include <new>

namespace zq {
namespace {

constexpr char16_t kAsciiEnd = 0x80;
constexpr char kUnencodable = '?';
constexpr char16_t kUndecodable = 0xFFFD;
constexpr const char* kUtf16 = "UTF-16LE";

struct Charset {
  CodePage codePage = 0;
  const char* name = nullptr;
};

// The C library brings all of these, and all of them extend ASCII. A list answers at once, where
// asking iconv would load a module for each.
constexpr Charset kCharsets[] = {
    {437, "IBM437"},       {737, "CP737"},        {775, "CP775"},         {850, "IBM850"},
    {852, "IBM852"},       {855, "IBM855"},       {857, "IBM857"},        {858, "IBM858"},
    {860, "IBM860"},       {861, "IBM861"},       {862, "IBM862"},        {863, "IBM863"},
    {865, "IBM865"},       {866, "IBM866"},       {869, "IBM869"},        {874, "CP874"},
    {932, "CP932"},        {936, "CP936"},        {949, "CP949"},         {950, "CP950"},
    {1250, "CP1250"},      {1251, "CP1251"},      {1252, "CP1252"},       {1253, "CP1253"},
    {1254, "CP1254"},      {1255, "CP1255"},      {1256, "CP1256"},       {1257, "CP1257"},
    {1258, "CP1258"},      {1361, "JOHAB"},       {10000, "MACINTOSH"},   {20866, "KOI8-R"},
    {21866, "KOI8-U"},     {28591, "ISO-8859-1"}, {28592, "ISO-8859-2"},  {28595, "ISO-8859-5"},
    {28597, "ISO-8859-7"}, {28599, "ISO-8859-9"}, {28605, "ISO-8859-15"}, {54936, "GB18030"},
    {65001, "UTF-8"}};

// Null for a code page that is not installed.
const char* CharsetName(CodePage codePage) {
  const auto* row = std::ranges::find(kCharsets, codePage, &Charset::codePage);
  return row == std::end(kCharsets) ? nullptr : row->name;
}

// Converts one character at a time: given more, iconv joins letters with the accents that follow
// them, and the host counts on one unit for each of its characters. It is opened on first use, so
// ASCII text costs nothing.
class Converter {
 public:
  Converter(const char* from, const char* to) : m_from(from), m_to(to) {}
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  ~Converter() {
    if (m_handle) iconv_close(m_handle);
  }

  // Appends the first character of `text` to `result`. Returns the units it took: 0 when it cannot
  // be converted.
  template <class From, class To>
  size_t ConvertFirst(std::basic_string_view<From> text, std::basic_string<To>& result) {
    if (!Open()) return 0;
    for (size_t units = 1; units <= std::min(text.size(), kMaxCharBytes / sizeof(From)); ++units) {
      std::array<To, 2 * kMaxCharBytes> converted{};
      auto* in = reinterpret_cast<char*>(const_cast<From*>(text.data()));
      auto* out = reinterpret_cast<char*>(converted.data());
      size_t inLeft = units * sizeof(From);
      size_t outLeft = sizeof converted;
      if (iconv(m_handle, &in, &inLeft, &out, &outLeft) != kFailed) {
        iconv(m_handle, nullptr, nullptr, &out, &outLeft);
        result.append(converted.data(), converted.size() - outLeft / sizeof(To));
        return units;
      }
      if (errno != EINVAL) break;  // EINVAL: the character goes on
    }
    return 0;
  }

 private:
  static constexpr size_t kMaxCharBytes = 4;
  static constexpr size_t kFailed = ~size_t{0};

  bool Open() {
    if (m_handle || !m_from || !m_to) return m_handle != nullptr;
    iconv_t handle = iconv_open(m_to, m_from);
    if (reinterpret_cast<size_t>(handle) != kFailed) {
      m_handle = handle;
    } else if (errno == ENOMEM) {
      throw std::bad_alloc();
    }
    m_from = nullptr;  // one attempt is enough
    return m_handle != nullptr;
  }

  const char* m_from = nullptr;
  const char* m_to = nullptr;
  iconv_t m_handle = nullptr;
};

template <class From, class To>
std::basic_string<To> Convert(std::basic_string_view<From> text, Converter& converter,
                              To substitute) {
  std::basic_string<To> result;
  result.reserve(text.size());
  while (!text.empty()) {
    size_t taken = 1;
    if (static_cast<std::make_unsigned_t<From>>(text.front()) < kAsciiEnd) {
      result += static_cast<To>(text.front());
    } else if (const size_t units = converter.ConvertFirst(text, result)) {
      taken = units;
    } else {
      result += substitute;
    }
    text.remove_prefix(taken);
  }
  return result;
}

char UnicodeToWindows1252(char16_t unit) {
  if (Windows1252ToUnicode(static_cast<uint8_t>(unit)) == unit) return static_cast<char>(unit);
  const auto* extra = std::ranges::find(kWindows1252Extras, unit);
  if (extra == kWindows1252Extras.end()) return kUnencodable;
  return static_cast<char>(kFirstWindows1252Extra + (extra - kWindows1252Extras.begin()));
}

// The process's own locale is the host's business.
class UnicodeLocale {
 public:
  // A passing lack of memory must not leave the process without capitals for good.
  UnicodeLocale() {
    if (!m_locale && errno == ENOMEM) throw std::bad_alloc();
  }
  UnicodeLocale(const UnicodeLocale&) = delete;
  UnicodeLocale& operator=(const UnicodeLocale&) = delete;
  ~UnicodeLocale() {
    if (m_locale) freelocale(m_locale);
  }

  char16_t UpperCase(char16_t unit) const {
    return m_locale ? static_cast<char16_t>(towupper_l(unit, m_locale)) : unit;
  }

 private:
  locale_t m_locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
};

}  // namespace

CodePage AnsiCodePage() { return kWindows1252; }

bool IsInstalledCodePage(CodePage codePage) { return CharsetName(codePage) != nullptr; }

// Both directions do 1252 by the table, since iconv lacks five of its bytes.
std::string WideToMultiByte(std::u16string_view text, CodePage codePage) {
  if (codePage == kWindows1252) {
    std::string bytes(text.size(), '\0');
    std::ranges::transform(text, bytes.begin(), UnicodeToWindows1252);
    return bytes;
  }
  Converter converter(kUtf16, CharsetName(codePage));
  return Convert(text, converter, kUnencodable);
}

std::optional<std::u16string> MultiByteToWide(std::string_view text, CodePage codePage) {
  if (codePage == kWindows1252) {
    std::u16string units(text.size(), u'\0');
    std::ranges::transform(text, units.begin(), Windows1252ToUnicode);
    return units;
  }
  if (!IsInstalledCodePage(codePage)) return std::nullopt;
  Converter converter(CharsetName(codePage), kUtf16);
  return Convert(text, converter, kUndecodable);
}

char16_t SystemUpperCase(char16_t unit) {
  static const UnicodeLocale locale;
  return locale.UpperCase(unit);
}

}  // namespace zq
