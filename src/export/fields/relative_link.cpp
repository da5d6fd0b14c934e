#include "export/fields/relative_link.h"

#include <algorithm>
#include <string_view>

#include "frame/strings.h"

namespace zq {
namespace {

// An absolute link, cut where a relative one could take over. It views the text that was parsed.
struct Location {
  std::u16string_view scheme;  // of a URL, like the host
  std::u16string_view host;
  LinkKind volumeKind = LinkKind::None;  // DrivePath or UncPath, also within a file URL
  std::u16string_view volume;            // the drive's letter or the server's name
  std::u16string path;                   // from its leading '/', or empty

  bool IsUrl() const { return !scheme.empty(); }
};

bool SameLetter(char16_t a, char16_t b) { return AsciiLower(a) == AsciiLower(b); }

bool SameName(std::u16string_view a, std::u16string_view b) {
  return std::ranges::equal(a, b, SameLetter);
}

// `local` is "C:/folder/file" or "//server/share/file".
void SplitVolume(std::u16string_view local, Location& location) {
  const bool isUnc = location.volumeKind == LinkKind::UncPath;
  if (isUnc) local.remove_prefix(std::u16string_view(u"//").size());
  const size_t slash = std::min(local.find(u'/'), local.size());
  location.volume = local.substr(0, isUnc ? slash : 1);
  location.path = local.substr(slash);
}

Location LocationOf(std::u16string_view text, const LinkParts& parts) {
  Location location;
  if (parts.IsLocalPath()) {
    location.volumeKind = parts.kind;
    SplitVolume(text, location);
    return location;
  }
  location.scheme = parts.Scheme(text);
  location.host = parts.Authority(text);
  location.volumeKind = parts.fileForm;
  if (parts.fileForm != LinkKind::None) {
    SplitVolume(text.substr(parts.pathStart), location);
  } else if (parts.pathStart != 0) {
    location.path = text.substr(parts.pathStart - 1);
  }
  if (parts.IsFileUrl()) PercentDecode(location.path);
  return location;
}

bool AreComparable(const Location& a, const Location& b) {
  if (a.volumeKind != b.volumeKind || !SameName(a.volume, b.volume)) return false;
  return !a.IsUrl() || !b.IsUrl() || (SameName(a.scheme, b.scheme) && SameName(a.host, b.host));
}

// Whether a reader would take `path` for more than a path: "/b", "?query" or "Topic:b".
bool IsMisleading(std::u16string_view path) {
  const size_t mark = path.find_first_of(u":/?");
  return mark != std::u16string_view::npos && (mark == 0 || path[mark] == u':');
}

// The way from the folder of `from` to `to`; empty when there is none.
std::u16string RelativePath(const Location& from, const Location& to) {
  if (to.path.empty() || !AreComparable(from, to)) return {};
  const bool ignoreCase = !from.IsUrl() && !to.IsUrl();
  const auto [fromRest, toRest] = std::ranges::mismatch(
      from.path, to.path,
      [ignoreCase](char16_t a, char16_t b) { return ignoreCase ? SameLetter(a, b) : a == b; });
  if (fromRest == from.path.end() && toRest == to.path.end()) return {};

  std::u16string path;
  for (auto up = std::count(fromRest, from.path.end(), u'/'); up > 0; --up) path += u"../";
  const size_t shared = std::max<size_t>(toRest - to.path.begin(), 1);
  path.append(to.path, to.path.rfind(u'/', shared - 1) + 1);
  return IsMisleading(path) ? std::u16string() : path;
}

bool IsAbsolute(const LinkParts& parts) {
  return parts.Recognised() && parts.kind != LinkKind::Relative &&
         !parts.flags.Has(LinkFlag::Opaque);
}

std::u16string RelativeForm(std::u16string_view target, const LinkParts& parts,
                            const DocumentPath& document) {
  if (!IsAbsolute(parts) || !IsAbsolute(document.parts)) return {};
  const auto own = std::u16string_view(document.text).substr(0, document.parts.mainLength);
  return RelativePath(LocationOf(own, document.parts), LocationOf(target, parts));
}

}  // namespace

std::u16string MakeRelativeLink(std::u16string target, const DocumentPath& document) {
  const LinkParts parts = ParseLinkTarget(target);
  if (!parts.Recognised()) return {};
  const size_t fragment = parts.fragmentStart != 0 ? parts.fragmentStart - 1 : target.size();
  const auto file = std::u16string_view(target).substr(0, fragment);

  std::u16string link = RelativeForm(file, parts, document);
  // A URL that stays absolute is written as the parser left it.
  if (link.empty() && parts.kind == LinkKind::Url && parts.fileForm == LinkKind::None) {
    return target;
  }
  const bool isRelative = !link.empty() || parts.kind == LinkKind::Relative;
  if (link.empty()) link = ShownPath(file, parts);
  if (isRelative && (document.parts.IsLocalPath() || !document.parts.Recognised())) {
    ReplaceChar(link, u'/', u'\\');
  }
  link.append(target, fragment);
  return link;
}

}  // namespace zq
