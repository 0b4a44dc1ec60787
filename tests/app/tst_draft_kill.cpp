// A run killed right after a row settled loses nothing: the next run, opening the same
// quotation on the same store of drafts, is offered it; Yes finds the prices, brands, lot values,
// the panel and the date; No finds none and leaves no draft.
#include "drafts/sqlite/SqliteDraftStore.h"
#include "quotation/Amount.h"
#include "support/QuotationFixture.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace zelt;
using namespace zelt::fixture;

namespace {

// Builds three items coded COD-1 to COD-3, leaving prices and brands empty, so every price and
// brand the next run shows must come from the draft the killed child left.
QList<Item> itemQuotation()
{
    QList<Item> items;
    for (int n = 1; n <= 3; ++n) {
        Item item;
        item.itemCode = QStringLiteral("COD-%1").arg(n);
        item.description = QStringLiteral("Item %1").arg(n);
        // The quantity is n + 1, so row 1 has quantity 2; that is why a restored unit price of
        // 12,5000 on row 1 must show a total of 25,0000.
        item.quantity = QString::number(n + 1);
        items << item;
    }
    return items;
}

QList<Item> lotQuotation()
{
    // Four items, two in lot 1 and two in lot 2, so the lot grid later has one row per lot.
    QList<Item> items = itemsOfLots({"1", "1", "2", "2"});
    // Every unit price in the written file is the text 0, so row 4's 5,0000 after the restore can
    // only come from the draft.
    for (Item& item : items)
        item.unitPrice = QStringLiteral("0");
    return items;
}

} // namespace

// Each slot writes its own quotation and its own store file inside m_dir, so the two cases never
// share a draft.
class DraftKillTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QuotationFixture m_files;

    // Store files live in the temporary directory and are deleted along with it when the test
    // object goes away.
    QString storePath(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // Runs the child on the store and the quotation, and kills it once it says it is ready.
    static void runAndKill(const QString& store, const QString& quotation, const QString& mode)
    {
        QProcess child;
        // DRAFT_CHILD names the child program; it gets the store path, the quotation path and the
        // mode, in that order.
        child.start(QStringLiteral(DRAFT_CHILD), {store, quotation, mode});
        QVERIFY(child.waitForStarted());
        QByteArray said;
        // Output can arrive in pieces, so it is gathered until the word ready appears anywhere in
        // it.
        while (!said.contains("ready")) {
            QVERIFY2(child.waitForReadyRead(), "the child ended or said nothing");
            said += child.readAllStandardOutput();
        }
        child.kill(); // SIGKILL: nothing of the child's runs after this
        QVERIFY(child.waitForFinished());
        // CrashExit shows the child was killed and did not reach a normal exit of its own.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    }

private slots:
    void itemsComeBackAfterAKill()
    {
        const QString quotation = m_files.write(QStringLiteral("itens.LCT"), itemQuotation());
        const QString store = storePath("itens.sqlite");
        runAndKill(store, quotation, QStringLiteral("items"));

        // The store is opened on the same file the killed child wrote, with nothing of the child
        // left running.
        SqliteDraftStore drafts(store);
        LoadedProposalForm next;
        next.draftStore = &drafts;
        // The single Yes in the queue answers the one offer question; a second question would find
        // the queue empty.
        next.dialogs.answers.enqueue(Answer::Yes);
        next.openQuotation(quotation);
        QCOMPARE(next.dialogs.messages.size(), 1);
        QCOMPARE(next.dialogs.messages.first().buttons, MessageButtons::YesNo);
        QVERIFY(next.dialogs.messages.first().text.startsWith(QStringLiteral("Há valores digitados em ")));
        const frm_Recebimento_Proposta& form = next.form();
        // Row 1: 12,5000 times quantity 2 gives the 25,0000 total checked two lines below.
        QCOMPARE(form.Grid_DadosArq.text(1, ColUnitPrice), QStringLiteral("12,5000"));
        QCOMPARE(form.Grid_DadosArq.text(1, ColBrand), QStringLiteral("ACME"));
        QCOMPARE(form.Grid_DadosArq.text(1, ColTotal), QStringLiteral("25,0000"));
        QCOMPARE(form.Grid_DadosArq.text(2, ColUnitPrice), QStringLiteral("3,0000"));
        QCOMPARE(form.Grid_DadosArq.text(2, ColBrand), QStringLiteral("Marca 2"));
        QCOMPARE(form.Txt_Endereco.text(), QStringLiteral("Rua das Flores, 10"));
        QCOMPARE(form.Msk_VldProp.text(), QStringLiteral("30/04/2024"));

        // A second opening on the same store answers No; the draft must still be there for the
        // offer to appear.
        LoadedProposalForm refused;
        refused.draftStore = &drafts;
        refused.dialogs.answers.enqueue(Answer::No);
        refused.openQuotation(quotation);
        QCOMPARE(refused.dialogs.messages.size(), 1);
        QCOMPARE(refused.form().Grid_DadosArq.text(1, ColBrand), QString());
        QVERIFY(refused.form().Msk_VldProp.isEmpty());
        QFile file(quotation);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The draft's key comes from the quotation file's whole contents, so the same bytes always
        // look up the same draft.
        QVERIFY(!drafts.find(DraftKeyOf(file.readAll())).draft.has_value());
        LoadedProposalForm after;
        after.draftStore = &drafts;
        after.openQuotation(quotation); // no offer: an unscripted question fails the test
        QVERIFY(after.dialogs.messages.isEmpty());
    }

    void lotsComeBackAfterAKill()
    {
        const QString quotation = m_files.write(QStringLiteral("lotes.LCT"), lotQuotation());
        const QString store = storePath("lotes.sqlite");
        runAndKill(store, quotation, QStringLiteral("lots"));

        SqliteDraftStore drafts(store);
        LoadedProposalForm next;
        next.draftStore = &drafts;
        // Answers are used in the order the messages come: Ok for the first message, Yes for the
        // offer.
        next.dialogs.answers << Answer::Ok << Answer::Yes;
        next.openQuotation(quotation);
        QCOMPARE(next.dialogs.messages.size(), 2);
        frm_Recebimento_Proposta& form = next.form();
        // Column 1 of the lot grid holds each lot's value: 2,0000 for lot 1 and 5,0000 for lot 2.
        QCOMPARE(form.Grid_Atualizacao.text(1, 1), QStringLiteral("2,0000"));
        QCOMPARE(form.Grid_Atualizacao.text(2, 1), QStringLiteral("5,0000"));
        QCOMPARE(form.Gasparzinho.text(1, ColBrand), QStringLiteral("Lote um"));
        QCOMPARE(form.Gasparzinho.text(4, ColUnitPrice), QStringLiteral("5,0000"));
        QCOMPARE(form.Txt_NomRep.text(), QStringLiteral("Ana Souza"));
        // Choosing lot row 2 and double-clicking loads that lot's items into Grid_DadosArq, where
        // its brand must be back.
        form.Grid_Atualizacao.setCurrent(2, 0);
        form.Grid_Atualizacao_DblClick();
        QCOMPARE(form.Grid_DadosArq.text(2, ColBrand), QStringLiteral("Lote dois"));
    }
};

QTEST_GUILESS_MAIN(DraftKillTest)
#include "tst_draft_kill.moc"
