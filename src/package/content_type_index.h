#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <string_view>

#include "frame/strings.h"
#include "package/package_types.h"
#include "xml/sax_parser.h"

namespace zq {

// What "[Content_Types].xml" says about known types. Of several rows for one key the first counts.
class ContentTypeIndex {
 public:
  explicit ContentTypeIndex(const XmlEvents& events);

  // All kinds of bitmap are given as Bmp.
  std::optional<ContentType> ContentTypeOf(std::u16string_view partName) const;

  // The extension or the part name of the first row of this type; empty when there is none.
  const std::u16string& FirstDefault(ContentType type) const { return m_defaults.First(type); }
  const std::u16string& FirstOverride(ContentType type) const { return m_overrides.First(type); }

 private:
  class Rows {
   public:
    void Add(std::u16string_view name, ContentType type);
    std::optional<ContentType> Find(std::u16string_view name) const;
    const std::u16string& First(ContentType type) const;

   private:
    // Names up to this length are looked up only when some row's name has their length: most
    // names asked about are those of pictures, which have no Override of their own.
    static constexpr size_t kShortName = 256;

    TextMap<ContentType> m_types;
    std::bitset<kShortName> m_shortLengths;
    std::array<std::u16string, ValueList<ContentType>::kTexts.size()> m_firstNames;
  };

  void OnTypesRoot();
  void OnContentTypeEntry();
  void ReadRow(Attribute key, Rows& rows);
  std::optional<ContentType> FindOverride(std::u16string_view partName) const;
  std::optional<ContentType> FindDefault(std::u16string_view partName) const;

  SaxParser m_sax;
  Rows m_defaults;
  Rows m_overrides;
};

}  // namespace zq
