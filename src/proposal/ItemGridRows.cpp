#include "proposal/ItemGridRows.h"

#include "proposal/ItemColumns.h"

#include <algorithm>

namespace zelt {

ItemRow ItemRowAt(const Grid& grid, int row)
{
    return {grid.text(row, ColKey),      grid.text(row, ColCode),     grid.text(row, ColUnit),
            grid.text(row, ColDescription), grid.text(row, ColQuantity), grid.text(row, ColUnitPrice),
            grid.text(row, ColBrand),    grid.text(row, ColTotal),    grid.text(row, ColLot),
            grid.text(row, ColSeq)};
}

ItemRows ItemRowsOf(const Grid& grid) { return ItemRowsOf(grid, 1, grid.dataRows()); }

// Each row read cell by cell: only the rows asked for are decoded.
ItemRows ItemRowsOf(const Grid& grid, int first, int last)
{
    ItemRows rows;
    rows.reserve(std::max(0, last - first + 1));
    for (int row = first; row <= last; ++row)
        rows << ItemRowAt(grid, row);
    return rows;
}

} // namespace zelt
