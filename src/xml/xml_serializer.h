#pragma once

#include <span>

#include "frame/byte_sink.h"
#include "xml/names.h"
#include "xml/xml_tree.h"

namespace zq {

// Writes the XML declaration and the tree below `root`, one element a line and indented with tabs.
// The root declares the namespaces `declared` besides those that it uses.
void SerializeXml(const XmlTree& tree, XmlTree::Ref root, std::span<const Namespace> declared,
                  const ByteSink& sink);

}  // namespace zq
