/* Usage: zqdox-minimal <IN.docx >OUT.docx */
#include <stdio.h>
#include <zqdox/filter.h>

int main(void) {
  uint64_t slot = ZQ_MAX_HOST_VERSION; /* in: our data version; out: the document block */
  uint16_t code = ZQ_Import(NULL, ZQ_FileFromDescriptor(0), NULL, &slot, NULL, NULL);
  if (code == ZQ_OK) {
    void* block = (void*)(uintptr_t)slot;
    code = ZQ_Export(block, ZQ_FileFromDescriptor(1), NULL, NULL, NULL);
    ZQ_FreeHandle(block);
  }
  if (code != ZQ_OK) fprintf(stderr, "conversion failed with code %d\n", code);
  return code;
}
