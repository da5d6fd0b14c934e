// What must hold for any input. A breach ends the process, and so is a finding.
#pragma once

#include "frame/bytes.h"

namespace zq {

void Check(bool condition, const char* breach);

// Stricter than our reader, which is lenient with what hosts write.
void CheckBlock(ByteSpan block);

// Every entry unpacks, and every XML part is well-formed, with its prefixes declared.
void CheckPackage(ByteSpan package);

}  // namespace zq
