// What the system's XML parsers let through, although the document's encoding says otherwise.
#pragma once

#include "platform/raw_bytes.h"

namespace zq {

// False for UTF-16 with half a surrogate pair, which a parser may join with the next character, and
// for a UTF-8 byte order mark before a declaration that names another encoding, in which a parser
// may decode the text.
bool HasSoundEncoding(ByteSpan xml);

}  // namespace zq
