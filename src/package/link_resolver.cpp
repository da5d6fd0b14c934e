#include "package/link_resolver.h"

#include <algorithm>
#include <utility>

#include "frame/bytes.h"
#include "frame/strings.h"

namespace zq {
namespace {

// Whether the last segment of a path has an extension, as the name of a document has.
bool NamesAFile(std::u16string_view path) {
  path = path.substr(0, std::min(path.find_first_of(u"?#"), path.size()));
  const size_t slash = path.find_last_of(u"/\\");
  const std::u16string_view name = path.substr(slash == std::u16string_view::npos ? 0 : slash + 1);
  return name.find(u'.') != std::u16string_view::npos && name != u"." && name != u"..";
}

}  // namespace

std::u16string LinkResolver::SetDocumentBasePath(std::u16string_view linkFolder,
                                                 std::u16string_view documentPath,
                                                 std::u16string_view hyperlinkBase,
                                                 std::u16string_view fallbackPath) {
  constexpr Flags<LinkOption> kFolder = {LinkOption::Base, LinkOption::Folder};
  m_linkFolder = Parse(std::u16string(linkFolder), kFolder);
  m_base = Parse(std::u16string(documentPath), kFolder);
  // The base that an export writes names the document's folder; it once named the document.
  if (!m_base.parts.Recognised()) {
    m_base = Parse(std::u16string(hyperlinkBase),
                   NamesAFile(hyperlinkBase) ? LinkOption::Base : kFolder);
  }
  if (!m_base.parts.Recognised()) m_base = Parse(std::u16string(fallbackPath), LinkOption::Base);
  return ShownPath(m_base.text, m_base.parts);
}

std::u16string LinkResolver::ResolveLinkTarget(std::u16string&& link,
                                               Flags<LinkOption> options) const {
  Link resolved = Parse(std::move(link), options);
  if (!resolved.parts.Recognised()) return {};

  const bool isReference = resolved.parts.kind == LinkKind::Relative;
  if (isReference) {
    if (m_base.parts.Recognised()) resolved = JoinToBase(resolved);
  } else if (m_linkFolder.parts.Recognised() && !resolved.parts.flags.Has(LinkFlag::Opaque)) {
    resolved = MoveToLinkFolder(resolved);
  }

  if (resolved.parts.fileForm != LinkKind::None) return ShownPath(resolved.text, resolved.parts);
  // A relative reference is a URI's, and one that ends as a path names a file. The link's text is
  // tidied already, so decoding it needs no second parse.
  const bool endsAsPath = isReference && resolved.parts.kind != LinkKind::Url;
  if (options.Has(LinkOption::Decode) || endsAsPath) PercentDecode(resolved.text);
  if (resolved.parts.kind != LinkKind::Url) ReplaceChar(resolved.text, u'/', u'\\');
  return std::move(resolved.text);
}

LinkResolver::Link LinkResolver::Parse(std::u16string text, Flags<LinkOption> options) {
  Link link{std::move(text), {}};
  link.parts = ParseLinkTarget(link.text, options);
  return link;
}

LinkResolver::Link LinkResolver::JoinToBase(const Link& reference) const {
  m_baseBudget.ChargeUse(StringBytes(m_base.text));
  const LinkParts& parts = reference.parts;
  std::u16string text;
  if (m_base.parts.schemeLength != 0) text.append(m_base.parts.Scheme(m_base.text)).append(u":");

  const Link& server = parts.authorityStart != 0 ? reference : m_base;
  if (server.parts.authorityStart != 0) {
    text.append(u"//").append(server.parts.Authority(server.text));
  }

  const bool fromRoot = parts.authorityStart != 0 || parts.pathStart != 0;
  std::u16string path = u"/";
  if (!fromRoot) path += m_base.parts.Path(m_base.text);
  path += parts.Path(reference.text);
  if (!fromRoot) NormalizePartName(path);

  Link joined;
  joined.parts.kind = m_base.parts.kind;
  joined.parts.fileForm = m_base.parts.fileForm;
  joined.parts.pathStart = text.size() + 1;
  joined.text = text.append(path).append(reference.text, parts.mainLength);
  return joined;
}

LinkResolver::Link LinkResolver::MoveToLinkFolder(const Link& link) const {
  Link moved = m_linkFolder;
  if (link.parts.pathStart == 0 || link.parts.pathLength == 0 || link.text.ends_with(u'/')) {
    return moved;
  }
  // A folder that is only a server has no closing '/' yet.
  if (!moved.text.ends_with(u'/')) moved.text += u'/';
  moved.text.append(link.text, link.text.rfind(u'/', link.parts.mainLength - 1) + 1);
  return moved;
}

}  // namespace zq
