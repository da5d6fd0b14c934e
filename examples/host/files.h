// The host's files and memory handles.
#pragma once

#include <zqdox/filter.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace host {

struct HandleDeleter {
  void operator()(void* handle) const { ZQ_FreeHandle(handle); }
};
using MemoryHandle = std::unique_ptr<void, HandleDeleter>;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File OpenInput(const std::filesystem::path& path);

MemoryHandle Load(const std::filesystem::path& path);

// A file that is already there is replaced only once the new one is complete.
void Save(const MemoryHandle& handle, const std::filesystem::path& path);

}  // namespace host
