/*
 * Reads cells as numbers or amounts and runs the totals pass over a document's printed rows. A
 * given cell is first tried as a plain number read straight from its bytes. Otherwise its decoded
 * text is read in the same way as a typed cell.
 */
#include "output/DocumentRows.h"

#include "quotation/AmountBytes.h"
#include "quotation/Numbers.h"
#include "quotation/Windows1252.h"

#include <algorithm>

namespace zelt {

namespace {

// The running sum as it is shown while rows are being added.
constexpr const char* RunningSumPattern = "0.0000";

// An empty cell passes too, so an empty brand also becomes ".".
bool onlyBlanks(const DocumentCell& cell)
{
    if (cell.given)
        return std::all_of(cell.bytes.data, cell.bytes.data + cell.bytes.size, [](char ch) { return ch == ' '; });
    return std::all_of(cell.text.cbegin(), cell.text.cend(), [](QChar ch) { return ch == QLatin1Char(' '); });
}

} // namespace

QString DocumentCell::toText() const { return given ? fromWindows1252(bytes.data, bytes.size) : text; }

std::optional<double> CellNumber(const DocumentCell& cell)
{
    if (cell.given) {
        if (const std::optional<int> whole = PlainWholeNumber(cell.bytes.data, cell.bytes.size))
            return *whole;
    }
    return RegionalNumber(cell.toText());
}

bool AddCellAmount(AmountSum& sum, const DocumentCell& cell)
{
    if (cell.given) {
        if (const std::optional<std::int64_t> units = PlainTenThousandths(cell.bytes.data, cell.bytes.size)) {
            sum.addUnits(*units);
            return true;
        }
    }
    return sum.add(cell.toText());
}

RowRange PrintedRows(const DocumentLayout& layout, int rowCount)
{
    // With 250 data rows, the rows 201 to 400 become 201..250, and the rows 401 to 600 become
    // 401..250, an empty range that the loops skip.
    const int last = layout.lastRow == 0 ? rowCount : std::min(layout.lastRow, rowCount);
    return {layout.firstRow, last};
}

TotalsPass SumPrintedRows(const DocumentLayout& layout, DocumentRows& rows, RowRange range)
{
    AmountSum sum;
    for (int row = range.first; row <= range.last; ++row) {
        DocumentCell total = rows.cell(row, &ItemRow::total);
        if (total.isEmpty()) {
            total = DocumentCell::ofText(QString::fromLatin1(layout.emptyTotal));
            rows.fill(row, &ItemRow::total, total.text);
        }
        // The rows after a failing total keep their empty totals and their blank brands.
        if (!AddCellAmount(sum, total))
            return {false, sum.format(RunningSumPattern)};
        if (onlyBlanks(rows.cell(row, &ItemRow::brand)))
            rows.fill(row, &ItemRow::brand, QStringLiteral("."));
    }
    return {true, sum.format(layout.totalShown)};
}

} // namespace zelt
