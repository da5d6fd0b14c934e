// XML parts in a sound package, so that every mutation reaches the handlers.
#include "support/checked_host.h"
#include "support/libfuzzer.h"
#include "support/markup_mutator.h"
#include "support/markup_package.h"
#include "support/oracles.h"

using namespace zq;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // With less XML no table row, header or list outgrows the host's 16-bit fields.
  constexpr size_t kAlwaysRepresentable = 60000;
  const MarkupPackage package = BuildPackage(ParseMarkup(ByteSpan(data, size)));
  const FilterError code = CheckedHost(package.hostBits).Import(package.bytes).code;
  Check(code != FilterError::Internal || package.xmlSize > kAlwaysRepresentable,
        "a small document fails with an internal error");
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned seed) {
  Random random(seed);
  MarkupNode root = ParseMarkup(ByteSpan(data, size));
  MarkupMutator mutator(root, random);
  do {
    mutator.Mutate();
  } while (!random.OneIn(3));
  return ReplaceInput(SaveMarkup(root), data, size, maxSize);
}

extern "C" size_t LLVMFuzzerCustomCrossOver(const uint8_t* data, size_t size, const uint8_t* other,
                                            size_t otherSize, uint8_t* out, size_t maxSize,
                                            unsigned seed) {
  Random random(seed);
  MarkupNode root = ParseMarkup(ByteSpan(data, size));
  MarkupMutator(root, random).Graft(ParseMarkup(ByteSpan(other, otherSize)));
  const std::string mutant = SaveMarkup(root);
  return mutant.size() <= maxSize ? ReplaceInput(mutant, out, 0, maxSize) : 0;
}
