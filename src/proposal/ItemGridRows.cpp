#include "proposal/ItemGridRows.h"

#include "proposal/ItemColumns.h"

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

ItemRows ItemRowsOf(const Grid& grid)
{
    ItemRows rows;
    rows.reserve(grid.dataRows());
    for (const QStringList& cells : grid.dataRowTexts())
        rows << itemRowOf(cells);
    return rows;
}

} // namespace zelt
