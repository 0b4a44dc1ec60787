// What the program remembers survives the run: a run that signed in, answered and was then
// killed leaves the next run its identity at the sign-in, its particulars in the panel, its
// folders and the price it offered as a hint, each kind only while its switch is on.
#include "app/FrmExercicio.h"
#include "app/MDIPrincipal.h"
#include "drafts/sqlite/SqliteDraftStore.h"
#include "drafts/sqlite/SqliteSupplierMemory.h"
#include "support/QuotationFixture.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace zelt;
using namespace zelt::fixture;

class MemoryRestartTest : public QObject {
    Q_OBJECT

    static void runAndKill(const QStringList& args)
    {
        // Starts the child program, reads its output until "ready" arrives, then kills it. Output
        // is gathered across reads because the word can come in pieces. The crash-exit check shows
        // the child was stopped by the kill and did not end on its own, so whatever the store
        // holds afterwards was kept before that point.
        QProcess child;
        child.start(QStringLiteral(MEMORY_CHILD), args);
        QVERIFY(child.waitForStarted());
        QByteArray said;
        while (!said.contains("ready")) {
            // waitForReadyRead fails when the child ends or stays silent past its timeout; the
            // message then says which case stopped the loop.
            QVERIFY2(child.waitForReadyRead(), "the child ended or said nothing");
            said += child.readAllStandardOutput();
        }
        child.kill();
        QVERIFY(child.waitForFinished());
        // CrashExit is what QProcess reports after kill().
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    }

private slots:
    // The mode is passed to the child as its fourth argument. Only "all" keeps prices, and the
    // other kinds are expected in both rows.
    void offeredBackAfterARestart_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("every kind on") << "all";
        QTest::newRow("prices off") << "prices-off";
    }

    void offeredBackAfterARestart()
    {
        QFETCH(QString, mode);
        // A price hint is expected only when the child kept prices.
        const bool prices = mode == QLatin1String("all");
        QTemporaryDir dir;
        const QString quotations = dir.filePath(QStringLiteral("cotacoes"));
        const QString answers = dir.filePath(QStringLiteral("respostas"));
        // Both folders must exist before the child starts, because it receives them as paths.
        QDir().mkpath(quotations);
        QDir().mkpath(answers);
        Item item;
        item.itemCode = QStringLiteral("10");
        item.unit = QStringLiteral("UN");
        item.quantity = QStringLiteral("2");
        item.clientName = QStringLiteral("PREFEITURA");
        QuotationFixture files;
        const QString quotation = QDir(quotations).filePath(QStringLiteral("c.LCT"));
        // The fixture writes the file elsewhere. Copying it into the quotations folder makes that
        // folder the one expected as the file dialog's start at the check below.
        QVERIFY(QFile::copy(files.write(QStringLiteral("c.LCT"), {item}), quotation));
        const QString store = dir.filePath(QStringLiteral("zelt.sqlite"));
        // The arguments, in order: the store file, the quotation, the answers folder and the mode.
        runAndKill({store, quotation, answers, mode});

        // Opens the same SQLite file the child wrote, and builds the supplier memory on top of it.
        SqliteDraftStore drafts(store);
        SqliteSupplierMemory memory(drafts);
        LoadedProposalForm w;
        w.draftStore = &drafts;
        SupplierRecall recall(memory, w.dialogs);
        MDIPrincipal main(w.dialogs, w.platform);
        FrmExercicio signIn(main, w.dialogs, w.identity);
        // The recall is set before Form_Load, so loading fills in the remembered identity.
        signIn.setRecall(&recall);
        signIn.Form_Load();
        QCOMPARE(signIn.Text1.text(), QStringLiteral("Maria Souza"));
        QVERIFY(signIn.opt_Fisica.value());
        QCOMPARE(signIn.msk_CPF.text(), QStringLiteral("123.456.789-09"));
        // Confirming with the filled-in identity signs in, which puts the remembered document into
        // w.identity.
        signIn.Cmd_Confirma_Click();
        QCOMPARE(w.identity.SupplierDocument, QStringLiteral("123.456.789-09"));

        // The recall is set before load(), so the panel is filled from memory when the form opens.
        w.recall = &recall;
        frm_Recebimento_Proposta& form = w.load();
        QCOMPARE(form.Txt_Endereco.text(), QStringLiteral("Rua das Flores, 10"));
        QCOMPARE(form.Txt_Banco.text(), QStringLiteral("Banco do Brasil"));
        QCOMPARE(form.Label_DadosAnteriores.caption(), QStringLiteral("Dados do último arquivo gerado, em 15/03/2024"));
        QCOMPARE(form.Dir1.path(), answers);
        w.openQuotation(quotation); // the dialog starts where the last quotation came from
        QCOMPARE(w.dialogs.fileDialogs.last().startFolder, quotations);
        // The hint is read through Grid::HintRole on model row 0, not from the cell's text.
        const QString hint = form.Grid_DadosArq.data(form.Grid_DadosArq.index(0, ColUnitPrice), Grid::HintRole).toString();
        QCOMPARE(hint, prices ? QStringLiteral("12,5000") : QString());
        // text() counts rows from 1, so this is the same row as model index 0: the hint does not
        // fill in the price.
        QCOMPARE(form.Grid_DadosArq.text(1, ColUnitPrice), QStringLiteral("0,0000"));
        // No failure message may have been shown while reading or keeping the memory.
        for (const QString& text : w.dialogs.texts())
            QVERIFY2(!text.startsWith(QStringLiteral("Não foi possível")), qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(MemoryRestartTest)
#include "tst_memory_restart.moc"
