#include "quotation/Amount.h"

#include "quotation/DecimalText.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

namespace zelt {

namespace {

// The count of ten-thousandths of a number already rounded to four decimals; no value when
// it does not fit in 64 bits.
std::optional<std::int64_t> tenThousandthsOf(const DecimalText& rounded)
{
    const std::string digits = rounded.integerDigits + rounded.fractionDigits;
    std::uint64_t magnitude = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (result.ec != std::errc())
        return std::nullopt;
    constexpr auto largest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (magnitude > largest)
        return std::nullopt;
    const auto units = static_cast<std::int64_t>(magnitude);
    return rounded.negative ? -units : units;
}

__extension__ typedef __int128 Wide; // a product or a sum of amounts needs more than 64 bits

// Sums saturate here, far beyond any amount a quotation can hold.
constexpr Wide Saturation = Wide(1000000000000000000LL) * Wide(1000000000000000000LL);

// A count of ten-thousandths as an amount; no value when it is too large for one.
std::optional<Amount> amountOf(Wide units)
{
    constexpr Wide largest = std::numeric_limits<std::int64_t>::max();
    if (units > largest || units < -largest)
        return std::nullopt;
    return Amount::fromUnits(static_cast<std::int64_t>(units));
}

// The count of ten-thousandths of a number rounded to four decimals, saturated.
Wide wideUnitsOf(const DecimalText& rounded)
{
    Wide units = 0;
    for (const char digit : rounded.integerDigits + rounded.fractionDigits) {
        units = units * 10 + (digit - '0');
        if (units >= Saturation) {
            units = Saturation;
            break;
        }
    }
    return rounded.negative ? -units : units;
}

DecimalText decimalOfWide(Wide units)
{
    DecimalText number;
    number.negative = units < 0;
    Wide magnitude = units < 0 ? -units : units;
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude > 0);
    digits.insert(0, digits.size() < 5 ? 5 - digits.size() : 0, '0');
    number.integerDigits = digits.substr(0, digits.size() - 4);
    number.fractionDigits = digits.substr(digits.size() - 4);
    return number;
}

} // namespace

std::optional<Amount> MultiplyAmounts(Amount quantity, Amount price)
{
    const Wide product = static_cast<Wide>(quantity.units()) * price.units();
    const Wide half = product < 0 ? -5000 : 5000;
    return amountOf((product + half) / 10000);
}

void AmountSum::add(Amount amount) { m_units = std::clamp<Wide>(m_units + amount.units(), -Saturation, Saturation); }

bool AmountSum::add(const QString& text)
{
    const std::optional<DecimalText> number = ParseRegionalText(text);
    if (!number)
        return false;
    m_units = std::clamp<Wide>(m_units + wideUnitsOf(RoundDecimals(*number, 4)), -Saturation, Saturation);
    return true;
}

QString AmountSum::format(const char* pattern) const
{
    return FormatDecimal(decimalOfWide(m_units), ParseNumberPattern(pattern));
}

std::optional<QString> FormatRegional(const QString& text, const char* pattern)
{
    const std::optional<DecimalText> number = ParseRegionalText(text);
    if (!number)
        return std::nullopt;
    return FormatDecimal(*number, ParseNumberPattern(pattern));
}

Amount Amount::fromDouble(double value)
{
    const DecimalText rounded = RoundDecimals(DecimalOfDouble(value), 4);
    if (const auto units = tenThousandthsOf(rounded))
        return Amount(*units);
    return Amount(value < 0 ? std::numeric_limits<std::int64_t>::min() + 1
                            : std::numeric_limits<std::int64_t>::max());
}

std::optional<Amount> Amount::fromRegional(const QString& text)
{
    const std::optional<DecimalText> number = ParseRegionalText(text);
    if (!number)
        return std::nullopt;
    const auto units = tenThousandthsOf(RoundDecimals(*number, 4));
    if (!units)
        return std::nullopt;
    return Amount(*units);
}

QString FormatAmount(double value, const char* pattern)
{
    return FormatDecimal(DecimalOfDouble(value), ParseNumberPattern(pattern));
}

QString FormatAmount(Amount value, const char* pattern)
{
    return FormatDecimal(DecimalOfTenThousandths(value.units()), ParseNumberPattern(pattern));
}

} // namespace zelt
