// Any bytes as the compound file of an embedded object.
#include "platform/ole_storage.h"
#include "support/media.h"
#include "support/oracles.h"

using namespace zq;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Made once and shared by all runs.
  static const ByteVector wmf = MakeWmf();
  const std::optional<OleDescription> before = DescribeOleStorage({data, size});
  const std::optional<ByteVector> stored = StoreOlePresentation({data, size}, wmf, {200, 100});
  // An input that cannot take a picture is no failure.
  if (!stored) return 0;

  const std::optional<OleDescription> after = DescribeOleStorage(*stored);
  Check(after.has_value(), "a storage that we wrote does not open");
  // Reads through the optional, so the check above has to come first.
  Check(after->presentation == OlePresentation::Metafile && after->picture == wmf,
        "the cached picture does not come back");
  // A storage may take the picture although it could not be described before; then there is no
  // class to compare.
  Check(!before || before->progId == after->progId, "the object's class has changed");
  return 0;
}
