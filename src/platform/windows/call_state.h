// What a thread keeps between ComInit and ComUninit.
#pragma once

#include "platform/windows/owners.h"

namespace zq {

// Finding it in the registry costs more than reading a small part. Null when none is kept.
IClassFactory* KeptReaderFactory();

// Takes a reference of its own, until the call ends. Does nothing outside a call.
void KeepReaderFactory(IClassFactory& factory);

}  // namespace zq
