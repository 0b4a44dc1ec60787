// Escape while typing into a cell of the item grid: the cell gets back the text it had when its
// first key arrived.
#include "proposal/ItemColumns.h"
#include "proposal/frm_Recebimento_Proposta.h"

namespace zelt {

// Called by the key handler before each key: the first key in a freshly entered price or brand
// cell takes note of the cell and of its text.
void frm_Recebimento_Proposta::rememberTypingStart()
{
    const Grid& grid = Grid_DadosArq;
    const bool typedCell = grid.row() >= 1 && (grid.col() == ColUnitPrice || grid.col() == ColBrand);
    const bool sameCell = m_typingStart.held && m_typingStart.row == grid.row() && m_typingStart.col == grid.col();
    if (!typedCell || sameCell)
        return;
    m_typingStart = {true, grid.row(), grid.col(), grid.text(grid.row(), grid.col())};
}

bool frm_Recebimento_Proposta::Grid_DadosArq_Escape()
{
    Grid& grid = Grid_DadosArq;
    const TypingStart start = std::exchange(m_typingStart, TypingStart{});
    if (!start.held || start.row != grid.row() || start.col != grid.col())
        return false;
    grid.setText(start.row, start.col, start.text);
    FreshCell = true; // the next key replaces the text again, as in a cell just entered
    return true;
}

} // namespace zelt
