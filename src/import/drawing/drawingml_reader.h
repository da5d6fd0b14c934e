#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "import/drawing/drawings.h"
#include "import/drawing/picture_loader.h"
#include "import/drawing/shape.h"
#include "import/story_state.h"
#include "xml/sax_parser.h"

namespace zq {

// What is known of a drawing while its markup is being read.
struct PendingDrawing {
  Shape shape;  // of an inline picture only the size and the name count
  DrawObject object;
  std::u16string hyperlink;
  bool hidden = false;
  bool simplePosition = false;
};

// Reads w:drawing. Anything but a picture, such as a chart, becomes a placeholder of its size.
class DrawingMlReader {
 public:
  DrawingMlReader(SaxParser& sax, const StoryState& story, PictureLoader& pictures,
                  Drawings& drawings)
      : m_sax(sax), m_story(story), m_pictures(pictures), m_drawings(drawings) {}

  void OnDrawing();

 private:
  void OnDrawingAnchorInline();
  void OnInlineOrAnchorChild();
  void OnInlineEnd();

  void OnAnchor();
  void OnDrawingChild();  // of wp:anchor
  void OnAnchorEnd();
  void ReadSimplePosition();
  void ReadWrap(FrameWrap wrap, Sides<bool> sides);
  void ReadWrapDistance(const XmlAttribute& attribute, Sides<bool> sides);
  void OnPositionH();
  void OnPositionHChild();
  void OnAlignHEnd();
  void ReadPosOffsetH();
  void OnPositionV();
  void OnPositionVChild();
  void OnAlignVEnd();
  void ReadPosOffsetV();
  void ReadText(ElementHandler end);
  void CaptureText(std::u16string_view text) { m_text += text; }

  void ReadExtent();
  void OnNonVisualProps();
  void OnHlinkClick();
  void OnLocks();
  void OnGraphicData();
  void OnGraphicDataChild();
  void OnPicChild();
  void OnNvPicPrChild();
  void OnBlip();

  SaxParser& m_sax;
  const StoryState& m_story;
  PictureLoader& m_pictures;
  Drawings& m_drawings;

  // Made afresh in its place for every drawing: an assignment of a new one would build it aside
  // and then move each member over.
  std::optional<PendingDrawing> m_pending;
  std::u16string m_text;  // of a wp:align or wp:posOffset
};

}  // namespace zq
