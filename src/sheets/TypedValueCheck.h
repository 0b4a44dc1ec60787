#pragma once
// A price or a brand that comes from a sheet is held to what typing it into the item grid
// allows; a value typing would refuse is refused with the reason.
#include "sheets/SheetTable.h"

#include <QString>

namespace zelt {

struct CheckedValue {
    QString text;   // as it would be typed (a price: digits and at most one comma)
    QString reason; // why it is refused; empty when accepted
    bool accepted() const { return reason.isEmpty(); }
};

// How a price cell's text puts its decimals.
enum class PriceDecimals { Comma, Point };

// A price cell (not empty): a number, or a text in the given decimals, where thousands may be
// grouped ("1.234,50" with a comma, "1,234.50" with a point).
CheckedValue CheckedPrice(const SheetCell& cell, PriceDecimals decimals);
// A brand cell; an empty cell is the empty brand.
CheckedValue CheckedBrand(const SheetCell& cell);

// A text as the sheet holds it, without the apostrophe that keeps a formula-like text a text.
QString UnguardedText(const QString& text);
// A number cell's value as digits with a decimal comma ("1234.5" -> "1234,5", "1E-2" -> "0,01").
QString NumberCellText(const QString& value, bool* ok);

} // namespace zelt
