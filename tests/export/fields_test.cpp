// Hyperlinks, fields, form fields and bookmarks.
#include <gmock/gmock.h>

#include <algorithm>

#include "frame/strings.h"
#include "support/export_helpers.h"

namespace zq {
namespace {

using testing::HasSubstr;

std::string FieldChar(std::string_view type) {
  return "<w:r><w:fldChar w:fldCharType='" + std::string(type) + "'/></w:r>";
}

// The instruction has a space on either side, which xml:space keeps from being dropped by a
// reader.
std::string Instruction(std::string_view text) {
  return "<w:r><w:instrText xml:space='preserve'> " + std::string(text) + " </w:instrText></w:r>";
}

// The full sequence of a field with a result. The default result is the text that ExportMark puts
// under its mark.
std::string FieldXml(std::string_view instruction, std::string_view result = "x") {
  return FieldChar("begin") + Instruction(instruction) + FieldChar("separate") +
         PlainRunXml(result) + FieldChar("end");
}

// Each '|' stands for a NUL.
std::u16string WithNuls(std::u16string text) {
  // A NUL written in a literal would end the string when it is converted from a pointer, so the
  // separators are put in afterwards.
  ReplaceChar(text, u'|', u'\0');
  return text;
}

UnpackedDocx ExportMark(MarkType type, std::u16string data, uint32_t value = 0,
                        std::u16string_view documentPath = {}) {
  BlockBuilder block = StyledBlock();
  block.SetDocumentPath(documentPath);
  block.Body().Mark(type, WithNuls(std::move(data)), u"x", value);
  return Export(block.Build());
}

TEST(ExportFields, MakesLinksRelativeToTheDocument) {
  const struct {
    // The folder of this path is what links are relative to. A query is cut off first: with
    // ?at=d/e the folder is still /a/c/, so /a/b/x.htm is one step up. Drive and server paths
    // match whatever their case, but in a URL only the scheme and host do, so /a/ and /A/ differ.
    std::u16string document;
    // Stays absolute on another drive, server or scheme, and also when it is the document itself
    // or a folder ending in a slash. Topic:x stays absolute too, since on its own it would read as
    // a scheme. The first # starts the \l argument.
    std::u16string target;
    // Backslashes and quotes are escaped by a backslash, so a quote in a target cannot end its
    // argument early. The separators follow the document: a drive path gives sub\\x, a file URL
    // gives sub/x.
    std::string arguments;
  } cases[] = {
      {uR"(C:\Docs\Letter.docx)", uR"(c:\DOCS\Report.pdf#a/b)", R"("Report.pdf" \l "a/b")"},
      {uR"(C:\Docs\Old\Letter.docx)", uR"(C:\Docs\Other\x)", R"("..\\Other\\x")"},
      {uR"(C:\Docs\Letter.docx)", uR"(D:\Other\x.pdf)", R"("D:\\Other\\x.pdf")"},
      {uR"(C:\Docs\Letter.docx)", uR"(C:\Docs\Letter.docx)", R"("C:\\Docs\\Letter.docx")"},
      {uR"(C:\Docs\Letter.docx)", uR"(C:\Docs\Letter.docx.bak)", R"("Letter.docx.bak")"},
      {uR"(C:\Docs\Letter.docx)", u"file:///C:/Docs/a%20b/x", R"("a b\\x")"},
      {uR"(C:\Docs\Letter.docx)", u"sub/x", R"("sub\\x")"},
      {uR"(\\server\share\a.docx)", uR"(\\SERVER\share\b)", R"("b")"},
      {uR"(\\server\share\a.docx)", uR"(\\other\share\b)", R"("\\\\other\\share\\b")"},
      {u"file:///C:/Docs/a.docx", uR"(C:\Docs\sub\x)", R"("sub/x")"},
      {u"file:///C:/Docs/a.docx", u"file:///D:/Docs/x", R"("D:\\Docs\\x")"},
      {u"http://host/a/c/doc.docx?at=d/e", u"HTTP://Host/a/b/x.htm?q", R"("../b/x.htm?q")"},
      {u"http://host/a/doc.docx", u"http://host/A/x", R"("../A/x")"},
      {u"http://host", u"http://host/a/x", R"("a/x")"},
      {u"http://host/a/doc.docx", u"http://host/a/", R"("http://host/a/")"},
      {u"http://host/a/doc.docx", u"http://host/a/Topic:x", R"("http://host/a/Topic:x")"},
      {u"http://host/a/doc.docx", u"https://host/a/x", R"("https://host/a/x")"},
      {u"http://host/a/doc.docx", u"sub/x", R"("sub/x")"},
      {u"", u"mailto:a@b.c", R"("mailto:a@b.c")"},
      {u"", u"#Top", R"(\l "Top")"},
      {u"", uR"(http://h/" x#" \t "y)", R"("http://h/\" x" \l "\" \\t \"y")"},
      {u"", uR"(http://host/folder"and/more/x)", R"("http://host/folder\"and/more/x")"},
  };
  for (const auto& [document, target, arguments] : cases) {
    EXPECT_EQ(BodyXml(ExportMark(MarkType::LinkTarget, target, 0, document)),
              PlainParagraphXml(FieldXml("HYPERLINK " + arguments)));
  }
}

TEST(ExportFields, WritesEachKindOfMark) {
  const std::string plain = PlainRunXml("x");
  const struct {
    // A type that is not known, such as 5, leaves the text as a plain run, and so does a mark
    // whose data gives no usable field.
    MarkType type;
    // A NUL separates the parts of a Field, which are joined by spaces. It ends a link target, so
    // the garbage behind it is ignored, but a bookmark name with more behind its NUL gives no
    // bookmark at all.
    std::u16string data;
    // Matters for page numbers: 7 in the upper half gives roman and 9 gives Arabic, while a value
    // of 0 gives no field.
    uint32_t value;
    // What the paragraph holds. XE is a field without a separator: its text stands between the
    // instruction and the end.
    std::string content;
  } cases[] = {
      {MarkType::BookmarkLink, u"a#b", 0, FieldXml(R"(HYPERLINK \l "a#b")")},
      {MarkType::PageNumber, u"", 0x00070001, FieldXml(R"(PAGE \* roman \* MERGEFORMAT)")},
      {MarkType::PageNumber, u"", 0x00090001, FieldXml(R"(PAGE \* Arabic \* MERGEFORMAT)")},
      {MarkType::Field, uR"(MERGEFIELD|city|\* Upper|)", 0,
       FieldXml(R"(MERGEFIELD city \* Upper)")},
      {MarkType::Field, uR"(INCLUDETEXT|C:\a"b\|)", 0, FieldXml(R"(INCLUDETEXT C:\\a\"b\\)")},
      {MarkType::Field, u"XE|entry|", 0,
       FieldChar("begin") + Instruction("XE entry") + plain + FieldChar("end")},
      {MarkType::LiteralField, u"ANY thing", 0, FieldXml("ANY thing")},
      {MarkType::LinkTarget, u"http://host/a/b/c|garbage", 0,
       FieldXml(R"(HYPERLINK "http://host/a/b/c")")},
      {MarkType::LinkTarget, u"#", 0, plain},
      {MarkType::LinkTarget, uR"(\\)", 0, plain},
      {MarkType::BookmarkLink, u"", 0, plain},
      {MarkType::PageNumber, u"", 0, plain},
      {MarkType::Bookmark, u"name|more", 0, plain},
      {MarkType::Field, u"EMBED|Sheet|", 0, plain},
      {MarkType::Field, u"NOSUCH|", 0, plain},
      {MarkType::LiteralField, u"", 0, plain},
      {MarkType{5}, u"data", 1, plain},
  };
  for (const auto& [type, data, value, content] : cases) {
    EXPECT_EQ(BodyXml(ExportMark(type, data, value)), PlainParagraphXml(content));
  }
}

TEST(ExportFields, FindsMarksByIdAndTypeInAnyOrder) {
  BlockBuilder block = StyledBlock();
  ChunkBuilder& body = block.Body();
  for (const auto* code : {u"A", u"B", u"C"}) body.Mark(MarkType::LiteralField, code, code);
  // The marks now stand as C, B, A, while the runs keep their order and ids, so a lookup by
  // position would swap A and C.
  std::ranges::reverse(body.Draft().marks);
  // B is in the middle either way. With its type changed, its run finds no mark of the same id and
  // type and is written as plain text.
  body.Draft().marks[1].entry.type = MarkType::Bookmark;
  EXPECT_EQ(BodyXml(Export(block.Build())),
            PlainParagraphXml(FieldXml("A", "A") + PlainRunXml("B") + FieldXml("C", "C")));

  // Of two marks with the same id and type the first counts, also when the mark comes again.
  block = StyledBlock();
  ChunkBuilder& again = block.Body();
  // The unmarked text between the two ends the first field, so the mark is looked up afresh for
  // the last run.
  again.Mark(MarkType::LiteralField, u"A", u"a")
      .Text(u"-")
      .Mark(MarkType::LiteralField, u"B", u"b");
  // Gives the last run and its mark the id 1 of the first pair. Both runs then find the first
  // mark, which puts b into a field A.
  again.Draft().marks[1].entry.id = again.Draft().runs.back().record.markId = 1;
  EXPECT_EQ(BodyXml(Export(block.Build())),
            PlainParagraphXml(FieldXml("A", "a") + PlainRunXml("-") + FieldXml("A", "b")));
}

TEST(ExportFields, BuildsEachLinkOfAParagraphForItself) {
  BlockBuilder block = StyledBlock();
  // The longest instruction comes first and the only one with both arguments, so anything left
  // over from it would show in the shorter ones after it.
  block.Body()
      .Mark(MarkType::LinkTarget, u"http://host/a/long/path#there", u"x")
      .Mark(MarkType::LinkTarget, u"b", u"y")
      .Mark(MarkType::BookmarkLink, u"c", u"z")
      .Mark(MarkType::LiteralField, u"AB", u"w");
  EXPECT_EQ(BodyXml(Export(block.Build())),
            PlainParagraphXml(FieldXml(R"(HYPERLINK "http://host/a/long/path" \l "there")", "x") +
                              FieldXml(R"(HYPERLINK "b")", "y") +
                              FieldXml(R"(HYPERLINK \l "c")", "z") + FieldXml("AB", "w")));
}

// Runs of field characters are mostly alike, but each has the format in force where it stands: a
// field ends where the next run, in its own format, begins.
TEST(ExportFields, GivesFieldCharactersTheFormatInForce) {
  BlockBuilder block = StyledBlock();
  block.Body()
      .Mark(MarkType::LiteralField, u"A", u"a")
      .Mark(MarkType::LiteralField, u"B", u"b")
      .Mark(MarkType::LiteralField, u"C", u"c", 0, {.color = 0x0000FF})
      .Mark(MarkType::LiteralField, u"D", u"d");
  const std::string xml = BodyXml(Export(block.Build()));
  const auto redField = [](std::string_view type) {
    return "<w:r><w:rPr><w:color w:val='FF0000'/></w:rPr><w:fldChar w:fldCharType='" +
           std::string(type) + "'/></w:r>";
  };
  // The red begin and separator belong to C, but the red end closes B, as C's format is already in
  // force there. C's own end takes the format of D.
  for (const std::string_view type : {"end", "begin", "separate"}) {
    EXPECT_THAT(xml, HasSubstr(redField(type))) << type;
  }
  // No run follows D, so its field ends in its own format, and nothing of the red is left.
  EXPECT_THAT(xml, HasSubstr(FieldXml("D", "d") + "</w:p>"));
}

TEST(ExportFields, NumbersBookmarksThroughAllStories) {
  BlockBuilder block = StyledBlock();
  block.Section(1).Text(HeaderSlot::Header).Mark(MarkType::Bookmark, u"head", u"");
  block.Body().Mark(MarkType::Bookmark, u"one", u"x").Mark(MarkType::Bookmark, u"two", u"");
  // The second bookmark covers no text, so its start and end stand side by side with the same
  // number and no run between them.
  EXPECT_EQ(BodyXml(Export(block.Build())),
            PlainParagraphXml("<w:bookmarkStart w:id='1' w:name='one'/>" + PlainRunXml("x") +
                              "<w:bookmarkEnd w:id='1'/>"
                              "<w:bookmarkStart w:id='2' w:name='two'/><w:bookmarkEnd w:id='2'/>"));
}

// Text fields take tag-like parts in either case, with spaces around the equals sign. A known
// entity is decoded, while &no; and a lone & stay as text. One part may hold several settings, as
// w:format does with w:maxLength and w:type, and the first type, number, prevails over the later
// Date.
TEST(ExportFields, ReadsTheHostsFormFieldData) {
  // What is written for data that says nothing: an empty name, enabled, and no calculation on
  // exit.
  const std::string unnamed = "<w:name w:val=''/><w:enabled/><w:calcOnExit w:val='0'/>";
  // In the check box, size -1 and "checked maybe" are passed over and leave the earlier 20 and OFF
  // standing, and a bare default means 1. In the list, 24 is accepted as a default and -2 leaves
  // the earlier result 1, but 99 and 25 take away the 1 given before them, so that list stays
  // empty. A listEntry without a text adds nothing.
  const std::pair<std::u16string, std::string> cases[] = {
      {u"FORMTEXT|", unnamed + "<w:textInput/>"},
      {uR"(FORMTEXT|w:name w:val="a&amp;&no;&"|w:enabled w:val="false"|w:calcOnExit|)"
       uR"(w:helpText w:type="autotext" w:val="h"|W:DEFAULT w:x="y" w:VAL = "d e"|)"
       uR"(w:format w:val="0.0" w:maxLength w:val="7" w:type w:val="number"|w:type w:val="Date"|)",
       "<w:name w:val='a&amp;&amp;no;&amp;'/><w:enabled w:val='0'/><w:calcOnExit/><w:textInput>"
       "<w:default w:val='d e'/><w:format w:val='0.0'/><w:maxLength w:val='7'/>"
       "<w:type w:val='number'/></w:textInput>"},
      {u"FORMCHECKBOX|", unnamed + "<w:checkBox><w:sizeAuto/><w:default w:val='0'/></w:checkBox>"},
      {uR"(FORMCHECKBOX|\size 20 \size -1 default|checked OFF|checked maybe|?! "|)",
       unnamed + "<w:checkBox><w:sizeAuto w:val='0'/><w:size w:val='20'/><w:default w:val='1'/>"
                 "<w:checked w:val='0'/></w:checkBox>"},
      {uR"(FORMDROPDOWN|\listEntry "a b" listEntry c|listEntry|result 1 result -2 default 24|)",
       unnamed + "<w:ddList><w:listEntry w:val='a b'/><w:listEntry w:val='c'/>"
                 "<w:result w:val='1'/><w:default w:val='24'/></w:ddList>"},
      {u"FORMDROPDOWN|result 1 result 99 default 1 default 25|", unnamed + "<w:ddList/>"},
  };
  for (const auto& [data, properties] : cases) {
    EXPECT_EQ(ExportMark(MarkType::Field, data).ContentOf("w:ffData"), properties);
  }
}

TEST(ExportFields, ShowsTheResultOfNoFormFieldButATextInput) {
  BlockBuilder block = StyledBlock();
  block.Body().Mark(MarkType::Field, WithNuls(u"FORMCHECKBOX|"), u"box");
  // The data goes straight to the builder here and not through ExportMark, so the NULs have to be
  // put in by hand.
  block.Body().Mark(MarkType::Field, WithNuls(u"FORMTEXT|"), u"typed");
  const UnpackedDocx docx = Export(block.Build());
  // The end follows the instruction directly, so neither a separator nor the text "box" is written
  // for the check box.
  EXPECT_THAT(docx.Xml(), HasSubstr(Instruction("FORMCHECKBOX") + FieldChar("end")));
  EXPECT_THAT(docx.Xml(), HasSubstr(Instruction("FORMTEXT") + FieldChar("separate") +
                                    PlainRunXml("typed") + FieldChar("end")));
}

}  // namespace
}  // namespace zq
