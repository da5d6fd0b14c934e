/* zqdox: converts between DOCX packages and the host's document block.
 *
 * Every call runs to its end on the caller's thread, and calls on different threads do not
 * disturb each other. All text is UTF-16.
 *
 *                  Windows    Linux
 *   memory handle  HGLOBAL    one malloc block: a uint64_t size, then the bytes
 *   file handle    HANDLE     the descriptor plus 1, cast through intptr_t
 *   no file        NULL or ZQ_NO_FILE, on both
 *   host window    HWND       pointer to a struct that begins with a ZQ_Window
 */
#ifndef ZQDOX_FILTER_H
#define ZQDOX_FILTER_H

#include <stddef.h>
#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

/* Define ZQ_NO_HELPERS to do without the helpers at the end, and the system headers they need. */
#if defined(ZQ_NO_HELPERS)
#elif defined(_WIN32)
#include <io.h>
#include <string.h>
#include <windows.h>
#else
#include <stdlib.h>
#include <string.h>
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
  ZQ_BAD_VERSION = 10   /* a host data version that the filter does not take; see below */
};

/* The host data versions that the filter knows. An import takes a higher one for the highest, and
 * refuses a lower one; an export takes the version of the document block, and refuses one outside
 * the range. */
enum { ZQ_MIN_HOST_VERSION = 1400, ZQ_MAX_HOST_VERSION = 1700 };

/* Bits of ZQ_HostInfo.flags. */
enum {
  /* `title` carries the document's title, in both directions. */
  ZQ_EXCHANGE_TITLE = 0x80,
  /* Accepted, and no longer needed: HYPERLINK fields that do not stay fields always arrive as
   * links, their paths resolved as those of other links are (see `linkFolder`). */
  ZQ_RELATIVE_PATHS = 0x400,
  /* An import takes embedded objects as their preview pictures. */
  ZQ_NO_OLE_OBJECTS = 0x10000,
  /* An import keeps the fields of the types that `fieldNames` lists as field marks; without a list,
   * every type but PAGE, SYMBOL, EMBED, INCLUDEPICTURE and HYPERLINK. Of any other field it keeps
   * the last result, as text. */
  ZQ_FIELDS_BY_NAME = 0x80000
};

/* No file, as INVALID_HANDLE_VALUE is on Windows. A null file handle means the same. */
#define ZQ_NO_FILE ((void*)(intptr_t)-1)

/* ZQ_HostInfo.background when there is no page colour. */
#define ZQ_NO_BACKGROUND 0x80000000u

#pragma pack(push, 1)

/* The host's information block. Lengths are in twips. An import writes the page and the title
 * back; an export prefers them to those of the document block. Zeros are not neutral here: start
 * from ZQ_InitHostInfo, at the end of this header. */
typedef struct ZQ_HostInfo {
  uint16_t version;
  uint8_t hostOwned0[2];
  const char16_t* linkFolder;   /* absolute links are moved into this folder */
  const char16_t* documentPath; /* what relative links start from */
  uint32_t pageWidth;           /* 0: not given */
  uint32_t pageHeight;          /* 0: not given */
  int16_t margins[4];           /* left, top, right, bottom; negative: not given */
  void* title;                  /* memory handle; an import frees and replaces it */
  uint32_t background;          /* 0x00BBGGRR, or ZQ_NO_BACKGROUND */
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

/* What GetFilterInfo tells. `kind` is always 1 and `traits` always 4, 0, 15 and 33: constants
 * that the host's list of filters reads in its own way, and that mean nothing to the filter. */
typedef struct ZQ_FilterInfo {
  uint32_t cbSize;         /* set by the caller; the filter writes back how many bytes it filled */
  uint32_t lowestVersion;  /* ZQ_MIN_HOST_VERSION */
  uint32_t highestVersion; /* ZQ_MAX_HOST_VERSION */
  uint32_t kind;
  uint16_t traits[4];
  uint8_t reserved[32]; /* zero */
} ZQ_FilterInfo;

/* The two messages that an import sends to the host window for each text box, with a record in
 * `lparam`. A host that answers the first with 0 does not measure, and is not sent the second. */
enum {
  ZQ_MEASURE_TEXT = 0x800, /* ZQ_MeasureRequest: lay this text out */
  ZQ_GET_MIN_MAX = 0x24    /* ZQ_MinMaxInfo: set `minTrackSize` to the pixels that it takes */
};

typedef struct ZQ_MeasureRequest {
  uint16_t version;
  uint64_t allOnes;
  uint8_t reserved0[8];
  const void* document; /* the bytes of the text box's own document block */
  uint8_t reserved1[8];
  uint16_t mode; /* always 10 */
  uint8_t reserved2[36];
} ZQ_MeasureRequest;

#pragma pack(pop)

typedef struct ZQ_Point {
  int32_t x;
  int32_t y;
} ZQ_Point;

/* Laid out as MINMAXINFO is on Windows. */
typedef struct ZQ_MinMaxInfo {
  ZQ_Point reserved;
  ZQ_Point maxSize;
  ZQ_Point maxPosition;
  ZQ_Point minTrackSize;
  ZQ_Point maxTrackSize;
} ZQ_MinMaxInfo;

/* The head of a host window on Linux. `send` is given the window itself first. */
typedef struct ZQ_Window {
  intptr_t (*send)(void* window, unsigned message, uintptr_t wparam, intptr_t lparam);
} ZQ_Window;

/* Reads a DOCX package from the first of these that is given: the memory handle `input`, `file`
 * from its position to its end (a pipe until it is closed), or the readable memory at `address`.
 * The input stays the caller's.
 *
 * `*slot` holds the host data version on entry (that of `info` overrides it). On success it holds
 * the memory handle of the document block, which the caller frees; otherwise 0.
 * `info` may be null; `reserved` is not used. */
uint16_t ZQ_Import(void* input, void* file, const void* address, uint64_t* slot, ZQ_HostInfo* info,
                   void* reserved);

/* Writes the document block in the memory handle `document` as a DOCX package: into `file`, which
 * is cut at its position first, or, with no file, into a new memory handle that `*package`
 * receives and the caller frees. `info` may be null. Once the package is delivered, `*size`
 * receives its bytes, in either case; `size` may be null, and a call that fails leaves it alone. */
uint16_t ZQ_Export(void* document, void* file, void** package, const ZQ_HostInfo* info,
                   uint32_t* size);

/* Fills the first `record->cbSize` bytes of the record, which the caller sets beforehand. */
void GetFilterInfo(ZQ_FilterInfo* record);

/* Handles, for a host that is to build on both systems.
 *
 * ZQ_AllocHandle          a memory handle of `size` bytes that are not zeroed; null on failure
 * ZQ_LockHandle           its bytes, which stay in place until ZQ_UnlockHandle
 * ZQ_HandleSize           how many they are
 * ZQ_FreeHandle           releases it; null is ignored
 * ZQ_FileFromDescriptor   the file handle of a C runtime descriptor, which keeps the ownership
 * ZQ_InitHostInfo         an information block that changes nothing, for the host data `version`:
 *                         no page size, margins or background, no title, flags, strings or window
 */
#if defined(ZQ_NO_HELPERS)
#elif defined(_WIN32)

static inline void* ZQ_AllocHandle(size_t size) { return GlobalAlloc(GMEM_MOVEABLE, size); }
static inline void* ZQ_LockHandle(void* handle) { return GlobalLock(handle); }
static inline void ZQ_UnlockHandle(void* handle) { GlobalUnlock(handle); }
static inline size_t ZQ_HandleSize(void* handle) { return GlobalSize(handle); }
static inline void ZQ_FreeHandle(void* handle) { GlobalFree(handle); }
static inline void* ZQ_FileFromDescriptor(int fd) { return (void*)_get_osfhandle(fd); }

#else

static inline void* ZQ_AllocHandle(size_t size) {
  if (size > PTRDIFF_MAX - sizeof(uint64_t)) return NULL;
  uint64_t* block = (uint64_t*)malloc(sizeof(uint64_t) + size);
  if (block) *block = size;
  return block;
}
static inline void* ZQ_LockHandle(void* handle) { return (uint64_t*)handle + 1; }
static inline void ZQ_UnlockHandle(void* handle) { (void)handle; }
static inline size_t ZQ_HandleSize(void* handle) { return *(uint64_t*)handle; }
static inline void ZQ_FreeHandle(void* handle) { free(handle); }
static inline void* ZQ_FileFromDescriptor(int fd) { return (void*)((intptr_t)fd + 1); }

#endif

#ifndef ZQ_NO_HELPERS
static inline void ZQ_InitHostInfo(ZQ_HostInfo* info, uint16_t version) {
  int side;
  memset(info, 0, sizeof *info);
  info->version = version;
  for (side = 0; side < 4; ++side) info->margins[side] = -1;
  info->background = ZQ_NO_BACKGROUND;
}
#endif

#ifdef __cplusplus
}
#endif

#endif
