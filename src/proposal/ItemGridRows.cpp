/*
 * Item rows are read from the grid and written back to it by named field instead of by column
 * number. A table pairs each ItemRow member with its ItemColumn, and columnOf looks fields up in
 * it. ItemRowAt reads one row's ten cells, and ItemRowsOf collects every data row.
 * GridDocumentRows reads a cell as the grid's unchanged bytes while it has them, and as its text
 * otherwise; fill writes text into the field's column.
 */
#include "proposal/ItemGridRows.h"

#include "proposal/ItemColumns.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zelt {

namespace {

// The column of each text of an item row.
constexpr std::array<std::pair<ItemField, ItemColumn>, ItemColumnCount> ColumnOfField{{
    {&ItemRow::key, ColKey},
    {&ItemRow::code, ColCode},
    {&ItemRow::unit, ColUnit},
    {&ItemRow::description, ColDescription},
    {&ItemRow::quantity, ColQuantity},
    {&ItemRow::unitPrice, ColUnitPrice},
    {&ItemRow::brand, ColBrand},
    {&ItemRow::total, ColTotal},
    {&ItemRow::lot, ColLot},
    {&ItemRow::record, ColSeq},
}};

// This is a linear search over the ten pairs, compared by member pointer.
int columnOf(ItemField field)
{
    const auto at = std::find_if(ColumnOfField.cbegin(), ColumnOfField.cend(),
                                 [field](const auto& entry) { return entry.first == field; });
    Q_ASSERT(at != ColumnOfField.cend());
    return at->second;
}

} // namespace

ItemRow ItemRowAt(const Grid& grid, int row)
{
    // The cells are given in the same field order that ColumnOfField lists.
    return {grid.text(row, ColKey),      grid.text(row, ColCode),     grid.text(row, ColUnit),
            grid.text(row, ColDescription), grid.text(row, ColQuantity), grid.text(row, ColUnitPrice),
            grid.text(row, ColBrand),    grid.text(row, ColTotal),    grid.text(row, ColLot),
            grid.text(row, ColSeq)};
}

ItemRows ItemRowsOf(const Grid& grid)
{
    ItemRows rows;
    rows.reserve(grid.dataRows());
    for (int row = 1; row <= grid.dataRows(); ++row)
        rows << ItemRowAt(grid, row);
    return rows;
}

DocumentCell GridDocumentRows::cell(int row, ItemField field) const
{
    const int col = columnOf(field);
    // A cell that still holds what the quotation gave is passed on as those exact bytes. Once the
    // cell has been changed, its text is used instead.
    if (const std::optional<ByteRange> given = m_grid.unchangedBytes(row, col))
        return DocumentCell::ofBytes(*given);
    return DocumentCell::ofText(m_grid.text(row, col));
}

void GridDocumentRows::fill(int row, ItemField field, const QString& text) { m_grid.setText(row, columnOf(field), text); }

} // namespace zelt
