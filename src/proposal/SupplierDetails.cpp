// The supplier details panel and the hidden frame with the supplier's document.
#include "proposal/frm_Recebimento_Proposta.h"

namespace zelt {

void frm_Recebimento_Proposta::Cmd_CadDados_Click() { m_panel.open(); }

void frm_Recebimento_Proposta::Command2_Click() { m_panel.close(); }

void frm_Recebimento_Proposta::Opt_Cnpj_Click() { m_panel.chooseLegalEntity(); }

void frm_Recebimento_Proposta::Opt_Cpf_Click() { m_panel.chooseNaturalPerson(); }

} // namespace zelt
