/*
 * Reads plain amount text straight from a record's bytes into a 64-bit count of ten-thousandths,
 * writes such a count back in the cell form, multiplies two plain values into a rounded row total
 * and reads short whole numbers. Each reader walks the bytes once and returns no value at the
 * first byte or size it does not accept. The functions share no state, and PlainRowTotal is built
 * on PlainTenThousandths.
 */
#include "quotation/AmountBytes.h"

namespace zelt {

namespace {

// Past this many significant integer digits the general reader takes over.
constexpr int PlainIntegerDigits = 14;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::optional<std::int64_t> PlainTenThousandths(const char* data, qsizetype size)
{
    qsizetype at = 0;
    std::int64_t whole = 0;
    int significant = 0;
    bool digits = false;
    for (; at < size && (isDigit(data[at]) || data[at] == '.'); ++at) {
        if (data[at] == '.') {
            // The general reader passes over any '.' among the integer digits; the plain form
            // has one only between two digits.
            if (at == 0 || !isDigit(data[at - 1]) || at + 1 >= size || !isDigit(data[at + 1]))
                return std::nullopt;
            continue;
        }
        digits = true;
        // Leading zeros are passed over and not counted against the 14-digit limit, so "0000012"
        // reads as 12.
        if (whole == 0 && data[at] == '0')
            continue;
        if (++significant > PlainIntegerDigits)
            return std::nullopt;
        whole = whole * 10 + (data[at] - '0');
    }
    std::int64_t fraction = 0;
    int decimals = 0;
    bool roundsUp = false;
    if (at < size && data[at] == ',') {
        for (++at; at < size && isDigit(data[at]); ++at) {
            digits = true;
            // Only four decimals are kept, the fifth decides the rounding and later ones are
            // ignored: "0,12345" gives 1234 + 1 = 1235.
            if (decimals < 4)
                fraction = fraction * 10 + (data[at] - '0');
            else if (decimals == 4)
                roundsUp = data[at] >= '5';
            ++decimals;
        }
    }
    // Every byte must be consumed and a digit seen on either side: "," alone is refused, ",5"
    // gives 5000.
    if (at != size || !digits)
        return std::nullopt;
    // Fewer than four decimals are scaled up: "1,5" has one decimal, so 5 becomes 5000 and the
    // result is 15000.
    for (int d = decimals; d < 4; ++d)
        fraction *= 10;
    return whole * 10000 + fraction + (roundsUp ? 1 : 0);
}

void AppendCellAmount(QByteArray& out, std::int64_t tenThousandths)
{
    const bool negative = tenThousandths < 0;
    // The magnitude is taken in unsigned arithmetic, so even the most negative 64-bit value has
    // one.
    const auto units = negative ? 0 - static_cast<std::uint64_t>(tenThousandths) : static_cast<std::uint64_t>(tenThousandths);
    // Written from its last character back, then appended at once.
    char cell[40];
    char* at = cell + sizeof cell;
    const auto fraction = static_cast<unsigned>(units % 10000);
    for (unsigned rest = fraction, i = 0; i < 4; ++i, rest /= 10)
        *--at = static_cast<char>('0' + rest % 10);
    *--at = ',';
    int written = 0;
    // The written == 0 test gives at least one integer digit, so 5 is written "0,0005"; a '.' goes
    // before every further group of three, so 12345000 gives "1.234,5000".
    for (std::uint64_t whole = units / 10000; written == 0 || whole > 0; whole /= 10) {
        if (written > 0 && written % 3 == 0)
            *--at = '.';
        *--at = static_cast<char>('0' + whole % 10);
        ++written;
    }
    if (negative)
        *--at = '-';
    out.append(at, cell + sizeof cell - at);
}

std::optional<std::int64_t> PlainRowTotal(const char* quantity, qsizetype quantitySize, const char* unitPrice,
                                          qsizetype unitPriceSize)
{
    const auto count = PlainTenThousandths(quantity, quantitySize);
    const auto price = PlainTenThousandths(unitPrice, unitPriceSize);
    if (!count || !price)
        return std::nullopt;
    // Two 64-bit factors cannot overflow 128 bits; the plain forms carry no sign, so adding 5000
    // before dividing rounds a half away from zero: 15000 (1,5) times 1 (0,0001) gives (15000 +
    // 5000) / 10000 = 2.
    __extension__ const __int128 product = static_cast<__int128>(*count) * *price; // hundred-millionths
    __extension__ const __int128 total = (product + 5000) / 10000;
    if (total > INT64_MAX)
        return std::nullopt;
    return static_cast<std::int64_t>(total);
}

std::optional<int> PlainWholeNumber(const char* data, qsizetype size)
{
    // Nine digits at most is below 10^9, which always fits an int; an empty text is refused.
    if (size < 1 || size > 9)
        return std::nullopt;
    int value = 0;
    for (qsizetype at = 0; at < size; ++at) {
        if (!isDigit(data[at]))
            return std::nullopt;
        value = value * 10 + (data[at] - '0');
    }
    return value;
}

} // namespace zelt
