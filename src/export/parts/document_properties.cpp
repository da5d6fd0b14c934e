/*
 * Creates the core properties part with the title, and the application properties part with the
 * application name and an optional hyperlink base.
 */
#include "export/parts/document_properties.h"

#include "platform/module.h"

namespace zq {

void WriteCorePropsPart(ExportPackage& package, std::u16string_view title) {
  package.CreateSubPart(kCorePropertiesPartName, ContentType::CoreProperties)
      .document
      .CreateRootElement(cp::coreProperties, {Namespace::Dc, Namespace::DcTerms, Namespace::DcTypes,
                                              Namespace::SchemaInstance})
      .AddChildElement(dc::title)
      .SetText(title);
}

void WriteAppPropsPart(ExportPackage& package, std::u16string_view hyperlinkBase) {
  const XmlElementNode root =
      package.CreateSubPart(kAppPropertiesPartName, ContentType::AppProperties)
          .document.CreateRootElement(ep::Properties, {Namespace::VariantTypes});
  // The fixed name stands in when no version text can be loaded, so the element always has a text.
  root.AddChildElement(ep::Application).SetText(LoadVersionText().value_or("ZQ_DOX"));
  // An empty base gets no element.
  if (!hyperlinkBase.empty()) root.AddChildElement(ep::HyperlinkBase).SetText(hyperlinkBase);
}

}  // namespace zq
