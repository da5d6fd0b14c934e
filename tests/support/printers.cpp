/*
 * Shows a FilterError in test output as its number.
 */
#include "support/printers.h"

namespace zq {

void PrintTo(FilterError code, std::ostream* out) { *out << "code " << static_cast<int>(code); }

}  // namespace zq
