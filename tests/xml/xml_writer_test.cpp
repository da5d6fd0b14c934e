/*
 * Builds small documents through the writer and compares the exact bytes that saving gives, from
 * escaping and number formats to indentation, namespace declarations and copied markup. Most tests
 * add elements under the fixture's body and read back what follows its start tag; those that need
 * another root or a fresh tree make a document of their own. A plain save leaves the document
 * usable, so a test can change an element and compare again.
 */
#include "xml/xml_writer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <string>

#include "support/printers.h"

namespace zq {
namespace {

using namespace std::literals;
using testing::HasSubstr;

std::string Saved(XmlPartDocument& document) {
  std::string xml;
  document.SaveToStream([&](ByteSpan piece) { xml.append(piece.begin(), piece.end()); });
  return xml;
}

// Begins with the space that parts it from what stands before, so it can follow a tag name or
// another declaration directly.
std::string Declaration(Namespace space) {
  return " xmlns:" + std::string(PrefixOf(space)) + "=\"" + std::string(UriOf(space)) + '"';
}

class XmlWriter : public testing::Test {
 protected:
  // What follows the root's start tag.
  std::string Content() {
    const std::string xml = Saved(m_document);
    // The search for '>' begins at the root, because the XML declaration before it has a '>' of
    // its own.
    return xml.substr(xml.find('>', xml.find("<w:body")) + 1);
  }

  XmlPartDocument m_document;
  // Members are initialized in the order they are declared, so m_document has to stay above this
  // one.
  XmlElementNode m_body = m_document.CreateRootElement(w::body);
};

TEST_F(XmlWriter, IndentsWithTabsAndTakesContentInAnyOrder) {
  const XmlElementNode first = m_body.AddChildElement(w::p);
  m_body.AddChildElement(w::p);
  // The first w:p gets its child only after its sibling exists, and the child is still written
  // inside it. The second SetText replaces the first.
  first.AddChildElement(w::t).SetText("old").SetText(u"new").Set(Namespace::Xml, Attribute::space,
                                                                 "preserve");
  EXPECT_EQ(Saved(m_document),
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
            "<w:body xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">\n"
            "\t<w:p>\n\t\t<w:t xml:space=\"preserve\">new</w:t>\n\t</w:p>\n\t<w:p/>\n</w:body>");
}

TEST_F(XmlWriter, WritesEveryKindOfValueAndReplacesAttributes) {
  // AddValChild sets w:val to 1, and the later Set of val replaces it where it stands, so "center"
  // is written before the attributes that were set earlier. The name without a namespace is a
  // different attribute from w:name, so both stay, even though its value is empty. As 32-bit
  // numbers, -1 and 4294967295 have the same bits, so the two also show that signedness is kept.
  m_body.AddValChild(w::ind, 1)
      .Set(Attribute::left, -1)
      .Set(Attribute::right, 4294967295U)
      .Set(Attribute::w, INT64_MIN)
      .Set(Attribute::on, true)
      .Set(Attribute::val, HorizontalAlignment::Center)
      .Set(Attribute::name, u"x"s)
      .Set(Namespace::None, Attribute::name, ""s)
      .Set(Attribute::type, VmlStyleName::MsoPositionHorizontalRelative);
  EXPECT_THAT(Content(), HasSubstr(R"(<w:ind w:val="center" w:left="-1" w:right="4294967295" )"
                                   R"(w:w="-9223372036854775808" w:on="1" w:name="x" name="" )"
                                   R"(w:type="mso-position-horizontal-relative"/>)"));
}

// Numbers of up to four digits are written by a shorter way than the others.
TEST_F(XmlWriter, WritesNumbersOfEveryLengthInDecimal) {
  std::string expected;
  // 9999 and 10000 stand on either side of the four-digit bound, and 100, 305 and 1009 have zeros
  // that must not be lost.
  for (const int number : {0, 7, 10, 42, 99, 100, 305, 999, 1000, 1009, 9999, 10000, 65535, -5}) {
    m_body.AddValChild(w::sz, number);
    expected += "\n\t<w:sz w:val=\"" + std::to_string(number) + "\"/>";
  }
  EXPECT_EQ(Content(), expected + "\n</w:body>");
}

// A value is looked for to replace only when a bit of its name's index says that it may be there,
// and names 32 apart share that bit.
TEST_F(XmlWriter, ReplacesOnlyTheValueOfTheSameNameAndNamespace) {
  const auto name = [](int index) { return static_cast<Attribute>(index); };
  const auto markup = [](std::string_view prefix, int index, std::string_view value) {
    return std::string(prefix) + std::string(NameOf(static_cast<Attribute>(index))) + "=\"" +
           std::string(value) + '"';
  };
  // 0, 32 and 64 leave the same remainder by 32, so the shared bit cannot tell them apart and name
  // and namespace must be compared. Name 32 goes from 2 to 7 in its second place and name 64 from
  // 4 to 5 in its fourth, while the two attributes of name 0 stay side by side with 1 and 3.
  m_body.AddChildElement(w::ind)
      .Set(name(0), 1)
      .Set(name(32), 2)
      .Set(Namespace::None, name(0), 3)
      .Set(name(64), 4)
      .Set(name(64), 5)
      .Set(name(1), 6)
      .Set(name(32), 7);
  EXPECT_EQ(Content(), "\n\t<w:ind " + markup("w:", 0, "1") + ' ' + markup("w:", 32, "7") + ' ' +
                           markup("", 0, "3") + ' ' + markup("w:", 64, "5") + ' ' +
                           markup("w:", 1, "6") + "/>\n</w:body>");
}

TEST_F(XmlWriter, OutputIsWellFormedWhateverTheText) {
  // Each case gives a text, then its form in an attribute and between tags. Tab and line feed are
  // escaped only in attributes, where a parser would turn bare ones into spaces; a carriage return
  // is escaped in both, since a parser would read it as a line feed. Characters that XML 1.0
  // forbids are dropped, and a surrogate without its partner becomes U+FFFD.
  const struct {
    std::u16string text;
    std::string inAttribute;
    std::string inText;
  } cases[] = {
      {u"<&>\"'", "&lt;&amp;&gt;&quot;'", "&lt;&amp;&gt;\"'"},
      {u"\t\n\r", "&#9;&#10;&#13;", "\t\n&#13;"},
      {u"a\0\x01\x0B\x1F\xFFFE\xFFFFz"s, "az", "az"},
      {u"\x7F\u00E9\u07FF\u0800\U0010FFFF", "\x7F\u00E9\u07FF\u0800\U0010FFFF",
       "\x7F\u00E9\u07FF\u0800\U0010FFFF"},
      {u"\xDC00-\xD800-\xD800", "\uFFFD-\uFFFD-\uFFFD", "\uFFFD-\uFFFD-\uFFFD"},
  };
  const XmlElementNode element = m_body.AddChildElement(w::t);
  for (const auto& [text, inAttribute, inText] : cases) {
    // All cases use the same element, so anything left over from the case before would show up
    // here.
    element.Set(Attribute::val, text).SetText(text);
    EXPECT_EQ(Content(), "\n\t<w:t w:val=\"" + inAttribute + "\">" + inText + "</w:t>\n</w:body>");
  }
  // A byte string is read as one character for each byte: 0xE9 comes out as é, which takes two
  // bytes in UTF-8.
  element.SetText("caf\xE9");
  EXPECT_THAT(Content(), HasSubstr(">caf\u00E9<"));
}

// Plain stretches are copied many units at a time: a short text as its two ends, which overlap, and
// a longer one block by block and its last units as the block that ends it. So a unit that needs
// more than one byte is tried at every place of texts of every length up to a few blocks.
TEST_F(XmlWriter, EscapesAUnitWhereverItStandsInATextOfAnyLength) {
  const struct {
    std::u16string unit;
    std::string inText;
  } cases[] = {
      {u"&", "&amp;"},       {u"<", "&lt;"},
      {u">", "&gt;"},        {u"\r", "&#13;"},
      {u"\x01", ""},         {u"\x7F", "\x7F"},
      {u"\u00E9", "\u00E9"}, {u"\U0001F600", "\U0001F600"},
      {u"\xD800", "\uFFFD"},
  };
  constexpr size_t kMaxLength = 40;
  const XmlElementNode element = m_body.AddChildElement(w::t);
  for (const auto& [unit, inText] : cases) {
    for (size_t length = 0; length <= kMaxLength; ++length) {
      // The bound is included: at 0 the unit comes first, at length it comes last.
      for (size_t at = 0; at <= length; ++at) {
        const std::u16string text =
            std::u16string(at, u'x') + unit + std::u16string(length - at, u'y');
        const std::string inner = std::string(at, 'x') + inText + std::string(length - at, 'y');
        // Only U+0001 at length 0 leaves nothing to write, and an element with an empty text is
        // then written as an empty tag.
        const std::string expected =
            (inner.empty() ? "\n\t<w:t/>" : "\n\t<w:t>" + inner + "</w:t>") + "\n</w:body>";
        element.SetText(text);
        EXPECT_EQ(Content(), expected) << length << ' ' << at;
        // The same text as bytes, where it has only units of one byte.
        if (std::ranges::all_of(text, [](char16_t u) { return u <= 0xFF; })) {
          // Narrowing keeps each value here, so é goes in as the single byte 0xE9 and not as
          // UTF-8.
          element.SetText(std::string(text.begin(), text.end()));
          EXPECT_EQ(Content(), expected) << length << ' ' << at;
        }
      }
    }
  }
}

// Only the characters that mean markup are escaped, so every other printable one is written as it
// is, in texts both shorter and longer than a block.
TEST_F(XmlWriter, WritesEveryOtherPrintableCharacterAsItIs) {
  const auto escaped = [](char16_t unit, bool inAttribute) -> std::string {
    switch (unit) {
      case u'&': return "&amp;";
      case u'<': return "&lt;";
      case u'>': return "&gt;";
      // Attribute values are written between double quotes, so only there would a bare one end the
      // value.
      case u'"': return inAttribute ? "&quot;" : "\"";
      default: return {static_cast<char>(unit)};
    }
  };
  const XmlElementNode element = m_body.AddChildElement(w::t);
  // The range begins with the space, so texts of nothing but spaces have to be kept whole as well.
  for (char16_t unit = u' '; unit <= u'~'; ++unit) {
    // The lengths lie on, below and above 4, 8 and 16 and around 32, so exact fits and remainders
    // both occur.
    for (const size_t length : {1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 33}) {
      std::string inAttribute;
      std::string inText;
      for (size_t i = 0; i < length; ++i) {
        inAttribute += escaped(unit, true);
        inText += escaped(unit, false);
      }
      const std::string expected =
          "\n\t<w:t w:val=\"" + inAttribute + "\">" + inText + "</w:t>\n</w:body>";
      element.Set(Attribute::val, std::u16string(length, unit))
          .SetText(std::u16string(length, unit));
      EXPECT_EQ(Content(), expected) << static_cast<char>(unit) << length;
      const std::string bytes(length, static_cast<char>(unit));
      element.Set(Attribute::val, bytes).SetText(bytes);
      EXPECT_EQ(Content(), expected) << static_cast<char>(unit) << length;
    }
  }
}

TEST_F(XmlWriter, SavingAlongTheWayGivesTheSameBytes) {
  // Both runs build the same tree; one also hands finished output to the sink after each round.
  // The pieces joined in order must equal the single save.
  const auto write = [](bool alongTheWay) {
    std::string xml;
    const ByteSink sink = [&](ByteSpan piece) { xml.append(piece.begin(), piece.end()); };
    XmlPartDocument document;
    const XmlElementNode root = document.CreateRootElement(w::document, {Namespace::Vml});
    root.AddValChild(w::background, 1);
    const XmlElementNode body = root.AddChildElement(w::body);
    // Nothing new, a little, and more than any block or buffer holds.
    for (const size_t length : {0, 1, 0, 50, 3'000'000, 2, 40'000, 7}) {
      if (length != 0)
        body.AddChildElement(w::p).AddChildElement(v::shape).SetText(std::string(length, '"'));
      // Each round ends by adding an element and taking it back, so a partial save follows right
      // after a removal and must show no trace of it.
      body.AddChildElement(w::rPr).DropIfEmpty();
      if (alongTheWay) document.SaveSoFar(body, sink);
    }
    // Without partial saves xml is still empty here and this save gives the whole document; with
    // them it gives only what they have not yet written.
    return xml += Saved(document);
  };
  const std::string whole = write(false);
  EXPECT_THAT(whole, testing::EndsWith(
                         ">\"\"\"\"\"\"\"</v:shape>\n\t\t</w:p>\n\t</w:body>\n</w:document>"));
  // EXPECT_EQ would print both texts on a failure, each more than three million characters long.
  EXPECT_TRUE(write(true) == whole);
}

TEST_F(XmlWriter, DroppedElementsLeaveNoTrace) {
  const XmlElementNode middle = m_body.AddChildElement(w::rPr).SetText("text");
  const XmlElementNode kept = m_body.AddChildElement(w::p);
  const XmlElementNode pPr = m_body.AddValChild(w::pPr, 1);
  const XmlElementNode early = pPr.AddChildElement(w::tabs);
  const XmlElementNode late = pPr.AddChildElement(w::rPr);

  // DropIfEmpty counts child elements only: neither the text of middle nor the w:val of pPr keeps
  // its element. It returns the element if that stays, and a node that tests false once it is
  // dropped. So pPr stays as long as late is in it, and the same call drops it afterwards.
  EXPECT_FALSE(middle.DropIfEmpty());
  EXPECT_FALSE(early.DropIfEmpty());
  EXPECT_EQ(pPr.DropIfEmpty(), pPr);
  EXPECT_FALSE(late.DropIfEmpty());
  EXPECT_FALSE(pPr.DropIfEmpty());
  // With pPr gone from the end, the last child is the one before it again.
  EXPECT_EQ(m_body.LastChild(), kept);
  EXPECT_EQ(Content(), "\n\t<w:p/>\n</w:body>");

  EXPECT_FALSE(kept.DropIfEmpty());
  // The root is the exception: it stays even when its last child is gone.
  EXPECT_EQ(m_body.DropIfEmpty(), m_body);
}

TEST_F(XmlWriter, DeclaresANamespaceOnEachOutermostElementThatUsesIt) {
  m_body.AddChildElement(a::graphic)
      .AddChildElement(a::blip)
      .Set(Namespace::Relationships, Attribute::embed, "id");
  // The declaration on a:graphic ended with that element, so a:off needs its own, while a:blip
  // inside a:graphic did not.
  m_body.AddChildElement(a::off).Set(Attribute::x, 0);
  // The same names in another namespace.
  m_body.AddChildElement(w::graphic).SetText("text");
  // Set without a namespace follows the element: x is written bare on a:off, but as w:x here.
  m_body.AddChildElement(w::off).Set(Attribute::x, 1);
  const std::string drawing = Declaration(Namespace::Drawing);
  EXPECT_EQ(Content(),
            "\n\t<a:graphic" + drawing + ">\n\t\t<a:blip" + Declaration(Namespace::Relationships) +
                " r:embed=\"id\"/>\n\t</a:graphic>\n\t<a:off" + drawing +
                " x=\"0\"/>\n\t<w:graphic>text</w:graphic>\n\t<w:off w:x=\"1\"/>\n</w:body>");
}

// A namespace without a prefix takes the place of the default one, so the one before it must be
// declared again below it, but not beside it.
TEST_F(XmlWriter, DeclaresTheDefaultNamespaceAgainWhereAnotherTookItsPlace) {
  XmlPartDocument document;
  const XmlElementNode types = document.CreateRootElement(ct::Types);
  // Default lies inside Properties and needs ContentTypes declared again; Override, added to Types
  // below, is back in the root's scope and needs nothing.
  types.AddChildElement(ep::Properties).AddChildElement(ct::Default);
  types.AddChildElement(ct::Override);
  const auto uri = [](Namespace space) { return "\"" + std::string(UriOf(space)) + '"'; };
  EXPECT_THAT(Saved(document),
              testing::EndsWith("<Types xmlns=" + uri(Namespace::ContentTypes) +
                                ">\n\t<Properties xmlns=" + uri(Namespace::ExtendedProperties) +
                                ">\n\t\t<Default xmlns=" + uri(Namespace::ContentTypes) +
                                "/>\n\t</Properties>\n\t<Override/>\n</Types>"));
}

TEST_F(XmlWriter, RootDeclaresTheListedPrefixesOnce) {
  XmlPartDocument document;
  // VariantTypes is listed twice and declared once, and nothing is declared for Math. The v:shape
  // further down relies on the root's declaration of Vml.
  document
      .CreateRootElement(ep::Properties, {Namespace::VariantTypes, Namespace::Math, Namespace::Vml,
                                          Namespace::VariantTypes})
      .AddChildElement(ep::Application)
      .AddChildElement(v::shape);
  EXPECT_THAT(Saved(document),
              HasSubstr("<Properties xmlns=\"" + std::string(UriOf(Namespace::ExtendedProperties)) +
                        '"' + Declaration(Namespace::VariantTypes) + Declaration(Namespace::Vml) +
                        ">\n\t<Application>\n\t\t<v:shape/>"));
}

TEST_F(XmlWriter, WritesAnyDepthWithBoundedIndentation) {
  constexpr int kDepth = 20000;
  XmlElementNode element = m_body;
  for (int i = 0; i < kDepth; ++i) element = element.AddChildElement(w::tc);
  const std::string xml = Content();
  // Each of the 20000 elements begins on a new line. The innermost is an empty tag, so 19999 end
  // tags and the body's own make up the other 20000 line feeds.
  EXPECT_EQ(std::ranges::count(xml, '\n'), 2 * kDepth);
  // The line feed in front makes this exactly 254 tabs and not merely at least that many.
  EXPECT_NE(xml.find('\n' + std::string(254, '\t') + "<w:tc/>"), std::string::npos);
}

// A copy takes its markup from an element written in place, and is indented as that was, at any
// depth, also where the indentation reaches its bound inside the element.
TEST_F(XmlWriter, ACopyIsWrittenAsTheElementThatGaveItsMarkup) {
  const auto fill = [](XmlElementNode tcPr) {
    tcPr.AddChildElement(w::tcW).Set(Attribute::w, 1800).Set(Attribute::type, WidthType::Dxa);
    // An element that was dropped must not turn up in the markup either.
    tcPr.AddChildElement(w::rPr).DropIfEmpty();
    tcPr.AddChildElement(w::tcBorders).AddValChild(w::top, BorderStyle::Nil);
    tcPr.AddChildElement(w::t).Set(Namespace::Xml, Attribute::space, "preserve").SetText("a\tb");
  };
  // The element stands at this depth and its contents reach two levels further. At 250 the deepest
  // has 252 tabs, below the bound of 254; at 253 the element is still below it and w:top, at 255,
  // is past it; at 254 and 300 every line is at the bound.
  for (const size_t depth : {1, 2, 250, 253, 254, 300}) {
    const auto write = [&](bool copy) {
      XmlPartDocument document;
      XmlElementNode parent = document.CreateRootElement(w::body);
      for (size_t level = 1; level < depth; ++level) parent = parent.AddChildElement(w::tc);
      const XmlElementNode first = parent.AddChildElement(w::tcPr);
      // The first element is built in place in both documents, so they can differ only in how the
      // second one came about.
      fill(first);
      std::optional<XmlSerializer> renderer;
      const std::optional<std::string> markup = first.Markup(renderer);
      EXPECT_TRUE(markup.has_value());
      if (copy && markup) {
        // A copy counts as having content, although it was given as finished markup, so
        // DropIfEmpty returns it and Depth can be asked of it.
        EXPECT_EQ(parent.AddCopy(w::tcPr, *markup).DropIfEmpty().Depth(), depth);
      } else {
        fill(parent.AddChildElement(w::tcPr));
      }
      return Saved(document);
    };
    EXPECT_TRUE(write(true) == write(false)) << depth;
  }
}

// One renderer serves every element of its tree, whatever the one before it gave.
TEST_F(XmlWriter, GivesNoMarkupThatACopyCouldNotRepeat) {
  const XmlElementNode graphic = m_body.AddChildElement(w::drawing);
  graphic.AddChildElement(a::graphic);
  const XmlElementNode text = m_body.AddChildElement(w::r);
  text.AddChildElement(w::t).SetText("two\nlines");
  const XmlElementNode attribute = m_body.AddChildElement(w::r);
  attribute.AddChildElement(w::t).Set(Attribute::val, "two\nlines");
  std::optional<XmlSerializer> renderer;
  // An element gives no markup if something in it needs a namespace that the root does not
  // declare, or if its text has a line feed, which is written bare. In an attribute the line feed
  // becomes &#10;, so that element does give markup. Asking for graphic again at the end shows
  // that a success in between changes nothing.
  EXPECT_EQ(graphic.Markup(renderer), std::nullopt);
  EXPECT_EQ(text.Markup(renderer), std::nullopt);
  // The markup begins at the tag, without the element's own indentation, but its inner lines keep
  // theirs.
  EXPECT_EQ(attribute.Markup(renderer), "<w:r>\n\t\t<w:t w:val=\"two&#10;lines\"/>\n\t</w:r>");
  EXPECT_EQ(graphic.Markup(renderer), std::nullopt);
}

// Most names are copied in one short step, and the longest in two.
TEST_F(XmlWriter, WritesTheLongestNamesWhole) {
  // This name has 32 letters and is tried in start tags, end tags and an empty tag.
  constexpr ElementId kLong = w::doNotUseHTMLParagraphAutoSpacing;
  m_body.AddChildElement(kLong).AddChildElement(kLong).SetText("x");
  m_body.AddChildElement(kLong);
  EXPECT_EQ(Content(),
            "\n\t<w:doNotUseHTMLParagraphAutoSpacing>"
            "\n\t\t<w:doNotUseHTMLParagraphAutoSpacing>x</w:doNotUseHTMLParagraphAutoSpacing>"
            "\n\t</w:doNotUseHTMLParagraphAutoSpacing>\n\t<w:doNotUseHTMLParagraphAutoSpacing/>"
            "\n</w:body>");
}

TEST_F(XmlWriter, KeepsTextsOfEverySize) {
  std::string expected;
  // The step is 1 up to size 16 and then grows with the size (16, 18, 20), so small sizes are
  // tried one by one and large ones ever further apart.
  for (size_t size = 1; size < 200000; size += size / 16 + 1) {
    const std::string text(size, static_cast<char>('a' + size % 26));
    // text is gone at the end of the round and saving comes after the last one, so the document
    // must hold the characters itself.
    m_body.AddChildElement(w::t).SetText(text);
    expected += "\n\t<w:t>" + text + "</w:t>";
  }
  EXPECT_TRUE(Content() == expected + "\n</w:body>");
}

TEST_F(XmlWriter, MisuseIsAnInternalError) {
  // A node made by default belongs to no document. The next two cases are a document saved without
  // a root and a second root for one that has its own.
  EXPECT_EQ(ErrorOf([] { XmlElementNode().AddChildElement(w::p); }), FilterError::Internal);
  EXPECT_EQ(ErrorOf([] {
              XmlPartDocument empty;
              Saved(empty);
            }),
            FilterError::Internal);
  EXPECT_EQ(ErrorOf([&] { m_document.CreateRootElement(w::p); }), FilterError::Internal);
  // Names that no table spells.
  EXPECT_EQ(
      ErrorOf([&] { m_body.AddChildElement(MakeElementId(Namespace::Word, Element::Unknown)); }),
      FilterError::Internal);
  // Indexes count from 0, so the count itself is the first one without a name.
  EXPECT_EQ(ErrorOf([&] { m_body.Set(static_cast<Attribute>(kAttributeCount), 1); }),
            FilterError::Internal);
}

}  // namespace
}  // namespace zq
