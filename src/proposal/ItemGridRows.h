#pragma once
// The rows of the item grid and of the all-items grid as the answer writers, the proposal
// documents and the drafts take them: typed item rows instead of cells by column number.
#include "forms/Grid.h"
#include "output/DocumentRows.h"
#include "quotation/ItemRow.h"

namespace zelt {

// Data row row of the grid (from 1), its cells read by ItemColumn.
ItemRow ItemRowAt(const Grid& grid, int row);
// Every data row of the grid, row 1 first.
ItemRows ItemRowsOf(const Grid& grid);

// The grid's data rows as a proposal document reads and fills them, by their number: a cell that
// holds what the quotation gave is read as its bytes, and a text filled in is set in the grid.
class GridDocumentRows final : public DocumentRows {
public:
    explicit GridDocumentRows(Grid& grid) : m_grid(grid) {}
    DocumentCell cell(int row, ItemField field) const override;
    void fill(int row, ItemField field, const QString& text) override;

private:
    Grid& m_grid;
};

} // namespace zelt
