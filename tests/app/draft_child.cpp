// A run of the program that is killed: it opens a quotation in the proposal form on the store of
// drafts given, prices it as the supplier does, prints "ready" once the last row has settled and
// waits on its input until it is killed.
//
//     draft_child <store> <quotation> items|lots
#include "drafts/sqlite/SqliteDraftStore.h"
#include "support/GridMoves.h"
#include "support/QuotationFixture.h"

#include <QCoreApplication>
#include <cstdio>

using namespace zelt;
using namespace zelt::fixture;

namespace {

void price(frm_Recebimento_Proposta& form, int row, const QString& unitPrice, const QString& brand)
{
    form.Grid_DadosArq.setCurrent(row, ColUnitPrice);
    form.Grid_DadosArq.setText(row, ColUnitPrice, unitPrice);
    form.Grid_DadosArq.setText(row, ColBrand, brand);
    moveTo(form, row, ColQuantity);
}

void openLot(frm_Recebimento_Proposta& form, int lotRow)
{
    form.Grid_Atualizacao.setCurrent(lotRow, 0);
    form.Grid_Atualizacao_DblClick();
}

void priceItems(frm_Recebimento_Proposta& form)
{
    form.Txt_Endereco.setText(QStringLiteral("Rua das Flores, 10"));
    form.Msk_VldProp.setText(QStringLiteral("30/04/2024"));
    price(form, 1, QStringLiteral("12,5"), QStringLiteral("ACME"));
    price(form, 2, QStringLiteral("3"), QStringLiteral("Marca 2"));
}

void priceLots(LoadedProposalForm& w)
{
    frm_Recebimento_Proposta& form = w.form();
    form.Txt_NomRep.setText(QStringLiteral("Ana Souza"));
    openLot(form, 1);
    price(form, 1, QStringLiteral("2"), QStringLiteral("Lote um"));
    w.dialogs.answers.enqueue(Answer::Yes);
    form.Cmd_Voltar_Click();
    openLot(form, 2);
    price(form, 2, QStringLiteral("5"), QStringLiteral("Lote dois"));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    SqliteDraftStore store(args[1]);
    LoadedProposalForm w;
    w.draftStore = &store;
    w.load();
    const bool lots = args[3] == QLatin1String("lots");
    if (lots)
        w.dialogs.answers.enqueue(Answer::Ok); // the load's own message
    w.openQuotation(args[2]);
    if (lots)
        priceLots(w);
    else
        priceItems(w.form());
    std::printf("ready\n");
    std::fflush(stdout);
    std::getchar(); // killed while waiting here
    return 0;
}
