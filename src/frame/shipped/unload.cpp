// The C++ runtime that is linked in sets memory aside for exceptions when it is loaded, and only
// gives it back on request. A host that loads the library for each document would lose it each
// time.

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming): the runtime's names
namespace __gnu_cxx {
void __freeres() noexcept;
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

namespace zq {
namespace {

[[gnu::destructor]] void OnUnload() { __gnu_cxx::__freeres(); }

}  // namespace
}  // namespace zq
