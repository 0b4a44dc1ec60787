#pragma once
// The rows of the item grid and of the all-items grid as the answer writers, the proposal
// documents and the drafts take them: typed item rows instead of cells by column number.
#include "forms/Grid.h"
#include "quotation/ItemRow.h"

namespace zelt {

// Data row row of the grid (from 1), its cells read by ItemColumn.
ItemRow ItemRowAt(const Grid& grid, int row);
// Every data row of the grid, row 1 first.
ItemRows ItemRowsOf(const Grid& grid);
// Data rows first to last of the grid (from 1), in order; none when first > last.
ItemRows ItemRowsOf(const Grid& grid, int first, int last);

} // namespace zelt
