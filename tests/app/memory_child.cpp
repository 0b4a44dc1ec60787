// A run of the program that remembers its supplier and is killed: it signs in, fills in the
// particulars, opens a quotation from its folder, prices its first item, writes the answer into
// the folder given, prints "ready" and waits on its input until it is killed.
//
//     memory_child <store> <quotation> <answer folder> all|prices-off
#include "app/FrmExercicio.h"
#include "app/MDIPrincipal.h"
#include "drafts/sqlite/SqliteDraftStore.h"
#include "drafts/sqlite/SqliteSupplierMemory.h"
#include "support/QuotationFixture.h"

#include <QCoreApplication>
#include <cstdio>

using namespace zelt;
using namespace zelt::fixture;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 2;
    SqliteDraftStore store(args[1]);
    SqliteSupplierMemory memory(store);
    LoadedProposalForm w;
    SupplierRecall recall(memory, w.dialogs);
    if (args[4] == QLatin1String("prices-off"))
        recall.setOn(MemoryKind::Prices, false);

    MDIPrincipal main(w.dialogs, w.platform);
    FrmExercicio signIn(main, w.dialogs, w.identity);
    signIn.setRecall(&recall);
    signIn.Form_Load();
    signIn.opt_Fisica_Click();
    signIn.msk_CPF.setText(QStringLiteral("123.456.789-09"));
    signIn.Text1.setText(QStringLiteral("Maria Souza"));
    signIn.Cmd_Confirma_Click();

    w.recall = &recall;
    frm_Recebimento_Proposta& form = w.load();
    form.Txt_Endereco.setText(QStringLiteral("Rua das Flores, 10"));
    form.Txt_Banco.setText(QStringLiteral("Banco do Brasil"));
    w.openQuotation(args[2]);
    form.Grid_DadosArq.setText(1, ColUnitPrice, QStringLiteral("12,5"));
    form.Grid_DadosArq.setText(1, ColBrand, QStringLiteral("ACME"));
    form.RecalcRows();
    form.Dir1.setPath(args[3]);
    form.WriteItemAnswer();
    if (!w.dialogs.texts().last().startsWith(QStringLiteral("Arquivo gerado com sucesso.")))
        return 3;
    std::printf("ready\n");
    std::fflush(stdout);
    std::getchar(); // killed while waiting here
    return 0;
}
