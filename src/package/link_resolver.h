#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "frame/repetition_budget.h"
#include "package/links.h"

namespace zq {

// Turns the links of a document into what the host should open: relative ones are joined to the
// document's base, and absolute ones move into the host's link folder if it names one.
class LinkResolver {
 public:
  // The base is the first of the last three that is absolute; `fallbackPath` names a file, the
  // hyperlink base a file or a folder, the document path a folder. Returns the document path to
  // record, empty when there is no base.
  std::u16string SetDocumentBasePath(std::u16string_view linkFolder,
                                     std::u16string_view documentPath,
                                     std::u16string_view hyperlinkBase,
                                     std::u16string_view fallbackPath);

  // Empty when `link` is no link. Hyperlinks pass LinkOption::Decode, linked files FileOnly.
  std::u16string ResolveLinkTarget(std::u16string_view link, Flags<LinkOption> options) const {
    return ResolveLinkTarget(std::u16string(link), options);
  }
  // Works on the text of `link`, which a caller that built it can give away.
  std::u16string ResolveLinkTarget(std::u16string&& link, Flags<LinkOption> options) const {
    ResolveInPlace(link, options);
    return std::move(link);
  }
  // The same where `link` lies, so that a caller who keeps one buffer for all its links allocates
  // nothing for each.
  void ResolveInPlace(std::u16string& link, Flags<LinkOption> options) const;

 private:
  struct Link {
    std::u16string text;
    LinkParts parts;
  };

  static Link Parse(std::u16string text, Flags<LinkOption> options);
  Link JoinToBase(std::u16string_view reference, const LinkParts& parts) const;
  Link MoveToLinkFolder(std::u16string_view link, const LinkParts& parts) const;

  Link m_linkFolder;
  Link m_base;
  mutable RepetitionBudget m_baseBudget;
};

}  // namespace zq
