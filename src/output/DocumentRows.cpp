#include "output/DocumentRows.h"

#include "quotation/Amount.h"

#include <algorithm>

namespace zelt {

namespace {

// The running sum as it is shown while rows are being added.
constexpr const char* RunningSumPattern = "0.0000";

bool onlyBlanks(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar ch) { return ch == QLatin1Char(' '); });
}

} // namespace

RowRange PrintedRows(const DocumentLayout& layout, int rowCount)
{
    const int last = layout.lastRow == 0 ? rowCount : std::min(layout.lastRow, rowCount);
    return {layout.firstRow, last};
}

TotalsPass SumPrintedRows(const DocumentLayout& layout, NumberedRows rows, RowRange range)
{
    AmountSum sum;
    for (int row = range.first; row <= range.last; ++row) {
        ItemRow& item = rows[row];
        if (item.total.isEmpty())
            item.total = QString::fromLatin1(layout.emptyTotal);
        if (!sum.add(item.total))
            return {false, sum.format(RunningSumPattern)};
        if (onlyBlanks(item.brand))
            item.brand = QStringLiteral(".");
    }
    return {true, sum.format(layout.totalShown)};
}

} // namespace zelt
