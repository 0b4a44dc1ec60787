// Built for AVX2 alone, and used only where the processor has it: most of a record is trailing
// blanks, passed over here 128 bytes at a time.
#include "quotation/BlankBytesAvx2.h"

#include <immintrin.h>

namespace zelt {

const char* SkipTrailingBlankBlocksAvx2(const char* begin, const char* end)
{
    const __m256i blanks = _mm256_set1_epi8(' ');
    while (end - begin >= 128) {
        const auto load = [end, blanks](int back) {
            return _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(end - back)), blanks);
        };
        const __m256i all = _mm256_and_si256(_mm256_and_si256(load(128), load(96)), _mm256_and_si256(load(64), load(32)));
        if (_mm256_movemask_epi8(all) != -1)
            break;
        end -= 128;
    }
    return end;
}

} // namespace zelt
