#pragma once

namespace zq {

// Whether the tests run under Wine. Its XML reader corrupts the heap when two threads parse at
// once, even with no code of ours in the process, so that would test Wine rather than us.
bool UnderWine();

}  // namespace zq
