// What the four texts of a section are called in a package.
#pragma once

#include <string_view>

#include "hostdoc/records/document_records.h"
#include "package/package_types.h"
#include "xml/names.h"

namespace zq {

struct HeaderPartKind {
  HeaderSlot slot{};
  HeaderFooterType pages{};
  ContentType type{};
  ElementId root{};
  ElementId reference{};
  // The part's name, before and after the number of its section.
  std::u16string_view nameStart;
  std::u16string_view nameEnd;
};

// In the order in which they are written.
inline constexpr HeaderPartKind kHeaderPartKinds[] = {
    {HeaderSlot::Header, HeaderFooterType::Default, ContentType::Header, w::hdr, w::headerReference,
     u"/word/header", u".xml"},
    {HeaderSlot::Footer, HeaderFooterType::Default, ContentType::Footer, w::ftr, w::footerReference,
     u"/word/footer", u".xml"},
    {HeaderSlot::FirstHeader, HeaderFooterType::First, ContentType::Header, w::hdr,
     w::headerReference, u"/word/header", u"_first.xml"},
    {HeaderSlot::FirstFooter, HeaderFooterType::First, ContentType::Footer, w::ftr,
     w::footerReference, u"/word/footer", u"_first.xml"},
};

}  // namespace zq
