// The supplier details panel and the hidden frame with the supplier's document.
#include "proposal/frm_Recebimento_Proposta.h"

namespace zelt {

void frm_Recebimento_Proposta::Cmd_CadDados_Click()
{
    Frame_Dados.move(0, 90);
    Frame_Dados.show();
}

void frm_Recebimento_Proposta::Command2_Click() { Frame_Dados.hide(); }

void frm_Recebimento_Proposta::Opt_Cnpj_Click()
{
    Msk_CpfFrn.clear();
    Msk_CpfFrn.setEnabled(false);
    Msk_CnpjFrn.setEnabled(true);
}

void frm_Recebimento_Proposta::Opt_Cpf_Click()
{
    Msk_CnpjFrn.clear();
    Msk_CnpjFrn.setEnabled(false);
    Msk_CpfFrn.setEnabled(true);
}

} // namespace zelt
