// Saving the answer from the menu and the toolbar, and the generate button: their checks in
// order, the documents chosen by the number of items, and which writer runs.
#include "forms/WindowTexts.h"
#include "quotation/RowTotal.h"
#include "support/QuotationFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace zelt;
using namespace zelt::fixture;

namespace {

// The file name the tests expect for the answer. answer() joins it to the Dir1 folder, so every
// existence and size check on the answer goes through that path.
const QString AnswerName = QStringLiteral("112223330001812014000123.LCT"); // 11.222.333/0001-81
// The text expected when saving finds nothing to write. A quotation by lots with no lot opened
// shows it, because the items grid is still empty.
const QString NoItem =
    QStringLiteral("É necessário que tenha pelo menos um item informado no grid para a emissão do arquivo.");
// Shown after the proposal document was already opened, when every lot is worth zero; in that case
// no answer file is left behind.
const QString NoLotValue =
    QStringLiteral("É necessário que tenha pelo menos um valor informado no lote para a emissão do arquivo.");
// Both Salvar and the generate button show this text when an open lot has a row whose price
// settles to zero.
const QString ZeroPrice = QStringLiteral("Valor do Item não pode estar zerado!");
const QString NoValidity = QStringLiteral("A data de validade deve ser informada!");

// Builds item n with code 100 + n (n = 3 gives "103"), the same code as its lot item code,
// quantity "2" and the given price text. The lot number stays empty unless one is given, which
// makes a quotation by items.
Item pricedItem(int n, const QString& price, const QString& lot = {})
{
    Item item;
    item.itemCode = QStringLiteral("%1").arg(100 + n);
    item.lotItemCode = item.itemCode;
    item.unit = QStringLiteral("UN");
    item.description = QStringLiteral("Item %1").arg(n);
    item.quantity = QStringLiteral("2");
    item.unitPrice = price;
    item.clientName = QStringLiteral("Prefeitura");
    item.lotNumber = lot;
    // An empty price leaves the total empty instead of calling RowTotal, so an unpriced row
    // carries no total at all.
    item.total = price.isEmpty() ? QString() : RowTotal(item.quantity, price); // read back by lots
    return item;
}

// Items 1..count, all at the same price. None has a lot number, and
// generateChoosesTheDocumentsByTheNumberOfItems checks that Frm_lote stays hidden for such a
// quotation.
QList<Item> items(int count, const QString& price = QStringLiteral("1,5"))
{
    QList<Item> all;
    for (int n = 1; n <= count; ++n)
        all << pricedItem(n, price);
    return all;
}

// Items of a quotation by lots, "lot|unit price" each.
QList<Item> lots(const QStringList& written)
{
    QList<Item> all;
    for (int n = 1; n <= written.size(); ++n) {
        // For "1|" the split gives {"1", ""}, and value(1) returns an empty string for a missing
        // part. The result is lot "1" with no price and no total.
        const QStringList f = written[n - 1].split(QLatin1Char('|'));
        all << pricedItem(n, f.value(1), f.value(0));
    }
    return all;
}

// A proposal form with a quotation opened, a valid validity date and nothing said yet.
struct Opened {
    // Owns the quotation file the constructor opens. Because it is declared first, it is built
    // before w and destroyed after it.
    QuotationFixture files;
    LoadedProposalForm w;

    // The order matters. The form is loaded before the quotation is opened, and the validity date
    // is set only after the mask exists.
    explicit Opened(const QList<Item>& quotation)
    {
        w.load();
        w.openQuotation(files.write(QStringLiteral("cotacao.LCT"), quotation));
        form().Msk_VldProp.setText(QStringLiteral("31/12/2024"));
        // Drops whatever loading and opening showed, so each test counts only the dialogs raised
        // by the action it exercises.
        w.dialogs.messages.clear();
    }
    frm_Recebimento_Proposta& form() { return w.form(); }
    QString answer() { return QDir(w.form().Dir1.path()).filePath(AnswerName); }
    // Bare file names of the paths the platform recorded as opened, in that order, so they compare
    // directly with "PROPOSTA.HTML" and the numbered parts.
    QStringList opened() const
    {
        QStringList names;
        for (const QString& path : w.platform.opened)
            names << QFileInfo(path).fileName();
        return names;
    }
    // Selects column 0 of the given row in the lot list and double-clicks it, opening that lot's
    // items in Grid_DadosArq; messages from the opening are cleared.
    void openLot(int lotRow)
    {
        form().Grid_Atualizacao.setCurrent(lotRow, 0);
        form().Grid_Atualizacao_DblClick();
        w.dialogs.messages.clear();
    }
};

} // namespace

class SaveAndGenerateTest : public QObject {
    Q_OBJECT

private slots:
    void savingAnItemQuotationWritesTheAnswer();
    void savingChecksTheValidityDate_data();
    void savingChecksTheValidityDate();
    void savingAnOpenLotRefusesAZeroPrice();
    void savingAnOpenLotConfirmsIt_data();
    void savingAnOpenLotConfirmsIt();
    void savingTheLotListWritesTheLotAnswer();
    void savingBeforeAnyLotIsOpenedFindsNoItem();
    void generateChoosesTheDocumentsByTheNumberOfItems_data();
    void generateChoosesTheDocumentsByTheNumberOfItems();
    void generateChecksBeforeAnyDocument_data();
    void generateChecksBeforeAnyDocument();
    void generateWithAnOpenLotRefusesAZeroPrice();
    void generateMakesTheDocumentsEvenWhenTheWriterRefuses();
    void aDocumentThatFailsIsNamedAndTheAnswerFollows();
};

// Row 2's price is typed but never settled, yet F2 still writes the answer, stores the date from
// the mask and shows exactly one success message.
void SaveAndGenerateTest::savingAnItemQuotationWritesTheAnswer()
{
    Opened o(items(3));
    o.form().Grid_DadosArq.setText(2, ColUnitPrice, QStringLiteral("7")); // typed, not yet settled

    o.form().Arquivo_Click(1); // F2

    QVERIFY(QFileInfo::exists(o.answer()));
    QCOMPARE(o.form().ProposalValidity, QDate(2024, 12, 31));
    QCOMPARE(o.w.dialogs.messages.size(), 1);
    QVERIFY(o.w.dialogs.messages[0].text.startsWith(QStringLiteral("Arquivo gerado com sucesso.")));
    QCOMPARE(o.form().Grid_DadosArq.rows(), 1); // cleared after the write
    QVERIFY(o.w.platform.opened.isEmpty()); // saving makes no document
}

void SaveAndGenerateTest::savingChecksTheValidityDate_data()
{
    QTest::addColumn<QString>("validity");
    QTest::newRow("empty") << QStringLiteral("__/__/____");
    QTest::newRow("31 February") << QStringLiteral("31/02/2024");
    QTest::newRow("half typed") << QStringLiteral("12/0_/____");
}

// Each validity text is empty, impossible or half typed, so Salvar refuses with the date error and
// no answer file appears.
void SaveAndGenerateTest::savingChecksTheValidityDate()
{
    QFETCH(QString, validity);
    Opened o(items(2));
    // A marker date: if Salvar stored anything from the mask before refusing, this value would
    // change.
    o.form().ProposalValidity = QDate(2020, 1, 1);
    o.form().Msk_VldProp.setText(validity);

    o.form().Salvar();

    QCOMPARE(o.w.dialogs.messages.size(), 1);
    QCOMPARE(o.w.dialogs.messages[0].icon, MessageIcon::Error);
    QCOMPARE(o.w.dialogs.messages[0].title, DateTitle);
    QCOMPARE(o.w.dialogs.messages[0].text, NoValidity);
    QVERIFY(!QFileInfo::exists(o.answer()));
    QCOMPARE(o.form().ProposalValidity, QDate(2020, 1, 1));
    QCOMPARE(o.form().Grid_DadosArq.text(2, ColUnitPrice), QStringLiteral("1,5000")); // settled first
}

void SaveAndGenerateTest::savingAnOpenLotRefusesAZeroPrice()
{
    // Lot 1 holds rows 1 to 3. Row 1 is priced at 1,5, row 2 is typed below as 0,5, and row 3
    // stays empty, so the check stops at row 3.
    Opened o(lots({"1|1,5", "1|", "1|", "2|3"}));
    o.openLot(1);
    o.form().Grid_DadosArq.setText(2, ColUnitPrice, QStringLiteral("0,5"));

    o.form().Salvar();

    QCOMPARE(o.w.dialogs.texts(), QStringList{ZeroPrice});
    QCOMPARE(o.w.dialogs.messages[0].title, CheckTitle);
    QCOMPARE(o.w.dialogs.messages[0].icon, MessageIcon::Error);
    QCOMPARE(o.form().Grid_DadosArq.row(), 3); // 0,5000 passes; the empty one does not
    QCOMPARE(o.form().Grid_DadosArq.col(), int(ColUnitPrice));
    // The refusal leaves the lot open with Frame6 still shown.
    QVERIFY(o.form().Frame6.visible());
}

void SaveAndGenerateTest::savingAnOpenLotConfirmsIt_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("lotListShown");
    QTest::addColumn<QString>("lotValue");
    QTest::newRow("Yes stores the lot") << int(Answer::Yes) << true << QStringLiteral("1,0000");
    QTest::newRow("No drops what was typed") << int(Answer::No) << true << QStringLiteral("3,0000");
    QTest::newRow("Cancel keeps the lot open") << int(Answer::Cancel) << false << QStringLiteral("3,0000");
}

// Lot 1 has one item of quantity 2. Typing 0,5 makes the lot 2 × 0,5 = 1,0000, the figure in the
// question. Yes stores it in the lot list. No keeps the old 2 × 1,5 = 3,0000. Cancel leaves the
// lot open, so the list stays hidden. No answer file is written in any case.
void SaveAndGenerateTest::savingAnOpenLotConfirmsIt()
{
    QFETCH(int, answer);
    QFETCH(bool, lotListShown);
    QFETCH(QString, lotValue);
    Opened o(lots({"1|1,5", "2|3"}));
    o.openLot(1);
    o.form().Grid_DadosArq.setText(1, ColUnitPrice, QStringLiteral("0,5"));
    o.w.dialogs.answers.enqueue(Answer(answer));

    o.form().Salvar();

    QCOMPARE(o.w.dialogs.texts(), QStringList{QStringLiteral("Confirma Valor do Lote?   1,0000")});
    QCOMPARE(o.form().Frm_lote.visible(), lotListShown);
    QCOMPARE(o.form().Grid_Atualizacao.text(1, 1), lotValue);
    QVERIFY(!QFileInfo::exists(o.answer()));
}

// Going back from lot 1 with Yes returns to the lot list. Salvar from there writes the answer for
// both lots of one item each: 2 × RecordLength bytes.
void SaveAndGenerateTest::savingTheLotListWritesTheLotAnswer()
{
    Opened o(lots({"1|1,5", "2|3"}));
    o.openLot(1);
    o.w.dialogs.answers.enqueue(Answer::Yes);
    o.form().Cmd_Voltar_Click();
    o.w.dialogs.messages.clear();

    o.form().Salvar();

    QVERIFY(QFileInfo::exists(o.answer()));
    QCOMPARE(QFileInfo(o.answer()).size(), 2 * RecordLength);
    QVERIFY(o.w.dialogs.texts().value(0).startsWith(QStringLiteral("Arquivo gerado com sucesso.")));
}

// No lot has been opened, so the items grid has no row and the save refuses before writing.
void SaveAndGenerateTest::savingBeforeAnyLotIsOpenedFindsNoItem()
{
    Opened o(lots({"1|1,5", "2|3"}));
    o.form().Salvar();
    QCOMPARE(o.w.dialogs.texts(), QStringList{NoItem});
    QVERIFY(!QFileInfo::exists(o.answer()));
}

// The rows pin each boundary: up to 300 items make one PROPOSTA.HTML; 301 to 400 make two numbered
// parts; 401 to 600 make three; 601 makes four.
void SaveAndGenerateTest::generateChoosesTheDocumentsByTheNumberOfItems_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("byLots");
    QTest::addColumn<QStringList>("documents");
    const QStringList one{QStringLiteral("PROPOSTA.HTML")};
    const auto parts = [](int n) {
        QStringList names;
        for (int i = 1; i <= n; ++i)
            names << QStringLiteral("PROPOSTA%1.HTML").arg(i);
        return names;
    };
    // Both kinds get the same rows, so the split depends on the count alone and not on whether the
    // quotation is by lots.
    for (const bool byLots : {false, true}) {
        const char* kind = byLots ? "lots" : "items";
        QTest::addRow("%s: 300", kind) << 300 << byLots << one;
        QTest::addRow("%s: 301", kind) << 301 << byLots << parts(2);
        QTest::addRow("%s: 400", kind) << 400 << byLots << parts(2);
        QTest::addRow("%s: 401", kind) << 401 << byLots << parts(3);
        QTest::addRow("%s: 600", kind) << 600 << byLots << parts(3);
        QTest::addRow("%s: 601", kind) << 601 << byLots << parts(4);
    }
}

void SaveAndGenerateTest::generateChoosesTheDocumentsByTheNumberOfItems()
{
    QFETCH(int, count);
    QFETCH(bool, byLots);
    QFETCH(QStringList, documents);
    QList<Item> quotation = items(count);
    // With byLots every item goes into lot "1", so one lot holds the whole count.
    for (Item& item : quotation)
        item.lotNumber = byLots ? QStringLiteral("1") : QString();
    Opened o(quotation);
    QCOMPARE(o.form().Frm_lote.visible(), byLots);

    o.form().Cmd_GerarArq_Click();

    QCOMPARE(o.opened(), documents);
    QVERIFY(QFileInfo::exists(o.answer()));
    // The answer holds one record per item whatever the split. For example, 601 items give 601 ×
    // RecordLength bytes alongside four documents.
    QCOMPARE(QFileInfo(o.answer()).size(), qint64(count) * RecordLength);
}

void SaveAndGenerateTest::generateChecksBeforeAnyDocument_data()
{
    QTest::addColumn<QString>("validity");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focused");
    QTest::newRow("no validity") << QStringLiteral("__/__/____") << QStringLiteral("15/03/2024") << NoValidity
                                 << QStringLiteral("Msk_VldProp");
    QTest::newRow("no date") << QStringLiteral("31/12/2024") << QStringLiteral("__/__/____")
                             << QStringLiteral("A data deve ser informada!") << QStringLiteral("Msk_DatMovimento");
}

// Each row leaves exactly one date empty. Generate refuses with DateTitle and asks for focus on
// that field, before opening any document or writing the answer.
void SaveAndGenerateTest::generateChecksBeforeAnyDocument()
{
    QFETCH(QString, validity);
    QFETCH(QString, date);
    QFETCH(QString, message);
    QFETCH(QString, focused);
    Opened o(items(2));
    o.form().Msk_VldProp.setText(validity);
    o.form().Msk_DatMovimento.setText(date);
    QString focus;
    // Records the name of the field that last asked for focus; it is compared below with the field
    // whose date is missing.
    for (MaskedField* field : {&o.form().Msk_VldProp, &o.form().Msk_DatMovimento})
        connect(field, &Control::focusRequested, this, [&focus, field] { focus = field->name(); });

    o.form().Cmd_GerarArq_Click();

    QCOMPARE(o.w.dialogs.texts(), QStringList{message});
    QCOMPARE(o.w.dialogs.messages[0].title, DateTitle);
    QCOMPARE(focus, focused);
    QVERIFY(o.w.platform.opened.isEmpty());
    QVERIFY(!QFileInfo::exists(o.answer()));
}

// Lot 1 has a priced row and an empty one. Generate settles the empty price to "0,0000" and stops
// at row 2 with ZeroPrice, before any document.
void SaveAndGenerateTest::generateWithAnOpenLotRefusesAZeroPrice()
{
    Opened o(lots({"1|1,5", "1|", "2|3"}));
    o.openLot(1);

    o.form().Cmd_GerarArq_Click();

    QCOMPARE(o.w.dialogs.texts(), QStringList{ZeroPrice});
    QCOMPARE(o.form().Grid_DadosArq.text(2, ColUnitPrice), QStringLiteral("0,0000"));
    QCOMPARE(o.form().Grid_DadosArq.row(), 2);
    QVERIFY(o.w.platform.opened.isEmpty());
}

// Here the document is opened first and the writer refuses after it. This shows that the lot value
// check runs after the documents, unlike the date and zero price checks.
void SaveAndGenerateTest::generateMakesTheDocumentsEvenWhenTheWriterRefuses()
{
    Opened o(lots({"1|", "2|"})); // every lot worth 0,0000

    o.form().Cmd_GerarArq_Click();

    QCOMPARE(o.opened(), QStringList{QStringLiteral("PROPOSTA.HTML")});
    QCOMPARE(o.w.dialogs.texts(), QStringList{NoLotValue});
    QVERIFY(!QFileInfo::exists(o.answer()));
}

void SaveAndGenerateTest::aDocumentThatFailsIsNamedAndTheAnswerFollows()
{
    Opened o(items(2));
    // Points the platform at a subfolder that does not exist, so creating PROPOSTA.HTML fails.
    o.w.platform.folder = QDir(o.w.platform.folder).filePath(QStringLiteral("removida")); // no such folder

    o.form().Cmd_GerarArq_Click();

    // Exactly two messages, in order: the creation error naming PROPOSTA.HTML, then the success of
    // the answer. A failed document does not stop the answer from being written.
    QCOMPARE(o.w.dialogs.messages.size(), 2);
    QVERIFY(o.w.dialogs.messages[0].text.startsWith(QStringLiteral("ERRO CRIAÇÃO DO ARQUIVO")));
    QVERIFY(o.w.dialogs.messages[0].text.endsWith(QStringLiteral("PROPOSTA.HTML")));
    QVERIFY(o.w.dialogs.messages[1].text.startsWith(QStringLiteral("Arquivo gerado com sucesso.")));
    QVERIFY(QFileInfo::exists(o.answer()));
}

QTEST_MAIN(SaveAndGenerateTest)
#include "tst_save_and_generate.moc"
