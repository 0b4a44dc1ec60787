/*
 * Computes an item row's total from its quantity and unit price texts, and gives a zero amount in
 * the cell pattern when either text does not read as a number.
 */
#include "quotation/RowTotal.h"

#include "quotation/Amount.h"
#include "quotation/DecimalText.h"

#include <optional>

namespace zelt {

QString RowTotal(const QString& quantity, const QString& unitPrice)
{
    const std::optional<DecimalText> count = ParseRegionalText(quantity);
    const std::optional<DecimalText> price = ParseRegionalText(unitPrice);
    if (!count || !price)
        return FormatAmount(Amount(), CellPattern);
    // Both factors are cut to four decimals before they are multiplied, so "0,3333" times "3"
    // gives 0,9999.
    const DecimalText product = MultiplyDecimals(RoundDecimals(*count, 4), RoundDecimals(*price, 4));
    return FormatDecimal(product, ParseNumberPattern(CellPattern));
}

} // namespace zelt
