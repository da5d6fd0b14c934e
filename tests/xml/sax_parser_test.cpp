#include "xml/sax_parser.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame/limits.h"
#include "support/markup.h"
#include "support/printers.h"

namespace zq {
namespace {

XmlEvents Read(std::string_view xml) { return XmlEvents(BytesOf(xml)); }

XmlEvents Body(const std::string& content) {
  return Read(
      "<w:body xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main' "
      "xmlns:mc='http://schemas.openxmlformats.org/markup-compatibility/2006' "
      "xmlns:w14='urn:other'>" +
      content + "</w:body>");
}

// Writes down what its handlers are given. It reads the text of t, widened or as it was read, and
// installs nothing for del. Each end handler checks that the element in hand is the one that ends.
class Tracer {
 public:
  explicit Tracer(bool readsUtf8 = false) : m_readsUtf8(readsUtf8) {}

  std::string Trace(const XmlEvents& events) {
    m_trace.clear();
    m_open.clear();
    sax.ParsePart(events, Handler<&Tracer::OnElement>(this));
    return m_trace;
  }

  SaxParser sax;
  std::function<void()> hook = [] {};

 private:
  void OnElement() {
    hook();
    const Element name = ElementOf(sax.Current());
    if (const auto prefix = PrefixOf(NamespaceOf(sax.Current())); prefix != "w") {
      m_trace.append(prefix).append(":");
    }
    m_trace.append(name == Element::Unknown ? "?" : NameOf(name)).append("(");
    for (const XmlAttribute& attribute : sax.Attributes()) {
      m_trace.append(PrefixOf(attribute.space)).append(":").append(NameOf(attribute.id));
      m_trace += "=" + ToUtf8(attribute.value) + " ";
    }
    if (name != Element::del) m_open.push_back(sax.Current());
    if (name == Element::t && m_readsUtf8) {
      sax.ReadUtf8Characters(Utf8TextHandler<&Tracer::OnUtf8>(this), Handler<&Tracer::OnEnd>(this));
    } else if (name == Element::t) {
      sax.ReadCharacters(TextHandler<&Tracer::OnText>(this), Handler<&Tracer::OnEnd>(this));
    } else if (name != Element::del) {
      sax.KeepHandlerWithEnd(Handler<&Tracer::OnEnd>(this));
    }
  }
  void OnText(std::u16string_view text) { m_trace += ToUtf8(text); }
  void OnUtf8(std::string_view text) { m_trace += text; }
  void OnEnd() {
    EXPECT_EQ(sax.Current(), m_open.back());
    m_open.pop_back();
    m_trace += ")";
  }

  bool m_readsUtf8 = false;
  std::string m_trace;
  std::vector<ElementId> m_open;
};

struct Case {
  std::string content;
  std::string trace;
};

void ExpectTraces(std::initializer_list<Case> cases) {
  for (const auto& [content, trace] : cases) {
    for (const bool readsUtf8 : {false, true}) {
      EXPECT_EQ(Tracer(readsUtf8).Trace(Body(content)), "body(" + trace + ")") << content;
    }
  }
}

TEST(SaxParser, DispatchesOnlyWhatWasAskedFor) {
  ExpectTraces({
      {"<w:p>loose<w:r><w:t>a&amp;\n<![CDATA[<]]></w:t><w:t/></w:r></w:p>", "p(r(t(a&\n<)t()))"},
      {"<w:del><w:r/></w:del><w:p/>", "del(p()"},
      // What the element before installed is not kept for the next at its depth.
      {"<w:p/><w:del/>", "p()del("},
      {"<w14:x><w:p/></w14:x><w:r/>", "r()"},
      {"<w:novel><w:p/></w:novel><p/>", "?(p()):p()"},
      {"<w:t>a<w:b w:val='1'>b</w:b>c<w14:x>d</w14:x></w:t>e", "t(abcd)"},
      {"<w:t>0123456789é€𝄞 0123456€</w:t>", "t(0123456789é€𝄞 0123456€)"},
      {"<w:t val='0123456789abcdefé0123456789abcdef€x'/>",
       "t(w:val=0123456789abcdefé0123456789abcdef€x )"},
      // Values about as long as those widened in one pass with the search for their end.
      {"<w:t val='' id='0123456789abcde' name='0123456789abcdef' type='0123456789abcdefg' "
       "w='0123456789abcdeé' h='é'/>",
       "t(w:val= w:id=0123456789abcde w:name=0123456789abcdef w:type=0123456789abcdefg "
       "w:w=0123456789abcdeé w:h=é )"},
      // Names in one order and then in another, where each is the beginning of the other.
      {"<w:p/><w:r/><w:p/><w:rPr/><w:p/><w:r/><w:p/>", "p()r()p()rPr()p()r()p()"},
      {"<w:p/><w:tc/><w:p/><w:tcPr/><w:p/><w:tc/>", "p()tc()p()tcPr()p()tc()"},
      // Two names that meet in one place of the table of names, in an order that guesses neither.
      {"<w:bookmarkStart/><w:bookmarkEnd/><w:bookmarkEnd/><w:bookmarkStart/><w:bookmarkStart/>"
       "<w:bookmarkEnd/><w:bookmarkStart/>",
       "bookmarkStart()bookmarkEnd()bookmarkEnd()bookmarkStart()bookmarkStart()bookmarkEnd()"
       "bookmarkStart()"},
      // Deeper than the frames first made for a part, with a sibling after each inner end.
      {Repeat("<w:p>", 40) + Repeat("<w:r/></w:p>", 40), Repeat("p(", 40) + Repeat("r())", 40)},
  });
}

// Reads no attribute itself, and counts those that its end handlers are given.
struct EndReader {
  void OnElement() { sax.KeepHandlerWithEnd(Handler<&EndReader::OnEnd>(this)); }
  void OnEnd() {
    for (const XmlAttribute& attribute : sax.Attributes()) seen += attribute.value;
  }

  SaxParser sax;
  std::u16string seen;
};

TEST(SaxParser, GivesAnEndHandlerNoAttributes) {
  EndReader reader;
  reader.sax.ParsePart(Body("<w:p w:val='1'><w:r w:val='2'/></w:p><w:r w:val='3'/>"),
                       Handler<&EndReader::OnElement>(&reader));
  EXPECT_EQ(reader.seen, u"");
}

// Finds val and then lists the values after it, asking for the cursor each time, as readers do
// that hand it on.
struct ValThenRest {
  void OnElement() {
    trace += ToUtf8(sax.Attributes().FindAttribute(Attribute::val).value_or(u"-")) + ":";
    for (const XmlAttribute& attribute : sax.Attributes()) trace += ToUtf8(attribute.value);
    trace += " ";
    sax.KeepHandlerWithRestore();
  }

  SaxParser sax;
  std::string trace;
};

TEST(SaxParser, KeepsOneCursorForEachElement) {
  ValThenRest reader;
  reader.sax.ParsePart(
      Body("<w:p w:id='1' w:val='2' w:name='3'><w:r w:val='4' w:id='5'/><w:r w:val='6'/></w:p>"),
      Handler<&ValThenRest::OnElement>(&reader));
  EXPECT_EQ(reader.trace, "-: 2:3 4:5 6: ");
}

// A second pass over a part finds its tape where it was, and the element that a handler read
// last the time before is read anew.
TEST(SaxParser, BindsTheCursorAnewInEveryPass) {
  const XmlEvents part = Read(
      "<w:r xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main' "
      "w:val='4' w:id='5'/>");
  ValThenRest reader;
  for (int pass = 0; pass < 2; ++pass) {
    reader.sax.ParsePart(part, Handler<&ValThenRest::OnElement>(&reader));
  }
  EXPECT_EQ(reader.trace, "4:5 4:5 ");
}

TEST(SaxParser, KeepsNoWhitespaceBetweenElements) {
  ExpectTraces({
      // Mixed whitespace is kept character by character. (No carriage return: one XML reader
      // delivers a referenced one as a line feed.)
      {"<w:t>  \n\t\t \n\t </w:t>", "t(  \n\t\t \n\t )"},
      {"<w:t> <w14:x> </w14:x> </w:t>", "t(   )"},
      {"<w:t>a <w14:x> </w14:x> b</w:t>", "t(a   b)"},
      {"<w:t> <w:b/>\n x </w:t>", "t(\n x )"},
      {"<w:t><w:b/> </w:t><w:t>\n</w:t>", "t()t(\n)"},
  });
}

TEST(SaxParser, ResolvesPrefixesByScope) {
  const std::string vml = "'urn:schemas-microsoft-com:vml'";
  // Far more names than real parts have, so that the known ones share their places in the table
  // of names with unknown ones, and one very long name.
  std::string crowd(std::string(4000, 'n') + "='' w:" + std::string(4000, 'n') + "=''");
  for (int name = 0; name < 600; ++name) crowd += " q" + std::to_string(name) + "=''";
  const std::string crowded = "<w:p " + crowd + " x:id='1' xmlns:x=" + vml + " w:val=''>" +
                              "<w:r x:id='2' xmlns:x='urn:x' " + crowd + "/><w:r x:id='3'/></w:p>";
  ExpectTraces({
      {"<w:shape xmlns:w=" + vml + "><w:f/></w:shape><w:p/>", "v:shape(v:f())p()"},
      {"<w14:shape xmlns:w14=" + vml + "/><w14:shape/>", "v:shape()"},
      {"<shape xmlns=" + vml + "><f xmlns=''/><f/></shape>", "v:shape(:f()v:f())"},
      {"<é:f xmlns:é=" + vml + "/>", "v:f()"},
      {"<w:p x:id='1' xmlns:x=" + vml + " val='2'/>", "p(v:id=1 w:val=2 )"},
      // One name without a prefix on elements of two namespaces, each taking it into its own.
      {"<w:p val='1'/><x:f xmlns:x=" + vml + " val='2'/><w:p val='3'/>",
       "p(w:val=1 )v:f(v:val=2 )p(w:val=3 )"},
      // One attribute name, its prefix bound anew in each scope.
      {"<w:p x:id='1' xmlns:x=" + vml + "/><w:p x:id='2' xmlns:x='urn:x'/><w:p xmlns:x=" + vml +
           "><w:r x:id='3' xmlns:x='urn:x'/><w:r x:id='4'/></w:p>",
       "p(v:id=1 )p()p(r()r(v:id=4 ))"},
      // Names that differ only in their prefix, in each length that is compared in its own way.
      {"<w:p xmlns:wa=" + vml +
           " xmlns:wb='http://schemas.openxmlformats.org/wordprocessingml/2006/main'>" +
           "<wa:rPr/><wb:rPr/><wa:pPrDefault/><wb:pPrDefault/><wa:tblStyleRowBandSize/>" +
           "<wb:tblStyleRowBandSize/></w:p>",
       "p(v:rPr()rPr()v:pPrDefault()pPrDefault()v:tblStyleRowBandSize()tblStyleRowBandSize())"},
      // One element name, its prefix bound anew in a scope and then restored.
      {"<w:p/><w:p xmlns:w=" + vml + "><w:p/></w:p><w:p/>", "p()v:p(v:p())p()"},
      {"<w:" + std::string(60, 'n') + "/><w:" + std::string(60, 'n') + " xmlns:w=" + vml + "/>",
       "?()v:?()"},
      {"<w:p mc:Ignorable='w14' w14:val='1' xmlns:r='urn:r' w:novel='2' xml:space='3'/>",
       "p(xml:space=3 )"},
      {crowded + crowded, Repeat("p(v:id=1 w:val= r()r(v:id=3 ))", 2)},
  });
}

// Element names come in a steady order, so each name is first guessed to be the one that came next
// the time before. Here the guess differs from the name in one letter, or in length: at each place,
// for names of every length up to well beyond the common ones.
TEST(SaxParser, TellsANameFromTheOneGuessedForIt) {
  const std::string word = "'http://schemas.openxmlformats.org/wordprocessingml/2006/main'";
  const std::string vml = "'urn:schemas-microsoft-com:vml'";
  for (size_t length = 1; length <= 20; ++length) {
    const std::string prefix(length, 'a');
    std::string declarations = " xmlns:" + prefix + "=" + word;
    std::string content;
    std::string trace;
    // Each pair follows a w:p, whose next name the time before was the first of the pair.
    const auto pair = [&](const std::string& guess, const std::string& name,
                          const std::string& traced) {
      content += "<w:p/><" + prefix + ":" + guess + "/><w:p/><" + name + "/>";
      trace += "p()" + guess + "()p()" + traced + "()";
    };
    for (size_t at = 0; at < length; ++at) {
      std::string other = prefix;
      other[at] = 'b';
      declarations += " xmlns:" + other + "=" + vml;
      pair("tc", other + ":tc", "v:tc");
    }
    pair("tc", prefix + ":tr", "tr");
    pair("tcPr", prefix + ":tc", "tc");
    pair("tc", prefix + ":tcPr", "tcPr");
    ExpectTraces({{"<w:p" + declarations + ">" + content + "</w:p>", "p(" + trace + ")"}});
  }
}

TEST(SaxParser, TakesTheFirstFallbackOfTheOutermostAlternateContent) {
  const auto alternate = [](const std::string& fallback, const std::string& more = "") {
    return "<mc:AlternateContent><mc:Choice Requires='w'><w:drawing/></mc:Choice><mc:Fallback>" +
           fallback + "</mc:Fallback>" + more + "</mc:AlternateContent>";
  };
  ExpectTraces({
      {alternate("<w:p/>") + alternate("<w:r/>"), "p()r()"},
      {alternate("<w:p/>", "<mc:Fallback><w:r/></mc:Fallback>"), "p()"},
      {alternate("<w:p>" + alternate("<w:r/>") + "</w:p><w:b/>"), "p()b()"},
      {"<mc:Fallback><w:p/></mc:Fallback>", ""},
  });

  Tracer tracer;
  std::vector<Element> parents;
  tracer.hook = [&] { parents.push_back(tracer.sax.ParentElementSkippingMc()); };
  tracer.Trace(Body("<w:r>" + alternate("<w:pict/>") + "</w:r>"));
  EXPECT_EQ(parents, (std::vector{Element::Unknown, Element::body, Element::r}));
}

TEST(SaxParser, AFailedPartLeavesNothingBehind) {
  const XmlEvents events =
      Body("<mc:AlternateContent><mc:Fallback><w:p/></mc:Fallback></mc:AlternateContent>");
  Tracer tracer;
  tracer.hook = [&] {
    if (tracer.sax.Current() == w::p) tracer.sax.ParsePart(events, {});
  };
  EXPECT_EQ(ErrorOf([&] { tracer.Trace(events); }), FilterError::Internal);
  tracer.hook = [] {};
  EXPECT_EQ(tracer.Trace(events), "body(p())");
}

TEST(SaxParser, ARecordingOutlivesItsPartAndNeedsNoDeclarations) {
  Tracer tracer;
  XmlEvents recorded;
  tracer.hook = [&] {
    if (tracer.sax.Current() == w::txbxContent) recorded = tracer.sax.RecordElement();
  };
  tracer.Trace(
      Body("<w:pict xmlns:v='urn:schemas-microsoft-com:vml'>"
           "<w:txbxContent><v:f/><w:t>in</w:t></w:txbxContent><w:t>out</w:t></w:pict>"));
  EXPECT_EQ(Tracer().Trace(recorded), "txbxContent(v:f()t(in))");
}

TEST(XmlEvents, ReadsTheEncodingsOfRealParts) {
  const auto declared = [](const std::string& encoding, const std::string& text) {
    return Read("<?xml version='1.0' encoding='" + encoding + "'?><t>" + text + "</t>");
  };
  Tracer tracer;
  EXPECT_EQ(tracer.Trace(Read("\xEF\xBB\xBF<t>é</t>")), ":t(é)");
  EXPECT_EQ(tracer.Trace(XmlEvents(BytesOf(std::u16string_view(u"\uFEFF<t>é𝄞</t>")))), ":t(é𝄞)");
  EXPECT_EQ(tracer.Trace(declared("ISO-8859-1", "\xE9")), ":t(é)");
  EXPECT_EQ(tracer.Trace(declared("Windows-1252", "\x80\xE9")), ":t(€é)");
  EXPECT_EQ(tracer.Trace(declared("windows-1251", "\xC6")), ":t(Ж)");
}

TEST(XmlEvents, RefusesWhatIsIllFormedOrDangerous) {
  const auto nested = [](size_t depth) { return Repeat("<a>", depth) + Repeat("</a>", depth); };
  for (const std::string& xml : std::vector<std::string>{
           "", "<a>", "<a/><b/>", "<a>\xFF</a>", "<x:a/>", "<a x:b=''/>",
           "<a><b xmlns:x='u'/><x:c/></a>", "<a><x:c xmlns:x='u'/><x:c/></a>",
           "<a><b xmlns:x='u'><c xmlns:y='u'/></b><x:d/></a>",
           "<a><b xmlns:x='u' x:c=''/><b x:c=''/></a>", "<!DOCTYPE a><a/>",
           "<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///x'>]><a>&e;</a>",
           "<?xml version='1.0' encoding='none'?><a/>", nested(limits::kMaxElementDepth + 1),
           "<a xmlns='u'>" + nested(limits::kMaxElementDepth) + "</a>"}) {
    EXPECT_EQ(ErrorOf([&] { Read(xml); }), FilterError::BadContent) << xml.substr(0, 80);
  }
  EXPECT_FALSE(Read(nested(limits::kMaxElementDepth)).Empty());
  EXPECT_EQ(Tracer().Trace(Read("<a xmlns='u'>text</a>")), "");
}

TEST(XmlEvents, MarkupDenserThanExpectedIsKeptWhole) {
  EXPECT_EQ(Tracer().Trace(Read("<p>" + Repeat("x<b/>", 500) + "<t>end</t></p>")),
            ":p(" + Repeat(":b()", 500) + ":t(end))");
}

template <class Reader>
auto ReadFrom(const std::string& attributes, Reader reader) {
  const XmlEvents events = Read("<a " + attributes + "/>");
  AttrIter cursor;
  cursor.Init(events.Root());
  return std::invoke(reader, cursor);
}

TEST(AttrIter, ReadsTypedValues) {
  EXPECT_EQ(ReadFrom("id='1' val=' -7x'", &AttrIter::ReadValInt), -7);
  EXPECT_EQ(ReadFrom("id='1'", &AttrIter::ReadValInt), std::nullopt);
  EXPECT_TRUE(ReadFrom("", &AttrIter::ReadValOnOff));
  EXPECT_TRUE(ReadFrom("val='maybe'", &AttrIter::ReadValOnOff));
  EXPECT_FALSE(ReadFrom("val='off'", &AttrIter::ReadValOnOff));
  EXPECT_EQ(ReadFrom("val='ff80017'", &AttrIter::ReadValColor), 0x0180FFU);
  EXPECT_EQ(ReadFrom("val='F00'", &AttrIter::ReadValColor), std::nullopt);
  EXPECT_EQ(ReadFrom("firstRow='1' lastRow='0' noVBand='1'", &AttrIter::ReadTblLook).ToBits(),
            0x420U);
  EXPECT_EQ(ReadFrom("lastRow='1' val='04A0'", &AttrIter::ReadTblLook).ToBits(), 0x4A0U);
}

}  // namespace
}  // namespace zq
