#include "quotation/Amount.h"

#include "quotation/DecimalText.h"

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

// A count of ten-thousandths as an amount; no value when it is too large for one.
std::optional<Amount> amountOf(Wide units)
{
    constexpr Wide largest = std::numeric_limits<std::int64_t>::max();
    if (units > largest || units < -largest)
        return std::nullopt;
    return Amount::fromUnits(static_cast<std::int64_t>(units));
}

} // namespace

std::optional<Amount> MultiplyAmounts(Amount quantity, Amount price)
{
    const Wide product = static_cast<Wide>(quantity.units()) * price.units();
    const Wide half = product < 0 ? -5000 : 5000;
    return amountOf((product + half) / 10000);
}

void AmountSum::add(Amount amount) { m_units += amount.units(); }

QString AmountSum::format(const char* pattern) const
{
    if (const auto amount = amountOf(m_units))
        return FormatAmount(*amount, pattern);
    return FormatAmount(static_cast<double>(m_units) / 10000.0, pattern);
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
