#pragma once
// Moving through the proposal's item grid the way the supplier does.
#include "proposal/frm_Recebimento_Proposta.h"

namespace zelt::fixture {

// The supplier moves to a cell: the grid itself tells the form that its current cell changed
// (once, and only when it did), then the view reports the change of selection.
inline void moveTo(frm_Recebimento_Proposta& form, int row, int col)
{
    form.Grid_DadosArq.setCurrent(row, col);
    form.Grid_DadosArq_SelChange();
}

} // namespace zelt::fixture
