// The commands of the toolbar and of the menu that save and print the proposal.
#include "proposal/frm_Recebimento_Proposta.h"

namespace zelt {

// Saving the answer comes with the answer writers; until then this command does nothing.
void frm_Recebimento_Proposta::Salvar() {}

// Whatever the number of items, and also while a lot is open: the item grid as one document.
void frm_Recebimento_Proposta::Imprimir() { Imprimir2(Grid_DadosArq, Txt_PrsLct.text(), Txt_Nome.text()); }

} // namespace zelt
