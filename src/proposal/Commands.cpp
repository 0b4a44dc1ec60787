// The commands of the toolbar and of the menu that save and print the proposal.
#include "proposal/frm_Recebimento_Proposta.h"

namespace zelt {

// Saving the answer and printing the proposal come with the answer writers and the proposal
// documents; until then these commands do nothing.
void frm_Recebimento_Proposta::Salvar() {}
void frm_Recebimento_Proposta::Imprimir() {}

} // namespace zelt
