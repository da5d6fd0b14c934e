/*
 * Runs one conversion between COM setup and teardown, and turns its exceptions, or a false result
 * from the guard, into a result code.
 */
#include "frame/call_frame.h"

#include <new>

#include "frame/error.h"
#include "platform/com.h"
#include "platform/heap.h"

namespace zq {
namespace {

FilterError OutcomeOf(GuardedAction conversion) {
  // Stands outside the try, so it outlives everything that the conversion unwinds.
  const CallHeap heap;
  try {
    Require(EnsureFilterHeap(), FilterError::Internal);
    return RunGuarded(conversion, FaultRecovery::Unwind) ? FilterError::Ok : FilterError::Internal;
  } catch (const CFError& error) {
    return error.code;
  } catch (const std::bad_alloc&) {
    return FilterError::OutOfMemory;
  } catch (...) {
    return FilterError::Internal;
  }
}

}  // namespace

uint16_t RunCall(GuardedAction conversion) {
  const bool uninitDue = ComInit();
  const FilterError outcome = OutcomeOf(conversion);
  if (uninitDue) ComUninit();
  return static_cast<uint16_t>(outcome);
}

}  // namespace zq
