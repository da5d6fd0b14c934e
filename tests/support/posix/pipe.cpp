/*
 * Makes the pipe with the POSIX call, which returns zero on success.
 */
#include <unistd.h>

#include "support/pipe.h"

namespace zq {

bool OpenPipe(int (&ends)[2]) { return pipe(ends) == 0; }

}  // namespace zq
