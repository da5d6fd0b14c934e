/*
 * Carries one import from the host's arguments to the finished output block. The steps share one
 * ImportComponents, where each leaves what later ones read: properties, fonts, theme and settings
 * first, then a prescan of the main text, lists and styles, and only then the stories themselves.
 * Frames are placed once the stories exist. The host's slot brings the version in and takes the
 * output's address out, and it holds zero in between.
 */
#include "import/import.h"

#include <memory>

#include "frame/files.h"
#include "frame/packed.h"
#include "hostdoc/emission/result_block.h"
#include "hostdoc/frames/frame_placer.h"
#include "import/components.h"
#include "import/lists/numbering_reader.h"
#include "import/styles/style_converter.h"
#include "import/styles/styles_reader.h"
#include "platform/file.h"
#include "platform/pointers.h"

namespace zq {
namespace {

void ReadProperties(ImportComponents& c) {
  PropertiesReader(c.sax, c.package, c.settings).ReadPropsParts();
  if (c.settings.title) c.docInfo.SetTitle(*c.settings.title);
  // The hyperlink base is one of the properties just read, so the base path cannot be set before
  // them.
  c.docInfo.SetDocumentPath(
      c.links.SetDocumentBasePath(c.options.linkFolder, c.options.documentPath,
                                  c.settings.hyperlinkBase, c.options.fallbackPath));
}

// Each step feeds the next: the font table supplies the default font, and the theme has to be
// filled before SettingsReader receives it.
void ReadFontsThemeAndSettings(ImportComponents& c) {
  FontTableReader(c.sax, c.package, c.fonts).ReadFontTablePart();
  c.format.m_defaultRunProps.SetAllFonts(c.fonts.DefaultFont());
  ThemeReader(c.sax, c.package, c.fonts, c.theme).ReadThemePart();
  SettingsReader(c.sax, c.package, c.theme, c.settings).ReadSettingsPart();
}

// Goes through the main text once ahead of the import, so that the sections and the page size are
// known early. The events are returned for ImportMainText to go through again, which spares a
// second reading of the part.
XmlEvents PrescanMainDocument(ImportComponents& c) {
  // A main part that is named but missing leaves as little to read as none.
  std::optional<XmlEvents> document = c.package.ReadXmlPart(PartSlot::Document);
  Require(document.has_value(), FilterError::BadInput);
  c.stories.PrescanMainText(*document, c.package.DocumentRels());
  c.sections.EndPrescanBody();

  const SectionProps& first = c.sections.Current();
  c.docInfo.SetPage(first.pageWidth, first.pageHeight, first.margins);
  return std::move(*document);
}

// In this order, because a style may put its paragraphs into a list.
void ReadListsAndStyles(ImportComponents& c) {
  NumberingReader(c.sax, c.package, c.fonts, c.story.m_stringPool, c.numbering).ReadNumberingPart();
  StylesReader(c.sax, c.package, c.fonts, c.theme, c.styles, c.format, c.formatReader)
      .ReadStylesPart();
  StyleConverter(c.options, c.settings, c.fonts, c.theme, c.slots, c.styles, c.lists,
                 c.story.m_stringPool)
      .ConvertStylesToHost(c.docInfo);

  // These tails hold nothing but style numbers.
  c.story.chunkBlocks.Set({ChunkBlock::RunTails, ChunkBlock::ParagraphTails},
                          !c.styles.All().empty());
  // For a bookmark that comes before the first paragraph.
  c.format.RestoreDefaults();
  c.text.SelectParagraphFont();
}

std::vector<SectionImage> ImportSections(ImportComponents& c) {
  std::vector<SectionImage> images;
  for (const SectionProps& section : c.sections.All()) {
    // One image per section in the order of c.sections.All(); PlaceFramesOfStories pairs the two
    // by index.
    images.push_back(MakeSectionImage(section, c.settings));
  }
  c.headersFooters.ImportHeadersFooters(images);
  return images;
}

void PlaceFramesOfStories(ImportComponents& c, MainText& mainText,
                          std::span<SectionImage> sections) {
  std::vector<PageGeometry> pages;
  for (const SectionProps& section : c.sections.All()) {
    pages.push_back({section.pageWidth, section.pageHeight, section.margins});
  }
  FramePlacer placer(c.options, c.docInfo, c.story.m_stringPool, c.objects, c.objectBudget,
                     c.drawings.FrameList(), std::move(pages));
  // The text begins at the top margin of the first page, and a header at its distance from the top
  // of every page. Where any other paragraph, or a footer, begins is known only to the host.
  const std::span<const SectionProps> props = c.sections.All();
  const std::span<StoryRecord> kept = mainText.Kept();
  for (size_t i = 0; i < kept.size(); ++i) {
    // Kept() may start partway into the text: with KeptFrom() at 3, the first record kept is
    // number 3 and gets no known top.
    const bool isFirst = mainText.KeptFrom() + i == 0 && !props.empty();
    placer.PlaceStoryFrames(kept[i],
                            isFirst ? std::optional(props.front().margins.top) : std::nullopt);
  }
  for (size_t i = 0; i < sections.size(); ++i) {
    for (const HeaderSlot slot : kHeaderSlots) {
      const bool isHeader = slot == HeaderSlot::Header || slot == HeaderSlot::FirstHeader;
      placer.PlaceStoryFrames(sections[i].stories[slot],
                              isHeader ? std::optional(props[i].headerDistance) : std::nullopt);
    }
  }
}

}  // namespace

void CFImport::RunImport() {
  const HostOptions options = InitImport();
  const auto components = std::make_unique<ImportComponents>(options, OpenInput());
  ImportComponents& c = *components;

  ReadProperties(c);
  ReadFontsThemeAndSettings(c);
  XmlEvents document = PrescanMainDocument(c);
  ReadListsAndStyles(c);
  MainText mainText = c.stories.ImportMainText(std::move(document));
  c.textBoxes.ImportTextboxStories(StoryKind::MainTextBox, mainText.Kept(),
                                   c.package.DocumentRels());
  std::vector<SectionImage> sections = ImportSections(c);
  // Comes after the stories are imported and before BuildOutputBlock, which takes mainText and
  // sections away by move.
  PlaceFramesOfStories(c, mainText, sections);

  GlobalBlock output =
      BuildOutputBlock(options.hostVersion, std::move(mainText), c.docInfo, std::move(sections));
  m_info.WriteBackHostInfo(c.docInfo, options);
  // Stored last, so the slot stays zero unless every step before this has finished.
  StoreUnaligned<uint64_t>(m_versionInOut, reinterpret_cast<uintptr_t>(output.HandOver()));
}

HostOptions CFImport::InitImport() {
  Require(!IsBadWriteRange(m_versionInOut, sizeof *m_versionInOut), FilterError::WriteFailed);
  // Only the low 16 bits are the version: 0x0001000C gives 0x000C, which is 12.
  const auto version = static_cast<uint16_t>(LoadUnaligned<uint64_t>(m_versionInOut));
  StoreUnaligned<uint64_t>(m_versionInOut, 0);
  return m_info.ReadHostInfo(version);
}

// A handle wins over a file, and a file over a memory address. A file argument that IsFile turns
// down is passed over in favour of the address.
ByteSpan CFImport::OpenInput() {
  if (m_inputHandle) return OpenInputFromGlobal();
  return IsFile(m_inputFile) ? OpenInputFromFile() : OpenInputFromMemory();
}

ByteSpan CFImport::OpenInputFromGlobal() {
  // Held as a member so that the bytes stay valid for the components after this method returns.
  m_inputBlock = GlobalBlock::Borrow(m_inputHandle);
  return m_inputBlock.Lock();
}

ByteSpan CFImport::OpenInputFromFile() {
  m_inputBlock = ReadRestOfFile(m_inputFile);
  return m_inputBlock.Lock();
}

ByteSpan CFImport::OpenInputFromMemory() const {
  Require(m_inputMemory != nullptr, FilterError::ReadFailed);
  // No length comes with the address, so the size of the span is what ReadableBytesFrom reports.
  return {static_cast<const uint8_t*>(m_inputMemory), ReadableBytesFrom(m_inputMemory)};
}

}  // namespace zq
