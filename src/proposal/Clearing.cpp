// Clearing the quotation from the window so that another one can be opened.
#include "proposal/frm_Recebimento_Proposta.h"

namespace zelt {

void frm_Recebimento_Proposta::Cancelar()
{
    // The grids emptied and no lot stays open or remembered: a later Salvar must not confirm a
    // lot of the quotation cleared away. The draft stays in the store, offered when the quotation
    // is opened again.
    m_sheet.clear();
    Msk_CnpjCliente.clear();
    Txt_PrsLct.setText(QString());
    Msk_DatMovimento.clear();
    Frm_lote.hide();
    Frame6.show();
    for (Control* lotControl : std::initializer_list<Control*>{&Label28, &Label29, &Frame8})
        lotControl->hide();
    Label_Total_Gasparzinho.setCaption(QStringLiteral("0.0000"));
    Txt_Nome.setText(QString());
    Msk_VldProp.clear();
}

} // namespace zelt
