/*
 * Compares the bytes written for drawn objects with exact expected strings. The tests set up the
 * fixture's object and its source, and Record or Data writes the object anew, so a test can change
 * one field and write again. Pictures, links and embedded objects take different forms, chosen by
 * the object's fields and by the data that is found.
 */
#include "hostdoc/objects/object_records.h"

#include "story_fixture.h"

namespace zq {
namespace {

using namespace std::string_literals;

class ObjectRecords : public StoryFixture {
 protected:
  void Embed(ImageFormat format, const std::string& bytes) {
    object.m_partPath = u"/image";
    object.m_format = format;
    object.m_dataSize = static_cast<uint32_t>(bytes.size());
    source.parts[u"/image"].assign(bytes.begin(), bytes.end());
  }

  ChunkDraft::InlineObject Record() { return objects.WriteObjectRecords({&object, 1}).at(0); }

  // Picture bytes are kept beside the record's own data and must be joined in to see the complete
  // record.
  std::string Data() {
    const ChunkDraft::InlineObject record = Record();
    const ByteVector data = Joined(record.data, record.pictures.View());
    return {data.begin(), data.end()};
  }

  DrawObject object;
};

TEST_F(ObjectRecords, TheBytesDecideAPicturesFormat) {
  Embed(ImageFormat::Gif, "GIF");
  // The format name starts at byte 20 and the picture at 26; 0x1D is 29, which equals those 26
  // bytes and the three of GIF.
  EXPECT_EQ(Data(), "\0\0\xDC\0\x1D\0\0\0\x64\0\0\0\0\0\0\0\0\0\0\0gif\0\0\0GIF"s);
  Embed(ImageFormat::Wmf, "\x89PNG\r\n\x1A\n!");
  EXPECT_EQ(Data().substr(20), "png\0\0\0\x89PNG\r\n\x1A\n!"s);
  Embed(ImageFormat::Other, "BM");
  EXPECT_EQ(Data().substr(20), "bmp\0\0\0BM"s);
}

TEST_F(ObjectRecords, APictureWithoutItsBytesStillHasARecord) {
  Embed(ImageFormat::Wmf, "");
  EXPECT_EQ(Data().size(), 26u);
  Embed(ImageFormat::Png, "abc");
  object.m_dataSize = 4;
  EXPECT_EQ(ErrorOf([&] { Record(); }), FilterError::Internal);
  source.parts.clear();
  // The part is gone but the stated size is still 4, so four zero bytes take its place and the
  // length stays right.
  EXPECT_EQ(Data().substr(26), "\0\0\0\0"s);
}

TEST_F(ObjectRecords, ABareMetafileGetsAPlaceableHeader) {
  Embed(ImageFormat::Wmf, "W");
  // The header takes 22 bytes. Its last word is the exclusive or of the ten before it: 0xCDD7 with
  // 0x9AC6 gives 0x5711, the two 0xC0 cancel out, and 0x60 makes 0x5771.
  EXPECT_EQ(Data().substr(26), "\xD7\xCD\xC6\x9A\0\0\0\0\0\0\xC0\0\xC0\0\x60\0\0\0\0\0\x71\x57W"s);
  object.m_width = 70000;
  object.m_height = 256;
  // The width is cut to 32767 here, where numbers are signed, but to 65535 in the record; 256
  // fits, and 0x05A0 is 1440 units to the inch.
  EXPECT_EQ(Data().substr(36, 6), "\xFF\x7F\0\x01\xA0\x05"s);
  EXPECT_EQ(Record().header.width, 65535);
  object.m_flags.Set(DrawFlag::HasPlaceableHeader);
  EXPECT_EQ(Data().substr(26), "W");
}

TEST_F(ObjectRecords, ALinkIsWrittenInBothEncodings) {
  object.m_linkName = u"ü";
  EXPECT_EQ(Data().substr(16),
            "\1\0\0\0\0\0\0\0\xFC\0\0\1\0\0\0\4\0\0\0\0\0\0\0\xFC\0\0\0"s + std::string(12, '\0'));
}

TEST_F(ObjectRecords, EmbeddedObjectsAreNumberedOrStayPictures) {
  object.m_oleIndex = 1;
  object.m_width = 1440;
  object.m_height = 720;
  object.m_flags.Set(DrawFlag::NoResize);
  // Without storage the object is written as a picture, and these records use up no number: the
  // first embedded one below is still 1.
  EXPECT_EQ(Record().header.kind, 0x8000u);
  EXPECT_EQ(Record().header.flags.ToBits(), 0x200);

  source.storage = {'S'};
  // The last two numbers are the size in pixels at 96 to the inch: 1440 / 15 is 96 (0x60) and 720
  // / 15 is 48 (0x30).
  EXPECT_EQ(Data(),
            "\x2B\0\0\0\xFF\xFF\0\0\x0A\0CZqobjItem\0\1\0\0\1\0\0\0\1\0\0\0\0\0\1\0\0\0\1\0\0\0"
            "S\0\0\0\0\0\0\0\0\x60\0\0\0\x30\0\0\0"s);
  HostObjectHeader placement;
  placement.flags = ObjectFlag::BehindText;
  const ChunkDraft::AnchoredObject second = objects.WriteAnchoredRecord(object, placement);
  EXPECT_EQ(second.header.kind, HostObjectKind::OleObject);
  EXPECT_EQ(second.header.flags.ToBits(), 0x4020);
  EXPECT_EQ(second.data.at(24), 2);
}

}  // namespace
}  // namespace zq
