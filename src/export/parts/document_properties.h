// The two parts that describe the document.
#pragma once

#include <string_view>

#include "package/export_package.h"

namespace zq {

void WriteCorePropsPart(ExportPackage& package, std::u16string_view title);

// Names this filter as the application, by which the import knows our own packages.
void WriteAppPropsPart(ExportPackage& package, std::u16string_view hyperlinkBase);

}  // namespace zq
