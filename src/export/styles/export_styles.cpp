/*
 * Builds the list of export styles from the host's styles, giving each an id, a font from the font
 * table and, where possible, a copy of the id that needs no escaping. The constructor does all of
 * this once; afterwards the list is only read, so the pointers that Find and CharacterStyle return
 * stay valid as long as it does.
 */
#include "export/styles/export_styles.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "frame/limits.h"
#include "frame/strings.h"
#include "hostdoc/host/builtin_styles.h"

namespace zq {
namespace {

// Keeps the styles named "Normal" apart: Normal1, Normal11 and so on. The plain name is for the
// first paragraph style among them.
class NormalIds {
 public:
  std::u16string Suffix(const fltexp::FE_STYLE& style) {
    // The order of the tests matters: a character style must not take the plain name, so it never
    // reaches the exchange.
    if (style.IsParagraphStyle() && !std::exchange(m_plainTaken, true)) return {};
    // Beyond the limit the count is written out instead, as in Normal_25, so ids stop growing by
    // one digit per style.
    if (++m_suffixes > limits::kMaxStyleIdSuffix) return IntToWide(m_suffixes).insert(0, 1, u'_');
    return std::u16string(m_suffixes, u'1');
  }

 private:
  bool m_plainTaken = false;
  uint32_t m_suffixes = 0;
};

// The style's number keeps names apart that only differ further on.
void ShortenId(std::u16string& id, size_t number) {
  if (id.size() <= limits::kMaxStyleIdLength) return;
  const std::u16string suffix = IntToWide(static_cast<int64_t>(number)).insert(0, 1, u'_');
  // Overwrites the end, so the result has exactly the greatest length: for style 12 the last three
  // units become _12.
  id.replace(limits::kMaxStyleIdLength - suffix.size(), std::u16string::npos, suffix);
}

// Empty when a unit of `id` does not stand for itself in markup.
std::string PlainCopy(std::u16string_view id) {
  if (id.empty() || !std::ranges::all_of(id, XmlTree::IsPlain)) return {};
  // May be longer than the id, with zeros behind it, which is why IdValue takes the length from
  // `id`.
  std::string copy(std::max(id.size(), XmlTree::kPlainRoom), '\0');
  std::ranges::transform(id, copy.begin(), [](char16_t unit) { return static_cast<char>(unit); });
  return copy;
}

}  // namespace

bool fltexp::FE_STYLE::IsNamedNormal() const {
  return BuiltinStyleId(host->name) == kNormalStyleId;
}

ExportStyles::ExportStyles(std::span<const HostStyle> styles, FontTable& fonts) {
  NormalIds normalIds;
  m_styles.reserve(styles.size());
  for (const HostStyle& host : styles) {
    fltexp::FE_STYLE style{&host, host.name, fonts.AddHostFont(host.record.font)};
    Require(style.IsParagraphStyle() || host.record.kind == HostStyleKind::Character,
            FilterError::Internal);
    if (style.IsNamedNormal()) style.id += normalIds.Suffix(style);
    // Comes after the Normal suffix and before the plain copy, which must match the final id. The
    // number is the style's own, from 1.
    ShortenId(style.id, m_styles.size() + 1);
    style.plainId = PlainCopy(style.id);
    m_styles.push_back(std::move(style));
  }
}

XmlValue fltexp::FE_STYLE::IdValue() const {
  if (plainId.empty()) return XmlValue(id);
  return XmlValue(XmlTree::PlainText{plainId.data(), id.size()});
}

const fltexp::FE_STYLE* ExportStyles::Find(int32_t number) const {
  if (m_styles.empty()) return nullptr;
  const bool exists = number >= 1 && std::cmp_less_equal(number, m_styles.size());
  return &m_styles[exists ? number - 1 : 0];
}

const fltexp::FE_STYLE* ExportStyles::CharacterStyle(int32_t number) const {
  const bool exists = number >= 1 && std::cmp_less_equal(number, m_styles.size());
  // Unlike Find, this does not fall back to the first style: an unknown number or a paragraph
  // style gives null.
  return exists && !m_styles[number - 1].IsParagraphStyle() ? &m_styles[number - 1] : nullptr;
}

}  // namespace zq
