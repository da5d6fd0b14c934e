#include <fcntl.h>
#include <io.h>

#include "support/pipe.h"

namespace zq {

// The buffer's size is only a wish; the writer waits when it is full.
bool OpenPipe(int (&ends)[2]) { return _pipe(ends, 4096, _O_BINARY) == 0; }

}  // namespace zq
