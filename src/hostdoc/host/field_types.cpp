#include "hostdoc/host/field_types.h"

#include <algorithm>

#include "frame/name_search.h"

namespace zq {
namespace {

struct NamedFieldType {
  std::u16string_view name;
  FieldType type = FieldType::Unknown;
};

constexpr NamedFieldType kFieldTypes[] = {
    {u"=", FieldType::Formula},
    {u"ADDIN", FieldType::AddIn},
    {u"ADDRESSBLOCK", FieldType::AddressBlock},
    {u"ADVANCE", FieldType::Advance},
    {u"ASK", FieldType::Ask},
    {u"AUTHOR", FieldType::Author},
    {u"AUTONUM", FieldType::AutoNum},
    {u"AUTONUMLGL", FieldType::AutoNumLgl},
    {u"AUTONUMOUT", FieldType::AutoNumOut},
    {u"AUTOTEXT", FieldType::AutoText},
    {u"AUTOTEXTLIST", FieldType::AutoTextList},
    {u"BARCODE", FieldType::Barcode},
    {u"BIBLIOGRAPHY", FieldType::Bibliography},
    {u"BIDIOUTLINE", FieldType::BidiOutline},
    {u"CITATION", FieldType::Citation},
    {u"COMMENTS", FieldType::Comments},
    {u"COMPARE", FieldType::Compare},
    {u"CONTROL", FieldType::Control},
    {u"CREATEDATE", FieldType::CreateDate},
    {u"DATA", FieldType::Data},
    {u"DATABASE", FieldType::Database},
    {u"DATE", FieldType::Date},
    {u"DDE", FieldType::Dde},
    {u"DDEAUTO", FieldType::DdeAuto},
    {u"DISPLAYNFC", FieldType::DisplayNfc},
    {u"DOCPROPERTY", FieldType::DocProperty},
    {u"DOCVARIABLE", FieldType::DocVariable},
    {u"EDITTIME", FieldType::EditTime},
    {u"EMBED", FieldType::Embed},
    {u"EQ", FieldType::Eq},
    {u"FILENAME", FieldType::FileName},
    {u"FILESIZE", FieldType::FileSize},
    {u"FILLIN", FieldType::FillIn},
    {u"FORMCHECKBOX", FieldType::FormCheckBox},
    {u"FORMDROPDOWN", FieldType::FormDropDown},
    {u"FORMTEXT", FieldType::FormText},
    {u"FTNREF", FieldType::FtnRef},
    {u"GLOSSARY", FieldType::Glossary},
    {u"GOTOBUTTON", FieldType::GoToButton},
    {u"GREETINGLINE", FieldType::GreetingLine},
    {u"HTMLCONTROL", FieldType::HtmlControl},
    {u"HYPERLINK", FieldType::Hyperlink},
    {u"IF", FieldType::If},
    {u"IMPORT", FieldType::Import},
    {u"INCLUDE", FieldType::Include},
    {u"INCLUDEPICTURE", FieldType::IncludePicture},
    {u"INCLUDETEXT", FieldType::IncludeText},
    {u"INDEX", FieldType::Index},
    {u"INFO", FieldType::Info},
    {u"KEYWORDS", FieldType::Keywords},
    {u"LASTSAVEDBY", FieldType::LastSavedBy},
    {u"LINK", FieldType::Link},
    {u"LISTNUM", FieldType::ListNum},
    {u"MACROBUTTON", FieldType::MacroButton},
    {u"MERGEFIELD", FieldType::MergeField},
    {u"MERGEREC", FieldType::MergeRec},
    {u"MERGESEQ", FieldType::MergeSeq},
    {u"NEXT", FieldType::Next},
    {u"NEXTIF", FieldType::NextIf},
    {u"NOTEREF", FieldType::NoteRef},
    {u"NUMCHARS", FieldType::NumChars},
    {u"NUMPAGES", FieldType::NumPages},
    {u"NUMWORDS", FieldType::NumWords},
    {u"PAGE", FieldType::Page},
    {u"PAGEREF", FieldType::PageRef},
    {u"PRINT", FieldType::Print},
    {u"PRINTDATE", FieldType::PrintDate},
    {u"PRIVATE", FieldType::Private},
    {u"QUOTE", FieldType::Quote},
    {u"RD", FieldType::Rd},
    {u"REF", FieldType::Ref},
    {u"REVNUM", FieldType::RevNum},
    {u"SAVEDATE", FieldType::SaveDate},
    {u"SECTION", FieldType::Section},
    {u"SECTIONPAGES", FieldType::SectionPages},
    {u"SEQ", FieldType::Seq},
    {u"SET", FieldType::Set},
    {u"SHAPE", FieldType::Shape},
    {u"SKIPIF", FieldType::SkipIf},
    {u"STYLEREF", FieldType::StyleRef},
    {u"SUBJECT", FieldType::Subject},
    {u"SUBSCRIBER", FieldType::Subscriber},
    {u"SYMBOL", FieldType::Symbol},
    {u"TA", FieldType::Ta},
    {u"TC", FieldType::Tc},
    {u"TEMPLATE", FieldType::Template},
    {u"TIME", FieldType::Time},
    {u"TITLE", FieldType::Title},
    {u"TOA", FieldType::Toa},
    {u"TOC", FieldType::Toc},
    {u"USERADDRESS", FieldType::UserAddress},
    {u"USERINITIALS", FieldType::UserInitials},
    {u"USERNAME", FieldType::UserName},
    {u"XE", FieldType::Xe},
};
static_assert(IsSortedByName(kFieldTypes));

}  // namespace

FieldType FieldTypeFromName(std::u16string_view name) {
  const auto index = FindNameIndex(name, kFieldTypes);
  return index ? kFieldTypes[*index].type : FieldType::Unknown;
}

std::u16string_view FieldTypeName(FieldType type) {
  const auto* row = std::ranges::find(kFieldTypes, type, &NamedFieldType::type);
  return row == std::end(kFieldTypes) ? std::u16string_view{} : row->name;
}

}  // namespace zq
