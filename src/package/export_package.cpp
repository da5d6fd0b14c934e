/*
 * Collects the parts of a package and their relationships, and writes them into a ZIP archive. XML
 * parts are held as documents and image parts as bytes, until they are written and let go. A large
 * XML part can be written in pieces through SaveSoFar while it is still being built. Save then
 * ends the begun part, adds the content types and relationships, and writes what remains; only
 * after it can the archive be taken with SaveToGlobal.
 */
#include "package/export_package.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "frame/error.h"

namespace zq {
namespace {

struct DefaultContentType {
  std::string_view extension;
  ContentType type{};
};

// These rows go into every package, used or not. Image parts get no Override, so the extension of
// an image's name has to be listed here with the right type.
constexpr auto kDefaultContentTypes = std::to_array<DefaultContentType>({
    {"rels", ContentType::Relationships},
    {"xml", ContentType::Xml},
    {"jpeg", ContentType::Jpeg},
    {"jpg", ContentType::Jpeg},
    {"bmp", ContentType::XBmp},
    {"gif", ContentType::Gif},
    {"png", ContentType::Png},
    {"tiff", ContentType::Tiff},
    {"tif", ContentType::Tiff},
    {"wmf", ContentType::Wmf},
    {"emf", ContentType::Emf},
    {"bin", ContentType::OleObject},
});

enum class RelatedFrom { Package, MainPart };

struct SubPartKind {
  ContentType type{};
  RelationshipType relationship{};
  RelatedFrom source{};
};

// The types that CreateSubPart accepts, and whether the package or the main part holds the
// relationship to each.
constexpr auto kSubPartKinds = std::to_array<SubPartKind>({
    {ContentType::AppProperties, RelationshipType::AppProperties, RelatedFrom::Package},
    {ContentType::CoreProperties, RelationshipType::CoreProperties, RelatedFrom::Package},
    {ContentType::FontTable, RelationshipType::FontTable, RelatedFrom::MainPart},
    {ContentType::Footer, RelationshipType::Footer, RelatedFrom::MainPart},
    {ContentType::Header, RelationshipType::Header, RelatedFrom::MainPart},
    {ContentType::Numbering, RelationshipType::Numbering, RelatedFrom::MainPart},
    {ContentType::Settings, RelationshipType::Settings, RelatedFrom::MainPart},
    {ContentType::Styles, RelationshipType::Styles, RelatedFrom::MainPart},
});

void StreamToPart(ZipWriter& zip, std::u16string_view name, XmlPartDocument& document) {
  zip.AddPart(name, [&document](const ByteSink& sink) { document.SaveToStream(sink); });
}

// The relationships of "word/document.xml" go to "word/_rels/document.xml.rels". The folder is
// joined as it stands, so it has to bring its own trailing '/'. A source without relationships
// gets no such part.
void WriteRels(ZipWriter& zip, const PartName& source, const ExportRelationships& relationships) {
  if (relationships.Empty()) return;
  XmlPartDocument document;
  relationships.WriteRelsPart(source, document);
  std::u16string name(source.ZipFolder());
  StreamToPart(zip, name.append(u"_rels/").append(source.FileName()).append(u".rels"), document);
}

void WriteContentTypeDefaults(XmlElementNode types) {
  for (const auto& [extension, type] : kDefaultContentTypes) {
    types.AddChildElement(ct::Default)
        .Set(Attribute::Extension, extension)
        .Set(Attribute::ContentType, type);
  }
}

}  // namespace

ExportPart::ExportPart(PartName name, ContentType type) : m_name(std::move(name)), m_type(type) {
  if (!IsImageType()) m_document = std::make_unique<XmlPartDocument>();
}

// Fails for an image part, and also for an XML part that has been written, since EndContentIn
// gives up the document.
XmlPartDocument& ExportPart::GetXmlDocument() {
  Require(m_document != nullptr, FilterError::Internal);
  return *m_document;
}

// Keeps only a span: the bytes must stay alive until MoveContentTo, unless SetBuffer hands over
// their owner too. Data can be set once.
void ExportPart::SetData(ByteSpan data) {
  Require(IsImageType() && m_data.empty(), FilterError::Internal);
  m_data = data;
}

void ExportPart::SetBuffer(SharedBuffer buffer) {
  // The span is taken before the move, so the bytes must keep their address when the buffer
  // changes hands.
  SetData(buffer.Bytes());
  m_buffer = std::move(buffer);
}

void ExportPart::MoveContentTo(ZipWriter& zip) {
  // An XML part that was already ended has no document and is no image, so it matches neither
  // branch and is not written twice.
  if (m_document) {
    zip.BeginPart(m_name.ZipName());
    EndContentIn(zip);
  } else if (IsImageType()) {
    Require(!m_data.empty(), FilterError::Internal);
    zip.AddPart(m_name.ZipName(), std::exchange(m_data, {}));
    // Released only after AddPart has been given the bytes, as the span may point into this
    // buffer.
    m_buffer.Release();
  }
}

// Expects the part's entry to be open in `zip`. The document writes what is left of it and is
// freed last.
void ExportPart::EndContentIn(ZipWriter& zip) {
  zip.AddToPart([this](const ByteSink& sink) { m_document->SaveToStream(sink); });
  zip.EndPart();
  m_document.reset();
}

ExportPart& ExportPackage::AddPart(PartName name, ContentType type) {
  ExportPart& part = m_parts.emplace_back(std::move(name), type);
  // The first Document part becomes the main part and stays so. Its address is kept, as is that of
  // the begun part, so m_parts must not move its elements when it grows.
  if (type == ContentType::Document && m_mainPart == nullptr) m_mainPart = &part;
  return part;
}

SubPart ExportPackage::CreateSubPart(std::u16string_view name, ContentType type) {
  const auto kind = std::ranges::find(kSubPartKinds, type, &SubPartKind::type);
  // The main part must have been added before any sub-part, even one that is related from the
  // package.
  Require(kind != kSubPartKinds.end() && m_mainPart != nullptr, FilterError::Internal);
  ExportPart& part = AddPart(PartName(name), type);
  const uint32_t id = kind->source == RelatedFrom::Package
                          ? AddRelationship(part.Name(), kind->relationship)
                          : m_mainPart->AddRelationship(part.Name(), kind->relationship);
  return {part, part.GetXmlDocument(), id};
}

void ExportPackage::SaveSoFar(ExportPart& part, XmlElementNode last) {
  // One entry is open at a time. Calls for A, A and B begin A, add to it, then end A and begin B;
  // A's document is gone by then, so a further call for A fails.
  if (m_begunPart != &part) {
    EndBegunPart();
    m_zip.BeginPart(part.Name().ZipName());
    m_begunPart = &part;
  }
  m_zip.AddToPart([&](const ByteSink& sink) { part.GetXmlDocument().SaveSoFar(last, sink); });
}

void ExportPackage::EndBegunPart() {
  if (!m_begunPart) return;
  m_begunPart->EndContentIn(m_zip);
  m_begunPart = nullptr;
}

void ExportPackage::Save() {
  Require(!m_saved && !m_parts.empty() && !m_relationships.Empty(), FilterError::Internal);
  // The begun entry must be closed before another one is started. Its part stays in m_parts, so
  // its content type and relationships are still written below.
  EndBegunPart();
  WriteContentTypes();
  WriteRels(m_zip, PartName(u"/"), m_relationships);
  for (ExportPart& part : m_parts) {
    part.MoveContentTo(m_zip);
    // Taking the relationships out of the part frees them once they are written, so memory shrinks
    // part by part.
    WriteRels(m_zip, part.Name(), std::exchange(part.m_relationships, {}));
  }
  m_saved = true;
}

uint32_t ExportPackage::SaveToGlobal(GlobalBlock& block) const {
  Require(m_saved, FilterError::Internal);
  return m_zip.SaveToGlobal(block);
}

void ExportPackage::WriteContentTypes() {
  XmlPartDocument document;
  const XmlElementNode types = document.CreateRootElement(ct::Types);
  WriteContentTypeDefaults(types);
  WriteContentTypeOverrides(types);
  StreamToPart(m_zip, u"[Content_Types].xml", document);
}

void ExportPackage::WriteContentTypeOverrides(XmlElementNode types) const {
  for (const ExportPart& part : m_parts) {
    if (part.IsImageType()) continue;
    types.AddChildElement(ct::Override)
        .Set(Attribute::PartName, part.Name().Name())
        .Set(Attribute::ContentType, part.m_type);
  }
}

}  // namespace zq
