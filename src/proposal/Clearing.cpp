// Clearing the quotation from the window so that another one can be opened.
#include "proposal/frm_Recebimento_Proposta.h"

namespace zelt {

void frm_Recebimento_Proposta::Cancelar()
{
    m_drafts.stop(); // the draft stays in the store, offered when the quotation is opened again
    Msk_CnpjCliente.clear();
    Txt_PrsLct.setText(QString());
    Msk_DatMovimento.clear();
    Grid_DadosArq.setRows(1);
    Grid_Atualizacao.setRows(1);
    Gasparzinho.setRows(1);
    Frm_lote.hide();
    Frame6.show();
    // No lot stays open or remembered: a later Salvar must not confirm a lot of the quotation
    // cleared away.
    CurrentLot = 0;
    for (Control* lotControl : std::initializer_list<Control*>{&Label28, &Label29, &Frame8})
        lotControl->hide();
    Label_Total_Gasparzinho.setCaption(QStringLiteral("0.0000"));
    Txt_Nome.setText(QString());
    Msk_VldProp.clear();
}

} // namespace zelt
