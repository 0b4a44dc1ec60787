#pragma once
// The total of an item row, the one rule used wherever a row total is computed.
#include <QString>

namespace zelt {

// Quantity times unit price, each text read as RegionalNumber reads it and taken to four
// decimals, the product rounded to four decimals (a half away from zero) and written in the
// cell pattern; exact however many digits the two numbers have. "0,0000" when either text is
// not such a number.
// RowTotal("3", "1,5") == "4,5000"; RowTotal("0,3333", "3") == "0,9999".
QString RowTotal(const QString& quantity, const QString& unitPrice);

} // namespace zelt
