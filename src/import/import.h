#pragma once

#include <cstdint>

#include "frame/global_block.h"
#include "hostdoc/host/host_info.h"
#include "zqdox/filter.h"

namespace zq {

// One call of ZQ_Import. It deals with the host and runs the components in their fixed order.
class CFImport {
 public:
  CFImport(void* input, void* file, const void* address, uint64_t* slot, ZQ_HostInfo* info)
      : m_inputHandle(input),
        m_inputFile(file),
        m_inputMemory(address),
        m_versionInOut(slot),
        m_info(info) {}

  void RunImport();

 private:
  HostOptions InitImport();
  ByteSpan OpenInput();
  ByteSpan OpenInputFromGlobal();
  ByteSpan OpenInputFromFile();
  ByteSpan OpenInputFromMemory() const;

  void* m_inputHandle = nullptr;
  void* m_inputFile = nullptr;
  const void* m_inputMemory = nullptr;
  uint64_t* m_versionInOut = nullptr;
  ImportHostInfo m_info;
  GlobalBlock m_inputBlock;
};

}  // namespace zq
