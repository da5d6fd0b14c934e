/*
 * Supplies the version text, joined from two literals at compile time.
 */
#include "platform/module.h"

namespace zq {

std::optional<std::string> LoadVersionText() { return "ZQ_DOX " ZQDOX_VERSION; }

}  // namespace zq
