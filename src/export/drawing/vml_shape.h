// What the VML shapes of text boxes and of embedded objects have in common.
#pragma once

#include <cstdint>
#include <string>

#include "export/drawing/collected_objects.h"
#include "xml/xml_writer.h"

namespace zq {

// The `style` of a shape: declarations, each ended by a semicolon.
class VmlStyle {
 public:
  void Add(VmlStyleName name, std::u16string_view value);
  void Add(VmlStyleName name, VmlStyleValue value) { Add(name, ValueText(value)); }

  const std::u16string& Text() const { return m_text; }

 private:
  std::u16string m_text;
};

// Exact, and without needless digits: "7.2pt".
std::u16string PointsText(int64_t twips);

// The size of a shape and, unless it is inline, its place.
VmlStyle WriteVmlStyle(const fltexp::FE_OBJECT& head, const ObjectBounds& bounds, uint32_t zIndex);

void WriteVmlWrap(XmlElementNode shape, HostWrap wrap);

// The v:stroke that gives a shape sharp corners.
void WriteMiterStroke(XmlElementNode shape);

// Gives a v:path the options of a plain rectangle.
void SetRectanglePath(XmlElementNode path);

// An o:lock that keeps the user from changing one thing about the shape.
void WriteVmlLock(XmlElementNode shape, Attribute locked);

// The same for every shape, whose path is given in its units.
inline constexpr std::string_view kVmlCoordinateSize = "21600,21600";

}  // namespace zq
