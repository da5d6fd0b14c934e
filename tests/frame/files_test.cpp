/*
 * Exercises reading, cutting and writing through a file handle, all of which start at the file's
 * current position, and the test for a compound file. Each file test gets a fresh temporary file,
 * so the first one can build on its own earlier writes.
 */
#include "frame/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "platform/file.h"
#include "support/printers.h"
#include "zqdox/filter.h"

namespace zq {
namespace {

class Files : public testing::Test {
 protected:
  ~Files() override { std::fclose(m_file); }

  int Descriptor() const { return fileno(m_file); }
  void* Handle() const { return ZQ_FileFromDescriptor(Descriptor()); }
  void Seek(int64_t position) const { lseek64(Descriptor(), position, SEEK_SET); }

 private:
  std::FILE* m_file = std::tmpfile();
};

TEST_F(Files, WorkFromThePosition) {
  WriteFileOrThrow(Handle(), ByteVector{1, 2, 3, 4, 5});
  Seek(2);
  // Cutting at 2 leaves 1, 2, and the 9 is appended there, so reading from 1 gives 2, 9.
  EXPECT_TRUE(CutFileAtPosition(Handle()));
  WriteFileOrThrow(Handle(), ByteVector{9});
  Seek(1);
  GlobalBlock rest = ReadRestOfFile(Handle());
  EXPECT_EQ(ByteVector(rest.Lock().begin(), rest.Lock().end()), (ByteVector{2, 9}));
}

TEST_F(Files, FailuresHaveTheirCodes) {
  // Nothing has been written, so there is no rest to read.
  EXPECT_EQ(ErrorOf([&] { ReadRestOfFile(Handle()); }), FilterError::BadInput);
  EXPECT_EQ(ErrorOf([] { ReadRestOfFile(ZQ_NO_FILE); }), FilterError::ReadFailed);
  EXPECT_EQ(ErrorOf([] { WriteFileOrThrow(ZQ_NO_FILE, ByteVector{1}); }), FilterError::WriteFailed);

  ByteVector beyondTheEnd(1);
  EXPECT_FALSE(ReadFromFile(Handle(), beyondTheEnd));
}

TEST_F(Files, FourGibibytesAreNotReadByTheirLowBits) {
  // The low 32 bits of this size are 100, which would pass for a small file.
  Seek((int64_t{1} << 32) + 100);
  ASSERT_TRUE(CutFileAtPosition(Handle()));
  Seek(0);
  EXPECT_EQ(ErrorOf([&] { ReadRestOfFile(Handle()); }), FilterError::BadInput);
}

TEST(CompoundFile, HasMoreThanAHeader) {
  ByteVector bytes = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
  // With 512 bytes there is a header and nothing after it; one more byte is enough.
  bytes.resize(512);
  EXPECT_FALSE(IsCompoundFile(bytes));
  bytes.push_back(0);
  EXPECT_TRUE(IsCompoundFile(bytes));
  bytes[7] = 0;
  EXPECT_FALSE(IsCompoundFile(bytes));
}

}  // namespace
}  // namespace zq
