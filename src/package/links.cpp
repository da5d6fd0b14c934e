#include "package/links.h"

#include <algorithm>
#include <array>
#include <optional>

#include "frame/lanes.h"
#include "frame/strings.h"

namespace zq {
namespace {

constexpr size_t kNotFound = std::u16string_view::npos;
constexpr size_t kEscapeLength = 3;

// In the order of LinkScheme, which has one more for any other scheme.
constexpr std::array<std::u16string_view, 3> kSchemes = {u"file", u"http", u"https"};

bool IsSlash(char16_t unit) { return unit == u'/' || unit == u'\\'; }

bool SameLetter(char16_t a, char16_t b) { return AsciiLower(a) == AsciiLower(b); }

// A link is searched several times while it is parsed, for units that it seldom holds, so it is
// looked through a vector of units at a time.
size_t FindUnit(std::u16string_view text, char16_t unit, size_t from = 0) {
  const std::u16string_view rest = text.substr(std::min(from, text.size()));
  const size_t found =
      FindFirstUnit(rest, [unit](UnitLanes units) { return units == uint16_t{unit}; });
  return found != rest.size() ? text.size() - rest.size() + found : kNotFound;
}

// Of three names, most differ in length, which the comparison looks at first.
LinkScheme SchemeOf(std::u16string_view name) {
  const auto found = std::ranges::find_if(kSchemes, [name](std::u16string_view scheme) {
    return std::ranges::equal(name, scheme, SameLetter);
  });
  return static_cast<LinkScheme>(found - kSchemes.begin());
}

// Whether two of `unit` stand at `at`. Tested unit by unit, which is made in line where a
// comparison of texts is called.
bool IsDoubledAt(std::u16string_view text, size_t at, char16_t unit) {
  return at + 1 < text.size() && text[at] == unit && text[at + 1] == unit;
}

bool IsSchemeUnit(char16_t unit) {
  return IsAsciiLetter(unit) || IsDigit(unit) || unit == u'+' || unit == u'-' || unit == u'.';
}

// The lanes of units that set a flag: all but printable ASCII, and '%'.
auto LanesSettingAFlag(UnitLanes units) {
  return (units <= uint16_t{u' '}) | (units > uint16_t{u'~'}) | (units == uint16_t{u'%'});
}

// The place of the first unit that sets a flag, or the size.
size_t FirstSettingAFlag(std::u16string_view text) {
  return FindFirstUnit(text, [](UnitLanes units) { return LanesSettingAFlag(units); });
}

// Whether `text` holds none of the units that a link seldom holds and the parser looks for one by
// one: those that set a flag, a fragment's or a query's mark, a backslash or a user's '@'.
bool IsPlainLink(std::u16string_view text) {
  const auto isSpecial = [](UnitLanes units) {
    return LanesSettingAFlag(units) | (units == uint16_t{u'#'}) | (units == uint16_t{u'?'}) |
           (units == uint16_t{u'\\'}) | (units == uint16_t{u'@'});
  };
  return FindFirstUnit(text, isSpecial) == text.size();
}

std::optional<uint32_t> EscapeAt(std::u16string_view text, size_t at) {
  if (at + kEscapeLength > text.size() || text[at] != u'%') return std::nullopt;
  return ParseHexDigits(text.substr(at + 1), kEscapeLength - 1);
}

// Takes a link apart and puts the tidied text together again. The steps work on its main part.
class LinkParser {
 public:
  LinkParser(std::u16string& text, Flags<LinkOption> options) : m_text(text), m_options(options) {}

  LinkParts Parse() {
    if (m_text.empty()) return m_parts;
    m_parts.flags.Set(LinkFlag::FileOnly, m_options.Has(LinkOption::FileOnly));
    // Most links are plain, and the steps below add none of those units.
    m_isPlain = IsPlainLink(m_text);
    CutAfter(u'#', m_fragment);
    ParseMainPart();
    if (m_parts.Recognised()) ApplyOptions();
    AppendQueryAndFragment();
    NoteCharacters();
    return m_parts;
  }

 private:
  // Removes the first `mark` and puts what followed it into `rest`, which stays empty without one.
  void CutAfter(char16_t mark, std::u16string& rest) {
    if (m_isPlain) return;
    const size_t at = FindUnit(m_text, mark);
    if (at == kNotFound) return;
    rest.assign(m_text, at + 1);
    m_text.resize(at);
  }

  void ParseMainPart() {
    if (m_text.size() >= 2 && IsAsciiLetter(m_text[0]) && m_text[1] == u':') {
      ParseDrivePath();
    } else if (IsDoubledAt(m_text, 0, u'\\')) {
      ParseUncPath();
    } else {
      ParseReference();
    }
    if (m_parts.Recognised()) ForwardSlashes();
  }

  void ParseDrivePath() {
    m_parts.kind = LinkKind::DrivePath;
    m_parts.schemeLength = 1;
    SetPathStart(RootDriveAt(0));
  }

  // Gives "C:" its slash, and returns the index after that.
  size_t RootDriveAt(size_t letter) {
    const size_t slash = letter + 2;
    if (slash == m_text.size() || !IsSlash(m_text[slash])) m_text.insert(slash, 1, u'/');
    return slash + 1;
  }

  void ParseUncPath() {
    constexpr size_t kServer = 2;
    if (m_text.size() == kServer || m_text[kServer] == u'\\' || m_text[kServer] == u'?') return;
    m_parts.kind = LinkKind::UncPath;
    SplitAuthority(kServer, u'\\');
  }

  // A URL or a relative reference.
  void ParseReference() {
    const size_t start = ParseScheme();
    const bool isUrl = start != 0;
    const bool isAbsolute = isUrl && m_text[start] == u'/';
    if (!isAbsolute && m_options.Has(LinkOption::Base)) return;
    m_parts.kind = isUrl ? LinkKind::Url : LinkKind::Relative;
    m_parts.flags.Set(LinkFlag::Opaque, isUrl && !isAbsolute);
    if (!isUrl) ForwardSlashes();

    CutAfter(u'?', m_query);
    if (IsDoubledAt(m_text, start, u'/')) {
      SplitAuthority(start + 2, u'/');
      if (isUrl) ParseUserAndPort();
    } else if (m_text[start] == u'/') {
      SetPathStart(start + 1);
    } else if (!isUrl) {
      SetPathStart(0);
    }
    if (m_parts.IsFileUrl()) ParseFileForm();
  }

  // Returns the index after the scheme's ':', 0 without a scheme.
  size_t ParseScheme() {
    // Through a lambda the test is made in line, where the function alone would be called.
    const size_t colon = std::find_if_not(m_text.begin(), m_text.end(),
                                          [](char16_t unit) { return IsSchemeUnit(unit); }) -
                         m_text.begin();
    if (!IsAsciiLetter(m_text[0]) || m_text[colon] != u':') return 0;
    m_parts.schemeLength = colon;
    m_parts.scheme = SchemeOf(m_parts.Scheme(m_text));
    return colon + 1;
  }

  void SplitAuthority(size_t start, char16_t separator) {
    const size_t end = FindUnit(m_text, separator, start);
    m_parts.authorityStart = start;
    m_parts.authorityLength = std::min(end, m_text.size()) - start;
    if (end != kNotFound) SetPathStart(end + 1);
  }

  void SetPathStart(size_t start) {
    m_parts.pathStart = start;
    m_parts.pathLength = m_text.size() - start;
  }

  void ParseUserAndPort() {
    std::u16string_view host = m_parts.Authority(m_text);
    if (const size_t at = m_isPlain ? kNotFound : FindUnit(host, u'@'); at != kNotFound) {
      m_parts.userEnd = m_parts.authorityStart + at + 1;
      host.remove_prefix(at + 1);
    }
    if (const size_t colon = FindUnit(host, u':'); colon != kNotFound) {
      m_parts.portLength = host.size() - colon;
      m_parts.port = std::max(ParseInt32(host.substr(colon + 1)), 0);
    }
  }

  void ParseFileForm() {
    const std::u16string_view path = m_parts.Path(m_text);
    if (path.size() < 2) return;
    if (IsSlash(path[0]) && path[1] == path[0]) {
      m_parts.fileForm = LinkKind::UncPath;
    } else if (IsAsciiLetter(path[0]) && (path[1] == u':' || path[1] == u'|')) {
      m_parts.fileForm = LinkKind::DrivePath;
      m_text[m_parts.pathStart + 1] = u':';
      RootDriveAt(m_parts.pathStart);
      SetPathStart(m_parts.pathStart);
    }
  }

  void ApplyOptions() {
    if (m_options.Has({LinkOption::Base, LinkOption::Folder, LinkOption::FileOnly})) {
      m_query.clear();
      m_fragment.clear();
    }
    if (!m_options.Has(LinkOption::Base) || m_parts.pathLength == 0 || m_text.ends_with(u'/')) {
      return;
    }
    if (m_options.Has(LinkOption::Folder)) {
      m_text += u'/';
    } else {
      m_text.resize(m_text.rfind(u'/') + 1);
    }
    SetPathStart(m_parts.pathStart);
  }

  void AppendQueryAndFragment() {
    m_parts.mainLength = m_text.size();
    m_parts.queryStart = AppendAfter(u'?', m_query);
    m_parts.queryLength = m_query.size();
    m_parts.fragmentStart = AppendAfter(u'#', m_fragment);
  }

  // Returns where `piece` starts, 0 when it is empty.
  size_t AppendAfter(char16_t mark, std::u16string_view piece) {
    if (piece.empty()) return 0;
    m_text.append(1, mark).append(piece);
    return m_text.size() - piece.size();
  }

  // Most links hold only units that set no flag, and passing over those is cheaper than sorting
  // each one. The flags gather in a local: set through the member, they might alias the text.
  void NoteCharacters() {
    if (m_isPlain) return;
    const std::u16string_view text = m_text;
    Flags<LinkFlag> flags;
    for (auto unit = text.begin() + FirstSettingAFlag(text); unit != text.end(); ++unit) {
      if (*unit <= u' ') {
        flags.Set(LinkFlag::BlankOrControl);
      } else if (*unit > u'~') {
        flags.Set(LinkFlag::NonAscii);
      } else if (*unit == u'%') {
        flags.Set(EscapeAt(text, unit - text.begin()) ? LinkFlag::Escape : LinkFlag::BadEscape);
      }
    }
    m_parts.flags.Set(flags);
  }

  // Most links have no backslash, and looking for one is cheaper than replacing each unit.
  void ForwardSlashes() {
    if (m_isPlain) return;
    const size_t backslash = FindUnit(m_text, u'\\');
    if (backslash != kNotFound) std::replace(m_text.begin() + backslash, m_text.end(), u'\\', u'/');
  }

  std::u16string& m_text;
  Flags<LinkOption> m_options;
  bool m_isPlain = false;
  std::u16string m_query;
  std::u16string m_fragment;
  LinkParts m_parts;
};

// The length of `folder`, which ends in '/', without its last segment. 0 when that is the first
// segment; nothing when it is a ".." that had to stay.
std::optional<size_t> ParentLength(std::u16string_view folder) {
  if (folder == u"/" || folder.ends_with(u"/../")) return std::nullopt;
  folder.remove_suffix(1);
  return folder.rfind(u'/') + 1;
}

// Only a segment after a '/' can be "." or "..", as the first one is kept whatever it is. Most
// names have no such segment, and a dot or two to look at.
bool HasDotSegment(std::u16string_view name) {
  for (size_t dot = FindUnit(name, u'.'); dot != kNotFound; dot = FindUnit(name, u'.', dot + 1)) {
    if (dot > 0 && name[dot - 1] == u'/') return true;
  }
  return false;
}

}  // namespace

void NormalizePartName(std::u16string& name) {
  if (!HasDotSegment(name)) return;
  std::u16string result;
  result.reserve(name.size());
  bool climbedOut = false;
  for (std::u16string_view rest = name; !rest.empty();) {
    const std::u16string_view segment = rest.substr(0, std::min(rest.find(u'/'), rest.size()) + 1);
    rest.remove_prefix(segment.size());
    if (!result.empty() && (segment == u"./" || segment == u".")) continue;
    if (!result.empty() && (segment == u".." || (segment == u"../" && !climbedOut))) {
      const std::optional<size_t> parent = ParentLength(result);
      if (parent > 0U) {
        result.resize(*parent);
        continue;
      }
      climbedOut = parent.has_value();
    }
    result += segment;
  }
  name = std::move(result);
}

void PercentDecode(std::u16string& text) {
  if (FindUnit(text, u'%') == kNotFound) return;
  std::u16string decoded;
  decoded.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    std::string run;
    for (; const auto byte = EscapeAt(text, at); at += kEscapeLength) {
      run += static_cast<char>(*byte);
    }
    if (run.empty()) {
      decoded += text[at++];
    } else {
      decoded += FromUtf8(run).value_or(WidenBytes(run));
    }
  }
  text = std::move(decoded);
}

std::u16string EscapePercentSigns(std::u16string text) {
  std::u16string escaped;
  size_t copied = 0;
  for (size_t sign = FindUnit(text, u'%'); sign != kNotFound;
       sign = FindUnit(text, u'%', sign + 1)) {
    if (!EscapeAt(text, sign)) continue;
    escaped.append(text, copied, sign + 1 - copied).append(u"25");
    copied = sign + 1;
  }
  if (copied == 0) return text;
  escaped.append(text, copied);
  return escaped;
}

LinkParts ParseLinkTarget(std::u16string& text, Flags<LinkOption> options) {
  return LinkParser(text, options).Parse();
}

std::u16string ShownPath(std::u16string_view text, const LinkParts& parts) {
  if (!parts.Recognised()) return {};
  const bool isWrapped = parts.fileForm != LinkKind::None;
  std::u16string shown(text.substr(isWrapped ? parts.pathStart : 0));
  if (isWrapped) PercentDecode(shown);
  if (isWrapped || parts.IsLocalPath()) ReplaceChar(shown, u'/', u'\\');
  return shown;
}

}  // namespace zq
