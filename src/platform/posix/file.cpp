/*
 * Reads, writes and cuts files by POSIX descriptors that are passed as opaque handles. Reading and
 * writing whole spans share one loop, TransferAll, while ReadSome returns what a single successful
 * read delivers.
 */
#include "platform/file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace zq {
namespace {

// The header's ZQ_FileFromDescriptor adds 1, so that a null handle is no descriptor.
int DescriptorOf(void* file) {
  // The handle 1 stands for descriptor 0. Null becomes -1, which the system calls refuse.
  const intptr_t value = reinterpret_cast<intptr_t>(file) - 1;
  return std::in_range<int>(value) ? static_cast<int>(value) : -1;
}

// The system may transfer a part only, or be interrupted by one of the host's signals.
template <class Byte, class Transfer>
bool TransferAll(void* file, std::span<Byte> bytes, Transfer transfer) {
  while (!bytes.empty()) {
    const ssize_t count = transfer(DescriptorOf(file), bytes.data(), bytes.size());
    if (count > 0) {
      bytes = bytes.subspan(static_cast<size_t>(count));
    } else if (count == 0 || errno != EINTR) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<uint64_t> FileBytesLeft(void* file) {
  struct stat status = {};
  const off_t position = lseek(DescriptorOf(file), 0, SEEK_CUR);
  // A pipe has no position, so it gives no answer here.
  if (position < 0 || fstat(DescriptorOf(file), &status) != 0) return std::nullopt;
  // The position may lie beyond the end, where the difference would be negative.
  return position < status.st_size ? status.st_size - position : 0;
}

bool ReadFromFile(void* file, std::span<uint8_t> bytes) { return TransferAll(file, bytes, read); }

std::optional<size_t> ReadSome(void* file, std::span<uint8_t> bytes) {
  for (;;) {
    const ssize_t count = read(DescriptorOf(file), bytes.data(), bytes.size());
    if (count >= 0) return static_cast<size_t>(count);
    if (errno != EINTR) return std::nullopt;
  }
}

bool WriteToFile(void* file, std::span<const uint8_t> bytes) {
  const off_t start = lseek(DescriptorOf(file), 0, SEEK_CUR);
  if (TransferAll(file, bytes, write)) return true;
  // After a failure the file ends where the write began, so no half-written data stays.
  if (start >= 0 && lseek(DescriptorOf(file), start, SEEK_SET) == start) CutFileAtPosition(file);
  return false;
}

bool CutFileAtPosition(void* file) {
  const off_t position = lseek(DescriptorOf(file), 0, SEEK_CUR);
  return position >= 0 && ftruncate(DescriptorOf(file), position) == 0;
}

}  // namespace zq
