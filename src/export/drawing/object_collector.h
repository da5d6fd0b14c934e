#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>

#include "export/drawing/collected_objects.h"
#include "export/drawing/media_parts.h"
#include "export/drawing/object_name_pool.h"
#include "hostdoc/views/host_document.h"
#include "hostdoc/views/section_headers.h"

namespace zq {

// Finds the objects of all stories, names them and has their parts added to the package. An object
// is known by its address in its chunk, so none depends on which others were written before it.
class ObjectCollector {
 public:
  struct PageFrame {
    fltexp::FE_OBJECT head;
    fltexp::FE_TEXTBOX box;
  };

  ObjectCollector(const HostDocumentBlock& document, ExportPackage& package)
      : m_document(document), m_media(package) {}

  void CollectDocumentObjects(std::span<const fltexp::FE_SECTION> sections,
                              const HostPageSetup& page);

  // The record to write now; null for an object that was not collected. An object that is written
  // again, in the header of another section, keeps its parts and takes a new name.
  const CollectedObject* TakeForWriting(const HostObject& object);

  const std::optional<PageFrame>& PageTextFrame() const { return m_pageFrame; }

 private:
  enum class Story : uint8_t { Outer, InTextBox };

  struct Entry {
    CollectedObject record;
    std::u16string_view hostName;
    bool written = false;
  };

  void CollectPageTextFrame(const HostPageSetup& page);
  void CollectStoryObjects(const HostChunk& chunk, Story story);
  void CollectObject(const HostObject& object, const HostChunk& chunk, ObjectPlacement placement,
                     Story story);
  fltexp::FE_TEXTBOX CollectTextBox(ByteSpan data);
  void GiveName(Entry& entry);

  const HostDocumentBlock& m_document;
  MediaParts m_media;
  ObjectNamePool m_objectNames;
  std::unordered_map<const HostObject*, Entry> m_objects;
  std::optional<PageFrame> m_pageFrame;
};

}  // namespace zq
