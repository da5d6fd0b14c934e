// Shorthand for the markup that most import tests need. Properties are the content of w:rPr, w:pPr
// and w:sectPr.
#pragma once

#include <string>
#include <string_view>

namespace zq {

inline std::string Val(const std::string& element, const std::string& value) {
  return "<w:" + element + " w:val='" + value + "'/>";
}

inline std::string Repeat(std::string_view text, size_t count) {
  std::string all;
  while (count-- > 0) all += text;
  return all;
}

inline std::string RunXml(const std::string& text, const std::string& properties = "") {
  return "<w:r><w:rPr>" + properties + "</w:rPr><w:t xml:space='preserve'>" + text + "</w:t></w:r>";
}

inline std::string ParagraphXml(const std::string& text, const std::string& properties = "") {
  return "<w:p><w:pPr>" + properties + "</w:pPr>" + (text.empty() ? "" : RunXml(text)) + "</w:p>";
}

// A run that shows the picture of image relationship `id`, half an inch square, as `placement`
// "inline" or "anchor".
inline std::string PictureXml(const std::string& id, const std::string& placement) {
  return "<w:r><w:drawing><wp:" + placement +
         "><wp:extent cx='457200' cy='457200'/><a:graphic>"
         "<a:graphicData uri='http://schemas.openxmlformats.org/drawingml/2006/picture'><pic:pic>"
         "<pic:blipFill><a:blip r:embed='" +
         id + "'/></pic:blipFill></pic:pic></a:graphicData></a:graphic></wp:" + placement +
         "></w:drawing></w:r>";
}

inline std::string InlinePictureXml(const std::string& id) { return PictureXml(id, "inline"); }

inline std::string SectionXml(const std::string& properties = "") {
  return "<w:sectPr>" + properties + "</w:sectPr>";
}

}  // namespace zq
