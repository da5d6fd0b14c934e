#include "hostdoc/host/tab_stops.h"

#include <algorithm>
#include <cstddef>

namespace zq {
namespace {

// No default stop stands closer than this behind the text before it.
constexpr int32_t kMinTabWidth = 28;

class Completer {
 public:
  Completer(HostParaFormat& format, size_t count, const TabCompletion& completion)
      : m_format(format), m_tabs(format.tabs), m_completion(completion), m_count(count) {}

  size_t Complete() {
    AddHangingStop();
    const size_t own = m_count;
    if (m_completion.inTable && m_tabs.front().kind == HostTabKind::Decimal) return own;
    if (!CutAtRightMargin()) AddDefaultStops();
    return own;
  }

 private:
  void AddHangingStop() {
    const uint16_t indent = m_format.leftIndent;
    if (indent == 0 || !m_completion.atLeftIndent) return;
    if (m_completion.inTable && m_count == 1 && m_tabs.front().kind == HostTabKind::Decimal) return;

    // The unused stops stand beyond any indent, so the search ends within the stops in use; a
    // paragraph mostly has none of its own, and plain loops then end at once.
    size_t at = 0;
    while (at < m_tabs.size() && m_tabs[at].position < indent) ++at;
    if (at == m_tabs.size() || m_tabs[at].position == indent) return;
    m_count = std::min(m_count + 1, m_tabs.size());
    for (size_t to = m_count - 1; to > at; --to) m_tabs[to] = m_tabs[to - 1];
    m_tabs[at] = {HostTabKind::Left, indent};
  }

  // Nothing follows a stop at the right margin, and it has no position of its own.
  bool CutAtRightMargin() {
    size_t at = 0;
    while (at < m_count && m_tabs[at].kind != HostTabKind::RightMargin) ++at;
    if (at == m_count) return false;
    m_tabs[at].position = 0;
    std::fill(m_tabs.begin() + static_cast<ptrdiff_t>(at) + 1, m_tabs.end(), HostTab{});
    return true;
  }

  void AddDefaultStops() {
    const int64_t interval = m_completion.interval;
    if (interval <= 0) return;
    int64_t position = interval;
    if (m_count > 0) {
      position = ((m_tabs[m_count - 1].position + kMinTabWidth) / interval + 1) * interval;
    } else if (m_format.firstLineIndent < -kMinTabWidth && !m_completion.inList) {
      const int32_t lineStart = m_format.leftIndent + m_format.firstLineIndent;
      position = ((lineStart + kMinTabWidth) / interval + 1) * interval;
    }
    // Counted first, so that the loop that writes them, run for nearly every paragraph, asks
    // nothing else.
    const int64_t fitting =
        position < HostTab::kUnused ? (HostTab::kUnused - 1 - position) / interval + 1 : 0;
    const size_t end = m_count + static_cast<size_t>(std::min<int64_t>(
                                     fitting, static_cast<int64_t>(m_tabs.size() - m_count)));
    for (; m_count < end; ++m_count, position += interval) {
      m_tabs[m_count].position = static_cast<uint16_t>(position);
    }
  }

  const HostParaFormat& m_format;
  HostTabs& m_tabs;
  const TabCompletion& m_completion;
  size_t m_count = 0;
};

}  // namespace

size_t CompleteTabStops(HostParaFormat& format, size_t count, const TabCompletion& completion) {
  return Completer(format, count, completion).Complete();
}

}  // namespace zq
