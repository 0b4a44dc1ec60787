// The commands of the toolbar and of the menu that save and print the proposal, and the checks
// that saving shares with generating.
#include "forms/WindowTexts.h"
#include "proposal/frm_Recebimento_Proposta.h"
#include "quotation/Amount.h"
#include "quotation/TextForms.h"

namespace zelt {

void frm_Recebimento_Proposta::Salvar()
{
    RecalcRows();
    if (m_mode.lotOpen() && refuseZeroPrice(false))
        return;
    if (!takeProposalValidity())
        return;
    const bool writes = !m_mode.lotRemembered() || !m_mode.itemPanelShown();
    if (writes && !checkBeforeSending(m_mode.lotRemembered()))
        return;
    if (!m_mode.lotRemembered())
        WriteItemAnswer();
    else if (!m_mode.itemPanelShown())
        WriteLotAnswer();
    else
        Cmd_Voltar_Click(); // the items of a lot are open: the lot is confirmed, nothing written
}

// Whatever the number of items, and also while a lot is open: the item grid as one document.
void frm_Recebimento_Proposta::Imprimir() { Imprimir2(Grid_DadosArq, Txt_PrsLct.text(), Txt_Nome.text()); }

// The items of the open lot, in order: at the first whose unit price is zero (or empty), its
// unit-price cell is made current and the supplier told; true then. Walking, as the generate
// command does, makes each row's price current on the way and writes "0,0000" into an empty one.
bool frm_Recebimento_Proposta::refuseZeroPrice(bool walk)
{
    Grid& grid = Grid_DadosArq;
    int zero = 0;
    {
        const Grid::Batch batch(grid);
        for (int row = 1; row < grid.rows() && zero == 0; ++row) {
            if (walk)
                grid.setCurrent(row, ColUnitPrice);
            if (IsZeroAmount(grid.text(row, ColUnitPrice)))
                zero = row;
        }
        if (zero == 0)
            return false;
        if (walk)
            grid.setText(zero, ColUnitPrice, FormatAmount(Amount(), CellPattern));
        grid.setCurrent(zero, ColUnitPrice);
    }
    m_dialogs.message(MessageIcon::Error, CheckTitle, QStringLiteral("Valor do Item não pode estar zerado!"));
    return true;
}

// The validity field must hold a valid date, which becomes the proposal's validity.
bool frm_Recebimento_Proposta::takeProposalValidity()
{
    const QDate validity = ParseDate(Msk_VldProp.text());
    if (!validity.isValid()) {
        m_dialogs.message(MessageIcon::Error, DateTitle, QStringLiteral("A data de validade deve ser informada!"));
        Msk_VldProp.setFocus();
        return false;
    }
    ProposalValidity = validity;
    return true;
}

} // namespace zelt
