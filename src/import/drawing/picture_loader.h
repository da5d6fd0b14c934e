#pragma once

#include <optional>
#include <string_view>

#include "hostdoc/objects/draw_object.h"
#include "import/drawing/object_parts.h"
#include "import/story_state.h"
#include "package/link_resolver.h"
#include "package/package_reader.h"
#include "xml/attr_iter.h"

namespace zq {

// Follows the relationships by which a drawing names its picture, its link and its embedded object.
class PictureLoader {
 public:
  PictureLoader(const PackageReader& package, const StoryState& story, const LinkResolver& links,
                ObjectParts& parts)
      : m_package(package), m_story(story), m_links(links), m_parts(parts) {}

  // Gives the object a part path or a link name; without `mode`, whichever the relationship has.
  // False when it is of no use, or names a part that is not declared as a picture.
  bool ResolveImageRel(const XmlAttribute& attribute, std::optional<TargetMode> mode,
                       DrawObject& object);
  void SetLink(std::u16string_view target, DrawObject& object);

  // Completes an object that has a part. Without one it keeps its link, or gets one that makes the
  // host show a placeholder.
  void LoadImagePart(DrawObject& object);

  // Empty unless the attribute names an external hyperlink.
  std::u16string ResolveHyperlink(const XmlAttribute& attribute);

  // The m_oleIndex for the embedded object that the attribute names; 0 when it names none.
  uint32_t ResolveOleObject(const XmlAttribute& attribute);

 private:
  const RelationshipRow* Find(const XmlAttribute& attribute, RelationshipType type) const;
  bool MayBeMetafile(const DrawObject& object) const;
  size_t ExamineImagePart(const Part& part, DrawObject& object);

  const PackageReader& m_package;
  const StoryState& m_story;
  const LinkResolver& m_links;
  ObjectParts& m_parts;
};

}  // namespace zq
