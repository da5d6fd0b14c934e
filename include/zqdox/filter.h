/* zqdox: converts between DOCX packages and the host's document block.
 *
 * Every call runs to its end on the caller's thread, and calls on different threads do not
 * disturb each other. All text is UTF-16.
 *
 *                  Windows    Linux
 *   memory handle  HGLOBAL    one malloc block: a uint64_t size, then the bytes
 *   file handle    HANDLE     the descriptor, cast through intptr_t
 *   host window    HWND       pointer to a struct that begins with a ZQ_Window
 */
#ifndef ZQDOX_FILTER_H
#define ZQDOX_FILTER_H

#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* What ZQ_Import and ZQ_Export return. */
enum {
  ZQ_OK = 0,
  ZQ_BAD_INPUT = 1,     /* not a DOCX package, or not a document block */
  ZQ_BAD_CONTENT = 2,   /* ill-formed XML, or parts that contradict each other */
  ZQ_OUT_OF_MEMORY = 3, /* also a result too large for the host's 32-bit sizes */
  ZQ_READ_FAILED = 4,   /* the input, or a part of the package, could not be read */
  ZQ_WRITE_FAILED = 5,  /* the output could not be written or handed over */
  ZQ_INTERNAL = 9,      /* the document cannot be represented, or the filter failed */
  ZQ_BAD_VERSION = 10   /* the host data version is not supported */
};

enum { ZQ_MIN_HOST_VERSION = 1400, ZQ_MAX_HOST_VERSION = 1700 };

/* Bits of ZQ_HostInfo.flags. */
enum {
  ZQ_EXCHANGE_TITLE = 0x80,    /* `title` is in use */
  ZQ_RELATIVE_PATHS = 0x400,   /* resolve and shorten the paths of link fields */
  ZQ_NO_OLE_OBJECTS = 0x10000, /* import embedded objects as their preview pictures */
  ZQ_FIELDS_BY_NAME = 0x80000  /* the fields of `fieldNames` stay fields */
};

#define ZQ_NO_FILE ((void*)(intptr_t)-1)

#pragma pack(push, 1)

/* The host's information block. Lengths are in twips. An import writes the page and the title
 * back; an export prefers them to those of the document block. */
typedef struct ZQ_HostInfo {
  uint16_t version;
  uint8_t hostOwned0[2];
  const char16_t* linkFolder;   /* absolute links are moved into this folder */
  const char16_t* documentPath; /* what relative links start from */
  uint32_t pageWidth;           /* 0: not given */
  uint32_t pageHeight;          /* 0: not given */
  int16_t margins[4];           /* left, top, right, bottom; negative: not given */
  void* title;                  /* memory handle; an import frees and replaces it */
  uint32_t background;          /* 0x00BBGGRR; 0x80000000: none */
  uint32_t cleared;             /* an import writes 0 */
  uint8_t hostOwned1[142];
  uint32_t flags;
  uint8_t hostOwned2[12];
  const char16_t* fallbackPath; /* a file whose folder serves when there is no other base */
  uint8_t hostOwned3[42];
  void* window; /* measures the text of text boxes; may be null */
  uint8_t hostOwned4[46];
  const char16_t* fieldNames; /* each ends with a NUL, the list with an empty name; may be null */
  uint8_t hostOwned5[20];
} ZQ_HostInfo;

typedef struct ZQ_FilterInfo {
  uint32_t cbSize;
  uint32_t lowestVersion;
  uint32_t highestVersion;
  uint32_t kind;
  uint16_t traits[4];
  uint8_t reserved[32];
} ZQ_FilterInfo;

#pragma pack(pop)

/* Reads a DOCX package from the first of these that is given: the memory handle `input`, `file`
 * from its position to its end, or the readable memory at `address`. The input stays the caller's.
 *
 * `*slot` holds the host data version on entry (that of `info` overrides it). On success it holds
 * the memory handle of the document block, which the caller frees; otherwise 0.
 * `info` may be null; `reserved` is not used. */
uint16_t ZQ_Import(void* input, void* file, const void* address, uint64_t* slot, ZQ_HostInfo* info,
                   void* reserved);

/* Writes the document block in the memory handle `document` as a DOCX package: into `file`, which
 * is cut at its position first, or, with ZQ_NO_FILE, into a new memory handle that `*package`
 * receives and the caller frees. `info` and `size` may be null. */
uint16_t ZQ_Export(void* document, void* file, void** package, const ZQ_HostInfo* info,
                   uint32_t* size);

/* Fills the first `record->cbSize` bytes of the record, which the caller sets beforehand. */
void GetFilterInfo(ZQ_FilterInfo* record);

#ifdef __cplusplus
}
#endif

#endif
