/* The public header is to compile as C. */
#include <zqdox/filter.h>

_Static_assert(sizeof(ZQ_HostInfo) == 342, "packed in C too");
_Static_assert(offsetof(ZQ_HostInfo, flags) == 194, "where the host keeps its flags");
_Static_assert(offsetof(ZQ_MeasureRequest, document) == 18, "where the host finds the text");
_Static_assert(offsetof(ZQ_MinMaxInfo, minTrackSize) == 24, "where the host answers");
