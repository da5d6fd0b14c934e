// Both systems are held to the same bytes of the presentation stream, in writing and in reading, so
// a storage that one has rebuilt gives up its picture on the other.
#include "platform/ole_storage.h"

#include <gtest/gtest.h>

#include "support/media.h"

namespace zq {
namespace {

TEST(OleStorage, AddsOrReplacesThePresentationAndKeepsTheRest) {
  OleStreams streams = {{kOleClassStream, OleClassStream()},
                        {u"Empty", {}},
                        {u"Small", NoiseBytes(4095, 1)},
                        {u"Large", NoiseBytes(4096, 2)},
                        {u"Larger", NoiseBytes(20001, 3)}};
  ByteVector storage = MakeOleStorage(streams);
  for (const ByteVector& wmf : {MakeWmf(200, 100), MakeWmf(30, 40)}) {
    storage = StoreOlePresentation(storage, wmf, {5080, 2540}).value();
    streams[kOlePresentationStream] = OlePresentationStream(wmf, 5080, 2540);
    EXPECT_EQ(ReadOleStreams(storage), streams);
    EXPECT_EQ(DescribeOleStorage(storage).value().picture, wmf);
  }
}

// Only the numbered streams are the cache's, and a new cache replaces them all. Another of them
// that was left, or that sorted first, used to hide the stored picture.
TEST(OleStorage, StoredPictureReplacesEveryCachedOne) {
  const ByteVector stale = OlePresentationStream(MakeWmf(30, 40), 100, 100);
  const ByteVector wmf = MakeWmf(200, 100);
  const ByteVector stored = OlePresentationStream(wmf, 5080, 2540);
  const struct {
    OleStreams before;
    OleStreams after;
  } cases[] = {
      {{{u"\2OLEPRES000", stale}}, {{kOlePresentationStream, stored}}},
      {{{u"\2OlePres001", stale}, {u"\2OlePres002", {}}}, {{kOlePresentationStream, stored}}},
      {{{u"\2OlePres00/", stale}}, {{u"\2OlePres00/", stale}, {kOlePresentationStream, stored}}},
  };
  for (const auto& [before, after] : cases) {
    const ByteVector storage =
        StoreOlePresentation(MakeOleStorage(before), wmf, {5080, 2540}).value();
    EXPECT_EQ(ReadOleStreams(storage), after);
    EXPECT_EQ(DescribeOleStorage(storage).value().picture, wmf);
  }
}

TEST(OleStorage, GivesUpItsPresentation) {
  const ByteVector wmf = MakeWmf();
  const ByteVector dib = Dwords({40, 1, 1, 0x00180001, 0, 4, 3780, 3780, 0, 0, 0x123456});
  const ByteVector wmfStream = OlePresentationStream(wmf, 100, 100);
  const ByteVector dibStream = OlePresentationStream(dib, 26, 26, 8);
  ByteVector iconStream = wmfStream;
  iconStream[12] = 4;

  const struct {
    OleStreams streams;
    OlePresentation presentation;
    ByteVector picture;
  } cases[] = {
      {{{u"Contents", {1}}}, OlePresentation::None, {}},
      {{{kOlePresentationStream, wmfStream}}, OlePresentation::Metafile, wmf},
      {{{kOlePresentationStream, dibStream}}, OlePresentation::Bitmap, dib},
      {{{kOlePresentationStream, iconStream}}, OlePresentation::None, {}},
      {{{kOlePresentationStream, dibStream}, {u"\2OlePres001", wmfStream}},
       OlePresentation::Metafile,
       wmf},
      {{{u"\2OlePres00/", wmfStream}}, OlePresentation::None, {}},
  };
  for (const auto& [streams, presentation, picture] : cases) {
    const OleDescription object = DescribeOleStorage(MakeOleStorage(streams)).value();
    EXPECT_EQ(object.presentation, presentation);
    EXPECT_EQ(object.picture, picture);
  }
}

// A picture that no metafile can be made of is kept under the name of its clipboard format.
TEST(OleStorage, KeepsAPictureFileUnderItsFormatsName) {
  const ByteVector jpeg = JoinBytes({Dwords({0xE0FFD8FF}), NoiseBytes(300)});
  const ByteVector wmfStream = OlePresentationStream(MakeWmf(), 100, 100);
  const ByteVector storage = StoreOlePictureFile(MakeOleStorage({{u"\2OlePres001", wmfStream}}),
                                                 OlePictureFile::Jpeg, jpeg, {5080, 2540})
                                 .value();
  const ByteVector jfif = {5, 0, 0, 0, 'J', 'F', 'I', 'F', 0};
  EXPECT_EQ(
      ReadOleStreams(storage),
      (OleStreams{{kOlePresentationStream,
                   JoinBytes({jfif, Dwords({4, 1, 0xFFFFFFFF, 0, 0, 5080, 2540, 304}), jpeg})}}));
  const OleDescription object = DescribeOleStorage(storage).value();
  EXPECT_EQ(object.presentation, OlePresentation::File);
  EXPECT_EQ(object.picture, jpeg);

  // A metafile that another cache left is preferred.
  const ByteVector both =
      MakeOleStorage({{kOlePresentationStream, ReadOleStreams(storage).at(kOlePresentationStream)},
                      {u"\2OlePres001", wmfStream}});
  EXPECT_EQ(DescribeOleStorage(both).value().presentation, OlePresentation::Metafile);
}

TEST(OleStorage, RefusesWhatIsNotACompoundFile) {
  ByteVector headerOnly = MakeOleStorage();
  headerOnly.resize(513);
  for (const ByteVector& bytes : {ByteVector(), NoiseBytes(2048), headerOnly}) {
    EXPECT_FALSE(DescribeOleStorage(bytes)) << bytes.size();
    EXPECT_FALSE(StoreOlePresentation(bytes, MakeWmf(), {1, 1})) << bytes.size();
    EXPECT_FALSE(StoreOlePictureFile(bytes, OlePictureFile::Gif, MakeWmf(), {1, 1}));
  }
}

}  // namespace
}  // namespace zq
