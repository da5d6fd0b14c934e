// What the system wants a thread to set up before it uses XML or storage services.
#pragma once

namespace zq {

// Whether ComUninit is due. A call goes on either way: the host may have set the thread up itself.
bool ComInit();
void ComUninit();

}  // namespace zq
