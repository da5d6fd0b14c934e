// Any bytes as a document block. The last byte also chooses the host.
#include "support/checked_host.h"
#include "support/libfuzzer.h"
#include "support/random.h"

using namespace zq;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckedHost(size > 0 ? data[size - 1] : 0).Export({data, size});
  return 0;
}

// Most mutations keep the size, because a block in which anything has moved is refused at once.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned seed) {
  constexpr size_t kMaxWindow = 32;
  Random random(seed);
  if (size == 0 || random.OneIn(8)) return LLVMFuzzerMutate(data, size, maxSize);
  do {
    const size_t start = random.Below(size);
    const size_t window = std::min(1 + random.Below(kMaxWindow), size - start);
    LLVMFuzzerMutate(data + start, window, window);
  } while (random.OneIn(2));
  return size;
}
