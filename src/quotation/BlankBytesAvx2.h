#pragma once
// The trailing blanks of a field passed over with AVX2 (see BlankBytesAvx2.cpp).

namespace zelt {

// The end moved back over blanks, 128 bytes at a time while a whole block is blanks.
const char* SkipTrailingBlankBlocksAvx2(const char* begin, const char* end);

} // namespace zelt
