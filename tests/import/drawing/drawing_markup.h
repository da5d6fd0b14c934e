// Markup for drawings, and what the tests want to know of their records.
#pragma once

#include <gmock/gmock.h>

#include <array>
#include <string>

#include "hostdoc/objects/object_data.h"
#include "support/import_helpers.h"
#include "support/markup.h"
#include "support/media.h"

namespace zq::markup {

using Xml = std::string;

// Builds the XML of drawings as strings that nest into one another, and reads the imported objects
// back into values a test can compare. Runs from Inline, Anchor or Pict go into a Paragraph,
// paragraphs into Document, which supplies the picture that Graphic and kImage refer to by the id
// "png". Lengths for DrawingML are passed in twips and converted by Emu, while VML takes its style
// text as it is.
inline Xml Paragraph(const Xml& runs) { return "<w:p>" + runs + "</w:p>"; }
inline Xml Text(const Xml& text) { return "<w:r><w:t>" + text + "</w:t></w:r>"; }
// A twip is 635 EMU. The product is 64 bits wide, since 32 bits would overflow above 3381864
// twips.
inline Xml Emu(int twips) { return std::to_string(twips * 635LL); }

inline Xml Extent(int width, int height) {
  return "<wp:extent cx='" + Emu(width) + "' cy='" + Emu(height) + "'/>";
}

inline Xml Graphic(const Xml& blip = "r:embed='png'", const Xml& properties = "") {
  return "<a:graphic><a:graphicData uri='http://schemas.openxmlformats.org/drawingml/2006/picture'>"
         "<pic:pic><pic:nvPicPr>" +
         properties + "</pic:nvPicPr><pic:blipFill><a:blip " + blip +
         "/></pic:blipFill></pic:pic></a:graphicData></a:graphic>";
}

inline Xml Inline(const Xml& children = Graphic()) {
  return "<w:r><w:drawing><wp:inline>" + Extent(1000, 500) + children +
         "</wp:inline></w:drawing></w:r>";
}

// A picture of 1000 x 500 twips, unless `children` has an extent.
inline Xml Anchor(const Xml& children = "", const Xml& attributes = "") {
  // The default extent comes first, so that one in `children` follows it and takes its place.
  return "<w:r><w:drawing><wp:anchor " + attributes + ">" + Extent(1000, 500) + children +
         Graphic() + "</wp:anchor></w:drawing></w:r>";
}

inline Xml Align(const Xml& word) { return "<wp:align>" + word + "</wp:align>"; }
inline Xml Offset(int twips) { return "<wp:posOffset>" + Emu(twips) + "</wp:posOffset>"; }
inline Xml Horizontal(const Xml& from, const Xml& value) {
  return "<wp:positionH relativeFrom='" + from + "'>" + value + "</wp:positionH>";
}
inline Xml Vertical(const Xml& from, const Xml& value) {
  return "<wp:positionV relativeFrom='" + from + "'>" + value + "</wp:positionV>";
}

inline Xml Pict(const Xml& shapes) { return "<w:r><w:pict>" + shapes + "</w:pict></w:r>"; }
inline Xml VmlShape(const Xml& style, const Xml& children, const Xml& attributes = "") {
  return "<v:shape " + attributes + " style='" + style + "'>" + children + "</v:shape>";
}
inline Xml Textbox(const Xml& body, const Xml& attributes = "") {
  return "<v:textbox " + attributes + "><w:txbxContent>" + body + "</w:txbxContent></v:textbox>";
}
inline Xml Box(const Xml& text) { return Textbox(Paragraph(Text(text))); }

inline const Xml kImage = "<v:imagedata r:id='png'/>";
// 2000 x 1000 twips.
inline const Xml kInlineStyle = "width:100pt;height:50pt";
inline const Xml kFloatingStyle = "position:absolute;" + kInlineStyle;

// With a picture under the id "png".
inline DocxBuilder Document(const Xml& body) {
  DocxBuilder docx(body);
  docx.Image("png", "image.png", MakePng());
  return docx;
}

using Rect = std::array<int32_t, 4>;
// Left, top, width, height; DistancesOf uses the same type for left, top, right, bottom.
inline Rect RectOf(const ObjectView& object) {
  return {object.header.x, object.header.y, object.header.width, object.header.height};
}
inline Rect DistancesOf(const ObjectView& object) {
  const Sides<U16>& sides = object.header.wrapDistances;
  return {sides.left, sides.top, sides.right, sides.bottom};
}

struct PictureView {
  // The reads must keep this order, as each one moves the reader on: the descriptor, a link name
  // of the length it gives, two bytes that are not kept, then the picture. A linked picture leaves
  // `bytes` empty.
  explicit PictureView(const ObjectView& object) {
    ByteReader reader(object.data);
    const auto& descriptor = reader.Read<HostPictureDescriptor>();
    extension = descriptor.extension.data();
    const ByteSpan name = reader.Take(descriptor.linkNameSize);
    link.assign(name.begin(), name.end());
    reader.Read<U16>();
    if (link.empty()) bytes.assign(reader.Rest().begin(), reader.Rest().end());
  }

  std::string extension;
  std::string link;
  ByteVector bytes;
};

// The data of a text box is a complete block of its own, so it is read like an imported document.
inline std::u16string TextOf(const ObjectView& box) { return BlockView(box.data).Text(); }

}  // namespace zq::markup
