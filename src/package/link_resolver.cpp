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

void LinkResolver::ResolveInPlace(std::u16string& link, Flags<LinkOption> options) const {
  LinkParts parts = ParseLinkTarget(link, options);
  if (!parts.Recognised()) {
    link.clear();
    return;
  }

  // Joining and moving build a new text; most links need neither, and keep the caller's buffer.
  bool isRebuilt = false;
  const auto replace = [&link, &parts, &isRebuilt](Link&& resolved) {
    link = std::move(resolved.text);
    parts = resolved.parts;
    isRebuilt = true;
  };
  const bool isReference = parts.kind == LinkKind::Relative;
  if (isReference) {
    if (m_base.parts.Recognised()) replace(JoinToBase(link, parts));
  } else if (m_linkFolder.parts.Recognised() && !parts.flags.Has(LinkFlag::Opaque)) {
    replace(MoveToLinkFolder(link, parts));
  }

  if (parts.fileForm != LinkKind::None) {
    link = ShownPath(link, parts);
    return;
  }
  // A relative reference is a URI's, and one that ends as a path names a file. The link's text is
  // tidied already, so decoding it needs no second parse.
  const bool endsAsPath = isReference && parts.kind != LinkKind::Url;
  // The parser noted every '%' of the text it saw.
  const bool mayHoldEscapes = isRebuilt || parts.flags.Has({LinkFlag::Escape, LinkFlag::BadEscape});
  if ((options.Has(LinkOption::Decode) || endsAsPath) && mayHoldEscapes) PercentDecode(link);
  if (parts.kind != LinkKind::Url) ReplaceChar(link, u'/', u'\\');
}

LinkResolver::Link LinkResolver::Parse(std::u16string text, Flags<LinkOption> options) {
  Link link{std::move(text), {}};
  link.parts = ParseLinkTarget(link.text, options);
  return link;
}

LinkResolver::Link LinkResolver::JoinToBase(std::u16string_view reference,
                                            const LinkParts& parts) const {
  m_baseBudget.ChargeUse(StringBytes(m_base.text));
  std::u16string text;
  if (m_base.parts.schemeLength != 0) text.append(m_base.parts.Scheme(m_base.text)).append(u":");

  const bool ownServer = parts.authorityStart != 0;
  const LinkParts& server = ownServer ? parts : m_base.parts;
  if (server.authorityStart != 0) {
    text.append(u"//").append(server.Authority(ownServer ? reference : m_base.text));
  }

  const bool fromRoot = parts.authorityStart != 0 || parts.pathStart != 0;
  std::u16string path = u"/";
  if (!fromRoot) path += m_base.parts.Path(m_base.text);
  path += parts.Path(reference);
  if (!fromRoot) NormalizePartName(path);

  Link joined;
  joined.parts.kind = m_base.parts.kind;
  joined.parts.fileForm = m_base.parts.fileForm;
  joined.parts.pathStart = text.size() + 1;
  joined.text = text.append(path).append(reference.substr(parts.mainLength));
  return joined;
}

LinkResolver::Link LinkResolver::MoveToLinkFolder(std::u16string_view link,
                                                  const LinkParts& parts) const {
  Link moved = m_linkFolder;
  if (parts.pathStart == 0 || parts.pathLength == 0 || link.ends_with(u'/')) return moved;
  // A folder that is only a server has no closing '/' yet.
  if (!moved.text.ends_with(u'/')) moved.text += u'/';
  moved.text.append(link.substr(link.rfind(u'/', parts.mainLength - 1) + 1));
  return moved;
}

}  // namespace zq
