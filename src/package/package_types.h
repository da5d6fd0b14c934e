// The content types and relationship types that the filter knows. FindValue<ContentType> and
// ValueText go between a content type and its text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "xml/value_lists.h"

namespace zq {

// clang-format off
#define ZQ_OFFICE_TYPE "application/vnd.openxmlformats-officedocument."
// As macros, the prefixes are joined with the literal beside them into one text at compile time:
// the row for Styles becomes
// application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml. The final dot belongs
// to the prefix, so a row adds only what follows it.
#define ZQ_WORD_TYPE ZQ_OFFICE_TYPE "wordprocessingml."
// Sorts after ZQ_OFFICE_TYPE, as 'o' comes before 'p', so the rows that use it follow those of the
// office.
#define ZQ_PACKAGE_TYPE "application/vnd.openxmlformats-package."
// Each row gives a name and its text, and the rows stand in the order of the texts by code unit.
// IsImage leans on this order: it takes Bmp and all that comes after it for images, so the image
// rows must stay together at the end. Xml, with application/xml, comes just before Bmp and is no
// image; a new image/webp would belong between UnknownImage and XBmp.
#define ZQ_CONTENT_TYPE(X) \
  X(Html, "application/html") X(Rtf, "application/rtf") X(Text, "application/txt") \
  X(ActiveX, "application/vnd.ms-office.activeX") \
  X(ActiveXXml, "application/vnd.ms-office.activeX+xml") \
  X(MacroTemplate, "application/vnd.ms-word.template.macroEnabledTemplate.main+xml") \
  X(CustomProperties, ZQ_OFFICE_TYPE "custom-properties+xml") \
  X(CustomXmlProperties, ZQ_OFFICE_TYPE "customXmlProperties+xml") \
  X(Chart, ZQ_OFFICE_TYPE "drawingml.chart+xml") \
  X(DiagramColors, ZQ_OFFICE_TYPE "drawingml.diagramColors+xml") \
  X(DiagramData, ZQ_OFFICE_TYPE "drawingml.diagramData+xml") \
  X(DiagramLayout, ZQ_OFFICE_TYPE "drawingml.diagramLayout+xml") \
  X(DiagramStyle, ZQ_OFFICE_TYPE "drawingml.diagramStyle+xml") \
  X(AppProperties, ZQ_OFFICE_TYPE "extended-properties+xml") \
  X(OleObject, ZQ_OFFICE_TYPE "oleObject") X(Theme, ZQ_OFFICE_TYPE "theme+xml") \
  X(Comments, ZQ_WORD_TYPE "comments+xml") \
  X(Glossary, ZQ_WORD_TYPE "document.glossary+xml") \
  X(Document, ZQ_WORD_TYPE "document.main+xml") X(Endnotes, ZQ_WORD_TYPE "endnotes+xml") \
  X(FontTable, ZQ_WORD_TYPE "fontTable+xml") X(Footer, ZQ_WORD_TYPE "footer+xml") \
  X(Footnotes, ZQ_WORD_TYPE "footnotes+xml") X(Header, ZQ_WORD_TYPE "header+xml") \
  X(Main, ZQ_WORD_TYPE "main+xml") X(Numbering, ZQ_WORD_TYPE "numbering+xml") \
  X(Settings, ZQ_WORD_TYPE "settings+xml") X(Styles, ZQ_WORD_TYPE "styles+xml") \
  X(Template, ZQ_WORD_TYPE "template.main+xml") \
  X(WebSettings, ZQ_WORD_TYPE "webSettings+xml") \
  X(CoreProperties, ZQ_PACKAGE_TYPE "core-properties+xml") \
  X(SignatureCertificate, ZQ_PACKAGE_TYPE "digital-signature-certificate") \
  X(SignatureOrigin, ZQ_PACKAGE_TYPE "digital-signature-origin") \
  X(Signature, ZQ_PACKAGE_TYPE "digital-signature-xmlsignature+xml") \
  X(Relationships, ZQ_PACKAGE_TYPE "relationships+xml") X(Xml, "application/xml") \
  X(Bmp, "image/bmp") X(Gif, "image/gif") X(Jpeg, "image/jpeg") X(Pict, "image/pict") \
  X(Png, "image/png") X(Tiff, "image/tiff") X(UnknownImage, "image/unknown") \
  X(XBmp, "image/x-bmp") X(Emf, "image/x-emf") X(MsBmp, "image/x-ms-bmp") X(Wmf, "image/x-wmf")
// The number is that of the rows above: 36 that are no images, then 11 from Bmp to Wmf. It changes
// with every row added or removed.
ZQ_VALUE_LIST(ContentType, 47, ZQ_CONTENT_TYPE);

// The texts are what follows the scheme and host that all relationship types share.
#define ZQ_OFFICE_REL "officeDocument/2006/relationships/"
// Capitals sort before small letters, so the officeDocument/ rows come first, then the single
// officedocument/ row, and the rows with this prefix last.
#define ZQ_PACKAGE_REL "package/2006/relationships/"
// RelTypeFromUri searches these texts by halves and turns the position it finds into the enum
// value, so the rows must stay sorted by code unit, with the office's in one run at the front.
// Capitals go first: chartUserShapes stands before chartsheet. Three rows end in core-properties
// and are types of their own; the reader's slot rule follows only CoreProperties, and a package
// that uses another of them has that part found by its content type.
#define ZQ_RELATIONSHIP_TYPE(X) \
  X(AltChunk, ZQ_OFFICE_REL "aFChunk") X(AttachedTemplate, ZQ_OFFICE_REL "attachedTemplate") \
  X(Audio, ZQ_OFFICE_REL "audio") X(CalcChain, ZQ_OFFICE_REL "calcChain") \
  X(Chart, ZQ_OFFICE_REL "chart") X(ChartUserShapes, ZQ_OFFICE_REL "chartUserShapes") \
  X(Chartsheet, ZQ_OFFICE_REL "chartsheet") X(CommentAuthors, ZQ_OFFICE_REL "commentAuthors") \
  X(Comments, ZQ_OFFICE_REL "comments") X(Connections, ZQ_OFFICE_REL "connections") \
  X(Control, ZQ_OFFICE_REL "control") X(CustomProperties, ZQ_OFFICE_REL "custom-properties") \
  X(CustomProperty, ZQ_OFFICE_REL "customProperty") X(CustomXml, ZQ_OFFICE_REL "customXml") \
  X(CustomXmlProps, ZQ_OFFICE_REL "customXmlProps") \
  X(DiagramColors, ZQ_OFFICE_REL "diagramColors") X(DiagramData, ZQ_OFFICE_REL "diagramData") \
  X(DiagramLayout, ZQ_OFFICE_REL "diagramLayout") \
  X(DiagramQuickStyle, ZQ_OFFICE_REL "diagramQuickStyle") \
  X(Dialogsheet, ZQ_OFFICE_REL "dialogsheet") X(Drawing, ZQ_OFFICE_REL "drawing") \
  X(Endnotes, ZQ_OFFICE_REL "endnotes") X(AppProperties, ZQ_OFFICE_REL "extended-properties") \
  X(ExternalLink, ZQ_OFFICE_REL "externalLink") \
  X(ExternalLinkPath, ZQ_OFFICE_REL "externalLinkPath") X(Font, ZQ_OFFICE_REL "font") \
  X(FontTable, ZQ_OFFICE_REL "fontTable") X(Footer, ZQ_OFFICE_REL "footer") \
  X(Footnotes, ZQ_OFFICE_REL "footnotes") X(Frame, ZQ_OFFICE_REL "frame") \
  X(GlossaryDocument, ZQ_OFFICE_REL "glossaryDocument") \
  X(HandoutMaster, ZQ_OFFICE_REL "handoutMaster") X(Header, ZQ_OFFICE_REL "header") \
  X(HtmlPubSaveAs, ZQ_OFFICE_REL "htmlPubSaveAs") X(Hyperlink, ZQ_OFFICE_REL "hyperlink") \
  X(Image, ZQ_OFFICE_REL "image") X(MailMergeHeaderSource, ZQ_OFFICE_REL "mailMergeHeaderSource") \
  X(MailMergeSource, ZQ_OFFICE_REL "mailMergeSource") \
  X(OfficeCoreProperties, ZQ_OFFICE_REL "metadata/core-properties") \
  X(NotesMaster, ZQ_OFFICE_REL "notesMaster") X(NotesSlide, ZQ_OFFICE_REL "notesSlide") \
  X(Numbering, ZQ_OFFICE_REL "numbering") X(OfficeDocument, ZQ_OFFICE_REL "officeDocument") \
  X(OleObject, ZQ_OFFICE_REL "oleObject") X(Package, ZQ_OFFICE_REL "package") \
  X(PivotCacheDefinition, ZQ_OFFICE_REL "pivotCacheDefinition") \
  X(PivotCacheRecords, ZQ_OFFICE_REL "pivotCacheRecords") \
  X(PivotTable, ZQ_OFFICE_REL "pivotTable") X(PresProps, ZQ_OFFICE_REL "presProps") \
  X(PrinterSettings, ZQ_OFFICE_REL "printerSettings") X(QueryTable, ZQ_OFFICE_REL "queryTable") \
  X(RecipientData, ZQ_OFFICE_REL "recipientData") \
  X(RevisionHeaders, ZQ_OFFICE_REL "revisionHeaders") X(RevisionLog, ZQ_OFFICE_REL "revisionLog") \
  X(Settings, ZQ_OFFICE_REL "settings") X(SharedStrings, ZQ_OFFICE_REL "sharedStrings") \
  X(SheetMetadata, ZQ_OFFICE_REL "sheetMetadata") X(Slide, ZQ_OFFICE_REL "slide") \
  X(SlideLayout, ZQ_OFFICE_REL "slideLayout") X(SlideMaster, ZQ_OFFICE_REL "slideMaster") \
  X(SlideUpdateInfo, ZQ_OFFICE_REL "slideUpdateInfo") \
  X(SlideUpdateUrl, ZQ_OFFICE_REL "slideUpdateUrl") X(Styles, ZQ_OFFICE_REL "styles") \
  X(SubDocument, ZQ_OFFICE_REL "subDocument") X(Table, ZQ_OFFICE_REL "table") \
  X(TableSingleCells, ZQ_OFFICE_REL "tableSingleCells") \
  X(TableStyles, ZQ_OFFICE_REL "tableStyles") X(Tags, ZQ_OFFICE_REL "tags") \
  X(Theme, ZQ_OFFICE_REL "theme") X(ThemeOverride, ZQ_OFFICE_REL "themeOverride") \
  X(Transform, ZQ_OFFICE_REL "transform") X(Usernames, ZQ_OFFICE_REL "usernames") \
  X(Video, ZQ_OFFICE_REL "video") X(ViewProps, ZQ_OFFICE_REL "viewProps") \
  X(VmlDrawing, ZQ_OFFICE_REL "vmlDrawing") \
  X(VolatileDependencies, ZQ_OFFICE_REL "volatileDependencies") \
  X(WebSettings, ZQ_OFFICE_REL "webSettings") X(Worksheet, ZQ_OFFICE_REL "worksheet") \
  X(XmlMaps, ZQ_OFFICE_REL "xmlMaps") \
  X(LowerCaseCoreProperties, "officedocument/2006/relationships/metadata/core-properties") \
  X(SignatureCertificate, ZQ_PACKAGE_REL "digital-signature/certificate") \
  X(SignatureOrigin, ZQ_PACKAGE_REL "digital-signature/origin") \
  X(Signature, ZQ_PACKAGE_REL "digital-signature/signature") \
  X(CoreProperties, ZQ_PACKAGE_REL "metadata/core-properties") \
  X(Thumbnail, ZQ_PACKAGE_REL "metadata/thumbnail")
// Of the 85 rows, the first 79 begin with ZQ_OFFICE_REL and 6 do not; RelTypeFromUri searches one
// group or the other, never both.
ZQ_VALUE_LIST(RelationshipType, 85, ZQ_RELATIONSHIP_TYPE);
// clang-format on

constexpr bool IsImage(ContentType type) { return type >= ContentType::Bmp; }

// Nothing for a URI with another host or an unknown text, and case counts; RelationshipIndex then
// drops the row. The host is cut off, the group of rows is chosen by the office prefix, and the
// text found must equal the whole rest. For package/2006/relationships/metadata/core-properties
// the search covers the rows from position 79 on, finds the one at 4 there, and gives 79 + 4 = 83,
// the value of CoreProperties.
std::optional<RelationshipType> RelTypeFromUri(std::u16string_view uri);
// The way back from RelTypeFromUri: puts the shared host in front of the row's text, in a new
// string at each call.
std::u16string RelTypeUri(RelationshipType type);

// The names of the parts that an export writes once.
inline constexpr std::u16string_view kAppPropertiesPartName = u"/docProps/app.xml";
// The leading slash marks a name counted from the package root. FindPart takes it off before it
// compares names with those in the archive.
inline constexpr std::u16string_view kCorePropertiesPartName = u"/docProps/core.xml";
// From a document in /word/, the relative target fontTable.xml resolves to this name, as the
// folder is put in front of it.
inline constexpr std::u16string_view kFontTablePartName = u"/word/fontTable.xml";
inline constexpr std::u16string_view kNumberingPartName = u"/word/numbering.xml";
inline constexpr std::u16string_view kSettingsPartName = u"/word/settings.xml";
inline constexpr std::u16string_view kStylesPartName = u"/word/styles.xml";

}  // namespace zq
