// XML parts in a sound package, so that every mutation reaches the handlers.
#include "support/checked_host.h"
#include "support/libfuzzer.h"
#include "support/markup_mutator.h"
#include "support/markup_package.h"
#include "support/oracles.h"

using namespace zq;

constexpr size_t kMaxInputSize = 12000;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const MarkupPackage package = BuildPackage(ParseMarkup(ByteSpan(data, size)));
  const FilterError code = CheckedHost(package.hostBits).Import(package.bytes).code;

  // The host cannot hold a row or a list that outgrows its 16-bit fields, which takes this much
  // XML, nor a table that does not fit into the cell around it.
  constexpr size_t kAlwaysRepresentable = 60000;
  Check(code != FilterError::Internal || package.xmlSize > kAlwaysRepresentable ||
            package.nestsTables,
        "a plain document fails with an internal error");
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned seed) {
  Random random(seed);
  MarkupNode root = ParseMarkup(ByteSpan(data, size));
  MarkupMutator mutator(root, random);
  // Large documents would take nearly all of the time.
  if (!random.OneIn(8)) mutator.Shrink();
  do {
    mutator.Mutate();
  } while (!random.OneIn(3));
  return ReplaceInput(SaveMarkup(root), data, size,
                      std::max(size, std::min(maxSize, kMaxInputSize)));
}

extern "C" size_t LLVMFuzzerCustomCrossOver(const uint8_t* data, size_t size, const uint8_t* other,
                                            size_t otherSize, uint8_t* out, size_t maxSize,
                                            unsigned seed) {
  Random random(seed);
  MarkupNode root = ParseMarkup(ByteSpan(data, size));
  MarkupMutator(root, random).Graft(ParseMarkup(ByteSpan(other, otherSize)));
  const std::string mutant = SaveMarkup(root);
  return mutant.size() <= std::min(maxSize, kMaxInputSize) ? ReplaceInput(mutant, out, 0, maxSize)
                                                           : 0;
}
