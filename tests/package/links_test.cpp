/*
 * Checks how link text is normalized, decoded, split into pieces and resolved against a base
 * folder. The first tests cover the functions that edit a string in place; the LinkResolver tests
 * then cover choosing a base and joining links to it. Most go through ExpectEdits, which applies
 * one operation to a list of inputs and compares the results. ExpectLinks adapts the resolver to
 * that form.
 */
#include "package/links.h"

#include <gtest/gtest.h>

#include "frame/strings.h"
#include "package/link_resolver.h"

namespace zq {
namespace {

struct Case {
  std::u16string_view given;
  std::u16string_view expected;
};

template <class Edit>
void ExpectEdits(Edit edit, std::initializer_list<Case> cases) {
  // The edit works on a copy, so the failure message can still show the input as given.
  for (const auto& [given, expected] : cases) {
    std::u16string text(given);
    edit(text);
    EXPECT_EQ(ToUtf8(text), ToUtf8(expected)) << ToUtf8(given);
  }
}

void ExpectLinks(const LinkResolver& resolver, LinkOption option,
                 std::initializer_list<Case> cases) {
  // The resolver returns a new string, and assigning it back makes the call look like an edit in
  // place.
  ExpectEdits([&](std::u16string& link) { link = resolver.ResolveLinkTarget(link, option); },
              cases);
}

// Puts the folder in the second of the four places; the first, the link folder, would move
// absolute links as well.
LinkResolver WithBase(std::u16string_view folder) {
  LinkResolver resolver;
  resolver.SetDocumentBasePath(u"", folder, u"", u"");
  return resolver;
}

TEST(Links, NormalizesPartNames) {
  // A name that ends in a dot segment keeps its closing slash, as in /word/a/.. to /word/. A ".."
  // with nothing left to remove stays, and names like "..b" or ".c" are not dot segments.
  ExpectEdits(NormalizePartName, {{u"/word/./media/../styles.xml", u"/word/styles.xml"},
                                  {u"/word/a/..", u"/word/"},
                                  {u"/a/b/../../c/././.", u"/c/"},
                                  {u"../../x", u"../../x"},
                                  {u"/../../a/../x", u"/../../x"},
                                  {u"/a/..b/.c", u"/a/..b/.c"},
                                  {u"/media/p1.png/../p2.png", u"/media/p2.png"}});
}

// Escapes are decoded once, so %2541 stops at %41. Bytes are read as UTF-8 where they form it; a
// lone %E9 does not, and becomes the character of that number. Broken escapes stay as they are.
TEST(Links, DecodesEscapes) {
  ExpectEdits(PercentDecode, {{u"a%20b%2f", u"a b/"},
                              {u"caf%C3%A9 %F0%9D%84%9E", u"café 𝄞"},
                              {u"caf%E9", u"café"},
                              {u"%2541", u"%41"},
                              {u"%zz%2", u"%zz%2"}});
}

TEST(Links, FindsThePiecesOfAUrl) {
  std::u16string text = u"HTTPS://me@host:8080/a\\b%20?q=\\#top";
  // The parser may change the text, and the positions it returns fit the changed text, so the same
  // string has to be passed to the accessors.
  const LinkParts parts = ParseLinkTarget(text);
  EXPECT_EQ(parts.scheme, LinkScheme::Https);
  EXPECT_EQ(parts.Authority(text), u"me@host:8080");
  EXPECT_EQ(parts.port, 8080U);
  EXPECT_EQ(parts.Path(text), u"a/b%20");
  // Backslashes turn into slashes in the path, but not in the query.
  EXPECT_EQ(text.substr(parts.queryStart, parts.queryLength), u"q=\\");
  EXPECT_EQ(text.substr(parts.fragmentStart), u"top");
  EXPECT_EQ(parts.flags, LinkFlag::Escape);
}

// Each unit that sets a flag stands where the parser looks at a vector of units at once, and in
// the few units after the last whole vector.
TEST(Links, NotesTheUnitsThatSetAFlag) {
  struct FlagCase {
    std::u16string_view text;
    Flags<LinkFlag> flags;
  };
  for (const auto& [given, flags] :
       std::initializer_list<FlagCase>{{u"http://host/path/a b", LinkFlag::BlankOrControl},
                                       {u"http:/\thost/path/name", LinkFlag::BlankOrControl},
                                       {u"http://host/päth/name", LinkFlag::NonAscii},
                                       {u"http://host/path/%zz", LinkFlag::BadEscape},
                                       {u"http://%41ost/path/name", LinkFlag::Escape},
                                       {u"http://host/path/name", {}}}) {
    std::u16string text(given);
    EXPECT_EQ(ParseLinkTarget(text).flags, flags) << ToUtf8(given);
  }
}

// Each mark stands where the parser looks at a vector of units at once, alone in its link.
TEST(Links, FindsEachMarkThatSplitsALink) {
  struct MarkCase {
    std::u16string_view text;
    size_t LinkParts::*start;
  };
  for (const auto& [given, start] :
       std::initializer_list<MarkCase>{{u"http://h#fragment.of.link", &LinkParts::fragmentStart},
                                       {u"http://h?query.of.the.link", &LinkParts::queryStart},
                                       {u"http://u@host.of.the.link", &LinkParts::userEnd}}) {
    std::u16string text(given);
    EXPECT_EQ(ParseLinkTarget(text).*start, 9U) << ToUtf8(given);
  }
  std::u16string text = u"a\\relative.reference";
  ParseLinkTarget(text);
  EXPECT_EQ(ToUtf8(text), "a/relative.reference");
}

TEST(Links, TidiesWhatItParses) {
  // The text can grow or shrink: a drive gets its missing slash, the old "C|" becomes "C:/", and
  // an empty query and fragment are cut off. The fragment keeps its backslash.
  ExpectEdits([](std::u16string& text) { ParseLinkTarget(text); },
              {{u"c:", u"c:/"},
               {u"c:dir\\a.doc#x\\y", u"c:/dir/a.doc#x\\y"},
               {u"\\\\server\\share\\a.doc", u"//server/share/a.doc"},
               {u"file:///C|x?q", u"file:///C:/x?q"},
               {u"a?#", u"a"}});
}

// The arguments after the first are tried in order, and relative ones or a mailto link are passed
// over. A last piece with an extension is cut off as a file name, while "v1" counts as a folder.
// With no absolute candidate the result is empty, not the base of the call before.
TEST(LinkResolver, TakesTheFirstAbsoluteBase) {
  LinkResolver resolver;
  EXPECT_EQ(resolver.SetDocumentBasePath(u"", u"C:\\a", u"D:\\b", u""), u"C:\\a\\");
  EXPECT_EQ(resolver.SetDocumentBasePath(u"", u"a", u"file:///D:/b%20c", u""), u"D:\\b c\\");
  EXPECT_EQ(resolver.SetDocumentBasePath(u"", u"", u"D:\\b\\c.docx?x", u""), u"D:\\b\\");
  EXPECT_EQ(resolver.SetDocumentBasePath(u"", u"", u"http://h/d/v1", u""), u"http://h/d/v1/");
  EXPECT_EQ(resolver.SetDocumentBasePath(u"", u"", u"mailto:a", u"http://h/d/f.docx?q"),
            u"http://h/d/");
  EXPECT_EQ(resolver.SetDocumentBasePath(u"", u"a", u"b", u"c"), u"");
}

TEST(LinkResolver, ResolvesWithoutABase) {
  ExpectLinks({}, LinkOption::Decode,
              {{u"sub/a%20b.doc", u"sub\\a b.doc"},
               {u"mailto:a@b", u"mailto:a@b"},
               {u"file:///C:/a%20b/c", u"C:\\a b\\c"},
               {u"file:/C:/a", u"C:\\a"},
               {u"file://localhost/C:/a", u"C:\\a"},
               {u"file:///\\\\server\\a", u"\\\\server\\a"},
               {u"\\\\?\\C:\\a", u""},
               {u"\\\\", u""}});
  // For a web address FileOnly drops the query and fragment but leaves the escapes, which Decode
  // would resolve.
  ExpectLinks({}, LinkOption::FileOnly, {{u"http://h/a%20b.png?q#f", u"http://h/a%20b.png"}});
}

TEST(LinkResolver, JoinsRelativeLinksToTheBase) {
  ExpectLinks(WithBase(u"C:\\docs"), LinkOption::Decode,
              {{u"sub/a.doc", u"C:\\docs\\sub\\a.doc"}, {u"..\\a.doc#top", u"C:\\a.doc#top"}});
  ExpectLinks(WithBase(u"\\\\server\\share"), LinkOption::Decode,
              {{u"a", u"\\\\server\\share\\a"}});
  ExpectLinks(WithBase(u"file:///C:/my%20docs/"), LinkOption::FileOnly,
              {{u"a.png", u"C:\\my docs\\a.png"}});
  // A link takes from the base just what it lacks: "/a" takes the scheme and host, "//other/a" the
  // scheme alone.
  ExpectLinks(WithBase(u"http://h/d"), LinkOption::Decode,
              {{u"../a?q#f", u"http://h/a?q#f"},
               {u"/a", u"http://h/a"},
               {u"//other/a", u"http://other/a"},
               {u"//other", u"http://other/"}});
  ExpectLinks(WithBase(u"http://h/d%20e"), LinkOption::Decode, {{u"a", u"http://h/d e/a"}});
}

// With a link folder set, an absolute file link keeps its last piece and its fragment, and the
// rest is replaced by that folder. A link to a folder has no last piece and gives the link folder
// itself.
TEST(LinkResolver, MovesAbsoluteLinksIntoTheLinkFolder) {
  LinkResolver resolver;
  resolver.SetDocumentBasePath(u"D:\\links", u"", u"", u"");
  ExpectLinks(resolver, LinkOption::Decode,
              {{u"C:\\other\\b.doc#top", u"D:\\links\\b.doc#top"},
               {u"C:\\other\\b%20c.doc", u"D:\\links\\b c.doc"},
               {u"C:\\other\\", u"D:\\links\\"},
               {u"mailto:a@b", u"mailto:a@b"}});
}

}  // namespace
}  // namespace zq
