// Names of parts inside the package, and links that point out of it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/packed.h"

namespace zq {

// Resolves the segments "." and "..", as far as there is a folder to leave.
void NormalizePartName(std::u16string& name);

// A run of escapes that is valid UTF-8 is read as such; any other escape gives one unit.
void PercentDecode(std::u16string& text);

// Escapes each '%' that PercentDecode would take for the start of an escape, so that decoding
// gives the text back. Most links have none, and come back without a copy.
std::u16string EscapePercentSigns(std::u16string text);

enum class LinkKind : uint8_t { None, DrivePath, UncPath, Url, Relative };

enum class LinkScheme : uint8_t { File, Http, Https, Other };

enum class LinkFlag : uint8_t {
  Opaque = 1,  // no '/' follows the scheme, as in "mailto:"
  FileOnly = 2,
  BlankOrControl = 8,
  NonAscii = 16,
  BadEscape = 32,
  Escape = 64,
};

// The first three each drop the query and the fragment.
enum class LinkOption : uint8_t {
  Base = 1,    // only an absolute link counts, and it is cut down to its folder
  Folder = 2,  // a base names a folder already
  FileOnly = 0x10,
  Decode = 0x40,  // for ResolveLinkTarget
};

// Where the pieces of a parsed link lie in its text. A start of 0 means that the piece is absent.
struct LinkParts {
  LinkKind kind = LinkKind::None;
  LinkKind fileForm = LinkKind::None;  // DrivePath or UncPath when a file URL wraps one
  LinkScheme scheme = LinkScheme::Other;
  Flags<LinkFlag> flags;
  size_t mainLength = 0;      // up to the query or the fragment
  size_t schemeLength = 0;    // up to the ':'; a drive letter counts
  size_t authorityStart = 0;  // after the "//"
  size_t authorityLength = 0;
  size_t userEnd = 0;     // after the '@' of the authority
  size_t portLength = 0;  // with its ':'
  uint32_t port = 0;
  size_t pathStart = 0;  // after the '/' that begins the path
  size_t pathLength = 0;
  size_t queryStart = 0;  // after the '?'
  size_t queryLength = 0;
  size_t fragmentStart = 0;  // after the '#'; it runs to the end

  bool Recognised() const { return kind != LinkKind::None; }
  bool IsLocalPath() const { return kind == LinkKind::DrivePath || kind == LinkKind::UncPath; }
  bool IsFileUrl() const { return scheme == LinkScheme::File; }

  // Each takes the text that was parsed.
  std::u16string_view Scheme(std::u16string_view text) const {
    return text.substr(0, schemeLength);
  }
  std::u16string_view Authority(std::u16string_view text) const {
    return text.substr(authorityStart, authorityLength);
  }
  std::u16string_view Path(std::u16string_view text) const {
    return text.substr(pathStart, pathLength);
  }
};

// Also tidies `text`: slashes lean forward, a drive gets its root, a bare '?' or '#' goes.
LinkParts ParseLinkTarget(std::u16string& text, Flags<LinkOption> options = {});

// A parsed link as a person would write it: a local path, also one wrapped in a file URL, with
// backslashes. Other links stay as they are; empty for a text that was not recognised.
std::u16string ShownPath(std::u16string_view text, const LinkParts& parts);

}  // namespace zq
