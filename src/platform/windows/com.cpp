#include "platform/com.h"

#include <objbase.h>

namespace zq {

bool ComInit() { return SUCCEEDED(CoInitialize(nullptr)); }

void ComUninit() { CoUninitialize(); }

}  // namespace zq
