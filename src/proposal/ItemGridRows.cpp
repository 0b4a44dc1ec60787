#include "proposal/ItemGridRows.h"

#include "proposal/ItemColumns.h"

#include <algorithm>

namespace zelt {

namespace {

// A missing cell reads as empty.
ItemRow itemRowOf(const QStringList& cells)
{
    return {cells.value(ColKey),      cells.value(ColCode),     cells.value(ColUnit),
            cells.value(ColDescription), cells.value(ColQuantity), cells.value(ColUnitPrice),
            cells.value(ColBrand),    cells.value(ColTotal),    cells.value(ColLot),
            cells.value(ColSeq)};
}

} // namespace

ItemRow ItemRowAt(const Grid& grid, int row)
{
    QStringList cells;
    cells.reserve(ItemColumnCount);
    for (int col = 0; col < ItemColumnCount; ++col)
        cells << grid.text(row, col);
    return itemRowOf(cells);
}

ItemRows ItemRowsOf(const Grid& grid) { return ItemRowsOf(grid, 1, grid.dataRows()); }

ItemRows ItemRowsOf(const Grid& grid, int first, int last)
{
    const QList<QStringList> cells = grid.dataRowTexts(); // const: read where it is shared, never copied
    ItemRows rows;
    rows.reserve(std::max(0, last - first + 1));
    for (int row = first; row <= last; ++row)
        rows << itemRowOf(cells[row - 1]);
    return rows;
}

} // namespace zelt
