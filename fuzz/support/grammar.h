// Random markup by the rules of grammar.txt.
#pragma once

#include <string>
#include <string_view>

#include "support/random.h"

namespace zq {

bool HasRule(std::string_view rule);

// What is optional is left out once the text has `size` bytes.
std::string Generate(std::string_view rule, size_t size, Random& random);

}  // namespace zq
