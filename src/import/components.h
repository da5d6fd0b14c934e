#pragma once

#include "hostdoc/host/host_options.h"
#include "hostdoc/objects/object_records.h"
#include "hostdoc/records/doc_info_record.h"
#include "import/drawing/object_parts.h"
#include "import/drawing/text_boxes.h"
#include "import/sections/headers_footers.h"
#include "import/text/stories.h"
#include "package/link_resolver.h"
#include "package/package_reader.h"

namespace zq {

// The components of an import, and who works with whom. Each uses only those above it, and only
// CFImport sees them all.
struct ImportComponents {
  ImportComponents(const HostOptions& hostOptions, ByteSpan input)
      : options(hostOptions), package(input) {}

  const HostOptions& options;
  PackageReader package;
  SaxParser sax;

  // What the small parts say about the document.
  DocumentSettings settings;
  LinkResolver links;
  Fonts fonts;
  Theme theme;
  Numbering numbering;
  StyleSheet styles;
  DocInfoRecord docInfo;

  // Where the import stands.
  StoryState story;
  Sections sections{story};
  CurrentFormat format;
  FieldStack fieldStack{options.flags.Has(HostFlag::FieldsByName)};

  // What writes into the story.
  FontSlotChooser slots{fonts, theme};
  TextWriter text{fonts, theme, slots, styles, story, format, fieldStack};
  Lists lists{options.capabilities, fonts, slots, numbering, story, format, text};
  Fields fields{options, links, sections, story, format, fieldStack, text};
  FormatReader formatReader{sax, fonts, styles, format};
  Paragraphs paragraphs{settings, styles, story, sections, format, formatReader, lists, text};
  TableImportContext tables{
      options.capabilities, settings, theme, story, sections, format, paragraphs};

  // What reads pictures, text boxes and embedded objects.
  ObjectBudget objectBudget{package.UnpackedSize()};
  ObjectParts objectParts{package, objectBudget};
  PictureLoader pictures{package, story, links, objectParts};
  Drawings drawings{options.capabilities, settings, sections, story, fieldStack, text};
  DrawingMlReader drawingMlReader{sax, story, pictures, drawings};
  VmlShapeReader vmlShapeReader{sax, options.screenDpi, pictures};
  VmlReader vmlReader{sax, options.flags, story, pictures, vmlShapeReader, drawings};

  // What reads a story's XML, from the leaves up to the root.
  SectionReader sectionReader{sax, story, theme, sections};
  Prescan prescan{sax, sections, sectionReader};
  Bookmarks bookmarks{sax, story, fieldStack, text};
  FieldReader fieldReader{sax, story, fieldStack, fields, text};
  RunReader runReader{sax,  options.capabilities, format,          formatReader,
                      text, fieldReader,          drawingMlReader, vmlReader};
  ParagraphReader paragraphReader{sax,        prescan,   format,      formatReader,
                                  paragraphs, runReader, fieldReader, bookmarks};
  TableReader tableReader{sax, styles, prescan, bookmarks, tables};
  StoryReader storyReader{sax, theme, docInfo, prescan, paragraphReader, tableReader, bookmarks};

  // What makes chunks of whole stories.
  ObjectRecordWriter objects{objectParts, options.codePage, options.screenDpi};
  Stories stories{options.capabilities, story,       sections, fieldStack,
                  paragraphs,           storyReader, objects};
  TextBoxes textBoxes{sections, drawings, stories};
  HeadersFooters headersFooters{package, sections, lists, stories, textBoxes};
};

}  // namespace zq
