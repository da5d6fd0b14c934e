#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "hostdoc/host/host_options.h"
#include "import/drawing/drawings.h"
#include "import/drawing/picture_loader.h"
#include "import/drawing/vml_shape_reader.h"
#include "import/story_state.h"
#include "xml/sax_parser.h"

namespace zq {

// Reads w:pict and w:object. Their shapes reach the story only when the container ends, so what is
// dropped on the way leaves nothing behind.
class VmlReader {
 public:
  VmlReader(SaxParser& sax, Flags<HostFlag> hostFlags, const StoryState& story,
            PictureLoader& pictures, VmlShapeReader& shapeReader, Drawings& drawings)
      : m_sax(sax),
        m_hostFlags(hostFlags),
        m_story(story),
        m_pictures(pictures),
        m_shapeReader(shapeReader),
        m_drawings(drawings) {}

  void OnPictStart();
  void OnObjectStart();

 private:
  void BeginVmlContainer();
  void OnVmlContainerChild();
  void OnOleObject();
  void OnVmlContainerEnd();
  void LinkOleObjects();
  uint32_t FindOleObjectIndex(std::u16string_view shapeId) const;
  void InsertPictShapes();
  void InsertInline(Shape& shape);

  Shape& NewFrameRecord();
  void OnVmlShape();
  void OnVmlShapeChild() { m_shapeReader.OnVmlShapeChild(m_shapes.back()); }
  void OnVmlTextbox();
  void OnTextboxChild() { m_shapeReader.OnTextboxChild(m_shapes.back()); }
  void OnVmlShapeEnd();

  void OnVmlGroup();
  void OnVmlGroupChild();
  void OnVmlGroupEnd();

  SaxParser& m_sax;
  Flags<HostFlag> m_hostFlags;
  const StoryState& m_story;
  PictureLoader& m_pictures;
  VmlShapeReader& m_shapeReader;
  Drawings& m_drawings;

  // Of the open container.
  bool m_inObject = false;
  CoordPair m_origSize;
  std::vector<Shape> m_shapes;  // a group before its members
  std::vector<size_t> m_openGroups;
  // By shape id. Ids are often used again elsewhere, so they count only within the container.
  std::map<std::u16string_view, uint32_t> m_oleObjects;
};

}  // namespace zq
