// The pictures, embedded objects and text boxes of a document, as the export writes them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "frame/numbers.h"
#include "hostdoc/views/host_document.h"
#include "package/export_relationships.h"
#include "package/relationship_ids.h"

namespace zq {

enum class ObjectPlacement : uint8_t { Inline, Anchored, OnPage };

constexpr int64_t TwipsToEmu(int64_t twips) { return twips * kEmuPerTwip; }

// In twips.
struct ObjectBounds {
  int64_t x = 0;
  int64_t y = 0;
  int64_t width = 0;
  int64_t height = 0;
};

namespace fltexp {

// What objects of all kinds have.
struct FE_OBJECT {
  HostObjectHeader header;
  ObjectPlacement placement = ObjectPlacement::Inline;
  uint32_t nameId = 0;
  std::u16string_view name;  // unique in the package

  bool IsInline() const { return placement == ObjectPlacement::Inline; }
  bool IsAligned() const {
    return header.flags.Has(
        {ObjectFlag::AlignLeft, ObjectFlag::AlignRight, ObjectFlag::AlignCenter});
  }

  // Before scaling. A size has no sign.
  int32_t Width() const { return Saturate<int32_t>(static_cast<uint32_t>(header.width.Get())); }
  int32_t Height() const { return Saturate<int32_t>(static_cast<uint32_t>(header.height.Get())); }

  // As it is shown: scaled, and within the distances that the text keeps from it.
  ObjectBounds Bounds() const;
};

struct FE_PICTURE {
  CFRIdOwner relationship;
  PartName target;
  std::u16string linkPath;  // empty: embedded
};

struct FE_OLEOBJECT {
  enum Relationship : size_t { kPreview, kStorage, kRelationships };

  CFRIdOwner relationships{kRelationships};  // all 0 when there is no storage to write
  PartName preview;
  PartName storage;
  std::u16string progId;
};

struct FE_TEXTBOX {
  HostDocumentBlock content;

  // Whether the content has the information record that holds the look of the box.
  bool ValidateContent() const { return content.HasInfo(); }
};

}  // namespace fltexp

struct CollectedObject {
  fltexp::FE_OBJECT head;
  // The first stands for an object that a package cannot hold.
  std::variant<std::monostate, fltexp::FE_PICTURE, fltexp::FE_OLEOBJECT, fltexp::FE_TEXTBOX> body;
};

// The z-order of the shapes written so far. Text boxes lie below all pictures and embedded objects.
class ShapeOrder {
 public:
  uint32_t NextPicture() { return m_zIndexNext++; }
  uint32_t NextTextBox() { return m_shapeIdNext++; }

 private:
  static constexpr uint32_t kLowestPicture = 1000000;

  uint32_t m_zIndexNext = kLowestPicture;
  uint32_t m_shapeIdNext = 1;
};

}  // namespace zq
