#include "quotation/Amount.h"

#include "quotation/TextForms.h"

#include "quotation/DecimalText.h"

#include <charconv>
#include <limits>
#include <string>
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

__extension__ typedef __int128 Wide; // a sum of amounts needs more than 64 bits

// A sum is held as whole limbs of this many ten-thousandths and a remainder smaller than one.
// A power of ten, so that the two parts are written one after the other; an amount read from
// a text counts at most one limb (10^32 reais) either way.
constexpr Wide Limb = Wide(1000000000000000000LL) * Wide(1000000000000000000LL);
constexpr std::size_t LimbDigits = 36;

// The count of ten-thousandths of a number rounded to four decimals, at most a limb.
Wide wideUnitsOf(const DecimalText& rounded)
{
    Wide units = 0;
    for (const char digit : rounded.integerDigits + rounded.fractionDigits) {
        units = units * 10 + (digit - '0');
        if (units >= Limb) {
            units = Limb;
            break;
        }
    }
    return rounded.negative ? -units : units;
}

// The digits of a count that is not negative, with leading zeros up to width.
std::string digitsOf(Wide magnitude, std::size_t width)
{
    std::string digits;
    do {
        digits.push_back(static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude > 0);
    digits.append(digits.size() < width ? width - digits.size() : 0, '0');
    return {digits.rbegin(), digits.rend()};
}

// limbs whole limbs and units ten-thousandths, with four decimals.
DecimalText decimalOfSum(std::int64_t limbs, Wide units)
{
    if (limbs > 0 && units < 0) { // both parts take the sign of the whole
        --limbs;
        units += Limb;
    } else if (limbs < 0 && units > 0) {
        ++limbs;
        units -= Limb;
    }
    const Wide magnitude = units < 0 ? -units : units;
    const auto wholeLimbs = limbs < 0 ? 0ull - static_cast<unsigned long long>(limbs)
                                      : static_cast<unsigned long long>(limbs);
    const std::string digits = limbs == 0 ? digitsOf(magnitude, 5)
                                          : std::to_string(wholeLimbs) + digitsOf(magnitude, LimbDigits);
    DecimalText number;
    number.negative = limbs < 0 || units < 0;
    number.integerDigits = digits.substr(0, digits.size() - 4);
    number.fractionDigits = digits.substr(digits.size() - 4);
    return number;
}

} // namespace

void AmountSum::add(Amount amount) { addUnits(amount.units()); }

std::optional<AmountSum::Units> AmountSum::unitsOf(const QString& text)
{
    const std::optional<DecimalText> number = ParseRegionalText(text);
    if (!number)
        return std::nullopt;
    return wideUnitsOf(RoundDecimals(*number, 4));
}

bool AmountSum::add(const QString& text)
{
    const auto units = unitsOf(text);
    if (units)
        addUnits(*units);
    return units.has_value();
}

bool AmountSum::remove(const QString& text)
{
    const auto units = unitsOf(text);
    if (units)
        addUnits(-*units);
    return units.has_value();
}

void AmountSum::addUnits(Wide units)
{
    m_units += units;
    if (m_units >= Limb) {
        m_units -= Limb;
        ++m_limbs;
    } else if (m_units <= -Limb) {
        m_units += Limb;
        --m_limbs;
    }
}

QString AmountSum::format(const char* pattern) const
{
    return FormatDecimal(decimalOfSum(m_limbs, m_units), ParseNumberPattern(pattern));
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

bool IsZeroAmount(const QString& text)
{
    if (TrimBlanks(text).isEmpty())
        return true;
    const auto amount = Amount::fromRegional(text);
    return amount && amount->isZero();
}

} // namespace zelt
