#pragma once
// The two ways the program reads a number out of a text.
#include <QString>
#include <optional>

namespace zelt {

// The number written at the start of a text: blanks, tabs and line feeds are ignored wherever
// they stand; then an optional sign and digits with at most one '.' as decimal point. Reading
// stops at the first character that cannot continue the number; no number gives 0.
// "0001" -> 1, "12ab" -> 12, "1 2" -> 12, "123,45" -> 123, "1.234,5000" -> 1.234.
double LeadingNumber(const QString& text);

// A text read under the Brazilian regional settings: blanks around it ignored, an optional
// leading sign, '.' between the integer digits passed over, ',' once as decimal separator.
// "1.234,5000" -> 1234.5, "12" -> 12, ",5" -> 0.5. Empty, a lone comma, two commas or letters
// give no value.
std::optional<double> RegionalNumber(const QString& text);

// True when RegionalNumber reads the text as a number.
inline bool isRegionalNumber(const QString& text) { return RegionalNumber(text).has_value(); }

} // namespace zelt
