/*
 * Trims a record field's bytes of 0x20 blanks and says whether a field holds anything, without
 * decoding it. Leading blanks are skipped eight at a time by a 64-bit compare, then one at a time.
 * Trailing blanks go first in AVX2 blocks of 128 when the processor has AVX2, then SSE2 blocks of
 * 64, then eight, then single bytes, each stage leaving a shorter range for the next.
 */
#include "quotation/BlankBytes.h"
#include "quotation/Avx2.h"
#include "quotation/BlankBytesAvx2.h"

#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace zelt {

namespace {

// Eight 0x20 bytes; the compare does not depend on byte order.
constexpr std::uint64_t EightBlanks = 0x2020202020202020ull;

bool eightBlanksAt(const char* at)
{
    std::uint64_t word;
    // memcpy reads the eight bytes from any address, aligned or not.
    std::memcpy(&word, at, sizeof word);
    return word == EightBlanks;
}

// Skips blanks eight at a time, then one at a time.
const char* skipLeadingBlanks(const char* begin, const char* end)
{
    while (end - begin >= 8 && eightBlanksAt(begin))
        begin += 8;
    while (begin < end && *begin == ' ')
        ++begin;
    return begin;
}

// Most of a description field is trailing blanks: they are passed over 128 or 64 at a time.
const char* skipManyTrailingBlanks(const char* begin, const char* end)
{
#if defined(__x86_64__)
    if (ProcessorHasAvx2())
        end = SkipTrailingBlankBlocksAvx2(begin, end);
#endif
#ifdef __SSE2__
    const __m128i blanks = _mm_set1_epi8(' ');
    // A block with any non-blank stops the loop, and the finer loops below find the exact end
    // inside it.
    while (end - begin >= 64) {
        const __m128i a = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(end - 64)), blanks);
        const __m128i b = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(end - 48)), blanks);
        const __m128i c = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(end - 32)), blanks);
        const __m128i d = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(end - 16)), blanks);
        if (_mm_movemask_epi8(_mm_and_si128(_mm_and_si128(a, b), _mm_and_si128(c, d))) != 0xFFFF)
            break;
        end -= 64;
    }
#endif
    return end;
}

const char* skipTrailingBlanks(const char* begin, const char* end)
{
    end = skipManyTrailingBlanks(begin, end);
    while (end - begin >= 8 && eightBlanksAt(end - 8))
        end -= 8;
    while (end > begin && end[-1] == ' ')
        --end;
    return end;
}

} // namespace

ByteRange TrimBlankBytes(const char* data, qsizetype size)
{
    const char* end = data + size;
    const char* begin = skipLeadingBlanks(data, end);
    // The trailing scan starts from the new begin, so an all-blank field gives size 0.
    end = skipTrailingBlanks(begin, end);
    return {begin, end - begin};
}

bool IsPresentBytes(const char* data, qsizetype size)
{
    const char* end = data + size;
    const char* first = skipLeadingBlanks(data, end);
    // A NUL as the first non-blank byte makes the field absent; what follows it is not looked at.
    return first < end && *first != '\0';
}

} // namespace zelt
