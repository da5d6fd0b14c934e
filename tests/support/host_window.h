#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace zq {

// Answers the filter's two measuring messages, given the record that each carries.
using WindowProcedure = std::function<intptr_t(unsigned message, void* record)>;

// A window as this system's hosts have one. The pointer is what goes into the information block.
std::shared_ptr<void> MakeHostWindow(WindowProcedure procedure);

}  // namespace zq
