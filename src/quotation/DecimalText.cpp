#include "quotation/DecimalText.h"

#include "quotation/TextForms.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <vector>

namespace zelt {

namespace {

bool isAsciiDigit(QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); }

bool allZeros(const std::string& digits)
{
    // An empty string counts as all zeros, so an empty integer or fraction part reads as zero.
    return digits.find_first_not_of('0') == std::string::npos;
}

// Adds one to a string of digits, growing it by a leading '1' on a carry out.
void incrementDigits(std::string& digits)
{
    // From the last digit back, a 9 becomes 0 and carries on: "199" becomes "200". "99" becomes
    // "100" through the insert below.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

std::string withoutLeadingZeros(const std::string& digits)
{
    const auto first = digits.find_first_not_of('0');
    // All zeros or empty gives an empty string, which integerPart pads back to at least one digit.
    return first == std::string::npos ? std::string() : digits.substr(first);
}

// The integer digits padded to the minimum and grouped by three with '.'.
QString integerPart(const std::string& digits, const NumberPattern& pattern)
{
    std::string plain = withoutLeadingZeros(digits);
    // At least one digit, so zero is written "0" and never as nothing.
    const auto minimum = static_cast<std::size_t>(std::max(1, pattern.minimumIntegerDigits));
    if (plain.size() < minimum)
        plain.insert(0, minimum - plain.size(), '0');
    QString out;
    out.reserve(static_cast<qsizetype>(plain.size() + plain.size() / 3));
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // A '.' goes before each digit that begins a run of a multiple of three digits to the end:
        // "1234567" gives "1.234.567".
        if (pattern.groupThousands && i > 0 && (plain.size() - i) % 3 == 0)
            out += QLatin1Char('.');
        out += QLatin1Char(plain[i]);
    }
    return out;
}

} // namespace

std::optional<DecimalText> ParseRegionalText(const QString& text)
{
    const QString trimmed = TrimBlanks(text);
    DecimalText number;
    qsizetype at = 0;
    if (at < trimmed.size() && (trimmed[at] == QLatin1Char('-') || trimmed[at] == QLatin1Char('+'))) {
        number.negative = trimmed[at] == QLatin1Char('-');
        ++at;
    }
    // A '.' is passed over wherever it stands among the integer digits, so "1.2.3" reads as 123.
    for (; at < trimmed.size() && (isAsciiDigit(trimmed[at]) || trimmed[at] == QLatin1Char('.')); ++at) {
        if (trimmed[at] != QLatin1Char('.'))
            number.integerDigits += static_cast<char>(trimmed[at].unicode());
    }
    // A ',' is taken once; a second ',' or any other character stops reading before the end, and
    // the text is refused below.
    if (at < trimmed.size() && trimmed[at] == QLatin1Char(',')) {
        for (++at; at < trimmed.size() && isAsciiDigit(trimmed[at]); ++at)
            number.fractionDigits += static_cast<char>(trimmed[at].unicode());
    }
    const bool hasDigits = !number.integerDigits.empty() || !number.fractionDigits.empty();
    // The whole trimmed text must be used and one digit read: "", "-" and "," give no value, while
    // ",5" gives fraction "5".
    if (at != trimmed.size() || !hasDigits)
        return std::nullopt;
    return number;
}

DecimalText DecimalOfDouble(double value)
{
    DecimalText number;
    // NaN and infinities give an empty positive number, which reads as zero.
    if (!std::isfinite(value))
        return number;
    constexpr int significant = std::numeric_limits<double>::digits10; // 15
    char buffer[64];
    // Scientific form with 14 digits after the point is 15 significant digits: 1234.5 becomes
    // "1.23450000000000e+03".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, significant - 1);
    const std::string text(buffer, result.ptr);
    // "-d.dddddddddddddde+XX"
    std::size_t at = 0;
    if (text[at] == '-') {
        number.negative = true;
        ++at;
    }
    const auto exponentAt = text.find('e', at);
    std::string mantissa = text.substr(at, exponentAt - at);
    // Without the point the mantissa is the 15 digits alone; the exponent says where the point
    // goes back.
    mantissa.erase(1, 1); // the '.'
    const int exponent = std::atoi(text.c_str() + exponentAt + 1);
    const int pointAfter = exponent + 1; // digits of the mantissa before the decimal point
    const auto length = static_cast<int>(mantissa.size());
    // Exponent 3 gives pointAfter 4: integer "1234", fraction the rest. 0.00123 has exponent -3,
    // so pointAfter -2 puts "00" before the digits. 1e20 gives 21 integer digits.
    if (pointAfter <= 0) {
        number.fractionDigits = std::string(static_cast<std::size_t>(-pointAfter), '0') + mantissa;
    } else if (pointAfter >= length) {
        number.integerDigits = mantissa + std::string(static_cast<std::size_t>(pointAfter - length), '0');
    } else {
        number.integerDigits = mantissa.substr(0, static_cast<std::size_t>(pointAfter));
        number.fractionDigits = mantissa.substr(static_cast<std::size_t>(pointAfter));
    }
    return number;
}

DecimalText DecimalOfTenThousandths(long long units)
{
    DecimalText number;
    number.negative = units < 0;
    // The magnitude as unsigned, so that the most negative count has one too.
    const unsigned long long magnitude = units < 0 ? 0ull - static_cast<unsigned long long>(units)
                                                   : static_cast<unsigned long long>(units);
    // 12345 units give integer "1" and fraction "2345"; 5 units give "0" and "0005", the fraction
    // always four digits.
    number.integerDigits = std::to_string(magnitude / 10000ull);
    const std::string fraction = std::to_string(magnitude % 10000ull);
    number.fractionDigits = std::string(4 - fraction.size(), '0') + fraction;
    return number;
}

DecimalText RoundDecimals(DecimalText number, int decimals)
{
    const auto kept = static_cast<std::size_t>(std::max(0, decimals));
    // A fraction no longer than kept is only padded: "5" to two decimals becomes "50".
    if (number.fractionDigits.size() <= kept) {
        number.fractionDigits.append(kept - number.fractionDigits.size(), '0');
        return number;
    }
    // Only the first dropped digit decides, whatever the sign, so a half goes away from zero for
    // negatives too: 0.125 to two decimals gives 0.13.
    const bool roundsUp = number.fractionDigits[kept] >= '5';
    number.fractionDigits.resize(kept);
    if (roundsUp) {
        // Integer and fraction are incremented as one string so the carry crosses the point: 9.99
        // to one decimal makes "99" into "100", split as "10" and "0".
        std::string digits = number.integerDigits + number.fractionDigits;
        incrementDigits(digits);
        number.integerDigits = digits.substr(0, digits.size() - kept);
        number.fractionDigits = digits.substr(digits.size() - kept);
    }
    return number;
}

bool IsZero(const DecimalText& number)
{
    return allZeros(number.integerDigits) && allZeros(number.fractionDigits);
}

DecimalText MultiplyDecimals(const DecimalText& left, const DecimalText& right)
{
    // Both numbers as digit strings without their points; the decimal count below puts the point
    // back.
    const std::string a = left.integerDigits + left.fractionDigits;
    const std::string b = right.integerDigits + right.fractionDigits;
    // Long multiplication, one digit of the result a position, carried as it goes.
    std::vector<int> digits(a.size() + b.size(), 0);
    for (std::size_t i = a.size(); i-- > 0;) {
        int carry = 0;
        for (std::size_t j = b.size(); j-- > 0;) {
            // Each position gathers the products of a[i] and b[j] with the carry, kept to one
            // digit. 1,5 by 2,25 gives "03375"; with 3 decimals that is "03" and "375", 3.375.
            const int sum = digits[i + j + 1] + (a[i] - '0') * (b[j] - '0') + carry;
            digits[i + j + 1] = sum % 10;
            carry = sum / 10;
        }
        // The carry out of a row lands in the still empty position just before it, which the next
        // row adds to.
        digits[i] += carry;
    }
    std::string text(digits.size(), '0');
    std::transform(digits.begin(), digits.end(), text.begin(), [](int digit) { return static_cast<char>('0' + digit); });
    const std::size_t decimals = left.fractionDigits.size() + right.fractionDigits.size();
    DecimalText product;
    product.negative = left.negative != right.negative;
    product.integerDigits = text.substr(0, text.size() - decimals);
    product.fractionDigits = text.substr(text.size() - decimals);
    return product;
}

double ToDouble(const DecimalText& number)
{
    const std::string integer = withoutLeadingZeros(number.integerDigits);
    // A trailing "0" keeps the fraction from being empty, and an empty integer part becomes "0":
    // no digits at all reads "0.0".
    const std::string text = (integer.empty() ? std::string("0") : integer) + "."
                             + number.fractionDigits + "0";
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // An empty integer part can only be out of range as too small, and becomes 0; any other is too
    // large, and becomes infinite.
    if (result.ec == std::errc::result_out_of_range)
        value = integer.empty() ? 0.0 : std::numeric_limits<double>::infinity();
    return number.negative ? -value : value;
}

NumberPattern ParseNumberPattern(const char* pattern)
{
    NumberPattern parsed;
    // Counting starts from zero; a pattern with no '0' before the point still gets one digit
    // below.
    parsed.minimumIntegerDigits = 0;
    bool afterPoint = false;
    // "###,###,##0.0000" gives one '0' before the point, a ',' for grouping and four positions
    // after: 4 decimals, minimum 1, grouped.
    for (const char* at = pattern; *at != '\0'; ++at) {
        if (*at == '.')
            afterPoint = true;
        else if (afterPoint && (*at == '0' || *at == '#'))
            ++parsed.decimals;
        else if (!afterPoint && *at == '0')
            ++parsed.minimumIntegerDigits;
        else if (!afterPoint && *at == ',')
            parsed.groupThousands = true;
    }
    parsed.minimumIntegerDigits = std::max(1, parsed.minimumIntegerDigits);
    return parsed;
}

QString FormatDecimal(const DecimalText& number, const NumberPattern& pattern)
{
    const DecimalText rounded = RoundDecimals(number, pattern.decimals);
    QString out;
    // The sign is checked after rounding, so -0.004 at two decimals writes "0,00", not "-0,00".
    if (rounded.negative && !IsZero(rounded))
        out += QLatin1Char('-');
    out += integerPart(rounded.integerDigits, pattern);
    // No decimals writes no ','. After RoundDecimals the fraction has exactly that many digits.
    if (pattern.decimals > 0) {
        out += QLatin1Char(',');
        out += QLatin1String(rounded.fractionDigits.data(),
                             static_cast<qsizetype>(rounded.fractionDigits.size()));
    }
    return out;
}

} // namespace zelt
