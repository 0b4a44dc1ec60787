// Lots of a quotation by lots: opening a lot from the lot grid, the prices put back from the
// all-items grid, the back button with its question and three answers, the lot's value, the
// progress panel and the record buffer that opening a lot leaves.
#include "forms/WindowTexts.h"
#include "support/GridCells.h"
#include "support/QuotationFixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace zelt;
using namespace zelt::fixture;

namespace {

const QString Key = QStringLiteral("123456780001950001232014"); // the first 24 characters of the identification
const QString Confirm = QStringLiteral("Confirma Valor do Lote?   ");

// The whole 40-character lot number field, as the item grid holds it while a lot is open.
QString lotField(const QString& lotNumber) { return lotNumber.leftJustified(40, QLatin1Char(' ')); }

// Items of a quotation by lots written "lot|quantity|unit price|stored total|brand"; item n has
// the lot item code "C<n>" and the item code "I<n>".
QList<Item> lotItems(const QStringList& written)
{
    QList<Item> items;
    for (qsizetype i = 0; i < written.size(); ++i) {
        const QStringList f = written[i].split(QLatin1Char('|'));
        Item item;
        item.itemCode = QStringLiteral("I%1").arg(i + 1);
        item.lotItemCode = QStringLiteral("C%1").arg(i + 1);
        item.description = QStringLiteral("Item %1").arg(i + 1);
        item.lotNumber = f.value(0);
        item.quantity = f.value(1);
        item.unitPrice = f.value(2);
        item.total = f.value(3);
        item.brand = f.value(4);
        item.clientName = QStringLiteral("Prefeitura %1").arg(i + 1);
        items << item;
    }
    return items;
}

// A quotation by lots loaded into the form, the load's own message answered.
class LotForm {
public:
    explicit LotForm(const QList<Item>& items)
    {
        path = files.write(QStringLiteral("lotes.LCT"), items);
        w.load();
        w.openQuotation(path);
        w.dialogs.messages.clear();
    }

    frm_Recebimento_Proposta& form() { return w.form(); }
    Grid& items() { return w.form().Grid_DadosArq; }
    Grid& all() { return w.form().Gasparzinho; }
    Grid& lots() { return w.form().Grid_Atualizacao; }

    // A double click on the lot grid's row.
    void open(int lotRow)
    {
        lots().setCurrent(lotRow, 0);
        form().Grid_Atualizacao_DblClick();
    }

    // The supplier moves to the cell and types the keys there.
    void type(int row, int col, const QString& keys)
    {
        items().setCurrent(row, col);
        for (const QChar key : keys) {
            int keyAscii = key.unicode();
            form().Grid_DadosArq_KeyPress(keyAscii);
        }
    }

    // The back button, answered; clicking it takes the focus from the item grid first.
    void back(std::optional<Answer> answer = std::nullopt)
    {
        form().Grid_DadosArq_LostFocus();
        if (answer)
            w.dialogs.answers.enqueue(*answer);
        form().Cmd_Voltar_Click();
    }

    // Columns 5, 6 and 7 of every row, "price|brand|total".
    static QStringList prices(const Grid& grid)
    {
        QStringList rows;
        for (int row = 1; row < grid.rows(); ++row)
            rows << QStringList{grid.text(row, ColUnitPrice), grid.text(row, ColBrand), grid.text(row, ColTotal)}
                        .join(QLatin1Char('|'));
        return rows;
    }

    // Which panels show: the lot list, the items, the back button, the lot caption, the progress.
    QString panels()
    {
        const frm_Recebimento_Proposta& f = form();
        QStringList shown;
        for (const Control* c : {&f.Frm_lote, &f.Frame6, &f.Frame8, &f.Label28, &f.Label29, &f.Frame10, &f.Label31})
            if (c->visible())
                shown << c->name();
        return shown.join(QLatin1Char(' '));
    }

    QuotationFixture files;
    QString path;
    LoadedProposalForm w;
};

const QString LotListShown = QStringLiteral("Frm_lote");
const QString LotOpen = QStringLiteral("Frame6 Frame8 Label28 Label29");

} // namespace

class LotsTest : public QObject {
    Q_OBJECT

private slots:
    void openingALot_data();
    void openingALot();
    void aLotWithoutValueShowsTheFile();
    void aLotWithAValueGetsItsPricesBack_data();
    void aLotWithAValueGetsItsPricesBack();
    void backButton_data();
    void backButton();
    void question_data();
    void question();
    void itemsMatchByLotAndRecordNumber();
    void anotherLotAfterNoShowsItsOwnTotal();
    void restoringAndStoringAreOneBatch();
    void recordBufferAfterOpeningALot_data();
    void recordBufferAfterOpeningALot();
    void doubleClickWithoutALot_data();
    void doubleClickWithoutALot();
    void quotationGoneBeforeTheLotOpens();
    void currentLotLastsUntilTheNextLoad();
};

void LotsTest::openingALot_data()
{
    QTest::addColumn<QStringList>("lotNumbers"); // by record
    QTest::addColumn<int>("lotRow");             // the lot grid's row double-clicked
    QTest::addColumn<int>("lot");
    QTest::addColumn<QList<int>>("records");     // the items shown, by record number

    QTest::newRow("lot 2 of 1 2 1 2") << QStringList{"1", "2", "1", "2"} << 2 << 2 << QList<int>{2, 4};
    QTest::newRow("lot 1 written 0001 and 1") << QStringList{"0001", "1", "2"} << 1 << 1 << QList<int>{1, 2};
    QTest::newRow("lot 1 of 1 1 2 1 2 3") << QStringList{"1", "1", "2", "1", "2", "3"} << 1 << 1
                                          << QList<int>{1, 2, 4};
    QTest::newRow("lot 3 has an item before lot 2") << QStringList{"1", "3", "2", "3"} << 3 << 3
                                                    << QList<int>{2, 4};
    QTest::newRow("lot 2 when lot 1 has no row") << QStringList{"", "1", "2"} << 1 << 2 << QList<int>{3};
}

void LotsTest::openingALot()
{
    QFETCH(QStringList, lotNumbers);
    QFETCH(int, lotRow);
    QFETCH(int, lot);
    QFETCH(QList<int>, records);

    QList<Item> items = lotItems(QStringList(lotNumbers.size(), QStringLiteral("|1|||")));
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i].lotNumber = lotNumbers[i];
    if (lotNumbers.first().isEmpty()) { // a lot-start record without identification gives no lot row
        items[1].identification.clear();
        items[0].identification.clear();
    }
    LotForm w(items);
    w.form().Msk_DatMovimento.clear();

    w.open(lotRow);

    const frm_Recebimento_Proposta& form = w.form();
    QCOMPARE(form.CurrentLot, lot);
    QCOMPARE(form.Label29.caption(), QStringLiteral("%1").arg(lot, 4, 10, QLatin1Char('0')));
    QCOMPARE(w.panels(), LotOpen);
    QCOMPARE(w.items().rows(), records.size() + 1);
    for (int row = 1; row <= records.size(); ++row) {
        const int n = records[row - 1];
        QCOMPARE(w.items().text(row, ColCode), QStringLiteral("C%1").arg(n));
        QCOMPARE(w.items().text(row, ColDescription), QStringLiteral("Item %1").arg(n));
        QCOMPARE(w.items().text(row, ColLot), lotField(lotNumbers[n - 1]));
        QCOMPARE(w.items().text(row, ColSeq), QString::number(n));
        QCOMPARE(w.items().text(row, ColKey), items[n - 1].identification.isEmpty() ? QString() : Key);
    }
    QCOMPARE(form.Msk_DatMovimento.text(), QStringLiteral("15/03/2024"));
    QCOMPARE(form.Txt_Nome.text(), QStringLiteral("Prefeitura %1").arg(records.last()));
    QCOMPARE(form.Label_Total.caption(), QStringLiteral("0,0000"));
    QVERIFY(w.w.dialogs.messages.isEmpty());
}

void LotsTest::aLotWithoutValueShowsTheFile()
{
    // Lot 1 has no stored totals, so its value is 0,0000: the items come as the file has them.
    LotForm w(lotItems({"1|3|1,5||ACME", "1|2|||", "1||7|", "2|1|1|1"}));
    QCOMPARE(w.lots().text(1, 1), QStringLiteral("0,0000"));

    w.open(1);

    QCOMPARE(LotForm::prices(w.items()), (QStringList{"1,5000|ACME|0.0000", "||", "7,0000||"}));
    QCOMPARE(column(w.items(), ColQuantity), (QStringList{"3", "2", ""}));
    QCOMPARE(w.form().Label_Total.caption(), QStringLiteral("0,0000"));
    QCOMPARE(w.form().Label_Total_Gasparzinho.caption(), QStringLiteral("0,0000"));
    QCOMPARE(w.panels(), LotOpen); // no progress panel
}

void LotsTest::aLotWithAValueGetsItsPricesBack_data()
{
    QTest::addColumn<QString>("value"); // of lot 1 in the lot grid
    QTest::addColumn<bool>("restored");

    QTest::newRow("half a unit") << "0,5000" << true;
    QTest::newRow("thousands") << "1.234,5000" << true;
    QTest::newRow("zero") << "0,0000" << false;
    QTest::newRow("empty") << "" << false;
}

void LotsTest::aLotWithAValueGetsItsPricesBack()
{
    QFETCH(QString, value);
    QFETCH(bool, restored);

    LotForm w(lotItems({"1|1|0,5|0,5|Marca", "2|1|1|1|", "1|2|||"}));
    // What an earlier confirmation stored for lot 1.
    w.all().setText(1, ColBrand, QStringLiteral("Guardada"));
    w.all().setText(3, ColUnitPrice, QStringLiteral("2,0000"));
    w.all().setText(3, ColTotal, QStringLiteral("4,0000"));
    w.lots().setText(1, 1, value);
    QSignalSpy progress(&w.form().ProgressBar1, &Control::changed);

    w.open(1);

    if (restored) {
        QCOMPARE(LotForm::prices(w.items()), (QStringList{"0,5000|Guardada|0,5000", "2,0000||4,0000"}));
        QCOMPARE(w.form().Label_Total.caption(), QStringLiteral("4,5000"));
        QCOMPARE(w.form().Label_Total_Gasparzinho.caption(), QStringLiteral("4,5000"));
        QCOMPARE(w.form().ProgressBar1.maximum(), 2);
        QVERIFY(progress.count() >= 2); // moved, and back to 0
        // The copy went through the current cell, which ends on the last row's total.
        QCOMPARE(w.items().row(), 2);
        QCOMPARE(w.items().col(), int(ColTotal));
    } else {
        QCOMPARE(LotForm::prices(w.items()), (QStringList{"0,5000|Marca|0.0000", "||"}));
        QCOMPARE(w.form().Label_Total.caption(), QStringLiteral("0,0000"));
        QCOMPARE(progress.count(), 0);
    }
    QCOMPARE(w.form().ProgressBar1.value(), 0);
    QCOMPARE(w.panels(), LotOpen); // the progress panel is gone again
}

void LotsTest::backButton_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes") << int(Answer::Yes);
    QTest::newRow("No") << int(Answer::No);
    QTest::newRow("Cancel") << int(Answer::Cancel);
}

void LotsTest::backButton()
{
    QFETCH(int, answer);

    LotForm w(lotItems({"1|1|||", "2|3|||", "1|2|||"}));
    const QStringList storedBefore = LotForm::prices(w.all());
    w.open(1);
    w.type(1, ColUnitPrice, QStringLiteral("100"));
    w.type(1, ColBrand, QStringLiteral("ACME"));
    w.type(2, ColUnitPrice, QStringLiteral("25"));
    const QStringList typed{"100,0000|ACME|100,0000", "25,0000||50,0000"};

    w.back(static_cast<Answer>(answer));

    const frm_Recebimento_Proposta& form = w.form();
    QCOMPARE(w.w.dialogs.messages.size(), 1);
    const RecordedMessage& question = w.w.dialogs.messages.first();
    QCOMPARE(question.icon, MessageIcon::None);
    QCOMPARE(question.title, QStringLiteral("Atenção!"));
    QCOMPARE(question.text, Confirm + QStringLiteral("150,0000"));
    QCOMPARE(question.buttons, MessageButtons::YesNoCancel);
    QCOMPARE(form.CurrentLot, 1);

    switch (static_cast<Answer>(answer)) {
    case Answer::Yes: {
        QCOMPARE(w.panels(), LotListShown);
        QCOMPARE(w.items().rows(), 1);
        QCOMPARE(form.Label_Total.caption(), QString());
        QCOMPARE(column(w.lots(), 1), (QStringList{"150,0000", "0,0000"}));
        QStringList stored = storedBefore;
        stored[0] = typed[0];
        stored[2] = typed[1];
        QCOMPARE(LotForm::prices(w.all()), stored);
        // Opened again, the lot shows what was confirmed.
        w.open(1);
        QCOMPARE(LotForm::prices(w.items()), typed);
        QCOMPARE(form.Label_Total.caption(), QStringLiteral("150,0000"));
        break;
    }
    case Answer::No:
        QCOMPARE(w.panels(), LotListShown);
        QCOMPARE(w.items().rows(), 1);
        QCOMPARE(form.Label_Total.caption(), QStringLiteral("150,0000"));
        QCOMPARE(column(w.lots(), 1), (QStringList{"0,0000", "0,0000"}));
        QCOMPARE(LotForm::prices(w.all()), storedBefore);
        break;
    default:
        QCOMPARE(w.panels(), LotOpen);
        QCOMPARE(LotForm::prices(w.items()), typed);
        QCOMPARE(column(w.lots(), 1), (QStringList{"0,0000", "0,0000"}));
        QCOMPARE(LotForm::prices(w.all()), storedBefore);
        break;
    }
}

void LotsTest::question_data()
{
    QTest::addColumn<QString>("total"); // Label_Total when the back button is clicked
    QTest::addColumn<bool>("asked");

    QTest::newRow("empty") << "" << false;
    QTest::newRow("zero") << "0,0000" << false;
    QTest::newRow("a quarter") << "0,2500" << true;
    QTest::newRow("thousands") << "1.234,5000" << true;
}

void LotsTest::question()
{
    QFETCH(QString, total);
    QFETCH(bool, asked);

    LotForm w(lotItems({"1|1|||", "2|1|||"}));
    const QStringList storedBefore = LotForm::prices(w.all());
    w.open(1);
    w.items().setText(1, ColUnitPrice, QStringLiteral("9,0000"));
    w.form().Label_Total.setCaption(total);

    if (asked)
        w.w.dialogs.answers.enqueue(Answer::Cancel); // the box closed as by Cancel
    w.form().Cmd_Voltar_Click();

    if (asked) {
        QCOMPARE(w.w.dialogs.texts(), QStringList{Confirm + total});
        QCOMPARE(w.panels(), LotOpen);
    } else {
        QVERIFY(w.w.dialogs.messages.isEmpty());
        QCOMPARE(w.panels(), LotListShown);
        QCOMPARE(w.items().rows(), 1);
    }
    QCOMPARE(w.form().Label_Total.caption(), total);
    QCOMPARE(LotForm::prices(w.all()), storedBefore);
    QCOMPARE(column(w.lots(), 1), (QStringList{"0,0000", "0,0000"}));
}

void LotsTest::itemsMatchByLotAndRecordNumber()
{
    // Two items of lot 1 with the same code, and records of lot 2 between them.
    QList<Item> items = lotItems({"1|1|||", "2|1|||", "1|1|||", "2|1|||"});
    items[2].lotItemCode = items[0].lotItemCode;
    LotForm w(items);
    w.open(1);
    w.type(1, ColUnitPrice, QStringLiteral("3"));
    w.type(2, ColUnitPrice, QStringLiteral("7"));
    w.back(Answer::Yes);
    w.open(2);
    w.type(1, ColUnitPrice, QStringLiteral("11"));
    w.back(Answer::Yes);

    QCOMPARE(column(w.all(), ColUnitPrice), (QStringList{"3,0000", "11,0000", "7,0000", "0,0000"}));
    QCOMPARE(column(w.lots(), 1), (QStringList{"10,0000", "11,0000"}));

    w.open(1);
    QCOMPARE(column(w.items(), ColUnitPrice), (QStringList{"3,0000", "7,0000"}));
    QCOMPARE(column(w.items(), ColSeq), (QStringList{"1", "3"}));
}

void LotsTest::anotherLotAfterNoShowsItsOwnTotal()
{
    LotForm w(lotItems({"1|1|10|10|", "2|1|20|20|"}));
    w.open(1);
    QCOMPARE(w.form().Label_Total.caption(), QStringLiteral("10,0000"));
    w.type(1, ColUnitPrice, QStringLiteral("99"));
    w.back(Answer::No);
    QCOMPARE(w.form().Label_Total.caption(), QStringLiteral("99,0000"));

    w.open(2);
    QCOMPARE(w.form().Label_Total.caption(), QStringLiteral("20,0000"));
    QCOMPARE(w.form().Label_Total_Gasparzinho.caption(), QStringLiteral("20,0000"));
    w.w.dialogs.answers.enqueue(Answer::Yes);
    w.form().Cmd_Voltar_Click(); // straight back, without touching the grid

    QCOMPARE(w.w.dialogs.texts().last(), Confirm + QStringLiteral("20,0000"));
    QCOMPARE(column(w.lots(), 1), (QStringList{"10,0000", "20,0000"}));
    QCOMPARE(column(w.all(), ColUnitPrice), (QStringList{"10,0000", "20,0000"}));
}

void LotsTest::restoringAndStoringAreOneBatch()
{
    constexpr int Items = 2000; // 1000 in each lot
    QStringList written;
    for (int n = 1; n <= Items; ++n)
        written << (n % 2 ? QStringLiteral("1|2|1,5|3|M") : QStringLiteral("2|1|1|1|"));
    LotForm w(lotItems(written));
    QSignalSpy cells(&w.items(), &QAbstractItemModel::dataChanged);
    QSignalSpy storedCells(&w.all(), &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&w.items(), &QAbstractItemModel::rowsInserted);
    QSignalSpy resets(&w.items(), &QAbstractItemModel::modelReset);
    QSignalSpy moves(&w.items(), &Grid::currentChanged);
    QSignalSpy progress(&w.form().ProgressBar1, &Control::changed);

    w.open(1);
    QCOMPARE(w.items().rows(), Items / 2 + 1);
    QCOMPARE(w.form().Label_Total.caption(), QStringLiteral("3.000,0000"));
    w.w.dialogs.answers.enqueue(Answer::Yes);
    w.form().Cmd_Voltar_Click();

    QCOMPARE(column(w.lots(), 1), (QStringList{"3.000,0000", "1.000,0000"}));
    // The views are told once per batch, never per row or per cell.
    QCOMPARE(cells.count(), 0);
    QCOMPARE(storedCells.count(), 0);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(resets.count(), 3); // reading the lot, restoring, storing
    // Once at the end of each of the three, and once when the lot view is emptied.
    QVERIFY2(moves.count() <= 4, qPrintable(QString::number(moves.count())));
    // The progress bar is told of visible steps only: about a hundred for each of the 1000 rows'
    // passes, restoring and storing.
    QVERIFY2(progress.count() <= 2 * 103, qPrintable(QString::number(progress.count())));
}

void LotsTest::recordBufferAfterOpeningALot_data()
{
    QTest::addColumn<QStringList>("lotNumbers");  // by record, in the file when the lot opens
    QTest::addColumn<int>("lotRow");
    QTest::addColumn<int>("inBuffer");            // the record the buffer holds afterwards
    QTest::addColumn<QStringList>("shownCodes");

    QTest::newRow("the file ends with another lot") << QStringList{"1", "1", "2"} << 1 << 3
                                                    << QStringList{"C1", "C2"};
    QTest::newRow("the file ends with the lot") << QStringList{"1", "2", "2"} << 2 << 3
                                                << QStringList{"C2", "C3"};
}

void LotsTest::recordBufferAfterOpeningALot()
{
    QFETCH(QStringList, lotNumbers);
    QFETCH(int, lotRow);
    QFETCH(int, inBuffer);
    QFETCH(QStringList, shownCodes);

    QList<Item> items = lotItems(QStringList(lotNumbers.size(), QStringLiteral("|1|||")));
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i].lotNumber = lotNumbers[i];
    LotForm w(items);
    w.form().RecordBuffer.clear();

    w.open(lotRow);

    // The record whole, as a reading record by record leaves it.
    const QuotationRecord& buffer = w.form().RecordBuffer;
    QCOMPARE(QByteArray(buffer.data(), RecordLength), QByteArray(record(items[inBuffer - 1]).data(), RecordLength));
    QCOMPARE(buffer.trimmed(Field::ItemCode), QStringLiteral("I%1").arg(inBuffer));
    QCOMPARE(buffer.trimmed(Field::ClientName), QStringLiteral("Prefeitura %1").arg(inBuffer));
    QVERIFY(buffer.hasCurrentVersion());
    QCOMPARE(column(w.items(), ColCode), shownCodes);
    QVERIFY(w.w.dialogs.texts().isEmpty());
    QCOMPARE(w.items().text(w.items().dataRows(), ColKey), Key);
}

void LotsTest::doubleClickWithoutALot_data()
{
    QTest::addColumn<bool>("loaded"); // a quotation whose version failure emptied the lot grid

    QTest::newRow("lot grid emptied by the load") << true;
    QTest::newRow("lot grid before any quotation") << false;
}

void LotsTest::doubleClickWithoutALot()
{
    QFETCH(bool, loaded);

    LoadedProposalForm w;
    frm_Recebimento_Proposta& form = w.load();
    QuotationFixture files;
    if (loaded) {
        QList<Item> items = lotItems({"1|1|||", "2|1|||"});
        items[1].versionMark.clear();
        w.openQuotation(files.write(QStringLiteral("lotes.LCT"), items));
        QCOMPARE(form.Grid_Atualizacao.rows(), 1);
        w.dialogs.messages.clear();
    }
    const bool listShown = form.Frm_lote.visible();
    const bool itemsShown = form.Frame6.visible();

    form.Grid_Atualizacao_DblClick();

    QCOMPARE(form.CurrentLot, 0);
    QCOMPARE(form.Frm_lote.visible(), listShown);
    QCOMPARE(form.Frame6.visible(), itemsShown);
    QVERIFY(!form.Frame8.visible());
    QVERIFY(!form.Label29.visible());
    QVERIFY(w.dialogs.messages.isEmpty());
}

void LotsTest::quotationGoneBeforeTheLotOpens()
{
    LotForm w(lotItems({"1|1|1|1|", "2|1|1|1|"}));
    const QStringList storedBefore = LotForm::prices(w.all());
    QVERIFY(QFile::remove(w.path));

    w.open(2);

    QCOMPARE(w.w.dialogs.messages.size(), 1);
    QCOMPARE(w.w.dialogs.messages.first().icon, MessageIcon::Information);
    QCOMPARE(w.w.dialogs.messages.first().title, AttentionTitle);
    QCOMPARE(w.w.dialogs.messages.first().text, QStringLiteral("Não foi possível abrir o arquivo lotes.LCT."));
    QCOMPARE(w.panels(), LotListShown);
    QCOMPARE(w.items().rows(), 1);
    QCOMPARE(LotForm::prices(w.all()), storedBefore);
    QCOMPARE(column(w.lots(), 1), (QStringList{"1,0000", "1,0000"}));
}

void LotsTest::currentLotLastsUntilTheNextLoad()
{
    LotForm w(lotItems({"1|1|||", "2|1|||", "3|1|||"}));
    QCOMPARE(w.form().CurrentLot, 0);

    w.open(3);
    w.back();
    QCOMPARE(w.form().CurrentLot, 3);
    QCOMPARE(w.panels(), LotListShown);
    w.open(2);
    QCOMPARE(w.form().CurrentLot, 2);
    QCOMPARE(w.form().Label29.caption(), QStringLiteral("0002"));

    // Opening a file while the lot is open ends the lot work.
    w.w.openQuotation(w.path);
    QCOMPARE(w.form().CurrentLot, 0);
    QCOMPARE(w.panels(), LotListShown);
    QCOMPARE(w.items().rows(), 1);
}

QTEST_GUILESS_MAIN(LotsTest)
#include "tst_lots.moc"
