// The attributes of VML shapes and the small languages of their values.
#pragma once

#include <string_view>

#include "import/drawing/shape.h"
#include "platform/screen.h"
#include "xml/attr_iter.h"

namespace zq {

// True unless it says "f" or "false".
bool ParseVmlBoolean(std::u16string_view text);

// Those that shapes, shape types and groups have in common. Others are passed over.
void OnVmlShapeAttribute(const XmlAttribute& attribute, ScreenDpi dpi, Shape& shape);

// Those of v:textbox.
void OnVmlTextboxAttribute(const XmlAttribute& attribute, ScreenDpi dpi, Shape& shape);

}  // namespace zq
