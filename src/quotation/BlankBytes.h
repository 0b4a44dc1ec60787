#pragma once
// Blank handling on the raw bytes of a record, before any decoding: most of a record is
// blanks, so a field is trimmed first and only what remains is decoded.
#include <QtGlobal>

namespace zelt {

struct ByteRange {
    const char* data = nullptr;
    qsizetype size = 0;
};

// The range without its leading and trailing blanks (byte 0x20 only).
ByteRange TrimBlankBytes(const char* data, qsizetype size);

// A field is present when its trimmed bytes are not empty and do not begin with NUL.
bool IsPresentBytes(const char* data, qsizetype size);

} // namespace zelt
