#pragma once
// Amounts of money: a signed 64-bit count of ten-thousandths, written with Brazilian
// separators whatever the machine's locale.
#include <QString>
#include <cstdint>
#include <optional>

namespace zelt {

class Amount {
public:
    constexpr Amount() = default;
    static constexpr Amount fromUnits(std::int64_t tenThousandths) { return Amount(tenThousandths); }
    // Rounded to four decimals, a half away from zero.
    static Amount fromDouble(double value);
    // The text read as RegionalNumber reads it, exactly to four decimals (a fifth decimal of 5
    // or more rounds away from zero); no value when the text is not such a number.
    static std::optional<Amount> fromRegional(const QString& text);

    constexpr std::int64_t units() const { return m_units; }
    double toDouble() const { return static_cast<double>(m_units) / 10000.0; }
    constexpr bool isZero() const { return m_units == 0; }

    constexpr bool operator==(const Amount&) const = default;

private:
    constexpr explicit Amount(std::int64_t units) : m_units(units) {}
    std::int64_t m_units = 0;
};

// The sum of the amounts of any number of rows, exact whatever their count, in any order; a
// text beyond 10^32 counts as 10^32 with its sign.
class AmountSum {
public:
    __extension__ using Units = __int128; // ten-thousandths; a sum needs more than 64 bits

    // What add(text) adds for the text; no value when it adds nothing.
    static std::optional<Units> unitsOf(const QString& text);

    void add(Amount amount);
    void addUnits(Units units);
    // Adds the text read as RegionalNumber reads it, rounded to four decimals, also beyond the
    // largest amount; false, and nothing added, when it is not such a number.
    bool add(const QString& text);
    // Takes back what add(text) added; false, and nothing taken, when it is not such a number.
    bool remove(const QString& text);
    QString format(const char* pattern) const;

private:
    __extension__ __int128 m_units = 0; // ten-thousandths, less than a limb either way
    std::int64_t m_limbs = 0;           // whole limbs of 10^36 ten-thousandths
};

// The text read as RegionalNumber reads it and written in the pattern, exactly whatever its
// size; no value when it is not such a number.
std::optional<QString> FormatRegional(const QString& text, const char* pattern);

// An amount shown in a cell or a label is zero when it is empty (or blank) or reads as the amount
// zero; a text that is no number is not zero.
bool IsZeroAmount(const QString& text);

// The patterns the program writes amounts with. Only the number of decimals differs in
// output: every pattern groups thousands with '.' and writes the decimals after ','.
inline constexpr const char* CellPattern = "###,###,##0.0000";       // grid cells
inline constexpr const char* TotalPattern = "###,###,###,##0.0000";  // labels, item answer price
inline constexpr const char* LotPricePattern = "###,###,###,##0.000"; // lot answer price

// Writes value with the pattern's number of decimals (rounded half away from zero),
// Brazilian separators, at least one integer digit and a leading '-' when negative.
// FormatAmount(1234.5, CellPattern) == "1.234,5000"; zero gives "0,0000".
QString FormatAmount(double value, const char* pattern);
QString FormatAmount(Amount value, const char* pattern);

} // namespace zelt
