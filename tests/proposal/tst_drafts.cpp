// The draft of what the supplier typed: kept as rows settle, lots are stored and the panel
// changes; offered back when the same content is opened again (Yes restores, No discards); no
// offer for a changed content; removed by a written answer; a store that fails is told once.
#include "forms/WindowTexts.h"
#include "quotation/Amount.h"
#include "support/GridMoves.h"
#include "support/QuotationFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace zelt;
using namespace zelt::fixture;

namespace {

// The offer is compared whole, so its date and time must be exactly what the form writes for a
// draft stored in this test setup.
const QString Offer = QStringLiteral("Há valores digitados em 15/03/2024 às 14:30 para esta cotação que não foram "
                                     "gravados.\nDeseja recuperá-los?");

// Three items without lots or prices, with quantities 2, 3 and 4. init writes them fresh before
// each test.
QList<Item> itemQuotation()
{
    QList<Item> items;
    for (int n = 1; n <= 3; ++n) {
        Item item;
        item.itemCode = QStringLiteral("COD-%1").arg(n);
        item.description = QStringLiteral("Item %1").arg(n);
        item.quantity = QString::number(n + 1);
        item.clientName = QStringLiteral("Prefeitura");
        items << item;
    }
    return items;
}

// Two lots of two items each.
QList<Item> lotQuotation()
{
    // Every price is "0", so an untouched lot has no value and a stored lot value can be told
    // apart from it.
    QList<Item> items = itemsOfLots({"1", "1", "2", "2"});
    for (Item& item : items)
        item.unitPrice = QStringLiteral("0");
    return items;
}

// The supplier types a price and a brand into a row and leaves it for its quantity: it settles.
void price(frm_Recebimento_Proposta& form, int row, const QString& unitPrice, const QString& brand)
{
    // Typing alone stores nothing. The move to the quantity column is what settles the row, and
    // the draft tests count on that to trigger a write.
    form.Grid_DadosArq.setCurrent(row, ColUnitPrice);
    form.Grid_DadosArq.setText(row, ColUnitPrice, unitPrice);
    form.Grid_DadosArq.setText(row, ColBrand, brand);
    moveTo(form, row, ColQuantity);
}

// Gives one string per data row, starting at row 1, joining price, brand and total with '|' so a
// whole grid compares in a single QCOMPARE.
QStringList typedCells(const Grid& grid)
{
    QStringList cells;
    for (int row = 1; row < grid.rows(); ++row)
        cells << grid.text(row, ColUnitPrice) + u'|' + grid.text(row, ColBrand) + u'|' + grid.text(row, ColTotal);
    return cells;
}

} // namespace

// m_files outlives every test function, while init rewrites m_path before each one.
class DraftsTest : public QObject {
    Q_OBJECT

    QuotationFixture m_files;
    QString m_path;

    // A second run of the program: a new form on the same store of drafts.
    static void sameStore(LoadedProposalForm& next, const LoadedProposalForm& first) { next.drafts.drafts = first.drafts.drafts; }

    // Prices in rows 1 and 3, the panel's address and the validity date.
    static void typeEverything(frm_Recebimento_Proposta& form)
    {
        // Rows 1 and 3 are priced and row 2 is left alone, so a restore must put values back in
        // the right rows, not just the first ones.
        price(form, 1, QStringLiteral("12,5"), QStringLiteral("ACME"));
        price(form, 3, QStringLiteral("7"), QStringLiteral("Marca 3"));
        form.Txt_Endereco.setText(QStringLiteral("Rua das Flores, 10"));
        form.Msk_VldProp.setText(QStringLiteral("30/04/2024"));
    }

private slots:
    // Runs before each test, so every test opens the same item content at the same path.
    void init() { m_path = m_files.write(QStringLiteral("itens.LCT"), itemQuotation()); }

    void aSettledRowIsKeptAndOnlyIt()
    {
        LoadedProposalForm w;
        w.openQuotation(m_path);
        QCOMPARE(w.drafts.writes, 0); // opening writes nothing
        price(w.form(), 2, QStringLiteral("3,5"), QStringLiteral("ACME"));
        // A single settled row creates one draft for the opened content.
        QCOMPARE(w.drafts.drafts.size(), 1);
        const Draft draft = w.drafts.drafts.begin().value();
        QCOMPARE(draft.rows.size(), 1);
        // The stored price is the grid's formatted text, so a typed 3,5 is kept as 3,5000.
        QCOMPARE(draft.rows.first(), (DraftRow{2, w.form().Grid_DadosArq.text(2, ColUnitPrice), QStringLiteral("ACME"),
                                               w.form().Grid_DadosArq.text(2, ColTotal)}));
        QCOMPARE(draft.rows.first().unitPrice, QStringLiteral("3,5000"));
        // Counting rows written before the row settles again shows that an unchanged row is not
        // written a second time.
        const qsizetype rows = w.drafts.rowsWritten;
        moveTo(w.form(), 2, ColBrand); // settles the same row again, unchanged
        QCOMPARE(w.drafts.rowsWritten, rows);
    }

    // A second form on the same store answers Yes. The typed cells, the total label, the address
    // and the validity date all come back as the first form had them.
    void yesPutsBackPricesBrandsPanelAndDate()
    {
        LoadedProposalForm first;
        first.openQuotation(m_path);
        typeEverything(first.form());
        const QStringList typed = typedCells(first.form().Grid_DadosArq);
        const QString total = first.form().Label_Total.caption();

        LoadedProposalForm next;
        sameStore(next, first);
        // The answer is queued before opening because the offer is asked during openQuotation.
        next.dialogs.answers.enqueue(Answer::Yes);
        next.openQuotation(m_path);
        QCOMPARE(next.dialogs.messages.size(), 1);
        QCOMPARE(next.dialogs.messages.first().text, Offer);
        QCOMPARE(next.dialogs.messages.first().buttons, MessageButtons::YesNo);
        QCOMPARE(typedCells(next.form().Grid_DadosArq), typed);
        QCOMPARE(next.form().Label_Total.caption(), total);
        QCOMPARE(next.form().Txt_Endereco.text(), QStringLiteral("Rua das Flores, 10"));
        QCOMPARE(next.form().Msk_VldProp.text(), QStringLiteral("30/04/2024"));
        QVERIFY(!next.drafts.drafts.isEmpty()); // kept until the answer is written
    }

    // No restores nothing and empties the store, so reopening the same file adds no second offer.
    void noDiscardsTheDraft()
    {
        LoadedProposalForm first;
        first.openQuotation(m_path);
        typeEverything(first.form());

        LoadedProposalForm next;
        sameStore(next, first);
        next.dialogs.answers.enqueue(Answer::No);
        next.openQuotation(m_path);
        QCOMPARE(next.dialogs.texts(), QStringList{Offer});
        QCOMPARE(next.form().Grid_DadosArq.text(1, ColUnitPrice), QStringLiteral("0,0000"));
        QCOMPARE(next.form().Grid_DadosArq.text(1, ColBrand), QString());
        QVERIFY(next.form().Msk_VldProp.isEmpty());
        QVERIFY(next.drafts.drafts.isEmpty());
        next.openQuotation(m_path); // no offer a second time (an unscripted question fails)
        QVERIFY(next.dialogs.texts() == QStringList{Offer});
    }

    // Drafts follow the content, not the path. A byte copy under another name is offered and
    // restored, while the same items with one quantity changed open with no message and no brand.
    void theSameContentElsewhereIsOfferedAChangedOneIsNot()
    {
        LoadedProposalForm first;
        first.openQuotation(m_path);
        typeEverything(first.form());

        const QString copy = m_files.path(QStringLiteral("copia.LCT"));
        QVERIFY(QFile::copy(m_path, copy));
        LoadedProposalForm elsewhere;
        sameStore(elsewhere, first);
        elsewhere.dialogs.answers.enqueue(Answer::Yes);
        elsewhere.openQuotation(copy);
        QCOMPARE(elsewhere.dialogs.texts(), QStringList{Offer});
        QCOMPARE(elsewhere.form().Grid_DadosArq.text(1, ColBrand), QStringLiteral("ACME"));

        QList<Item> items = itemQuotation();
        // Only the third item's quantity differs, which is enough to make the content new.
        items[2].quantity = QStringLiteral("9");
        const QString changed = m_files.write(QStringLiteral("alterada.LCT"), items);
        LoadedProposalForm other;
        sameStore(other, first);
        other.openQuotation(changed);
        // No answer is queued here, so any question would fail; an empty message list also proves
        // no offer was made.
        QVERIFY(other.dialogs.messages.isEmpty());
        QCOMPARE(other.form().Grid_DadosArq.text(1, ColBrand), QString());
    }

    void aWrittenAnswerRemovesTheDraft()
    {
        LoadedProposalForm w;
        w.openQuotation(m_path);
        typeEverything(w.form());
        QCOMPARE(w.drafts.drafts.size(), 1);
        w.form().WriteItemAnswer();
        QVERIFY(w.dialogs.texts().last().startsWith(QStringLiteral("Arquivo gerado com sucesso.")));
        QVERIFY(w.drafts.drafts.isEmpty()); // also the clearing after it writes nothing
        // After the write the only message is the earlier success text, so a count of one after
        // reopening shows the offer was not asked.
        w.openQuotation(m_path);
        QCOMPARE(w.dialogs.messages.size(), 1); // no offer
    }

    // Cancelar clears the window, but the stored draft keeps even the validity date, and a Yes on
    // reopening restores row 3's brand.
    void clearingTheWindowKeepsTheDraft()
    {
        LoadedProposalForm w;
        w.openQuotation(m_path);
        typeEverything(w.form());
        w.form().Cancelar();
        QCOMPARE(w.drafts.drafts.begin().value().details->validity, QStringLiteral("30/04/2024"));
        w.dialogs.answers.enqueue(Answer::Yes);
        w.openQuotation(m_path);
        QCOMPARE(w.dialogs.texts(), QStringList{Offer});
        QCOMPARE(w.form().Grid_DadosArq.text(3, ColBrand), QStringLiteral("Marca 3"));
    }

    // With the store failing, two rounds of typing across a reload give one message naming the
    // store's location. The grid still keeps the typed price, and the answer is written anyway.
    void aStoreThatFailsIsToldOnceAndTheAnswerIsStillWritten()
    {
        LoadedProposalForm w;
        w.drafts.failing = true;
        w.openQuotation(m_path);
        typeEverything(w.form());
        w.load(); // the window closed and opened again in the same run
        w.openQuotation(m_path);
        typeEverything(w.form());
        const QStringList texts = w.dialogs.texts();
        // There is exactly one message, although every settled row in both windows tried to store.
        QCOMPARE(texts.size(), 1);
        QVERIFY(texts.first().startsWith(QStringLiteral("Não foi possível guardar os valores digitados em")));
        QVERIFY(texts.first().contains(w.drafts.location()));
        QCOMPARE(w.form().Grid_DadosArq.text(1, ColUnitPrice), QStringLiteral("12,5000"));
        w.form().WriteItemAnswer();
        // The only addition is the success message; the write did not report the failing store
        // again.
        QCOMPARE(w.dialogs.texts().size(), 2);
        QVERIFY(w.dialogs.texts().last().startsWith(QStringLiteral("Arquivo gerado com sucesso.")));
    }

    // Lot 1 is confirmed with Yes, while lot 2 is only settled. A new form restores both lot
    // values, both brands in the all-items grid, and lot 2's typed row when that lot is opened
    // again.
    void lotsComeBackStoredAndOpen()
    {
        const QString path = m_files.write(QStringLiteral("lotes.LCT"), lotQuotation());
        LoadedProposalForm first;
        first.openQuotation(path);
        frm_Recebimento_Proposta& form = first.form();
        // Opening a lot shows only its items, so row 2 of lot 2 is the quotation's fourth item,
        // which is why Gasparzinho row 4 holds its brand.
        form.Grid_Atualizacao.setCurrent(1, 0);
        form.Grid_Atualizacao_DblClick();
        price(form, 1, QStringLiteral("2"), QStringLiteral("Lote um"));
        first.dialogs.answers.enqueue(Answer::Yes);
        form.Cmd_Voltar_Click(); // lot 1 confirmed and stored
        form.Grid_Atualizacao.setCurrent(2, 0);
        form.Grid_Atualizacao_DblClick();
        price(form, 2, QStringLiteral("5"), QStringLiteral("Lote dois")); // settled, lot 2 not confirmed
        // Column 1 of the lots grid holds the lot value, which is no longer zero once lot 1 is
        // confirmed.
        const QString lot1 = form.Grid_Atualizacao.text(1, 1);
        QVERIFY(lot1 != QStringLiteral("0,0000"));

        LoadedProposalForm next;
        sameStore(next, first);
        next.dialogs.answers << Answer::Ok << Answer::Yes; // the load's own message, then the offer
        next.openQuotation(path);
        // The offer is the last text, after the load's own message.
        QCOMPARE(next.dialogs.texts().last(), Offer);
        frm_Recebimento_Proposta& again = next.form();
        QCOMPARE(again.Grid_Atualizacao.text(1, 1), lot1);
        QCOMPARE(again.Gasparzinho.text(1, ColBrand), QStringLiteral("Lote um"));
        QCOMPARE(again.Gasparzinho.text(4, ColBrand), QStringLiteral("Lote dois"));
        // Lot 2 was never confirmed, yet its value comes back from the draft as non-zero.
        QVERIFY(!IsZeroAmount(again.Grid_Atualizacao.text(2, 1)));
        again.Grid_Atualizacao.setCurrent(2, 0);
        again.Grid_Atualizacao_DblClick();
        QCOMPARE(again.Grid_DadosArq.text(2, ColUnitPrice), QStringLiteral("5,0000"));
        QCOMPARE(again.Grid_DadosArq.text(2, ColBrand), QStringLiteral("Lote dois"));
    }

    // Answering No when leaving lot 1 drops what was typed there. The stored draft then reads lot
    // 1 as a zero amount and holds no row with a brand.
    void aLotNotConfirmedLeavesTheDraftAsStored()
    {
        const QString path = m_files.write(QStringLiteral("lotes.LCT"), lotQuotation());
        LoadedProposalForm w;
        w.openQuotation(path);
        frm_Recebimento_Proposta& form = w.form();
        form.Grid_Atualizacao.setCurrent(1, 0);
        form.Grid_Atualizacao_DblClick();
        price(form, 1, QStringLiteral("2"), QStringLiteral("Lote um"));
        w.dialogs.answers.enqueue(Answer::No);
        form.Cmd_Voltar_Click(); // what was typed in the lot is dropped
        const Draft draft = w.drafts.drafts.begin().value();
        QVERIFY(IsZeroAmount(draft.lotValues.value(1)));
        for (const DraftRow& row : draft.rows)
            QCOMPARE(row.brand, QString());
    }
};

QTEST_MAIN(DraftsTest)
#include "tst_drafts.moc"
