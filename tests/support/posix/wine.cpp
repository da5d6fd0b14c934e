#include "support/wine.h"

namespace zq {

bool UnderWine() { return false; }

}  // namespace zq
