#include "platform/file.h"

#include <windows.h>

#include <algorithm>

namespace zq {
namespace {

// A pipe answers questions about its position, but with no meaning.
bool HasPosition(void* file) { return GetFileType(file) == FILE_TYPE_DISK; }

// Network drives refuse very large transfers.
constexpr size_t kLargestTransfer = size_t{16} << 20;

template <class Byte, class Transfer>
bool TransferAll(void* file, std::span<Byte> bytes, Transfer transfer) {
  while (!bytes.empty()) {
    const auto wanted = static_cast<DWORD>(std::min(bytes.size(), kLargestTransfer));
    DWORD count = 0;
    if (!transfer(file, bytes.data(), wanted, &count, nullptr) || count == 0) return false;
    bytes = bytes.subspan(count);
  }
  return true;
}

}  // namespace

std::optional<uint64_t> FileBytesLeft(void* file) {
  LARGE_INTEGER position{};
  LARGE_INTEGER size{};
  if (!HasPosition(file) || !SetFilePointerEx(file, {}, &position, FILE_CURRENT) ||
      !GetFileSizeEx(file, &size)) {
    return std::nullopt;
  }
  return std::max<int64_t>(size.QuadPart - position.QuadPart, 0);
}

bool ReadFromFile(void* file, std::span<uint8_t> bytes) {
  return TransferAll(file, bytes, ReadFile);
}

std::optional<size_t> ReadSome(void* file, std::span<uint8_t> bytes) {
  DWORD count = 0;
  const auto wanted = static_cast<DWORD>(std::min(bytes.size(), kLargestTransfer));
  if (ReadFile(file, bytes.data(), wanted, &count, nullptr)) return count;
  // A pipe whose writer has closed it ends this way.
  if (GetLastError() == ERROR_BROKEN_PIPE) return 0;
  return std::nullopt;
}

bool WriteToFile(void* file, std::span<const uint8_t> bytes) {
  LARGE_INTEGER start{};
  const bool hasStart = HasPosition(file) && SetFilePointerEx(file, {}, &start, FILE_CURRENT);
  if (TransferAll(file, bytes, WriteFile)) return true;
  if (hasStart && SetFilePointerEx(file, start, nullptr, FILE_BEGIN)) CutFileAtPosition(file);
  return false;
}

bool CutFileAtPosition(void* file) { return HasPosition(file) && SetEndOfFile(file); }

}  // namespace zq
