// XML names as numbers. The code spells an element as the markup does: w::tbl, wp::anchor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "xml/name_lists.h"

namespace zq {

// In the order of their URIs.
enum class Namespace : int16_t {
  None = -2,
  Foreign = -1,
  DcTypes,
  Dc,
  DcTerms,
  Drawing,
  Picture,
  WordDrawing,
  Compatibility,
  VariantTypes,
  ExtendedProperties,
  Math,
  Relationships,
  SharedTypes,
  ContentTypes,
  DigitalSignature,
  CoreProperties,
  PackageRelationships,
  SchemaLibrary,
  Word,
  Xmlns,
  SchemaInstance,
  Xml,
  VmlExcel,
  VmlOffice,
  VmlPowerPoint,
  VmlWord,
  Vml
};

#define ZQ_ENUMERATOR(name) name,
enum class Element : int16_t { Unknown = -1, ZQ_ELEMENT_NAMES(ZQ_ENUMERATOR) };
enum class Attribute : int16_t { Unknown = -1, ZQ_ATTRIBUTE_NAMES(ZQ_ENUMERATOR) };
#undef ZQ_ENUMERATOR

// For those that keep names in rooms of one size: the number of each kind, and the longest texts.
constexpr size_t kElementCount = 348;
constexpr size_t kAttributeCount = 260;
constexpr size_t kLongestName = 32;
constexpr size_t kLongestPrefix = 8;

// A namespace in the upper half and a name in the lower. The namespace takes a byte, as on the
// tape.
enum class ElementId : uint32_t {};

constexpr ElementId MakeElementId(Namespace space, Element name) {
  return ElementId{uint32_t{static_cast<uint8_t>(space)} << 16 | static_cast<uint16_t>(name)};
}
constexpr Namespace NamespaceOf(ElementId id) {
  return static_cast<Namespace>(static_cast<int8_t>(static_cast<uint32_t>(id) >> 16));
}
constexpr Element ElementOf(ElementId id) { return static_cast<Element>(static_cast<int16_t>(id)); }

template <Namespace kSpace>
struct ElementsOf {
#define ZQ_ELEMENT_ID(name) static constexpr ElementId name = MakeElementId(kSpace, Element::name);
  ZQ_ELEMENT_NAMES(ZQ_ELEMENT_ID)
#undef ZQ_ELEMENT_ID
};

struct a : ElementsOf<Namespace::Drawing> {};
struct cp : ElementsOf<Namespace::CoreProperties> {};
struct ct : ElementsOf<Namespace::ContentTypes> {};
struct dc : ElementsOf<Namespace::Dc> {};
struct ep : ElementsOf<Namespace::ExtendedProperties> {};
struct mc : ElementsOf<Namespace::Compatibility> {};
struct o : ElementsOf<Namespace::VmlOffice> {};
struct picture : ElementsOf<Namespace::Picture> {};  // pic::pic would name a constructor
struct pr : ElementsOf<Namespace::PackageRelationships> {};
struct v : ElementsOf<Namespace::Vml> {};
struct w : ElementsOf<Namespace::Word> {};
struct w10 : ElementsOf<Namespace::VmlWord> {};
struct wp : ElementsOf<Namespace::WordDrawing> {};

// The texts of known names, in ASCII. A namespace may have no prefix.
std::string_view NameOf(Element name);
std::string_view NameOf(Attribute name);
std::string_view UriOf(Namespace space);
std::string_view PrefixOf(Namespace space);

// The way back, from UTF-8 or UTF-16: Unknown or Foreign for a text that is not in the table.
template <class Char>
Element FindElementName(std::basic_string_view<Char> localName);
template <class Char>
Attribute FindAttributeName(std::basic_string_view<Char> localName);
template <class Char>
Namespace FindNamespace(std::basic_string_view<Char> uri);

}  // namespace zq
