/*
 * Builds DOCX packages from pieces of markup and random words. Each call of MakeWorkload uses a
 * new Generator, which first fills its vocabulary and sets the styles and numbering, then joins
 * one unit of markup per number into a body and has the DocxBuilder pack it. Some units also add a
 * relationship or an image to the builder, so the body must be complete before the package is
 * built. Words, text and pixels all draw on one random engine, so one more or one fewer draw
 * changes everything that follows it.
 */
#include "workloads.h"

#include <zlib.h>

#include <array>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/docx.h"

namespace zq {
namespace {

// Joins pieces of different types by streaming them, so numbers come out in decimal and a char as
// the character itself.
template <class... Pieces>
std::string Text(const Pieces&... pieces) {
  std::ostringstream text;
  (text << ... << pieces);
  return text.str();
}

// make(0), make(1) ... joined.
std::string Repeat(int count, const auto& make) {
  std::string text;
  // The numbers rise from 0 in order. Units rely on this for their headings, merged cells and
  // unique ids.
  for (int number = 0; number < count; ++number) text += make(number);
  return text;
}

std::string Paragraph(std::string_view content, std::string_view properties = "") {
  return Text("<w:p><w:pPr>", properties, "</w:pPr>", content, "</w:p>");
}

// The content is wrapped in a paragraph even when it is empty, because a table cell must hold at
// least one.
std::string Cell(std::string_view content, std::string_view properties = "") {
  return Text("<w:tc><w:tcPr><w:tcW w:w='1800' w:type='dxa'/>", properties, "</w:tcPr>",
              Paragraph(content), "</w:tc>");
}

// The five grid columns match the five cells that Row writes, and their width matches Cell's. The
// empty paragraph at the end keeps the table from standing directly before the section properties.
std::string Table(std::string_view rows) {
  return Text("<w:tbl><w:tblPr/><w:tblGrid>",
              Repeat(5, [](int) { return "<w:gridCol w:w='1800'/>"; }), "</w:tblGrid>", rows,
              "</w:tbl><w:p/>");
}

// Four bytes, as PNG stores its integers: 16 becomes 00 00 00 10. Bits above the lowest 32 are
// dropped.
std::string HighByteFirst(size_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

// The length counts the data alone, while the checksum covers the name as well. An IEND chunk
// without data thus has length 0, and 12 bytes in all.
std::string PngChunk(std::string_view name, std::string_view data) {
  const std::string content = Text(name, data);
  const uLong crc = crc32_z(0, BytesOf<char>(content).data(), content.size());
  return HighByteFirst(data.size()) + content + HighByteFirst(crc);
}

// Headings count from 1, so Styles(1) defines Heading1, the one that Prose refers to by its id.
std::string Styles(int headings) {
  return "<w:style w:type='paragraph' w:default='1' w:styleId='Normal'><w:name w:val='Normal'/>"
         "</w:style>" +
         Repeat(headings, [](int n) {
           return Text("<w:style w:type='paragraph' w:styleId='Heading", n + 1,
                       "'><w:name w:val='heading ", n + 1,
                       "'/><w:basedOn w:val='Normal'/><w:next w:val='Normal'/><w:qFormat/><w:pPr>"
                       "<w:keepNext/><w:spacing w:before='240'/></w:pPr><w:rPr><w:rFonts "
                       "w:asciiTheme='majorHAnsi'/><w:b/><w:sz w:val='32'/></w:rPr></w:style>");
         });
}

// Defines levels 0 to 2, the ones that ListItem uses, and binds them to the list with id 1. Level
// 1, for example, gets the text %2. and an indent of 720 * 2 = 1440.
std::string Numbering() {
  const std::string levels = Repeat(3, [](int n) {
    return Text("<w:lvl w:ilvl='", n, "'><w:start w:val='1'/><w:numFmt w:val='decimal'/>",
                "<w:lvlText w:val='%", n + 1, ".'/><w:pPr><w:ind w:left='", 720 * (n + 1),
                "' w:hanging='360'/></w:pPr></w:lvl>");
  });
  return Text("<w:abstractNum w:abstractNumId='0'>", levels,
              "</w:abstractNum><w:num w:numId='1'><w:abstractNumId w:val='0'/></w:num>");
}

// The list of styles that the document does not use is the bulk of a small one.
std::string LatentStyles() {
  const std::string styles = Repeat(375, [](int n) {
    return Text("<w:lsdException w:name='Latent Style ", n, "' w:uiPriority='", n % 99,
                "' w:semiHidden='1'/>");
  });
  return Text("<w:latentStyles>", styles, "</w:latentStyles>");
}

// Only the bulk and the shape matter here: all twelve colors share one value, and the headings'
// font list is repeated for the body text.
std::string Theme() {
  std::string colors;
  for (const char* name : {"dk1", "lt1", "dk2", "lt2", "accent1", "accent2", "accent3", "accent4",
                           "accent5", "accent6", "hlink", "folHlink"}) {
    colors += Text("<a:", name, "><a:srgbClr val='4472C4'/></a:", name, ">");
  }
  const std::string fonts =
      "<a:latin typeface='Calibri'/><a:ea typeface=''/><a:cs typeface=''/>" + Repeat(30, [](int n) {
        return Text("<a:font script='Sc", n, "' typeface='Face ", n, "'/>");
      });
  const std::string fills = Repeat(40, [](int) {
    return "<a:solidFill><a:schemeClr val='phClr'><a:tint "
           "val='95000'/></a:schemeClr></a:solidFill>";
  });
  return Text("<a:themeElements><a:clrScheme>", colors, "</a:clrScheme><a:fontScheme><a:majorFont>",
              fonts, "</a:majorFont><a:minorFont>", fonts, "</a:minorFont></a:fontScheme>",
              "<a:fmtScheme><a:fillStyleLst>", fills, "</a:fillStyleLst></a:fmtScheme>",
              "</a:themeElements>");
}

std::string FontTable() {
  std::string fonts;
  for (const char* name : {"Calibri", "Times New Roman", "Calibri Light", "Courier New"}) {
    fonts += Text("<w:font w:name='", name, "'><w:panose1 w:val='020F0502020204030204'/>",
                  "<w:charset w:val='00'/><w:family w:val='swiss'/><w:pitch w:val='variable'/>",
                  "<w:sig w:usb0='E0002AFF' w:csb0='000001FF'/></w:font>");
  }
  return fonts;
}

// Makes one package, the same each time.
class Generator {
 public:
  // m_words already holds its 4000 empty strings here, and the loop fills them with 2 to 9 letters
  // each. The last letter takes two bytes in UTF-8, so the text is not plain ASCII.
  Generator() {
    constexpr std::array kLetters = {"e", "t", "a", "o", "i", "n", "s", "h", "r",       "d",
                                     "l", "u", "c", "m", "f", "w", "y", "p", "\xC3\xA9"};
    for (std::string& word : m_words) {
      word = Repeat(2 + Random(8), [&](int) { return kLetters[Random(kLetters.size())]; });
    }
    m_docx.Styles(Styles(1)).Numbering(Numbering());
  }

  ByteVector Make(Workload workload, int percent) {
    // The section properties close the body. The page is 12240 by 15840 twentieths of a point,
    // which is 8.5 by 11 inches.
    return m_docx
        .Body(Body(workload, percent) + "<w:sectPr><w:pgSz w:w='12240' w:h='15840'/></w:sectPr>")
        .Build();
  }

 private:
  std::string Body(Workload workload, int percent) {
    const auto units = [&](int count, std::string (Generator::*unit)(int)) {
      // Dividing first is exact because every count below is a multiple of 100: 32000 units at 25
      // percent are 320 * 25 = 8000. A count of 1250 would lose its last 50.
      return Repeat(count / 100 * percent, [&](int n) { return (this->*unit)(n); });
    };
    switch (workload) {
      case Workload::Prose: return units(32000, &Generator::Prose);
      case Workload::Formats: return units(64000, &Generator::OwnFormat);
      case Workload::Lists: return units(64000, &Generator::ListItem);
      case Workload::Links: return units(24000, &Generator::BookmarkAndLink);
      case Workload::Table: return Table(units(16000, &Generator::Row));
      case Workload::Pictures: return units(16000, &Generator::Picture);
      case Workload::OnePage: return OnePage();
    }
    // Reached only by a value outside the enumeration, as the switch names every workload.
    return {};
  }

  // Paragraphs 0, 20, 40 and so on are headings of 5 words. The others have 46 words in five runs,
  // two of them bold or italic.
  std::string Prose(int n) {
    if (n % 20 == 0) return Paragraph(Run(5), "<w:pStyle w:val='Heading1'/>");
    return Paragraph(Run(18) + Run(2, "<w:b/>") + Run(14) + Run(3, "<w:i/>") + Run(9),
                     "<w:jc w:val='both'/>");
  }

  // No two paragraphs look alike. The color is 100000 + n, which stays at six digits for all 64000
  // units and so is a valid RRGGBB value. The spacing and indent repeat as a pair only after 499 *
  // 2003 = 999497 paragraphs, as both numbers are prime.
  std::string OwnFormat(int n) {
    return Paragraph(
        Run(8, Text("<w:color w:val='", 100000 + n, "'/><w:sz w:val='", 12 + n % 90, "'/>")),
        Text("<w:spacing w:before='", n % 499, "'/><w:ind w:left='", n % 2003, "'/>"));
  }

  // The levels repeat every six items: item 7 takes entry 1, which is level 1. All items share one
  // list, so its numbering runs through the whole document.
  std::string ListItem(int n) {
    constexpr std::array kLevels = {0, 1, 1, 2, 2, 1};
    return Paragraph(Run(9), Text("<w:numPr><w:ilvl w:val='", kLevels[n % kLevels.size()],
                                  "'/><w:numId w:val='1'/></w:numPr>"));
  }

  std::string BookmarkAndLink(int n) {
    // The relationship must carry the same id as the hyperlink's r:id below, or the link would
    // lead nowhere.
    m_docx.External(Text("link", n), RelationshipType::Hyperlink, Text("https://example.org/", n));
    return Paragraph(Text("<w:bookmarkStart w:id='", n, "' w:name='mark", n, "'/>", Run(9),
                          "<w:bookmarkEnd w:id='", n, "'/><w:hyperlink r:id='link", n, "'>", Run(3),
                          "</w:hyperlink>", Run(5)));
  }

  // The first column is merged over four rows at a time.
  std::string Row(int n) {
    // Row 4 restarts the merge and rows 5 to 7 continue it. Every size has a multiple of four
    // rows, so the last merge is complete too.
    const std::string first =
        n % 4 == 0 ? Cell(Run(2), "<w:vMerge w:val='restart'/>") : Cell("", "<w:vMerge/>");
    return Text("<w:tr>", first, Repeat(4, [&](int) { return Cell(Run(3)); }), "</w:tr>");
  }

  // Each picture gets pixels of its own, so no two share an image. The extent of 152400 units is
  // 16 pixels at 9525 units each, the side of the image. Drawing ids start at 1, hence n + 1.
  std::string Picture(int n) {
    m_docx.Image(Text("image", n), Text(n, ".png"), BytesOf<char>(GreyNoisePng()));
    return Paragraph(Text(
        Run(9), "<w:r><w:drawing><wp:inline><wp:extent cx='152400' cy='152400'/><wp:docPr id='",
        n + 1, "' name='Picture ", n, "'/><a:graphic><a:graphicData uri='",
        "http://schemas.openxmlformats.org/drawingml/2006/picture'><pic:pic><pic:blipFill>",
        "<a:blip r:embed='image", n, "'/></pic:blipFill></pic:pic></a:graphicData></a:graphic>",
        "</wp:inline></w:drawing></w:r>"));
  }

  // Short text with many definitions around it: 8 paragraphs, the first a heading, then 4 list
  // items and a table of 4 rows.
  std::string OnePage() {
    m_docx.Styles(LatentStyles() + Styles(9))
        .Theme(Theme())
        .FontTable(FontTable())
        .Settings("<w:zoom w:percent='100'/><w:defaultTabStop w:val='720'/>")
        .CoreProperties("<dc:title>One page</dc:title>");
    return Repeat(8, [&](int n) { return Prose(n); }) +
           Repeat(4, [&](int n) { return ListItem(n); }) +
           Table(Repeat(4, [&](int n) { return Row(n); }));
  }

  // Each word is followed by a space, the last one too. Without xml:space='preserve' a reader may
  // drop that space and join the words of neighboring runs.
  std::string Run(int words, std::string_view properties = "") {
    return Text(
        "<w:r><w:rPr>", properties, "<w:lang w:val='en-US'/></w:rPr>", "<w:t xml:space='preserve'>",
        Repeat(words, [&](int) { return m_words[Random(m_words.size())] + ' '; }), "</w:t></w:r>");
  }

  std::string GreyNoisePng() {
    constexpr int kSide = 16;
    // Each row is a filter byte of 0, meaning unfiltered, and 16 random pixels, so 17 bytes, or
    // 272 for the image. Random bytes hardly compress.
    const std::string rows = Repeat(kSide, [&](int) {
      return '\0' + Repeat(kSide, [&](int) { return static_cast<char>(m_random()); });
    });
    uLongf size = compressBound(rows.size());
    std::string pixels(size, '\0');
    // Takes the room in `size` and leaves the length used there, to which the string is then cut.
    // The zlib wrapper that compress writes is what PNG expects, unlike the raw streams in a ZIP
    // file.
    compress(reinterpret_cast<Bytef*>(pixels.data()), &size, BytesOf<char>(rows).data(),
             rows.size());
    pixels.resize(size);
    // The length is given because the literal holds zeros, at the first of which the string would
    // otherwise end. The bytes mean 8 bits a sample, grey, and the standard compression, filter
    // and no interlacing.
    const std::string eightBitGrey("\x08\0\0\0\0", 5);
    return "\x89PNG\r\n\x1A\n" +
           PngChunk("IHDR", HighByteFirst(kSide) + HighByteFirst(kSide) + eightBitGrey) +
           PngChunk("IDAT", pixels) + PngChunk("IEND", "");
  }

  // From 0 to below - 1, where `below` must not be 0. The standard fixes the numbers of mt19937
  // but not those of its distributions, so a plain remainder gives the same draws with any
  // library.
  int Random(size_t below) { return static_cast<int>(m_random() % below); }

  std::mt19937 m_random;
  std::vector<std::string> m_words = std::vector<std::string>(4000);
  DocxBuilder m_docx;
};

}  // namespace

ByteVector MakeWorkload(Workload workload, int percent) {
  return Generator().Make(workload, percent);
}

}  // namespace zq
