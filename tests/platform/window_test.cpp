/*
 * Sends both measuring messages to a host window whose callback copies or fills the record behind
 * the pointer, then checks what arrived and what came back.
 */
#include "platform/window.h"

#include <gtest/gtest.h>

#include "support/host_window.h"

namespace zq {
namespace {

TEST(HostWindow, ReceivesBothMeasuringMessages) {
  ZQ_MeasureRequest request{};
  const auto window = MakeHostWindow([&](unsigned message, void* record) {
    if (message == ZQ_MEASURE_TEXT) request = *static_cast<ZQ_MeasureRequest*>(record);
    if (message == ZQ_GET_MIN_MAX) static_cast<ZQ_MinMaxInfo*>(record)->minTrackSize = {30, 40};
    return 1;
  });
  ASSERT_TRUE(IsHostWindow(window.get()));
  EXPECT_TRUE(SendMeasureRequest(window.get(), 1600, &request));
  // The request doubles as the document, of which only the address is compared.
  EXPECT_TRUE(request.version == 1600 && request.document == &request);
  EXPECT_EQ(QueryMinTrackSize(window.get()).y, 40);
}

}  // namespace
}  // namespace zq
