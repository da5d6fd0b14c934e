// A small document with every kind of content, and the markup of its objects.
#pragma once

#include <string>

#include "support/docx.h"
#include "zqdox/filter.h"

namespace zq {

DocxBuilder SampleDocument();

// A host that keeps fields and has a folder for links to start from.
ZQ_HostInfo SampleHostInfo(uint16_t version = ZQ_MAX_HOST_VERSION);

// Runs, which name their parts by relationship ids.
std::string PictureXml(const std::string& image);
std::string TextBoxXml(const std::string& content);
std::string OleObjectXml(const std::string& storage, const std::string& preview);

}  // namespace zq
