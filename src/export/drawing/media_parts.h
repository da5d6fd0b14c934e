#pragma once

#include <cstdint>
#include <optional>

#include "export/drawing/collected_objects.h"
#include "package/export_package.h"

namespace zq {

// Puts the bytes of pictures and embedded objects into the package. `data` is an object's data in
// the host's block, which the parts go on pointing into.
class MediaParts {
 public:
  explicit MediaParts(ExportPackage& package) : m_package(package) {}

  // Nothing for an image of a type that a package cannot hold.
  std::optional<fltexp::FE_PICTURE> ExportPicture(const fltexp::FE_OBJECT& head, ByteSpan data);

  // An item that is not recognised gets no parts; a storage that cannot be read fails the call.
  fltexp::FE_OLEOBJECT ExportOleStorage(const fltexp::FE_OBJECT& head, ByteSpan data);

 private:
  ExportPart& AddImagePart(ContentType type, std::u16string_view extension);

  ExportPackage& m_package;
  uint32_t m_imageCount = 0;
  uint32_t m_oleCount = 0;
};

}  // namespace zq
