/*
 * Assembles one document in which lists, fields, tables, sections, pictures, a text box and
 * embedded objects occur together. Text, Tables and Objects write the body, while SampleDocument
 * adds the styles, the numbering, the theme and the binary parts from the media helpers. The
 * pieces refer to one another by ids in plain strings, so renaming a style, list or relationship
 * means changing each place that uses it.
 */
#include "support/sample_document.h"

#include "support/import_helpers.h"
#include "support/markup.h"
#include "support/media.h"

namespace zq {
namespace {

// Item takes its number from w:num 1 in kNumbering. Loud states the colour FF0000 and also
// accent1, which kTheme sets to 336699, so the imported colour shows which of the two was used.
constexpr std::string_view kStyles =
    "<w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val='22'/></w:rPr></w:rPrDefault></w:docDefaults>"
    "<w:style w:type='paragraph' w:default='1' w:styleId='Normal'><w:name w:val='Normal'/>"
    "</w:style><w:style w:type='paragraph' w:styleId='Item'><w:name w:val='Numbered item'/>"
    "<w:basedOn w:val='Normal'/><w:pPr><w:numPr><w:numId w:val='1'/></w:numPr>"
    "<w:tabs><w:tab w:val='left' w:pos='900'/></w:tabs></w:pPr></w:style>"
    "<w:style w:type='character' w:styleId='Loud'><w:name w:val='Loud words'/>"
    "<w:rPr><w:caps/><w:color w:val='FF0000' w:themeColor='accent1'/></w:rPr></w:style>"
    "<w:style w:type='table' w:styleId='Grid'><w:name w:val='Grid'/><w:tblStylePr "
    "w:type='firstRow'><w:rPr><w:b/></w:rPr></w:tblStylePr></w:style>";

// Level 0 shows "Chapter 1:" for its first paragraph, as %1 stands for that level's counter, and
// level 1 shows a bullet.
constexpr std::string_view kNumbering =
    "<w:abstractNum w:abstractNumId='0'><w:lvl w:ilvl='0'><w:start w:val='1'/>"
    "<w:numFmt w:val='decimal'/><w:lvlText w:val='Chapter %1:'/></w:lvl><w:lvl w:ilvl='1'>"
    "<w:numFmt w:val='bullet'/><w:lvlText w:val='•'/></w:lvl></w:abstractNum>"
    "<w:num w:numId='1'><w:abstractNumId w:val='0'/></w:num>";

constexpr std::string_view kTheme =
    "<a:themeElements><a:clrScheme><a:accent1><a:srgbClr val='336699'/></a:accent1></a:clrScheme>"
    "<a:fontScheme><a:minorFont><a:latin typeface='Garamond'/></a:minorFont></a:fontScheme>"
    "</a:themeElements>";

// One run holds the whole field: the instruction stands between begin and separate, and the shown
// result between separate and end. `data` goes inside the begin character, which is where a form
// field keeps its w:ffData.
std::string FieldXml(const std::string& instruction, const std::string& data = "") {
  return "<w:r><w:fldChar w:fldCharType='begin'>" + data + "</w:fldChar><w:instrText>" +
         instruction + "</w:instrText><w:fldChar w:fldCharType='separate'/><w:t>result</w:t>" +
         "<w:fldChar w:fldCharType='end'/></w:r>";
}

std::string Text() {
  // The first paragraph is numbered only through its style, and the second names list and level
  // itself, so both ways into a list occur.
  return ParagraphXml("numbered", "<w:pStyle w:val='Item'/>") +
         ParagraphXml("bullet", "<w:numPr><w:ilvl w:val='1'/><w:numId w:val='1'/></w:numPr>") +
         "<w:p><w:bookmarkStart w:id='1' w:name='a bookmark'/>" +
         RunXml("größer Ω 日本", "<w:rStyle w:val='Loud'/><w:rFonts w:ascii='Garamond'/>") +
         "<w:r><w:sym w:font='Symbol' w:char='F061'/><w:br/><w:tab/></w:r>" +
         "<w:hyperlink r:id='link'>" + RunXml("link") + "</w:hyperlink>" +
         FieldXml("DATE \\@ \"d MMMM\"") +
         FieldXml("FORMDROPDOWN",
                  "<w:ffData><w:name w:val='choice'/><w:ddList><w:listEntry w:val='the first'/>"
                  "</w:ddList></w:ffData>") +
         "</w:p>";
}

std::string Tables() {
  const std::string inner = "<w:tbl><w:tr><w:tc>" + ParagraphXml("in") + "</w:tc></w:tr></w:tbl>";
  // Three rows over two columns. The left cells of the first two rows are merged downwards, the
  // right cell of the first holds the inner table, and the last row is a single cell across both
  // columns. The empty paragraph after the inner table is needed, because a cell has to end with a
  // paragraph.
  return "<w:tbl><w:tblPr><w:tblStyle w:val='Grid'/></w:tblPr><w:tblGrid><w:gridCol w:w='2000'/>"
         "<w:gridCol w:w='2000'/></w:tblGrid><w:tr><w:tc><w:tcPr><w:vMerge w:val='restart'/>"
         "</w:tcPr><w:p/></w:tc><w:tc>" +
         inner +
         "<w:p/></w:tc></w:tr><w:tr><w:tc><w:tcPr><w:vMerge/></w:tcPr><w:p/></w:tc><w:tc><w:p/>"
         "</w:tc></w:tr><w:tr><w:tc><w:tcPr><w:gridSpan w:val='2'/></w:tcPr><w:p/></w:tc></w:tr>"
         "</w:tbl>";
}

std::string Objects() {
  // PictureXml with one argument is the VML form defined below, not the one in markup.h that takes
  // a placement. The same storage is used twice, once with a bitmap and once with a metafile as
  // its preview, and the last run is a floating DrawingML picture.
  return "<w:p>" + PictureXml("png") + PictureXml("wmf") + PictureXml("linked") +
         TextBoxXml(ParagraphXml("boxed")) + OleObjectXml("ole", "png") +
         OleObjectXml("ole", "emf") +
         "<w:r><w:drawing><wp:anchor><wp:extent cx='90000' cy='90000'/><wp:wrapSquare/>"
         "<wp:docPr id='1' name='floating picture'/><a:graphic><a:graphicData "
         "uri='http://schemas.openxmlformats.org/drawingml/2006/picture'><pic:pic><pic:blipFill>"
         "<a:blip r:embed='png'/></pic:blipFill></pic:pic></a:graphicData></a:graphic></wp:anchor>"
         "</w:drawing></w:r></w:p>";
}

}  // namespace

DocxBuilder SampleDocument() {
  const std::string firstSection = SectionXml("<w:headerReference w:type='default' r:id='head'/>");
  // The section properties inside the paragraph "end" close the first section, so the header
  // belongs to the text before it. The last ones stand directly in the body and give the tables
  // and objects two columns.
  DocxBuilder docx(Text() + ParagraphXml("end", firstSection) + Tables() + Objects() +
                   SectionXml("<w:cols w:num='2'/>"));
  // Each relationship id given here is used in the markup above. "linked" and "link" have only a
  // target, no bytes in the package.
  docx.Styles(kStyles)
      .Numbering(kNumbering)
      .Theme(kTheme)
      .Settings("<w:defaultTabStop w:val='500'/>")
      .FontTable("<w:font w:name='Garamond'><w:family w:val='roman'/></w:font>")
      .CoreProperties("<dc:title>Every kind of content</dc:title>")
      .Header("head", "<w:p>" + FieldXml("PAGE") + "</w:p>")
      .Image("png", "a.png", MakePng())
      .Image("wmf", "a.wmf", MakeWmf())
      .Image("emf", "a.emf", MakeEmf())
      .OleObject("ole", MakeOleStorage())
      .External("linked", RelationshipType::Image, "pictures/linked.png")
      .External("link", RelationshipType::Hyperlink, "https://example.org/a%20b");
  return docx;
}

ZQ_HostInfo SampleHostInfo(uint16_t version) {
  ZQ_HostInfo info = HostInfo(version, ZQ_FIELDS_BY_NAME | ZQ_RELATIVE_PATHS);
  info.documentPath = u"C:\\documents";
  return info;
}

std::string PictureXml(const std::string& image) {
  return "<w:r><w:pict><v:shape style='width:9pt;height:9pt'><v:imagedata r:id='" + image +
         "'/></v:shape></w:pict></w:r>";
}

// The content has to be paragraphs or tables rather than bare runs, as w:txbxContent holds
// block-level content.
std::string TextBoxXml(const std::string& content) {
  return "<w:r><w:pict><v:shape style='position:absolute;width:90pt;height:90pt'><v:textbox>"
         "<w:txbxContent>" +
         content + "</w:txbxContent></v:textbox></v:shape></w:pict></w:r>";
}

// ShapeID ties the object to the shape beside it, which supplies the size and the preview picture,
// while the r:id of the OLEObject names the storage.
std::string OleObjectXml(const std::string& storage, const std::string& preview) {
  return "<w:r><w:object><v:shape id='s' style='width:9pt;height:9pt'><v:imagedata r:id='" +
         preview + "'/></v:shape><o:OLEObject Type='Embed' DrawAspect='Content' ShapeID='s' " +
         "r:id='" + storage + "'/></w:object></w:r>";
}

}  // namespace zq
