#pragma once
// A libFuzzer mutator that knows the record layout: half of the mutations are libFuzzer's own
// on the whole file, the others write a number or a short text into one field of one record,
// copy a field from another record, mutate one field's bytes alone, or copy or drop a whole
// record. Byte-level mutations alone seldom make two records agree on a lot number or put a
// well-formed amount into a 200-byte field.
#include "quotation/QuotationRecord.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace zelt::fuzz {

using Random = std::minstd_rand;

inline std::size_t below(Random& random, std::size_t bound)
{
    return bound == 0 ? 0 : static_cast<std::size_t>(random() % bound);
}

// Digits, optionally grouped by '.' in threes, optionally signed, optionally with decimals.
inline std::string numberText(Random& random)
{
    std::string digits(1 + below(random, 22), '0');
    for (char& digit : digits)
        digit = static_cast<char>('0' + below(random, 10));
    if (below(random, 3) == 0)
        for (std::size_t at = digits.size(); at > 3; at -= 3)
            digits.insert(at - 3, 1, '.');
    std::string text = below(random, 6) == 0 ? "-" : "";
    text += digits;
    if (below(random, 2) == 0)
        text += "," + std::string(below(random, 7), '5');
    return text;
}

inline std::string fieldText(Random& random)
{
    using namespace std::string_view_literals;
    static constexpr std::array pieces{
        "1"sv, "2"sv, "3"sv, "0001"sv, "0"sv, "#"sv, "922.337.203.685.477,5807"sv, "-922.337.203.685.477,5807"sv,
        "1e308"sv, "UN"sv, "12345678000195"sv, ","sv, "\t1"sv, "\0x"sv};
    switch (below(random, 3)) {
    case 0: return numberText(random);
    case 1: return std::string(pieces[below(random, pieces.size())]);
    default: return std::string(below(random, 3), ' ') + std::to_string(below(random, 5));
    }
}

// The bytes of a field of a record that lies wholly in the file.
struct FieldBytes {
    std::uint8_t* data;
    std::size_t width;
};

inline FieldBytes pickField(Random& random, std::uint8_t* data, std::size_t records)
{
    const FieldLayout& layout = RecordLayout[below(random, RecordLayout.size())];
    const std::size_t record = below(random, records);
    return {data + record * RecordLength + static_cast<std::size_t>(layout.offset),
            static_cast<std::size_t>(layout.width)};
}

inline void writeField(FieldBytes field, const std::string& text)
{
    const std::size_t copied = std::min(text.size(), field.width);
    std::memcpy(field.data, text.data(), copied);
    std::memset(field.data + copied, ' ', field.width - copied);
}

// Copies the same field of another record over it.
inline void copyField(Random& random, FieldBytes field, std::uint8_t* data, std::size_t records)
{
    const std::size_t from = below(random, records) * RecordLength;
    const auto offset = static_cast<std::size_t>(field.data - data) % RecordLength;
    std::memmove(field.data, data + from + offset, field.width);
}

// libFuzzer's mutation on the field's bytes, the rest blank-filled.
inline void mutateField(FieldBytes field)
{
    const std::size_t used = std::min<std::size_t>(field.width, 24);
    const std::size_t size = LLVMFuzzerMutate(field.data, used, field.width);
    std::memset(field.data + size, ' ', field.width - size);
}

// Appends a copy of a record, or drops the last one; the new size.
inline std::size_t changeRecords(Random& random, std::uint8_t* data, std::size_t size, std::size_t maxSize)
{
    const std::size_t records = size / RecordLength;
    if (below(random, 2) == 0 && size + RecordLength <= maxSize) {
        std::memmove(data + size, data + below(random, records) * RecordLength, RecordLength);
        return size + RecordLength;
    }
    return records > 1 ? size - RecordLength : size;
}

inline std::size_t mutateRecords(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    Random random(seed);
    const std::size_t records = size / RecordLength;
    if (records == 0 || below(random, 2) == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    const FieldBytes field = pickField(random, data, records);
    switch (below(random, 5)) {
    case 0: writeField(field, numberText(random)); break;
    case 1: writeField(field, fieldText(random)); break;
    case 2: copyField(random, field, data, records); break;
    case 3: mutateField(field); break;
    default: return changeRecords(random, data, size, maxSize);
    }
    return size;
}

} // namespace zelt::fuzz

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed)
{
    return zelt::fuzz::mutateRecords(data, size, maxSize, seed);
}
