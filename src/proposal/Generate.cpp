// The generate button: the checks, the proposal documents for the number of items, then the
// answer file.
#include "forms/WindowTexts.h"
#include "output/PrintCopy.h"
#include "proposal/frm_Recebimento_Proposta.h"
#include "quotation/TextForms.h"

namespace zelt {

void frm_Recebimento_Proposta::Cmd_GerarArq_Click()
{
    if (m_mode.lotOpen() && Grid_DadosArq.dataRows() > 0 && refuseZeroPrice(true))
        return;
    // The answer of a quotation by lots holds every lot, never the open one alone.
    if (!returnFromOpenLot())
        return;
    const bool byLots = m_mode.lotListShown();
    Grid& source = byLots ? Gasparzinho : Grid_DadosArq;
    if (!takeProposalValidity())
        return;
    if (!IsValidDate(Msk_DatMovimento.text())) {
        m_dialogs.message(MessageIcon::Error, DateTitle, QStringLiteral("A data deve ser informada!"));
        Msk_DatMovimento.setFocus();
        return;
    }
    if (!checkBeforeSending(byLots))
        return;
    // A document that fails says so itself; the others and the answer still follow.
    for (const DocumentKind kind : ProposalDocumentKinds(source.dataRows(), byLots))
        writeProposalDocument(kind, source, Txt_PrsLct.text(), Txt_Nome.text());
    if (byLots)
        WriteLotAnswer();
    else
        WriteItemAnswer();
}

} // namespace zelt
