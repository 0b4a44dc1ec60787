#include "quotation/BlankBytes.h"

#include <cstdint>
#include <cstring>

namespace zelt {

namespace {

constexpr std::uint64_t EightBlanks = 0x2020202020202020ull;

bool eightBlanksAt(const char* at)
{
    std::uint64_t word;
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

const char* skipTrailingBlanks(const char* begin, const char* end)
{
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
    end = skipTrailingBlanks(begin, end);
    return {begin, end - begin};
}

bool IsPresentBytes(const char* data, qsizetype size)
{
    const char* end = data + size;
    const char* first = skipLeadingBlanks(data, end);
    return first < end && *first != '\0';
}

} // namespace zelt
