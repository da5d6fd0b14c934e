/*
 * Raises a result code as the exception that OutcomeOf catches.
 */
#include "frame/error.h"

namespace zq {

void ThrowFilterError(FilterError code) { throw CFError{code}; }

}  // namespace zq
