#include "output/LotTables.h"

#include "output/ItemTable.h"
#include "quotation/Amount.h"

#include <algorithm>
#include <cmath>

namespace zelt {

namespace {

// The rows of each lot number, found in one pass instead of a scan of every row per lot.
struct LotIndex {
    QList<QList<int>> rowsOfLot; // by lot number from 1 to the row count: its rows in order
    int firstUnreadable = 0;     // the first row whose lot number is not a number; 0: none
};

LotIndex indexLots(const DocumentRows& rows, int count)
{
    LotIndex index;
    index.rowsOfLot.resize(count + 1);
    for (int row = 1; row <= count; ++row) {
        const std::optional<double> lot = CellNumber(rows.cell(row, &ItemRow::lot));
        if (!lot) {
            if (index.firstUnreadable == 0)
                index.firstUnreadable = row;
            continue;
        }
        // Lots are found as 1, 2, 3, ..., one row each at least: no other number is ever asked for.
        if (*lot >= 1 && *lot <= count && std::floor(*lot) == *lot)
            index.rowsOfLot[static_cast<int>(*lot)].append(row);
    }
    return index;
}

// The first row of the lot below row after; 0 when there is none.
int firstRowBelow(const LotIndex& index, int lot, int after)
{
    if (lot >= index.rowsOfLot.size())
        return 0;
    const QList<int>& lotRows = index.rowsOfLot[lot];
    const auto at = std::upper_bound(lotRows.cbegin(), lotRows.cend(), after);
    return at == lotRows.cend() ? 0 : *at;
}

// The unit prices of the lot's rows above row limit set to a number, and their totals added to
// the lot's value. False at a total that is not a number.
bool settleLot(const DocumentLayout& layout, DocumentRows& rows, const QList<int>& lotRows, int limit,
               AmountSum& value)
{
    for (const int row : lotRows) {
        if (row >= limit)
            break;
        // A unit price that is not a number becomes "0", which is zero in turn: read once.
        const std::optional<double> price = CellNumber(rows.cell(row, &ItemRow::unitPrice));
        if (!price || *price == 0.0)
            rows.fill(row, &ItemRow::unitPrice, QString::fromLatin1(layout.zeroUnitPrice));
        const DocumentCell total = rows.cell(row, &ItemRow::total);
        if (!total.isEmpty() && !AddCellAmount(value, total))
            return false;
    }
    return true;
}

// Where a lot's table was found and how it is written.
struct LotTable {
    int foundAt;
    RowRange printed;
    DocumentMedium medium;
};

void writeLotTable(HtmlLine& out, const DocumentLayout& layout, const DocumentRows& rows, const QList<int>& lotRows,
                   const AmountSum& value, LotTable table)
{
    WriteTableStart(out);
    OpenTableHeader(out, table.medium);
    WriteLotHeadingRow(out, {rows.cell(table.foundAt, &ItemRow::lot).toText(), value.format(layout.lotValuePattern)});
    WriteHeaderRow(out);
    CloseTableHeader(out, table.medium);
    for (const int row : lotRows) {
        if (table.printed.contains(row))
            WriteItemRow(out, rows, row);
    }
    if (layout.lotClosing == LotTableClosing::TableAndBreak)
        out.piece(u"</table>").piece(u"<br>");
    else if (layout.lotClosing == LotTableClosing::Table)
        out.piece(u"</table>");
}

} // namespace

bool WriteLotTables(HtmlLine& out, const DocumentLayout& layout, DocumentRows& rows, int rowCount, RowRange printed,
                    DocumentMedium medium)
{
    const LotIndex index = indexLots(rows, rowCount);
    const int unreadable = index.firstUnreadable;
    const int end = rowCount + 1;
    int foundAt = 0; // the row at which the last lot was found
    for (int lot = 1;; ++lot) {
        const int at = firstRowBelow(index, lot, foundAt);
        if (unreadable != 0 && (at == 0 || unreadable < at))
            return false; // the scan reaches the unreadable lot number before it finds the lot
        if (at == 0)
            break;
        const QList<int>& lotRows = index.rowsOfLot[lot];
        AmountSum value;
        if (!settleLot(layout, rows, lotRows, unreadable != 0 ? unreadable : end, value) || unreadable != 0)
            return false; // the lot's own pass stops at its unreadable total or lot number
        writeLotTable(out, layout, rows, lotRows, value, {at, printed, medium});
        foundAt = at;
    }
    if (layout.lotClosing == LotTableClosing::OnceAfterLastLot && foundAt != 0)
        out.piece(u"</table>");
    return true;
}

} // namespace zelt
