#pragma once

#include <string_view>

#include "frame/repetition_budget.h"
#include "frame/strings.h"
#include "import/drawing/picture_loader.h"
#include "import/drawing/shape.h"
#include "platform/screen.h"
#include "xml/sax_parser.h"

namespace zq {

// Reads the attributes and children of one VML shape, and keeps the shape types of the document.
// A shape that is handed in must stay where it is until the element in hand has ended.
class VmlShapeReader {
 public:
  VmlShapeReader(SaxParser& sax, ScreenDpi dpi, PictureLoader& pictures)
      : m_sax(sax), m_dpi(dpi), m_pictures(pictures) {}

  // For v:shape, v:rect, v:group and v:shapetype.
  void ReadAttributes(Shape& shape);
  void OnVmlShapeChild(Shape& shape);

  // For v:textbox, be it a child or a shape of its own.
  void ReadTextboxAttributes(Shape& shape);
  void OnTextboxChild(Shape& shape);

  void OnVmlShapetype();

 private:
  void ApplyShapetypeRef(std::u16string_view reference, Shape& shape);
  void OnShapetypeChild() { OnVmlShapeChild(m_shapetype); }
  void OnShapetypeEnd();

  void OnVmlImagedata(Shape& shape);
  void OnVmlFill(Shape& shape);
  void OnVmlTextbox(Shape& shape);
  void OnInnerTextboxChild() { OnTextboxChild(*m_textboxShape); }
  void OnWrap(Shape& shape);

  SaxParser& m_sax;
  ScreenDpi m_dpi;
  PictureLoader& m_pictures;

  TextMap<Shape> m_shapetypes;  // the first of each id
  Shape m_shapetype;            // being read
  Shape* m_textboxShape = nullptr;
  RepetitionBudget m_shapetypeBudget;
};

}  // namespace zq
