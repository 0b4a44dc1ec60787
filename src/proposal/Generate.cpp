// The generate button: the checks, the proposal documents for the number of items, then the
// answer file.
#include "forms/WindowTexts.h"
#include "proposal/frm_Recebimento_Proposta.h"
#include "quotation/TextForms.h"

namespace zelt {

namespace {

using Document = void (frm_Recebimento_Proposta::*)(Grid&, const QString&, const QString&);

// The documents of a quotation of n items, in the order they are produced.
QList<Document> documentsFor(int n, bool byLots)
{
    using F = frm_Recebimento_Proposta;
    if (n <= 300)
        return {byLots ? &F::ImprimirLote2 : &F::Imprimir2};
    const QList<Document> parts = byLots
        ? QList<Document>{&F::ImprimirLoteParcial1, &F::ImprimirLoteParcial2, &F::ImprimirLoteParcial3,
                          &F::ImprimirLoteParcial4}
        : QList<Document>{&F::ImprimirParcial1, &F::ImprimirParcial2, &F::ImprimirParcial3, &F::ImprimirParcial4};
    const int count = n <= 400 ? 2 : n <= 600 ? 3 : 4;
    return parts.first(count);
}

} // namespace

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
    for (Document document : documentsFor(source.dataRows(), byLots))
        (this->*document)(source, Txt_PrsLct.text(), Txt_Nome.text());
    if (byLots)
        WriteLotAnswer();
    else
        WriteItemAnswer();
}

} // namespace zelt
