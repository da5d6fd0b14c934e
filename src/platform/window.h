// The host's window, which measures the text of text boxes.
#pragma once

#include <cstdint>

#include "zqdox/filter.h"

namespace zq {

// Whether a value from the host names a window; null does not.
bool IsHostWindow(void* window);

// Runs the host's code, which may throw. A machine fault in it gives 0.
intptr_t SendToWindow(void* window, unsigned message, void* record);

// Has the host lay out the bytes of a document block; false when it does not measure.
inline bool SendMeasureRequest(void* window, uint16_t hostVersion, const void* document) {
  constexpr uint16_t kMeasuringMode = 10;
  static_assert(sizeof(ZQ_MeasureRequest) == 72);

  ZQ_MeasureRequest request{};
  request.version = hostVersion;
  request.allOnes = ~uint64_t{0};
  request.document = document;
  request.mode = kMeasuringMode;
  return SendToWindow(window, ZQ_MEASURE_TEXT, &request) != 0;
}

// The pixels that the text of the last request takes; 0 where the host does not say.
inline ZQ_Point QueryMinTrackSize(void* window) {
  ZQ_MinMaxInfo sizes{};
  SendToWindow(window, ZQ_GET_MIN_MAX, &sizes);
  return sizes.minTrackSize;
}

}  // namespace zq
