#pragma once
// A number held as its decimal digits, so that amounts are read, rounded and written exactly
// as a person reads them, without binary floating-point error.
#include <QString>
#include <optional>
#include <string>

namespace zelt {

struct DecimalText {
    bool negative = false;
    std::string integerDigits;  // '0'-'9', possibly empty (zero) or with leading zeros
    std::string fractionDigits; // '0'-'9', possibly empty
};

// The text read under the Brazilian regional settings: blanks around it ignored, an optional
// leading sign, '.' passed over among the integer digits, ',' at most once before the
// decimals, at least one digit. No value for anything else.
std::optional<DecimalText> ParseRegionalText(const QString& text);

// The double written with 15 significant digits, the precision a double always holds.
DecimalText DecimalOfDouble(double value);
// A count of ten-thousandths, exactly.
DecimalText DecimalOfTenThousandths(long long units);

// Rounded to the given number of decimals, a half away from zero; shorter fractions are
// filled with zeros to that number.
DecimalText RoundDecimals(DecimalText number, int decimals);

bool IsZero(const DecimalText& number);

// The exact product: as many decimals as the two numbers have together.
DecimalText MultiplyDecimals(const DecimalText& left, const DecimalText& right);

// The nearest double; infinite when the digits are too large for one.
double ToDouble(const DecimalText& number);

// How an amount pattern such as "###,###,##0.0000" writes a number.
struct NumberPattern {
    int decimals = 0;          // digit positions after '.'
    int minimumIntegerDigits = 1; // '0' positions before '.', at least one
    bool groupThousands = false;  // ',' before '.'
};
NumberPattern ParseNumberPattern(const char* pattern);

// Rounds to the pattern's decimals and writes with Brazilian separators ('.' thousands,
// ',' decimals) and a leading '-' for a negative number that does not round to zero.
QString FormatDecimal(const DecimalText& number, const NumberPattern& pattern);

} // namespace zelt
