#include "platform/xml_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/code_pages.h"

namespace zq {
namespace {

// Writes an element as (name attribute=value|content), and fails at the start of one named
// `failAt` once its name is written, or with `failInText` at the first piece of text.
class Transcript {
 public:
  void StartElement(const char* name, TerminatedAttributes attributes) {
    std::vector<RawAttribute<char>> spelled;
    for (const auto& [attributeName, value] : attributes) spelled.push_back({attributeName, value});
    Start<char>(name, spelled);
  }
  void StartElement(std::u16string_view name, RawAttributes<char16_t> attributes) {
    Start(name, attributes);
  }
  void EndElement() { text += ')'; }
  void Characters(std::string_view piece) { Take(piece); }
  void Characters(std::u16string_view piece) { Take(piece); }

  std::string text;
  size_t textPieces = 0;
  std::string failAt;
  bool failInText = false;

 private:
  template <class Char>
  void Take(std::basic_string_view<Char> piece) {
    Append(piece);
    ++textPieces;
    if (failInText) throw std::runtime_error("sink");
  }
  void Append(std::string_view piece) { text += piece; }
  void Append(std::u16string_view piece) { text += WideToMultiByte(piece, 65001); }

  template <class Char>
  void Start(std::basic_string_view<Char> name, RawAttributes<Char> attributes) {
    text += '(';
    Append(name);
    if (std::ranges::equal(name, failAt)) throw std::runtime_error("sink");
    for (const RawAttribute<Char>& attribute : attributes) {
      text += ' ';
      Append(attribute.name);
      text += '=';
      Append(attribute.value);
    }
    text += '|';
  }
};

std::optional<std::string> Read(std::string_view xml) {
  Transcript transcript;
  const auto source = [&](MutableByteSpan buffer) { std::ranges::copy(xml, buffer.begin()); };
  return ReadXml(xml.size(), source, transcript) ? std::optional(transcript.text) : std::nullopt;
}

std::string Utf16(std::u16string_view text, bool bigEndian = false) {
  std::string bytes;
  for (const char16_t unit : text) {
    bytes += static_cast<char>(bigEndian ? unit >> 8 : unit);
    bytes += static_cast<char>(bigEndian ? unit : unit >> 8);
  }
  return bytes;
}

TEST(XmlReader, ReportsWhatTheMarkupStandsFor) {
  const std::pair<std::string, std::string> cases[] = {
      {"<p:a p:b='1' c='' xmlns:p='urn:p'/>", "(p:a p:b=1 c= xmlns:p=urn:p|)"},
      {"<a xmlns='urn:a'><b xmlns=''/></a>", "(a xmlns=urn:a|(b xmlns=|))"},
      {"<a b='&amp;&lt;&amp;lt;'>&amp;&#x41;<![CDATA[<]]></a>", "(a b=&<&lt;|&A<)"},
      {"<a> <b> </b>\r\n<b>x\r\ny</b></a>", "(a| (b| )\n(b|x\ny))"},
      {"\xEF\xBB\xBF<?xml version='1.0'?>\n<!-- <!DOCTYPE a> --><?b c?><a/>", "(a|)"},
      {"<?xml version='1.0' encoding='ISO-8859-1'?><a>\xE9</a>", "(a|\u00E9)"},
      {Utf16(u"\uFEFF<a>\U0001F600</a>"), "(a|\U0001F600)"},
      {Utf16(u"\uFEFF<?xml version='1.0' encoding='UTF-16'?><a>\u00E9</a>", true), "(a|\u00E9)"},
      {"\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8'?><a>caf\xC3\xA9</a>", "(a|caf\u00E9)"},
  };
  for (const auto& [xml, expected] : cases) EXPECT_EQ(Read(xml), expected);
}

TEST(XmlReader, RefusesDoctypesAndBrokenDocuments) {
  const std::string cases[] = {
      "",
      "<a>",
      "<a><b></a>",
      "<a/><a/>",
      "<a>&b;</a>",
      "<!-- <a/>",
      "<a>" + std::string(4093, 'x'),
      "<!DOCTYPE a><a/>",
      "<?xml version='1.0'?><!-- <a> --> <!DOCTYPE a [<!ENTITY b 'c'>]><a>&b;</a>",
      // Taken byte by byte, this comment would end early.
      Utf16(u"\uFEFF<!--\u2D2D\u3C3Ea--><!DOCTYPE a><a/>"),
      Utf16(u"<!DOCTYPE a><a/>", true),
  };
  for (const std::string& xml : cases) EXPECT_EQ(Read(xml), std::nullopt) << xml.substr(0, 80);
}

TEST(XmlReader, RefusesWhatItsEncodingCannotHold) {
  const std::string cases[] = {
      // Half a surrogate pair, which would take the next character as its other half.
      Utf16(u"\uFEFF<a>ke\xD800pt</a>"),
      Utf16(u"\uFEFF<a>ke\xD800pt</a>", true),
      Utf16(u"<a>ke\xD800pt</a>"),
      Utf16(u"<a b='\xD800p'/>"),
      Utf16(u"<a>k\xD800</a>"),
      Utf16(u"<a>k\xDC00p</a>"),
      // A mark for UTF-8, and a declaration of another encoding.
      "\xEF\xBB\xBF<?xml version='1.0' encoding='windows-1252'?><a>caf\xC3\xA9</a>",
      "\xEF\xBB\xBF<?xml version=\"1.0\" encoding = \"ISO-8859-1\"?><a>caf\xC3\xA9</a>",
  };
  for (const std::string& xml : cases) EXPECT_EQ(Read(xml), std::nullopt) << xml.substr(0, 80);
}

// What the sink throws reaches the caller, and the reader tells the sink nothing more: not even
// the end of the empty element that failed, which a stopped parser still reports.
TEST(XmlReader, TellsAFailedSinkNothingMore) {
  for (const std::string xml : {"<a><b/>x<c/></a>", "<a><b>x</b><c/></a>"}) {
    Transcript transcript;
    transcript.failAt = "b";
    const auto source = [&](MutableByteSpan buffer) { std::ranges::copy(xml, buffer.begin()); };
    EXPECT_THROW(static_cast<void>(ReadXml(xml.size(), source, transcript)), std::runtime_error);
    EXPECT_EQ(transcript.text, "(a|(b") << xml;
  }
}

// A long text in an encoding that the reader converts may come in pieces, and a failure in the
// first must keep the others from the sink.
TEST(XmlReader, TellsASinkThatFailedInTextNothingMore) {
  const std::u16string text(3000, u'x');
  const std::string cases[] = {
      Utf16(u"\uFEFF<a>" + text + u"</a>"),
      Utf16(u"\uFEFF<a><![CDATA[" + text + u"]]></a>"),
      "<?xml version='1.0' encoding='ISO-8859-1'?><a>" + std::string(3000, 'x') + "</a>",
  };
  for (const std::string& xml : cases) {
    Transcript transcript;
    transcript.failInText = true;
    const auto source = [&](MutableByteSpan buffer) { std::ranges::copy(xml, buffer.begin()); };
    EXPECT_THROW(static_cast<void>(ReadXml(xml.size(), source, transcript)), std::runtime_error);
    EXPECT_EQ(transcript.textPieces, size_t{1}) << xml.substr(0, 80);
  }
}

}  // namespace
}  // namespace zq
