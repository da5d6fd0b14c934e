// No service on this system needs a thread to be set up.
#include "platform/com.h"

namespace zq {

bool ComInit() { return false; }

void ComUninit() {}

}  // namespace zq
