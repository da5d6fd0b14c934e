/*
 * Reads files whole into the library's memory handles and writes handles back to files. Loading
 * opens the file, checks that it is no directory and fills a handle of the file's size. Saving
 * writes to a draft beside the target and renames it over the target at the end, except for a
 * device or pipe, which is written directly. Within the file errors travel as std::error_code, and
 * the functions for callers turn them into a Failure that names the path.
 */
#include "files.h"

#include <cerrno>
#include <new>
#include <string>
#include <system_error>
#include <utility>

#include "failure.h"

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace host {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

Failure CannotRead(const fs::path& path, std::error_code error) {
  return {kCannotRead, "cannot read " + path.string() + ": " + error.message()};
}

File Open(const fs::path& path, const char* mode) {
  return File(std::fopen(path.string().c_str(), mode));
}

// In small pages, a large file takes longer to find room for than to read.
void PreferHugePages([[maybe_unused]] void* bytes, [[maybe_unused]] size_t size) {
#ifdef __linux__
  constexpr size_t kHugePageSize = size_t{2} << 20;
  // std::align moves `bytes` up to the next boundary and takes the distance off `size`, or returns
  // null if no huge page fits. Of 5 MiB that start 1 MiB before a boundary, 4 MiB are advised. It
  // is only a hint, so the result is not looked at.
  if (std::align(kHugePageSize, kHugePageSize, bytes, size)) madvise(bytes, size, MADV_HUGEPAGE);
#endif
}

std::error_code WriteAndClose(const MemoryHandle& handle, File file) {
  if (!file) return LastError();
  const size_t size = ZQ_HandleSize(handle.get());
  const bool written = std::fwrite(ZQ_LockHandle(handle.get()), 1, size, file.get()) == size;
  ZQ_UnlockHandle(handle.get());
  // Closing flushes what is still buffered, so its result decides too. The file is released first,
  // or its deleter would close it again.
  return written && std::fclose(file.release()) == 0 ? std::error_code() : LastError();
}

// A new file beside `path`, with a name that no other has.
std::pair<File, fs::path> CreateDraft(const fs::path& path) {
  for (int number = 1;; ++number) {
    fs::path draft = path;
    draft += ".part" + std::to_string(number);
    std::error_code unknown;
    // Looks at the link itself, so even a link to nothing counts as taken. For out.docx the names
    // tried are out.docx.part1, out.docx.part2 and so on.
    if (!fs::exists(fs::symlink_status(draft, unknown))) return {Open(draft, "wb"), draft};
  }
}

std::error_code Replace(const MemoryHandle& handle, const fs::path& path, fs::file_status old) {
  auto [file, draft] = CreateDraft(path);
  std::error_code ignored;
  if (file && fs::exists(old)) fs::permissions(draft, old.permissions(), ignored);
  std::error_code error = WriteAndClose(handle, std::move(file));
  // The draft is closed by now and lies in the target's directory, so the rename stays within one
  // file system. On any error the draft is removed and the old file remains.
  if (!error) fs::rename(draft, path, error);
  if (error) fs::remove(draft, ignored);
  return error;
}

}  // namespace

File OpenInput(const fs::path& path) {
  File file = Open(path, "rb");
  if (!file) throw CannotRead(path, LastError());
  std::error_code unknown;
  // Opening a directory for reading succeeds on Linux, so it has to be told apart here.
  if (fs::is_directory(path, unknown)) {
    throw CannotRead(path, std::make_error_code(std::errc::is_a_directory));
  }
  return file;
}

MemoryHandle Load(const fs::path& path) {
  const File file = OpenInput(path);
  std::error_code error;
  const size_t size = fs::file_size(path, error);
  if (error) throw CannotRead(path, error);
  // An empty file gives a null handle, which callers must expect.
  if (size == 0) return nullptr;

  MemoryHandle handle(ZQ_AllocHandle(size));
  if (!handle) throw std::bad_alloc();
  void* bytes = ZQ_LockHandle(handle.get());
  PreferHugePages(bytes, size);
  const bool complete = std::fread(bytes, 1, size, file.get()) == size;
  ZQ_UnlockHandle(handle.get());
  if (!complete) throw CannotRead(path, std::make_error_code(std::errc::io_error));
  return handle;
}

void Save(const MemoryHandle& handle, const fs::path& path) {
  std::error_code error;
  const fs::file_status old = fs::status(path, error);
  if (!fs::exists(old)) {
    error = Replace(handle, path, old);
  } else if (!fs::is_regular_file(old)) {
    // A device or a pipe is written to, not replaced.
    error = WriteAndClose(handle, Open(path, "wb"));
  } else if (const fs::path target = fs::canonical(path, error); !error) {
    // The links in the path are resolved first, so a symbolic link stays and the file it points to
    // is replaced.
    error = Replace(handle, target, old);
  }
  if (error) throw Failure{kCannotWrite, "cannot write " + path.string() + ": " + error.message()};
}

}  // namespace host
