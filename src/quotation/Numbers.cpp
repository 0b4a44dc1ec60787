#include "quotation/Numbers.h"

#include "quotation/DecimalText.h"
#include "quotation/TextForms.h"

#include <cmath>

namespace zelt {

namespace {

bool isAsciiDigit(QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); }

// Blanks, tabs and line feeds do not interrupt a leading number.
bool isIgnoredInLeadingNumber(QChar ch)
{
    return ch == QLatin1Char(' ') || ch == QLatin1Char('\t') || ch == QLatin1Char('\n');
}

} // namespace

double LeadingNumber(const QString& text)
{
    DecimalText number;
    bool started = false; // a sign, digit or point has been read
    bool afterPoint = false;
    for (const QChar ch : text) {
        if (isIgnoredInLeadingNumber(ch))
            continue;
        // A sign counts only before anything else; a later sign ends the number: "-1-2" gives -1.
        if (!started && (ch == QLatin1Char('-') || ch == QLatin1Char('+'))) {
            number.negative = ch == QLatin1Char('-');
        } else if (isAsciiDigit(ch)) {
            (afterPoint ? number.fractionDigits : number.integerDigits) += static_cast<char>(ch.unicode());
        } else if (ch == QLatin1Char('.') && !afterPoint) {
            afterPoint = true;
        } else {
            break;
        }
        started = true;
    }
    return ToDouble(number);
}

std::optional<double> RegionalNumber(const QString& text)
{
    const std::optional<DecimalText> number = ParseRegionalText(text);
    if (!number)
        return std::nullopt;
    const double value = ToDouble(*number);
    // Digits too many for a double read as infinite and give no value.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace zelt
