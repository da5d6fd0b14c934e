#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace zq {

// One of libFuzzer's own mutations, which draw on the dictionary and on the values that it saw
// being compared. For a string or a vector of bytes.
void MutateBytes(auto& bytes) {
  constexpr size_t kRoom = 64;
  const size_t size = bytes.size();
  bytes.resize(size + kRoom);
  bytes.resize(LLVMFuzzerMutate(reinterpret_cast<uint8_t*>(bytes.data()), size, bytes.size()));
}

// Makes `mutant` the input, and gives the input's size. One that is too large is dropped.
size_t ReplaceInput(const auto& mutant, uint8_t* data, size_t size, size_t maxSize) {
  if (mutant.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::copy(mutant.begin(), mutant.end(), data);
  return mutant.size();
}

}  // namespace zq
