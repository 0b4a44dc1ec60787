// What the buying body receives is what the supplier meant: the ways a priced quotation could
// reach the answer changed behind the supplier's back, one row each. Answers are compared byte for
// byte with records made from the record layout, not by the writer.
#include "forms/WindowTexts.h"
#include "quotation/Amount.h"
#include "quotation/RowTotal.h"
#include "quotation/TextForms.h"
#include "support/QuotationFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace zelt;
using namespace zelt::fixture;

namespace {

// The name the form gives the answer for this supplier and quotation. The tests look for it in the
// folder Dir1 shows.
const QString AnswerName = QStringLiteral("112223330001812014000123.LCT"); // 11.222.333/0001-81, 000123/2014
// The text appended after the first 24 characters of each item's identification in lotAnswerOf.
const QString SupplierIdentification = QStringLiteral("1") + QStringLiteral("11222333000181");
// The whole message Salvar gives when the grid holds no item. The Cancelar row compares the dialog
// list to it alone.
const QString NoItem =
    QStringLiteral("É necessário que tenha pelo menos um item informado no grid para a emissão do arquivo.");

// Items of a quotation by lots, "lot|quantity" each, without prices.
QList<Item> lotQuotation(const QStringList& written)
{
    // Item n gets the codes I<n> and C<n>. A missing field gives an empty text through value(),
    // and "2|4" makes lot 2 with quantity 4.
    QList<Item> items;
    for (int n = 1; n <= written.size(); ++n) {
        const QStringList f = written[n - 1].split(QLatin1Char('|'));
        Item item;
        item.itemCode = QStringLiteral("I%1").arg(n);
        item.lotItemCode = QStringLiteral("C%1").arg(n);
        item.unit = QStringLiteral("UN");
        item.description = QStringLiteral("Item %1").arg(n);
        item.lotNumber = f.value(0);
        item.quantity = f.value(1);
        item.clientName = QStringLiteral("Prefeitura");
        items << item;
    }
    return items;
}

// A quotation by lots opened in the form with a valid validity, priced lot by lot through the
// grid as the supplier prices it.
struct LotWork {
    QuotationFixture files;
    LoadedProposalForm w;
    QList<Item> items;
    QString path;

    explicit LotWork(const QList<Item>& quotation) : items(quotation)
    {
        // The form is loaded before the quotation is written and opened. The validity date lies in
        // the future, and messages are cleared, so later checks see only dialogs from the test's
        // own steps.
        w.load();
        path = files.write(QStringLiteral("cotacao.LCT"), items);
        w.openQuotation(path);
        form().Msk_VldProp.setText(QStringLiteral("31/12/2030"));
        w.dialogs.messages.clear();
    }
    frm_Recebimento_Proposta& form() { return w.form(); }
    // The answer path inside the folder Dir1 shows.
    QString answer() { return QDir(w.form().Dir1.path()).filePath(AnswerName); }

    // Selects the lot's row in the lot grid and double-clicks it, which opens that lot's items in
    // Grid_DadosArq.
    void open(int lotRow)
    {
        form().Grid_Atualizacao.setCurrent(lotRow, 0);
        form().Grid_Atualizacao_DblClick();
    }
    // Types the keys into the cell of the open lot, as a fresh cell takes them.
    void type(int row, int col, const QString& keys)
    {
        form().Grid_DadosArq.setCurrent(row, col);
        for (const QChar key : keys) {
            int keyAscii = key.unicode();
            form().Grid_DadosArq_KeyPress(keyAscii);
        }
    }
    // The back button, its question answered when one is asked.
    void back(Answer answer = Answer::Yes)
    {
        // LostFocus comes first so that the last typed cell settles before the back button.
        form().Grid_DadosArq_LostFocus();
        w.dialogs.answers.enqueue(answer);
        form().Cmd_Voltar_Click();
        // A queued answer no dialog took is cleared so it cannot answer the next test step.
        w.dialogs.answers.clear();
    }
    // Each lot's items priced in turn, "price|brand" by lot item, and stored.
    void priceLots(const QList<QStringList>& lots)
    {
        // Lots and their items are both counted from row 1. Lot n is opened from row n of the lot
        // grid.
        for (int lot = 1; lot <= lots.size(); ++lot) {
            open(lot);
            for (int row = 1; row <= lots[lot - 1].size(); ++row) {
                const QStringList f = lots[lot - 1][row - 1].split(QLatin1Char('|'));
                type(row, ColUnitPrice, f.value(0));
                type(row, ColBrand, f.value(1));
            }
            back();
        }
    }
    QByteArray answerBytes()
    {
        QFile file(answer());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// The answer of a quotation by lots as the record layout makes it: record i is the record last
// read (the file's last) with the answer's fields set from item i, its unit price and brand.
QByteArray lotAnswerOf(const QList<Item>& items, const QStringList& prices, const QStringList& brands)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        QuotationRecord r = record(items.last());
        // A price that cannot be read becomes a zero Amount.
        const Amount price = Amount::fromRegional(prices[i]).value_or(Amount());
        r.setField(Field::Identification, item.identification.left(24) + SupplierIdentification);
        r.setField(Field::LotItemCode, item.lotItemCode);
        r.setField(Field::Unit, item.unit);
        r.setField(Field::Description, item.description);
        r.setField(Field::Quantity, item.quantity);
        // The record keeps the price in the lot pattern, but the total is computed from the price
        // formatted in the cell pattern, just as the grid holds it.
        r.setField(Field::UnitPrice, FormatAmount(price, LotPricePattern));
        r.setField(Field::Brand, brands[i]);
        r.setField(Field::TotalValue, RowTotal(item.quantity, FormatAmount(price, CellPattern)));
        r.setField(Field::LotNumber, item.lotNumber);
        // Sequence numbers run from 1, so three items give 1, 2 and 3.
        r.setField(Field::Sequence, QString::number(i + 1));
        // Exactly RecordLength bytes per item, so three items give the 3 * RecordLength checked
        // after generating.
        bytes.append(r.data(), RecordLength);
    }
    return bytes;
}

enum class Fault {
    GenerateWithALotOpen,
    StoredLotSetBackToZero,
    QuotationChangedOnDisk,
    CancelarWithALotOpen,
    CancelledFileDialog,
};

} // namespace

class AnswerAsMeantTest : public QObject {
    Q_OBJECT

private slots:
    void theAnswerHoldsWhatWasMeant_data();
    void theAnswerHoldsWhatWasMeant();
    void pointsInAPriceAreItsDecimalComma_data();
    void pointsInAPriceAreItsDecimalComma();
    void aMobileNumberReachesTheDocumentWhole_data();
    void aMobileNumberReachesTheDocumentWhole();
};

void AnswerAsMeantTest::theAnswerHoldsWhatWasMeant_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::newRow("generate with a lot open writes every lot") << Fault::GenerateWithALotOpen;
    QTest::newRow("a stored lot set back to zero stores the zeros") << Fault::StoredLotSetBackToZero;
    QTest::newRow("a quotation changed on disk is not matched") << Fault::QuotationChangedOnDisk;
    QTest::newRow("Cancelar with a lot open leaves no lot") << Fault::CancelarWithALotOpen;
    QTest::newRow("a cancelled file dialog changes nothing") << Fault::CancelledFileDialog;
}

void AnswerAsMeantTest::theAnswerHoldsWhatWasMeant()
{
    QFETCH(Fault, fault);
    // Lot 1 holds items 1 and 2 with quantities 2 and 3, and lot 2 holds item 3 with quantity 4.
    LotWork o(lotQuotation({"1|2", "1|3", "2|4"}));
    o.priceLots({{"1,5|Marca A", "2|Marca B"}, {"3|Marca C"}});
    // Lot 1's total is 2 × 1,5 + 3 × 2 = 3 + 6 = 9, shown as "9,0000".
    QCOMPARE(o.form().Grid_Atualizacao.text(1, 1), QStringLiteral("9,0000"));
    QStringList prices{"1,5", "2", "3"};
    QStringList brands{"Marca A", "Marca B", "Marca C"};

    switch (fault) {
    case Fault::GenerateWithALotOpen:
        o.open(1);
        // Generating with a lot open first asks to confirm that lot's total, 9,0000.
        o.w.dialogs.answers.enqueue(Answer::Yes); // "Confirma Valor do Lote?"
        o.form().Cmd_GerarArq_Click();
        QVERIFY(o.w.dialogs.texts().first().startsWith(QStringLiteral("Confirma Valor do Lote?   9,0000")));
        break;
    case Fault::StoredLotSetBackToZero:
        o.open(1);
        o.type(1, ColUnitPrice, QStringLiteral("0"));
        o.type(2, ColUnitPrice, QStringLiteral("0"));
        o.w.dialogs.messages.clear();
        // Both items of lot 1 are now priced at zero, so the lot's total is 0,0000.
        o.back();
        QVERIFY(o.w.dialogs.messages.isEmpty()); // a zero total asks nothing
        QVERIFY(o.form().Frm_lote.visible());
        QCOMPARE(o.form().Grid_Atualizacao.text(1, 1), QStringLiteral("0,0000"));
        // Items 1 and 2 are now expected at zero, while item 3 keeps 3.
        prices[0] = prices[1] = QStringLiteral("0");
        o.form().Cmd_GerarArq_Click();
        break;
    case Fault::QuotationChangedOnDisk: {
        // A second download replaces the file: its lots hold other items.
        QList<Item> other = lotQuotation({"1|2", "2|4", "1|3"});
        // Lot numbers are reordered and two descriptions swapped, so the rewritten file's lots
        // hold different items.
        std::swap(other[1].description, other[2].description);
        QVERIFY(!o.files.write(QStringLiteral("cotacao.LCT"), other).isEmpty());
        // Takes a snapshot of the stored price and brand of each row of Gasparzinho from row 1, to
        // prove that opening a lot afterwards changes none of them.
        const QStringList storedBefore = [&] {
            QStringList cells;
            for (int row = 1; row < o.form().Gasparzinho.rows(); ++row)
                cells << o.form().Gasparzinho.text(row, ColUnitPrice) + o.form().Gasparzinho.text(row, ColBrand);
            return cells;
        }();
        o.w.dialogs.messages.clear();
        // Opening a lot after the change gives one message, loads no rows and keeps the lot grid
        // in view.
        o.open(2);
        QCOMPARE(o.w.dialogs.texts().size(), 1);
        QVERIFY(o.w.dialogs.texts().first().contains(QStringLiteral("cotacao.LCT foi alterado")));
        QVERIFY(o.form().Frm_lote.visible());
        QVERIFY(!o.form().Label29.visible());
        QCOMPARE(o.form().Grid_DadosArq.dataRows(), 0);
        for (int row = 1; row < o.form().Gasparzinho.rows(); ++row)
            QCOMPARE(o.form().Gasparzinho.text(row, ColUnitPrice) + o.form().Gasparzinho.text(row, ColBrand),
                     storedBefore[row - 1]);
        // The typed rows survive as one draft with all three rows.
        QCOMPARE(o.w.drafts.drafts.size(), 1); // what was typed is kept
        QCOMPARE(o.w.drafts.drafts.cbegin()->rows.size(), 3);
        // The expected bytes still come from o.items, the items of the file first opened.
        o.form().Cmd_GerarArq_Click(); // the answer still holds what was priced on the file opened
        break;
    }
    case Fault::CancelarWithALotOpen:
        o.open(1);
        o.form().Cancelar();
        // The validity is typed again so that NoItem is the only message Salvar gives.
        o.form().Msk_VldProp.setText(QStringLiteral("31/12/2030"));
        o.w.dialogs.messages.clear();
        o.form().Salvar();
        QCOMPARE(o.w.dialogs.texts(), QStringList{NoItem});
        QVERIFY(!QFileInfo::exists(o.answer()));
        // Returns before the common checks, since no answer file is written.
        return;
    case Fault::CancelledFileDialog:
        // Nothing is chosen, so the form keeps the quotation already open.
        o.form().Cmd_LocalizarArq_Click(); // nothing chosen
        o.form().Cmd_GerarArq_Click();
        break;
    }

    // The size is checked first so a length mismatch is reported plainly before the byte
    // comparison.
    QCOMPARE(o.answerBytes().size(), qint64(3) * RecordLength);
    QCOMPARE(o.answerBytes(), lotAnswerOf(o.items, prices, brands));
    QVERIFY(o.w.dialogs.texts().last().startsWith(QStringLiteral("Arquivo gerado com sucesso.")));
}

void AnswerAsMeantTest::pointsInAPriceAreItsDecimalComma_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("settled");

    QTest::newRow("12.5") << QStringLiteral("12.5") << QStringLiteral("12,5000");
    QTest::newRow("keypad 8.90") << QStringLiteral("8.90") << QStringLiteral("8,9000");
    // The second point is ignored, so the digits settle as 1,52, written as "1,5200".
    QTest::newRow("a second point refused") << QStringLiteral("1.5.2") << QStringLiteral("1,5200");
    QTest::newRow("a point after a comma refused") << QStringLiteral("3,2.5") << QStringLiteral("3,2500");
    // A leading point becomes "0," so ".75" settles as "0,7500".
    QTest::newRow("a leading point") << QStringLiteral(".75") << QStringLiteral("0,7500");
}

void AnswerAsMeantTest::pointsInAPriceAreItsDecimalComma()
{
    QFETCH(QString, keys);
    QFETCH(QString, settled);
    QuotationFixture files;
    LoadedProposalForm w;
    Item item;
    item.itemCode = QStringLiteral("10");
    item.quantity = QStringLiteral("2");
    // Two items are written, but only row 1 is typed into.
    w.openQuotation(files.write(QStringLiteral("itens.LCT"), {item, item}));
    Grid& grid = w.form().Grid_DadosArq;

    grid.setCurrent(1, ColUnitPrice);
    for (const QChar key : keys) {
        int keyAscii = key.unicode();
        w.form().Grid_DadosArq_KeyPress(keyAscii);
    }
    // Losing focus settles the cell into its four-decimal form.
    w.form().Grid_DadosArq_LostFocus();

    QCOMPARE(grid.text(1, ColUnitPrice), settled);
    // The row total must be recomputed from quantity 2 and the settled price.
    QCOMPARE(grid.text(1, ColTotal), RowTotal(QStringLiteral("2"), settled));
    QVERIFY(w.dialogs.messages.isEmpty());
}

void AnswerAsMeantTest::aMobileNumberReachesTheDocumentWhole_data()
{
    QTest::addColumn<QString>("telephone");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("printed");

    // When the text is empty the telephone field is left untouched, and the document prints the
    // mask's placeholders.
    QTest::newRow("empty, as before") << QString() << QString() << QStringLiteral("(__) ____-____");
    QTest::newRow("eight digits, as before") << QStringLiteral("(61) 3333-4444") << QStringLiteral("6133334444")
                                             << QStringLiteral("(61) 3333-4444");
    QTest::newRow("a mobile's nine digits") << QStringLiteral("(61) 99999-4444") << QStringLiteral("61999994444")
                                            << QStringLiteral("(61) 99999-4444");
}

void AnswerAsMeantTest::aMobileNumberReachesTheDocumentWhole()
{
    QFETCH(QString, telephone);
    QFETCH(QString, digits);
    QFETCH(QString, printed);
    QuotationFixture files;
    LoadedProposalForm w;
    Item item;
    item.itemCode = QStringLiteral("10");
    item.quantity = QStringLiteral("2");
    item.unitPrice = QStringLiteral("1");
    w.openQuotation(files.write(QStringLiteral("itens.LCT"), {item}));
    frm_Recebimento_Proposta& form = w.form();
    if (!telephone.isEmpty())
        form.Msk_TelFrn.setText(telephone);
    // The fax field gets the same text, or its mask's empty text, so the expected line uses the
    // same value twice.
    form.Msk_FaxFrn.setText(telephone.isEmpty() ? EmptyMaskText(form.Msk_FaxFrn.mask()) : telephone);
    QCOMPARE(form.Msk_TelFrn.digits(), digits);
    QCOMPARE(form.Msk_TelFrn.isEmpty(), digits.isEmpty());
    form.Msk_VldProp.setText(QStringLiteral("31/12/2030"));

    // Imprimir writes PROPOSTA.HTML into the application folder, which is read below.
    form.Imprimir();

    QFile document(QDir(w.platform.applicationFolder()).filePath(QStringLiteral("PROPOSTA.HTML")));
    QVERIFY(document.open(QIODevice::ReadOnly));
    const QByteArray html = document.readAll();
    // The document is searched as bytes, so the expected text is converted to Latin-1 first.
    const QByteArray expected = QStringLiteral("<b>Telefone:</b> %1 <b>Fax: </b>%1").arg(printed).toLatin1();
    QVERIFY2(html.contains(expected), html.constData());
}

QTEST_GUILESS_MAIN(AnswerAsMeantTest)
#include "tst_answer_as_meant.moc"
