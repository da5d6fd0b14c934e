#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/error.h"
#include "frame/unicode.h"
#include "xml/names.h"

namespace zq {

// What each prefix stands for at the element being read. The empty prefix is the default namespace.
class NamespaceScope {
 public:
  NamespaceScope() { m_short[0] = Namespace::None; }
  NamespaceScope(const NamespaceScope&) = delete;
  NamespaceScope& operator=(const NamespaceScope&) = delete;

  // Holds until the element at `depth` is left.
  template <class Char>
  void Declare(std::basic_string_view<Char> prefix, Namespace space, size_t depth) {
    Binding& binding = IsShort(prefix) ? m_short[ShortIndex(prefix)] : m_long[LongKey(prefix)];
    m_hidden.push_back({&binding, binding, depth});
    binding = space;
    m_innermost = depth;
    ++m_generation;
  }

  void Leave(size_t depth) {
    if (depth == m_innermost) Restore(depth);  // for few elements: most declare nothing
  }

  // Changes whenever a prefix may come to stand for another namespace, so that a prefix resolved
  // in one generation stands for the same namespace for as long as the generation lasts.
  uint64_t Generation() const { return m_generation; }

  // A prefix that was not declared makes the part ill-formed.
  template <class Char>
  Namespace Resolve(std::basic_string_view<Char> prefix) const {
    const Binding binding = IsShort(prefix) ? m_short[ShortIndex(prefix)] : FindLong(prefix);
    Require(binding.has_value(), FilterError::BadContent);
    return *binding;
  }

 private:
  using Binding = std::optional<Namespace>;

  struct HiddenBinding {
    Binding* binding = nullptr;
    Binding value;
    size_t depth = 0;
  };

  // Out of line, so that leaving an element that declared nothing saves no registers.
  [[gnu::noinline]] void Restore(size_t depth) {
    for (; !m_hidden.empty() && m_hidden.back().depth == depth; m_hidden.pop_back()) {
      *m_hidden.back().binding = m_hidden.back().value;
      ++m_generation;
    }
    m_innermost = m_hidden.empty() ? kNoDepth : m_hidden.back().depth;
  }

  // Nearly every name has a prefix of one letter or none, and those are found without a search.
  template <class Char>
  static bool IsShort(std::basic_string_view<Char> prefix) {
    return prefix.size() <= 1 && ShortIndex(prefix) < kFirstNonAscii;
  }

  template <class Char>
  static size_t ShortIndex(std::basic_string_view<Char> prefix) {
    return prefix.empty() ? 0 : static_cast<size_t>(prefix.front());
  }

  template <class Char>
  static std::u16string LongKey(std::basic_string_view<Char> prefix) {
    return {prefix.begin(), prefix.end()};
  }

  template <class Char>
  Binding FindLong(std::basic_string_view<Char> prefix) const {
    const auto found = m_long.find(LongKey(prefix));
    return found != m_long.end() ? found->second : std::nullopt;
  }

  std::array<Binding, kFirstNonAscii> m_short{};
  std::map<std::u16string, Binding> m_long = {{u"xml", Namespace::Xml},
                                              {u"xmlns", Namespace::Xmlns}};
  // No element is at this depth.
  static constexpr size_t kNoDepth = 0;

  std::vector<HiddenBinding> m_hidden;
  size_t m_innermost = kNoDepth;  // of the last declaration that holds
  uint64_t m_generation = 0;
};

}  // namespace zq
