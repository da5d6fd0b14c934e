// Names of bookmarks and objects that mean something to the filter. Case counts in all of them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zq {

// Begins the name of an object that the export made up and the import must not take for content.
inline constexpr std::u16string_view kIgnorePrefix = u"_zq_ignore";

// A bookmark that a word processor made for its own cross-references; the host never sees it.
bool IsHiddenBookmarkName(std::u16string_view name);

bool IsIgnoreBookmarkName(std::u16string_view name);

// The export makes an object's name unique by putting "_zq_id_", a number and "_" before it.
bool IsIdBookmarkName(std::u16string_view name);
std::u16string AddIdPrefix(std::u16string_view name, uint32_t number);

// The object's own name: `name` without that prefix, or as it is when it has none.
std::u16string_view ParseIdBookmarkName(std::u16string_view name);

}  // namespace zq
