// Opening a quotation file in the proposal form: the file dialog, the item and all-items grids,
// lots and their values, the header fields, version failures, bad files and the proposal total.
#include "forms/WindowTexts.h"
#include "support/GridCells.h"
#include "support/QuotationFixture.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>

using namespace zelt;
using namespace zelt::fixture;

namespace {

// Text of the movement date mask when it holds no date; a failed open leaves the date looking like
// this even though the grids keep the earlier quotation.
const QString EmptyDate = QStringLiteral("__/__/____");
// Splits as CNPJ 12345678000195, process 000123 and year 2014, the same split the "the usual" row
// of clientCnpjAndProcess checks.
const QString Key = QStringLiteral("123456780001950001232014"); // the first 24 characters of the identification
// Information message expected after every load of a quotation by lots, and never after an item
// quotation.
const QString ChooseLot = QStringLiteral("Favor, escolha o lote para que seja carregado os itens.");
// Shown when reading stops at a record without the expected version mark or at a file cut short;
// garbageFile counts it through dialogs.texts().
const QString VersionText = QStringLiteral("Favor solicitar que seu cliente atualize o sistema de gerar Proposta!\n"
                                           " A versao esta incompativel! Obrigado!");
// In a data column, this value means "skip this check". versionFailureInAnItemQuotation_data also
// uses "*", but there it is a version mark, not this marker.
const QString DontCare = QStringLiteral("*");

// An item priced "quantity|unit price" in an item quotation.
Item pricedItem(int n, const QString& quantity, const QString& unitPrice)
{
    // Fields not set here keep the defaults of Item; the tests expect those defaults to give Key,
    // the 000123/2014 header and the 15/03/2024 date.
    Item item;
    // The code is n, so row n of the item grid shows "n" in ColCode, which several loops check
    // against the record number.
    item.itemCode = QString::number(n);
    // Differs from itemCode so a test can tell which code a grid used: in a quotation by lots the
    // all-items grid shows this one in ColCode.
    item.lotItemCode = QStringLiteral("LOT-%1").arg(n);
    item.description = QStringLiteral("Item %1").arg(n);
    item.quantity = quantity;
    item.unitPrice = unitPrice;
    // Always the same name, so Txt_Nome shows "Prefeitura Municipal" after loading any of these
    // items; tests that need other names overwrite it.
    item.clientName = QStringLiteral("Prefeitura Municipal");
    return item;
}

QList<Item> pricedItems(int count)
{
    // Item n has quantity n and price 1,5, so its total is 1,5 × n;
    // versionFailureInAnItemQuotation adds n × 15000 ten-thousandths per good record.
    QList<Item> items;
    for (int n = 1; n <= count; ++n)
        items << pricedItem(n, QString::number(n), QStringLiteral("1,5"));
    return items;
}

// An item of a quotation by lots written "lot|quantity|unit price|stored total".
Item lotItem(int n, const QString& written)
{
    // "1|2||10" splits into four fields with an empty price. value() returns an empty string for a
    // missing field, so "1|1|1" leaves the stored total blank.
    const QStringList f = written.split(QLatin1Char('|'));
    // Fields 1 and 2 are the quantity and unit price, passed through unchanged; the item and lot
    // codes are derived from n.
    Item item = pricedItem(n, f.value(1), f.value(2));
    // Field 0 is written as given, with no trimming or padding; lotDetection and lotValues rely on
    // that for " 1" and "0001".
    item.lotNumber = f.value(0);
    item.total = f.value(3);
    return item;
}

QList<Item> lotItems(const QStringList& written)
{
    // Records are numbered from 1, so the n given to lotItem matches the record's position in the
    // file.
    QList<Item> items;
    for (int n = 1; n <= written.size(); ++n)
        items << lotItem(n, written[n - 1]);
    return items;
}

// The messages shown with their icon and title, one text per message.
QStringList shown(const ScriptedDialogs& dialogs)
{
    // Each message becomes "icon|title|text", so a test can compare the whole sequence, in order,
    // with one list comparison.
    QStringList all;
    for (const RecordedMessage& m : dialogs.messages) {
        // Icons other than Information and Error collapse to "none"; an unexpected kind of icon
        // still makes a comparison fail.
        const char* icon = m.icon == MessageIcon::Information ? "info" : m.icon == MessageIcon::Error ? "error" : "none";
        all << QStringLiteral("%1|%2|%3").arg(QString::fromLatin1(icon), m.title, m.text);
    }
    return all;
}

// Expected form of the version message: an information icon with the title "Importante".
const QString VersionMessage = QStringLiteral("info|Importante|") + VersionText;
// Expected form of the lot message: an information icon with the title AttentionTitle from
// WindowTexts.
const QString LotMessage = QStringLiteral("info|") + AttentionTitle + QLatin1Char('|') + ChooseLot;

} // namespace

// Each slot builds its own LoadedProposalForm, and most build their own QuotationFixture, so no
// form state carries from one test to the next. A slot ending in _data fills the rows that QTest
// runs through the slot of the same name.
class QuotationLoadingTest : public QObject {
    Q_OBJECT

private slots:
    void fileDialog();
    void cancellingKeepsTheQuotation_data();
    void cancellingKeepsTheQuotation();
    void itemRowHoldsTheRecord();
    void itemPricesAndTotals_data();
    void itemPricesAndTotals();
    void totalBeyondAnAmount();
    void lastRecordDecidesTheClientName_data();
    void lastRecordDecidesTheClientName();
    void clientCnpjAndProcess_data();
    void clientCnpjAndProcess();
    void identificationNotPresentLeavesTheHeader_data();
    void identificationNotPresentLeavesTheHeader();
    void lotDetection_data();
    void lotDetection();
    void lotStartWithoutIdentification();
    void lotValues_data();
    void lotValues();
    void versionFailureInAnItemQuotation_data();
    void versionFailureInAnItemQuotation();
    void versionFailureInAQuotationByLots();
    void recordBufferAfterTheLoad_data();
    void recordBufferAfterTheLoad();
    void badFiles_data();
    void badFiles();
    void garbageFile();
    void fileGoneBeforeTheLoad();
    void openingAnotherFileReplacesTheQuotation();
    void everyLoadLeavesTheSameCurrentCell();
    void recalcTotalsIsExact_data();
    void recalcTotalsIsExact();
    void sumsBeyondAnAmount_data();
    void sumsBeyondAnAmount();
    void openLotTotalFollows_data();
    void openLotTotalFollows();
    void reopeningAnAnswer();
};

// Checks the browse dialog the open uses: its title, its start folder, its filters, and that the
// lot controls are hidden.
void QuotationLoadingTest::fileDialog()
{
    // Each open below writes a file through the fixture and lets openQuotation choose it in the
    // dialog.
    QuotationFixture files;
    LoadedProposalForm w;
    frm_Recebimento_Proposta& form = w.load();
    // The lot controls are shown first, so the checks after the load prove that an item quotation
    // hides them.
    for (Control* lotLabel : std::initializer_list<Control*>{&form.Label28, &form.Label29, &form.Label8, &form.Cmb_lote})
        lotLabel->show();

    // openQuotation records each dialog it opens in dialogs.fileDialogs; exactly one is expected
    // here.
    w.openQuotation(files.write(QStringLiteral("itens.LCT"), pricedItems(2)));

    QCOMPARE(w.dialogs.fileDialogs.size(), 1);
    const ScriptedDialogs::FileDialog& dialog = w.dialogs.fileDialogs.first();
    QCOMPARE(dialog.title, QStringLiteral("Procurar Arquivos"));
    // The start folder is the form's AnswerDirectory, which is also the "Arquivos" folder under
    // the platform folder. Both paths are compared as QDir objects rather than as text.
    QCOMPARE(dialog.startFolder, form.AnswerDirectory);
    QCOMPARE(QDir(dialog.startFolder), QDir(QDir(w.platform.folder).filePath(QStringLiteral("Arquivos"))));
    QCOMPARE(dialog.filters.size(), 2);
    QCOMPARE(dialog.filters[0].description, QStringLiteral("Arqs. Textos(*.LCT)"));
    QCOMPARE(dialog.filters[0].pattern, QStringLiteral("*.LCT"));
    QCOMPARE(dialog.filters[1].description, QStringLiteral("Todos Arqs. (*.*)"));
    QCOMPARE(dialog.filters[1].pattern, QStringLiteral("*.*"));
    for (const Control* lotLabel : std::initializer_list<const Control*>{&form.Label28, &form.Label29, &form.Label8, &form.Cmb_lote})
        QVERIFY2(!lotLabel->visible(), qPrintable(lotLabel->name()));

    // Only the file name is kept, not the full path the fixture wrote to.
    QCOMPARE(form.QuotationFileName, QStringLiteral("itens.LCT"));
    // Two records written and two counted.
    QCOMPARE(form.RecordCount, 2);
    // The date set by the load, as the fixture's records give it.
    QCOMPARE(form.Msk_DatMovimento.text(), QStringLiteral("15/03/2024"));
    // A successful item load shows no message.
    QVERIFY(w.dialogs.messages.isEmpty());
}

void QuotationLoadingTest::cancellingKeepsTheQuotation_data()
{
    QTest::addColumn<bool>("emptyPath"); // the dialog gives an empty path instead of nothing

    // With nothing queued, the second dialog returns no file, which is the plain cancel.
    QTest::newRow("cancelled") << false;
    QTest::newRow("empty path") << true;
}

void QuotationLoadingTest::cancellingKeepsTheQuotation()
{
    // Both rows must leave the first quotation and its total exactly as they were.
    QFETCH(bool, emptyPath);

    QuotationFixture files;
    LoadedProposalForm w;
    frm_Recebimento_Proposta& form = w.load();
    // Loads three items first, so the test has a quotation that the cancel must not touch.
    w.openQuotation(files.write(QStringLiteral("itens.LCT"), pricedItems(3)));
    QCOMPARE(form.Msk_DatMovimento.text(), QStringLiteral("15/03/2024"));
    // Remembered so the test can prove the cancelled open does not recalculate the total.
    const QString total = form.Label_Total.caption();

    // Queues an empty path for the second dialog, which the form must treat like a cancel.
    if (emptyPath)
        w.dialogs.chosenFiles.enqueue(QString());
    // Clicks the browse button directly; only the queued answer, or none, decides what the dialog
    // returns.
    form.Cmd_LocalizarArq_Click();

    // The dialog did open a second time; only its result is ignored.
    QCOMPARE(w.dialogs.fileDialogs.size(), 2);
    QCOMPARE(form.Msk_DatMovimento.text(), QStringLiteral("15/03/2024"));
    // Four rows: row 0 is the fixed header and rows 1 to 3 are the three items. Throughout these
    // tests, rows() is the record count plus one.
    QCOMPARE(form.Grid_DadosArq.rows(), 4);
    QCOMPARE(form.Grid_DadosArq.text(3, ColCode), QStringLiteral("3"));
    QCOMPARE(form.QuotationFileName, QStringLiteral("itens.LCT"));
    // The process field still shows the first file's process and year.
    QCOMPARE(form.Txt_PrsLct.text(), QStringLiteral("000123/2014"));
    QCOMPARE(form.Label_Total.caption(), total);
    QVERIFY(w.dialogs.messages.isEmpty());
}

// One record with padded and unusual fields, to show how each field reaches its cell in the item
// grid.
void QuotationLoadingTest::itemRowHoldsTheRecord()
{
    QuotationFixture files;
    Item item;
    // The identification is longer than 24 characters; only the first 24 form ColKey, which here
    // equals Key.
    item.identification = ClientCnpj + Process + ProcessYear + QStringLiteral("XYZ");
    // Surrounding blanks are trimmed, so the code cell shows "4711".
    item.itemCode = QStringLiteral("  4711 ");
    item.lotItemCode = QStringLiteral("9999");
    // The unit cell shows the last two characters of the trimmed unit: "UNID" becomes "ID".
    // itemPricesAndTotals shows one-letter units padded on the left.
    item.unit = QStringLiteral(" UNID ");
    // A description of more than 7000 characters must reach the cell whole, without being cut.
    item.description = QStringLiteral("Papel sulfite A4, 75 g/m², caixa com 10 resmas; ") + QString(7000, QLatin1Char('x'));
    // The trimmed quantity "1.000" is shown as written but read with the point as thousands
    // separator, giving 1000 × 0,5 = 500,0000.
    item.quantity = QStringLiteral(" 1.000 ");
    item.unitPrice = QStringLiteral("0,5");
    item.brand = QStringLiteral("  Chamex  ");
    // In an item quotation this stored total is ignored; the cell gets the product instead.
    item.total = QStringLiteral("123,0000");
    item.lotNumber = QStringLiteral("7"); // no lot 1: an item quotation
    item.notes = QStringLiteral("Entrega em 10 dias");
    LoadedProposalForm w;
    const frm_Recebimento_Proposta& form = w.load();

    w.openQuotation(files.write(QStringLiteral("um.LCT"), {item}));

    const Grid& grid = form.Grid_DadosArq;
    QCOMPARE(grid.rows(), 2);
    QCOMPARE(grid.text(1, ColKey), Key);
    QCOMPARE(grid.text(1, ColCode), QStringLiteral("4711"));
    QCOMPARE(grid.text(1, ColUnit), QStringLiteral("ID"));
    QCOMPARE(grid.text(1, ColDescription), item.description);
    QCOMPARE(grid.text(1, ColQuantity), QStringLiteral("1.000"));
    QCOMPARE(grid.text(1, ColUnitPrice), QStringLiteral("0,5000"));
    QCOMPARE(grid.text(1, ColBrand), QStringLiteral("Chamex"));
    QCOMPARE(grid.text(1, ColTotal), QStringLiteral("500,0000")); // computed, not the stored total
    // The lot cell stays blank in an item quotation, even though the record carries lot 7.
    QVERIFY(grid.text(1, ColLot).isEmpty());
    // ColSeq holds the record's position in the file.
    QCOMPARE(grid.text(1, ColSeq), QStringLiteral("1"));
    // With one item, the proposal total equals its row total.
    QCOMPARE(form.Label_Total.caption(), QStringLiteral("500,0000"));
    // The item caption, as opposed to the lot-value caption lotDetection expects.
    QCOMPARE(form.Label3.caption(), ProposalTotalCaption);
    // Frame6 shows the item grid; Frm_lote stays hidden and no lot is open.
    QVERIFY(form.Frame6.visible());
    QVERIFY(!form.Frm_lote.visible());
    QCOMPARE(form.CurrentLot, 0);
    QVERIFY(w.dialogs.messages.isEmpty());
}

void QuotationLoadingTest::itemPricesAndTotals_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("unitPrice");
    QTest::addColumn<QString>("unitCell");
    QTest::addColumn<QString>("priceCell");
    QTest::addColumn<QString>("totalCell"); // "*": left open

    QTest::newRow("3 x 1,5") << "UN" << "3" << "1,5" << "UN" << "1,5000" << "4,5000";
    QTest::newRow("unit PCT") << "PCT" << "1" << "12,5" << "CT" << "12,5000" << "12,5000";
    // The price 1234,5 is shown with a thousands point and four decimals; the total is 2 × 1234,5
    // = 2469. A one-letter unit is padded to " M".
    QTest::newRow("unit of one letter") << "M" << "2" << "1234,5" << " M" << "1.234,5000" << "2.469,0000";
    QTest::newRow("blank unit") << "" << "1" << "1" << "" << "1,0000" << "1,0000";
    // A blank price is shown as 0,0000, but the row total stays blank; the test then expects
    // 0,0000 as the proposal total.
    QTest::newRow("blank price") << "UN" << "3" << "" << "UN" << "0,0000" << "";
    // A blank quantity also leaves the total blank, while the price is still formatted.
    QTest::newRow("blank quantity") << "UN" << "" << "2" << "UN" << "2,0000" << "";
    // A quantity that is not a number gives a total of 0,0000, not a blank one.
    QTest::newRow("quantity not a number") << "UN" << "três" << "2" << "UN" << "2,0000" << "0,0000";
    // A price starting with a letter shows 0,0000; its total is not checked.
    QTest::newRow("price beginning with a letter") << "UN" << "2" << "R$ 5" << "UN" << "0,0000" << DontCare;
    // 1,5 × 1234,5678 = 1851,8517 exactly, with thousands points on both the price and the total.
    QTest::newRow("price with thousands") << "UN" << "1,5" << "1.234,5678" << "UN" << "1.234,5678" << "1.851,8517";
    // The fifth decimal rounds the price up: 0,12346 becomes 0,1235.
    QTest::newRow("price rounded to four decimals") << "UN" << "1" << "0,12346" << "UN" << "0,1235" << "0,1235";
    QTest::newRow("quantity with thousands") << "KG" << "1.000" << "0,5" << "KG" << "0,5000" << "500,0000";
    QTest::newRow("fractional quantity") << "L" << "2,5" << "3" << " L" << "3,0000" << "7,5000";
    QTest::newRow("zero price") << "UN" << "4" << "0" << "UN" << "0,0000" << "0,0000";
    // 3 × 0,3333 = 0,9999, with no rounding up to 1.
    QTest::newRow("product rounded to four decimals") << "UN" << "3" << "0,3333" << "UN" << "0,3333" << "0,9999";
    // 0,3333 × 0,3333 = 0,11108889, which rounds to 0,1111.
    QTest::newRow("product of decimals rounded") << "UN" << "0,3333" << "0,3333" << "UN" << "0,3333" << "0,1111";
    QTest::newRow("large") << "UN" << "1.000" << "999.999.999,9999" << "UN" << "999.999.999,9999"
                           << "999.999.999.999,9000";
    // The total is the product of the two fields, also where the price's cell shows "0,0000".
    QTest::newRow("price of a lone decimal") << "UN" << "2" << ",5" << "UN" << "0,0000" << "1,0000";
    // A negative price shows 0,0000, yet the total uses -5: 2 × -5 = -10,0000.
    QTest::newRow("negative price") << "UN" << "2" << "-5" << "UN" << "0,0000" << "-10,0000";
    // A price of 10^15 is above the largest amount and is still shown whole, with the same total.
    QTest::newRow("price beyond the largest amount") << "UN" << "1" << "1000000000000000" << "UN"
                                                     << "1.000.000.000.000.000,0000"
                                                     << "1.000.000.000.000.000,0000";
}

// Loads one item built from the row and checks its unit, quantity, price and total cells and the
// proposal total.
void QuotationLoadingTest::itemPricesAndTotals()
{
    QFETCH(QString, unit);
    QFETCH(QString, quantity);
    QFETCH(QString, unitPrice);
    QFETCH(QString, unitCell);
    QFETCH(QString, priceCell);
    QFETCH(QString, totalCell);

    QuotationFixture files;
    Item item = pricedItem(1, quantity, unitPrice);
    item.unit = unit;
    LoadedProposalForm w;
    const frm_Recebimento_Proposta& form = w.load();

    w.openQuotation(files.write(QStringLiteral("itens.LCT"), {item}));

    const Grid& grid = form.Grid_DadosArq;
    QCOMPARE(grid.rows(), 2);
    QCOMPARE(grid.text(1, ColUnit), unitCell);
    // In every row the quantity cell shows the quantity exactly as written.
    QCOMPARE(grid.text(1, ColQuantity), quantity);
    QCOMPARE(grid.text(1, ColUnitPrice), priceCell);
    // Rows marked "*" skip both total checks; the other checks still run.
    if (totalCell != DontCare) {
        QCOMPARE(grid.text(1, ColTotal), totalCell);
        // With a blank row total, the proposal total reads 0,0000.
        QCOMPARE(form.Label_Total.caption(), totalCell.isEmpty() ? QStringLiteral("0,0000") : totalCell);
    }
    QVERIFY(w.dialogs.messages.isEmpty());
}

// A product beyond the largest amount (about 922 trillion) is still shown, positive and whole.
void QuotationLoadingTest::totalBeyondAnAmount()
{
    // 1.000.000 × 999.999.999,9999 = 999.999.999.999.900. This is above 922.337.203.685.477,5807,
    // which is the largest 64-bit integer read as ten-thousandths.
    QuotationFixture files;
    LoadedProposalForm w;
    const frm_Recebimento_Proposta& form = w.load();

    w.openQuotation(files.write(QStringLiteral("itens.LCT"),
                                {pricedItem(1, QStringLiteral("1.000.000"), QStringLiteral("999.999.999,9999"))}));

    // The product must keep every digit and its plus sign, with no wrap to a negative value.
    QCOMPARE(form.Grid_DadosArq.text(1, ColTotal), QStringLiteral("999.999.999.999.900,0000"));
}

void QuotationLoadingTest::lastRecordDecidesTheClientName_data()
{
    // One client name per record, in file order.
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("shown");

    // With several records, only the last record's name reaches Txt_Nome.
    QTest::newRow("one") << QStringList{"Prefeitura de Goiânia"} << "Prefeitura de Goiânia";
    QTest::newRow("the last one") << QStringList{"A", "B", "Secretaria de Saúde"} << "Secretaria de Saúde";
    // A blank name in the last record blanks the field, even though earlier records have names.
    QTest::newRow("the last one, blank") << QStringList{"A", "B", ""} << "";
    QTest::newRow("blank before") << QStringList{"", "", "C"} << "C";
}

void QuotationLoadingTest::lastRecordDecidesTheClientName()
{
    QFETCH(QStringList, names);
    QFETCH(QString, shown);

    QuotationFixture files;
    QList<Item> items;
    // Each record gets its own name, so the test can see which record set the field.
    for (int n = 1; n <= names.size(); ++n) {
        items << pricedItem(n, QStringLiteral("1"), QStringLiteral("1"));
        items.last().clientName = names[n - 1];
    }
    LoadedProposalForm w;
    const frm_Recebimento_Proposta& form = w.load();
    // Loading a file first fills the name field with "Prefeitura Municipal". That proves a blank
    // last name clears an existing value rather than leaving it in place.
    w.openQuotation(files.write(QStringLiteral("antes.LCT"), {pricedItem(1, "1", "1")}));
    QCOMPARE(form.Txt_Nome.text(), QStringLiteral("Prefeitura Municipal"));

    w.openQuotation(files.write(QStringLiteral("itens.LCT"), items));
    QCOMPARE(form.Txt_Nome.text(), shown);

    // The same in a quotation by lots.
    for (Item& item : items)
        item.lotNumber = QStringLiteral("1");
    // Resets the name before the by-lots load, for the same reason as the first reset.
    w.openQuotation(files.write(QStringLiteral("antes.LCT"), {pricedItem(1, "1", "1")}));
    w.openQuotation(files.write(QStringLiteral("lotes.LCT"), items));
    QVERIFY(form.Frm_lote.visible());
    QCOMPARE(form.Txt_Nome.text(), shown);
}

void QuotationLoadingTest::clientCnpjAndProcess_data()
{
    QTest::addColumn<QStringList>("identifications");
    QTest::addColumn<QString>("cnpj");
    QTest::addColumn<QString>("process");

    // Adjacent literals join into one identification: a 14-character CNPJ, a 6-character process
    // and a 4-character year.
    QTest::newRow("the usual") << QStringList{"12345678000195" "000123" "2014"} << "12.345.678/0001-95"
                               << "000123/2014";
    // With two records, the header comes from the last record.
    QTest::newRow("the last record") << QStringList{"11222333000181" "000001" "2013", "12345678000195" "000456" "2015"}
                                     << "12.345.678/0001-95" << "000456/2015";
    // A 15th and later characters, after the year, change neither the header nor the key.
    QTest::newRow("characters 25 onwards are not read")
        << QStringList{"12345678000195" "000123" "2014" "1" "01234567000195"} << "12.345.678/0001-95" << "000123/2014";
    // A process written with leading blanks is shown padded with zeros: "   123" becomes "000123".
    QTest::newRow("process with blanks") << QStringList{"12345678000195" "   123" "2014"} << "12.345.678/0001-95"
                                         << "000123/2014";
    // A process that is not a number is shown as written.
    QTest::newRow("process not a number") << QStringList{"12345678000195" "ABC123" "2014"} << "12.345.678/0001-95"
                                          << "ABC123/2014";
    // With only "14" where the year goes, the year shows as 0014.
    QTest::newRow("short year") << QStringList{"12345678000195" "000123" "14"} << "12.345.678/0001-95"
                                << "000123/0014";
    // Letters in the CNPJ keep their place in the mask: 12.ABC.345/01DE-35.
    QTest::newRow("alphanumeric client CNPJ") << QStringList{"12ABC34501DE35" "000123" "2014"}
                                              << "12.ABC.345/01DE-35" << "000123/2014";
    // Lower-case letters are shown in upper case.
    QTest::newRow("alphanumeric client CNPJ in lower case") << QStringList{"12abc34501de35" "000123" "2014"}
                                                            << "12.ABC.345/01DE-35" << "000123/2014";
}

void QuotationLoadingTest::clientCnpjAndProcess()
{
    QFETCH(QStringList, identifications);
    QFETCH(QString, cnpj);
    QFETCH(QString, process);

    QuotationFixture files;
    QList<Item> items;
    for (int n = 1; n <= identifications.size(); ++n) {
        items << pricedItem(n, QStringLiteral("1"), QStringLiteral("1"));
        items.last().identification = identifications[n - 1];
    }
    LoadedProposalForm w;
    const frm_Recebimento_Proposta& form = w.load();

    // Item quotation first, then the same records as a quotation by lots below.
    w.openQuotation(files.write(QStringLiteral("itens.LCT"), items));
    QCOMPARE(form.Msk_CnpjCliente.text(), cnpj);
    QCOMPARE(form.Txt_PrsLct.text(), process);
    // The key column of row 1 holds the first 24 characters of the first record's identification,
    // not the last record's.
    QCOMPARE(form.Grid_DadosArq.text(1, ColKey), identifications.first().left(24));

    for (Item& item : items)
        item.lotNumber = QStringLiteral("1");
    // A load between the two resets the header to the default, so the lots load has to set it
    // again.
    w.openQuotation(files.write(QStringLiteral("antes.LCT"), {pricedItem(1, "1", "1")}));
    w.openQuotation(files.write(QStringLiteral("lotes.LCT"), items));
    QCOMPARE(form.Msk_CnpjCliente.text(), cnpj);
    QCOMPARE(form.Txt_PrsLct.text(), process);
}

void QuotationLoadingTest::identificationNotPresentLeavesTheHeader_data()
{
    QTest::addColumn<QString>("identification");
    QTest::addColumn<bool>("byLots");

    // A blank identification counts as not present.
    QTest::newRow("blank") << QString() << false;
    // An identification starting with a NUL character also counts as not present, even though
    // digits follow it.
    QTest::newRow("beginning with NUL") << QStringLiteral("%1%2").arg(QChar(0), QStringLiteral("9876543200019")) << false;
    QTest::newRow("blank, by lots") << QString() << true;
    QTest::newRow("beginning with NUL, by lots") << QStringLiteral("%1%2").arg(QChar(0), QStringLiteral("98765432"))
                                                 << true;
}

// A record without an identification leaves the CNPJ and process from the previous load, while
// still taking its client name.
void QuotationLoadingTest::identificationNotPresentLeavesTheHeader()
{
    QFETCH(QString, identification);
    QFETCH(bool, byLots);

    QuotationFixture files;
    LoadedProposalForm w;
    const frm_Recebimento_Proposta& form = w.load();
    // The previous load sets the header that the second load must keep.
    w.openQuotation(files.write(QStringLiteral("antes.LCT"), {pricedItem(1, "1", "1")}));
    QCOMPARE(form.Msk_CnpjCliente.text(), QStringLiteral("12.345.678/0001-95"));

    Item item = pricedItem(1, QStringLiteral("2"), QStringLiteral("3"));
    item.identification = identification;
    item.clientName = QStringLiteral("Câmara Municipal");
    if (byLots)
        item.lotNumber = QStringLiteral("1");
    w.openQuotation(files.write(QStringLiteral("itens.LCT"), {item}));

    QCOMPARE(form.Msk_CnpjCliente.text(), QStringLiteral("12.345.678/0001-95"));
    QCOMPARE(form.Txt_PrsLct.text(), QStringLiteral("000123/2014"));
    // The name does change, so only the identification-based fields are kept.
    QCOMPARE(form.Txt_Nome.text(), QStringLiteral("Câmara Municipal"));
    // Items of a quotation by lots go to Gasparzinho, the all-items grid, instead of the item
    // grid.
    const Grid& grid = byLots ? form.Gasparzinho : form.Grid_DadosArq;
    QCOMPARE(grid.rows(), 2);
    // The key cell still gets the identification, trimmed and cut to 24 characters.
    QCOMPARE(grid.text(1, ColKey), identification.trimmed().left(24));
}

void QuotationLoadingTest::lotDetection_data()
{
    QTest::addColumn<QStringList>("lotNumbers");
    QTest::addColumn<QStringList>("lotRows"); // empty: an item quotation
    // The blank unit prices as the grid shows them: zero in an item quotation, and in the rows of
    // a lot reached in order 1, 2, 3, ... (also one reached after its row), else blank.
    QTest::addColumn<QStringList>("prices");
    // How a blank unit price is shown in a row that gets a price.
    const QString Zero = QStringLiteral("0,0000");

    // Lots 1, 2 and 3 appear in order from lot 1, so the quotation is by lots and the combo lists
    // them as four-digit numbers.
    QTest::newRow("1 1 2 1 2 3") << QStringList{"1", "1", "2", "1", "2", "3"} << QStringList{"0001", "0002", "0003"} << QStringList(6, Zero);
    // Without lot 1 the file is an item quotation.
    QTest::newRow("2 2 3") << QStringList{"2", "2", "3"} << QStringList{} << QStringList(3, Zero);
    // Lot 3 comes without lot 2, so only lot 1 gets a combo entry and lot 3's row keeps a blank
    // price.
    QTest::newRow("1 3") << QStringList{"1", "3"} << QStringList{"0001"} << QStringList{Zero, ""};
    // Leading zeros are read as the number, so 0001 is lot 1.
    QTest::newRow("leading zeros") << QStringList{"0001", "0001", "0002"} << QStringList{"0001", "0002"} << QStringList(3, Zero);
    // Lot 2's first row comes before lot 1; lot 2 still counts, and all rows get a price.
    QTest::newRow("2 before 1") << QStringList{"2", "1", "2"} << QStringList{"0001", "0002"} << QStringList(3, Zero);
    // Blank and zero lots belong to no lot; their rows keep a blank price.
    QTest::newRow("blank and zero lots") << QStringList{"", "0", "1", "", "2"} << QStringList{"0001", "0002"} << QStringList{"", "", Zero, "", Zero};
    // No lot numbers at all give an item quotation.
    QTest::newRow("no lots") << QStringList{"", "", ""} << QStringList{} << QStringList(3, Zero);
    // Only zeros also give an item quotation.
    QTest::newRow("only zeros") << QStringList{"0", "0"} << QStringList{} << QStringList(2, Zero);
    // " 1" is read as lot 1, but "1 0" is not a lot, so its row stays blank.
    QTest::newRow("number with blanks inside") << QStringList{" 1", "1 0", "2"} << QStringList{"0001", "0002"} << QStringList{Zero, "", Zero};
}

void QuotationLoadingTest::lotDetection()
{
    QFETCH(QStringList, lotNumbers);
    QFETCH(QStringList, lotRows);
    QFETCH(QStringList, prices);

    QuotationFixture files;
    // The records carry only the given lot numbers; all other fields come from the fixture's
    // itemsOfLots.
    const QList<Item> items = itemsOfLots(lotNumbers);
    LoadedProposalForm w;
    const frm_Recebimento_Proposta& form = w.load();

    w.openQuotation(files.write(QStringLiteral("cotacao.LCT"), items));

    const bool byLots = !lotRows.isEmpty();
    const int records = static_cast<int>(lotNumbers.size());
    // Every record is counted, whether or not it belongs to a lot.
    QCOMPARE(form.RecordCount, records);
    QCOMPARE(form.CurrentLot, 0);
    QCOMPARE(form.Msk_DatMovimento.text(), QStringLiteral("15/03/2024"));
    // The combo lists one entry per lot reached, and is enabled only in a quotation by lots; it
    // stays hidden either way.
    QCOMPARE(form.Cmb_lote.items(), lotRows);
    QCOMPARE(form.Cmb_lote.enabled(), byLots);
    QVERIFY(!form.Cmb_lote.visible());
    // Column 0 of Grid_Atualizacao lists the same lots as the combo, one row per lot.
    QCOMPARE(column(form.Grid_Atualizacao, 0), lotRows);
    QCOMPARE(form.Frm_lote.visible(), byLots);
    QCOMPARE(form.Frame6.visible(), !byLots);
    QVERIFY(!form.Frame8.visible());
    // The proposal total stays 0,0000 in both kinds of quotation with these records.
    QCOMPARE(form.Label_Total.caption(), QStringLiteral("0,0000"));

    QStringList seq;
    QStringList lotItemCodes;
    QStringList itemCodes;
    for (int n = 1; n <= records; ++n) {
        seq << QString::number(n);
        lotItemCodes << items[n - 1].lotItemCode;
        itemCodes << items[n - 1].itemCode;
    }
    // The lot cells show each lot number trimmed, with no padding.
    QStringList trimmedLots;
    for (const QString& lot : lotNumbers)
        trimmedLots << lot.trimmed();
    if (byLots) {
        // The lot caption, trailing blanks included, replaces the proposal-total caption.
        QCOMPARE(form.Label3.caption(), QStringLiteral("Valor Total do Lote em R$:    "));
        // The item grid stays empty, with only its header row, until a lot is chosen.
        QCOMPARE(form.Grid_DadosArq.rows(), 1);
        const Grid& all = form.Gasparzinho;
        // In the all-items grid, ColCode shows the lot item code rather than the item code.
        QCOMPARE(column(all, ColCode), lotItemCodes);
        QCOMPARE(column(all, ColLot), trimmedLots);
        QCOMPARE(column(all, ColSeq), seq);
        QCOMPARE(column(all, ColUnitPrice), prices);
        // Every record's row carries the same key.
        QCOMPARE(column(all, ColKey), QStringList(records, Key));
        // The lot message is the only one, and has just an OK button.
        QCOMPARE(shown(w.dialogs), QStringList{LotMessage});
        QCOMPARE(w.dialogs.messages.first().buttons, MessageButtons::Ok);
    } else {
        QCOMPARE(form.Label3.caption(), ProposalTotalCaption);
        // In an item quotation both lot grids stay empty.
        QCOMPARE(form.Gasparzinho.rows(), 1);
        QCOMPARE(form.Grid_Atualizacao.rows(), 1);
        const Grid& grid = form.Grid_DadosArq;
        QCOMPARE(column(grid, ColCode), itemCodes);
        QCOMPARE(column(grid, ColLot), QStringList(records, QString()));
        QCOMPARE(column(grid, ColSeq), seq);
        QCOMPARE(column(grid, ColUnitPrice), prices);
        QVERIFY(w.dialogs.messages.isEmpty());
    }
}

void QuotationLoadingTest::lotStartWithoutIdentification()
{
    QuotationFixture files;
    QList<Item> items = itemsOfLots({"1", "1", "2", "2"});
    items[0].identification.clear(); // lot 1 is recognised at record 1
    // Lot 1's value would be 1 + 2 = 3 and lot 2's is 30 + 40 = 70.
    const QStringList totals{"1", "2", "30", "40"};
    for (int i = 0; i < items.size(); ++i) {
        // Quantity and price 1 make the stored totals the only thing that tells the lots apart.
        items[i].quantity = items[i].unitPrice = QStringLiteral("1");
        items[i].total = totals[i];
    }
    LoadedProposalForm w;
    const frm_Recebimento_Proposta& form = w.load();

    w.openQuotation(files.write(QStringLiteral("lotes.LCT"), items));

    // Both lots reach the combo, even though lot 1's first record has no identification.
    QCOMPARE(form.Cmb_lote.items(), (QStringList{"0001", "0002"}));
    QCOMPARE(column(form.Grid_Atualizacao, 0), QStringList{"0002"});
    // The one row is lot 2's, and shows lot 2's value, not lot 1's.
    QCOMPARE(column(form.Grid_Atualizacao, 1), QStringList{"70,0000"});
    // All four records still fill the all-items grid, giving five rows with the header.
    QCOMPARE(form.Gasparzinho.rows(), 5);
    QVERIFY(form.Frm_lote.visible());
}

void QuotationLoadingTest::lotValues_data()
{
    QTest::addColumn<QStringList>("items"); // "lot|quantity|unit price|stored total"
    QTest::addColumn<QStringList>("priceCells");
    QTest::addColumn<QStringList>("totalCells");
    QTest::addColumn<QStringList>("lotValues"); // "*": left open

    // Lot 1 adds the stored totals: 10 + 2,5 = 12,5000.
    QTest::newRow("10 and 2,5") << QStringList{"1|2|5|10,0000", "1|1|2,5|2,5000"} << QStringList{"5,0000", "2,5000"}
                                << QStringList{"10,0000", "2,5000"} << QStringList{"12,5000"};
    // In a quotation by lots, the stored total 99 is used, not 2 × 5.
    QTest::newRow("the stored total, not the product")
        << QStringList{"1|2|5|99"} << QStringList{"5,0000"} << QStringList{"99,0000"} << QStringList{"99,0000"};
    // A blank price blanks the row's total cell and leaves it out of the lot value, which is then
    // 1,0000.
    QTest::newRow("blank price: no total") << QStringList{"1|2||10", "1|1|1|1"} << QStringList{"0,0000", "1,0000"}
                                           << QStringList{"", "1,0000"} << QStringList{"1,0000"};
    // A blank quantity also blanks the total, and the lot value is 0,0000.
    QTest::newRow("blank quantity: no total") << QStringList{"1||5|10"} << QStringList{"5,0000"} << QStringList{""}
                                              << QStringList{"0,0000"};
    QTest::newRow("zero price") << QStringList{"1|2|0|0"} << QStringList{"0,0000"} << QStringList{"0,0000"}
                                << QStringList{"0,0000"};
    // A price starting with a letter shows 0,0000, while the stored total 10 is kept and counted.
    QTest::newRow("price beginning with a letter") << QStringList{"1|2|abc|10"} << QStringList{"0,0000"}
                                                   << QStringList{"10,0000"} << QStringList{"10,0000"};
    // A stored total that is not a number is shown as written; the lot value is not checked.
    QTest::newRow("total not a number is shown unchanged") << QStringList{"1|2|5|dez"} << QStringList{"5,0000"}
                                                           << QStringList{"dez"} << QStringList{DontCare};
    // Lot 1 = 1 + 3 = 4, lot 2 = 2 + 4,5 = 6,5; the stored "4,5" is shown as 4,5000.
    QTest::newRow("lots mixed") << QStringList{"1|1|1|1,0000", "2|1|2|2,0000", "1|1|3|3,0000", "2|1|4|4,5"}
                                << QStringList{"1,0000", "2,0000", "3,0000", "4,0000"}
                                << QStringList{"1,0000", "2,0000", "3,0000", "4,5000"}
                                << QStringList{"4,0000", "6,5000"};
    // Lot 3 is not reached because lot 2 is missing, so only lot 1 gets a row in the lot grid.
    QTest::newRow("lot 3 without lot 2") << QStringList{"1|1|1|1", "3|1|5|5"} << QStringList{"1,0000", "5,0000"}
                                         << QStringList{"1,0000", "5,0000"} << QStringList{"1,0000"};
    // 1.234.500 + 0,0001 = 1.234.500,0001; the lot sum keeps the ten-thousandth.
    QTest::newRow("thousands") << QStringList{"1|1000|1.234,5|1.234.500,0000", "1|1|0,0001|0,0001"}
                               << QStringList{"1.234,5000", "0,0001"} << QStringList{"1.234.500,0000", "0,0001"}
                               << QStringList{"1.234.500,0001"};
    // The sum must stay exact to the ten-thousandth beside a total of a hundred billion.
    QTest::newRow("a large total and a ten-thousandth")
        << QStringList{"1|1|1|100.000.000.000,0000", "1|1|1|0,0001"} << QStringList{"1,0000", "1,0000"}
        << QStringList{"100.000.000.000,0000", "0,0001"} << QStringList{"100.000.000.000,0001"};
    // 0001 and 0002 are lots 1 and 2; lot 2 sums two records: 2 + 2 = 4.
    QTest::newRow("lot numbers with zeros") << QStringList{"0001|1|1|1", "0002|1|2|2", "0002|1|2|2"}
                                            << QStringList{"1,0000", "2,0000", "2,0000"}
                                            << QStringList{"1,0000", "2,0000", "2,0000"}
                                            << QStringList{"1,0000", "4,0000"};
}

void QuotationLoadingTest::lotValues()
{
    QFETCH(QStringList, items);
    QFETCH(QStringList, priceCells);
    QFETCH(QStringList, totalCells);
    QFETCH(QStringList, lotValues);

    QuotationFixture files;
    LoadedProposalForm w;
    const frm_Recebimento_Proposta& form = w.load();

    w.openQuotation(files.write(QStringLiteral("lotes.LCT"), lotItems(items)));

    QVERIFY(form.Frm_lote.visible());
    QCOMPARE(column(form.Gasparzinho, ColUnitPrice), priceCells);
    QCOMPARE(column(form.Gasparzinho, ColTotal), totalCells);
    // One row per lot value, plus the header.
    QCOMPARE(form.Grid_Atualizacao.rows(), lotValues.size() + 1);
    for (int lot = 1; lot <= lotValues.size(); ++lot) {
        if (lotValues[lot - 1] != DontCare)
            QCOMPARE(form.Grid_Atualizacao.text(lot, 1), lotValues[lot - 1]);
    }
    // The proposal total stays 0,0000 until a lot is opened.
    QCOMPARE(form.Label_Total.caption(), QStringLiteral("0,0000"));
    QCOMPARE(shown(w.dialogs), QStringList{LotMessage});
}

void QuotationLoadingTest::versionFailureInAnItemQuotation_data()
{
    QTest::addColumn<int>("badRecord");
    QTest::addColumn<QString>("mark");

    // An empty mark and any other mark both stop the reading at that record.
    QTest::newRow("record 5 without mark") << 5 << QString();
    QTest::newRow("record 5 with another mark") << 5 << QStringLiteral("*");
    // Covers the first and the last record as well as one in the middle.
    QTest::newRow("record 1") << 1 << QString();
    QTest::newRow("the last record") << 6 << QString();
}

void QuotationLoadingTest::versionFailureInAnItemQuotation()
{
    QFETCH(int, badRecord);
    QFETCH(QString, mark);

    QuotationFixture files;
    QList<Item> items = pricedItems(6);
    // Each record gets a distinct client name, so the test can tell which record set Txt_Nome.
    for (int n = 1; n <= 6; ++n)
        items[n - 1].clientName = QStringLiteral("Cliente %1").arg(n);
    // Only this record gets the mark from the row; the others keep the fixture's mark.
    items[badRecord - 1].versionMark = mark;
    LoadedProposalForm w;
    const frm_Recebimento_Proposta& form = w.load();

    w.openQuotation(files.write(QStringLiteral("itens.LCT"), items));

    QCOMPARE(shown(w.dialogs), QStringList{VersionMessage});
    QCOMPARE(w.dialogs.messages.first().buttons, MessageButtons::Ok);
    const Grid& grid = form.Grid_DadosArq;
    // Reading stops at the bad record: it gets a row, and nothing after it does.
    QCOMPARE(grid.rows(), badRecord + 1);
    // The bad row has only its key and a price of 0,0000; every other cell is blank.
    QCOMPARE(grid.text(badRecord, ColKey), Key);
    for (int col = ColCode; col <= ColSeq; ++col) {
        if (col != ColUnitPrice)
            QVERIFY2(grid.text(badRecord, col).isEmpty(), qPrintable(QString::number(col)));
    }
    QCOMPARE(grid.text(badRecord, ColUnitPrice), QStringLiteral("0,0000"));
    // The records before the bad one are summed. For record 5: 1,5 × (1 + 2 + 3 + 4) = 15, which
    // is 150000 ten-thousandths.
    qint64 expected = 0;
    for (int n = 1; n < badRecord; ++n) {
        QCOMPARE(grid.text(n, ColCode), QString::number(n));
        QCOMPARE(grid.text(n, ColUnitPrice), QStringLiteral("1,5000"));
        expected += n * 15000;
    }
    QCOMPARE(tenThousandths(form.Label_Total.caption()), expected);
    // The name comes from the last good record, and stays blank when record 1 is the bad one.
    QCOMPARE(form.Txt_Nome.text(), badRecord > 1 ? QStringLiteral("Cliente %1").arg(badRecord - 1) : QString());
    // The record buffer holds the record at which the reading stopped.
    QCOMPARE(form.RecordBuffer.trimmed(Field::ItemCode), QString::number(badRecord));
}

void QuotationLoadingTest::versionFailureInAQuotationByLots()
{
    QuotationFixture files;
    // Two records of lot 1 and two of lot 2, each priced 1.
    QList<Item> items = lotItems({"1|1|1|1", "1|1|1|1", "2|1|1|1", "2|1|1|1"});
    // Record 3, where lot 2 begins, has no version mark.
    items[2].versionMark.clear();
    LoadedProposalForm w;
    const frm_Recebimento_Proposta& form = w.load();

    w.openQuotation(files.write(QStringLiteral("lotes.LCT"), items));

    // The version message comes first, then the lot message.
    QCOMPARE(shown(w.dialogs), (QStringList{VersionMessage, LotMessage}));
    // No lot values are listed, even though both lots are in the combo.
    QCOMPARE(form.Grid_Atualizacao.rows(), 1);
    QCOMPARE(form.Cmb_lote.items(), (QStringList{"0001", "0002"}));
    // Three rows with the header: records 1 and 2, and record 3 with only its key.
    QCOMPARE(form.Gasparzinho.rows(), 4);
    QCOMPARE(form.Gasparzinho.text(3, ColKey), Key);
    QVERIFY(form.Gasparzinho.text(3, ColCode).isEmpty());
    QCOMPARE(form.Gasparzinho.text(2, ColCode), items[1].lotItemCode);
    QVERIFY(form.Frm_lote.visible());
    QVERIFY(!form.Frame6.visible());
    QCOMPARE(form.Label_Total.caption(), QStringLiteral("0,0000"));
}

void QuotationLoadingTest::recordBufferAfterTheLoad_data()
{
    // QStringList(5) gives five blank lot numbers, which makes an item quotation.
    QTest::addColumn<QStringList>("lots"); // lot numbers by record; none for an item quotation
    QTest::addColumn<int>("unmarked");     // a record without the version mark, or 0
    QTest::addColumn<int>("inBuffer");     // the record the buffer holds after the load

    QTest::newRow("item quotation") << QStringList(5) << 0 << 5;
    QTest::newRow("item quotation, record 2 without the mark") << QStringList(5) << 2 << 2;
    // Even a last record that belongs to no lot passes through the buffer.
    QTest::newRow("by lots, the last record of no lot") << QStringList{"1", "2", "1", ""} << 0 << 4;
    QTest::newRow("by lots") << QStringList{"1", "1", "2", "2", "3"} << 0 << 5;
    // With record 3 unmarked, the buffer stops at record 3 and not at the last record.
    QTest::newRow("by lots, record 3 without the mark") << QStringList{"1", "1", "2", "2", "3"} << 3 << 3;
}

void QuotationLoadingTest::recordBufferAfterTheLoad()
{
    QFETCH(QStringList, lots);
    QFETCH(int, unmarked);
    QFETCH(int, inBuffer);

    QuotationFixture files;
    // Each record gets distinct notes, so the buffer's Notes field shows which record it holds.
    QList<Item> items = pricedItems(static_cast<int>(lots.size()));
    for (qsizetype i = 0; i < items.size(); ++i) {
        items[i].lotNumber = lots[i];
        items[i].notes = QStringLiteral("Obs %1").arg(i + 1);
    }
    // Clearing the mark makes this record the one where reading stops.
    if (unmarked > 0)
        items[unmarked - 1].versionMark.clear();
    LoadedProposalForm w;
    frm_Recebimento_Proposta& form = w.load();
    // Cleared before the load, so the check proves the load filled the buffer.
    form.RecordBuffer.clear();

    w.openQuotation(files.write(QStringLiteral("cotacao.LCT"), items));

    // Every record read passes through the buffer: it holds the last one read, whole.
    QCOMPARE(QByteArray(form.RecordBuffer.data(), RecordLength),
             QByteArray(record(items[inBuffer - 1]).data(), RecordLength));
    // The Notes field, trimmed, names the same record.
    QCOMPARE(form.RecordBuffer.trimmed(Field::Notes), QStringLiteral("Obs %1").arg(inBuffer));
}

void QuotationLoadingTest::badFiles_data()
{
    QTest::addColumn<int>("wholeRecords");
    QTest::addColumn<int>("extraBytes"); // of one more valid record
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("versionMessage");

    // A file of zero bytes still gives one record, shown as a failed row.
    QTest::newRow("zero bytes") << 0 << 0 << 1 << true;
    QTest::newRow("shorter than a record") << 0 << 5000 << 1 << true;
    // From this row's name, a record is 9620 bytes, since 9619 is all but its last byte; 4810
    // below is half a record.
    QTest::newRow("all but the last byte") << 0 << 9619 << 1 << true;
    // One whole record plus half of another counts two records and shows the version message.
    QTest::newRow("one and a half records: 2") << 1 << 4810 << 2 << true;
    // Two whole records plus half a record count only two, with no message.
    QTest::newRow("two and a half records: 2") << 2 << 4810 << 2 << false;
    // A few trailing bytes after two records are also left out, with no message.
    QTest::newRow("two records and a few bytes") << 2 << 100 << 2 << false;
}

void QuotationLoadingTest::badFiles()
{
    QFETCH(int, wholeRecords);
    QFETCH(int, extraBytes);
    QFETCH(int, rows);
    QFETCH(bool, versionMessage);

    QuotationFixture files;
    // Writes one more valid record than needed, then cuts the bytes to the whole records plus
    // extraBytes.
    const QByteArray bytes = bytesOf(pricedItems(wholeRecords + 1)).left(wholeRecords * RecordLength + extraBytes);
    LoadedProposalForm w;
    const frm_Recebimento_Proposta& form = w.load();

    w.openQuotation(files.writeBytes(QStringLiteral("curto.LCT"), bytes));

    // The count follows the table above; a failed row is added only with the message.
    QCOMPARE(form.RecordCount, rows);
    QCOMPARE(form.Grid_DadosArq.rows(), rows + 1);
    QCOMPARE(shown(w.dialogs), versionMessage ? QStringList{VersionMessage} : QStringList{});
    if (versionMessage) {
        // The record cut short has only its hidden column, from what there was of it.
        QCOMPARE(form.Grid_DadosArq.text(rows, ColKey), extraBytes >= 24 ? Key : QString());
        QVERIFY(form.Grid_DadosArq.text(rows, ColCode).isEmpty());
        QCOMPARE(form.Grid_DadosArq.text(rows, ColUnitPrice), QStringLiteral("0,0000"));
    }
    // The whole records before the cut load normally.
    for (int n = 1; n <= wholeRecords; ++n)
        QCOMPARE(form.Grid_DadosArq.text(n, ColCode), QString::number(n));
    // The total label is always filled in, whatever the file holds.
    QVERIFY(!form.Label_Total.caption().isEmpty());
}

void QuotationLoadingTest::garbageFile()
{
    QuotationFixture files;
    // A fixed seed gives the same bytes on every run.
    QRandomGenerator random(20240315);
    // Three whole records plus 123 bytes of random content.
    QByteArray bytes(3 * RecordLength + 123, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random.bounded(256));
    // Replaces any '#' at the last byte of each record-sized block. The fourth block is skipped by
    // the bound check, because it runs past the file's end.
    for (int n = 1; n <= 4; ++n) {
        if (n * RecordLength - 1 < bytes.size() && bytes[n * RecordLength - 1] == '#')
            bytes[n * RecordLength - 1] = '!';
    }
    LoadedProposalForm w;
    const frm_Recebimento_Proposta& form = w.load();

    w.openQuotation(files.writeBytes(QStringLiteral("lixo.LCT"), bytes));

    // Three records are counted; the 123 trailing bytes are not.
    QCOMPARE(form.RecordCount, 3);
    QCOMPARE(w.dialogs.texts().count(VersionText), 1);
    // Random lot fields may or may not make it a quotation by lots, so the test checks whichever
    // grid the load filled.
    const Grid& filled = form.Frame6.visible() ? form.Grid_DadosArq : form.Gasparzinho;
    // The first record stops the reading, leaving one failed row with a blank code.
    QCOMPARE(filled.rows(), 2); // the first record stopped the reading
    QVERIFY(filled.text(1, ColCode).isEmpty());
    QCOMPARE(form.Grid_Atualizacao.rows(), 1);
    QCOMPARE(form.Label_Total.caption(), QStringLiteral("0,0000"));
}

void QuotationLoadingTest::fileGoneBeforeTheLoad()
{
    QuotationFixture files;
    LoadedProposalForm w;
    const frm_Recebimento_Proposta& form = w.load();
    w.openQuotation(files.write(QStringLiteral("itens.LCT"), pricedItems(3)));
    // The file is written and then removed, so the dialog returns a path to a file that is gone.
    const QString gone = files.write(QStringLiteral("sumiu.LCT"), pricedItems(5));
    QVERIFY(QFile::remove(gone));
    const QString total = form.Label_Total.caption();

    w.openQuotation(gone);

    // A single information message that names the missing file.
    QCOMPARE(w.dialogs.messages.size(), 1);
    const RecordedMessage& message = w.dialogs.messages.first();
    QCOMPARE(message.icon, MessageIcon::Information);
    QVERIFY2(message.text.contains(QStringLiteral("sumiu.LCT")), qPrintable(message.text));
    // The earlier quotation's name, count, grid, header, client name and total all stay.
    QCOMPARE(form.QuotationFileName, QStringLiteral("itens.LCT"));
    QCOMPARE(form.RecordCount, 3);
    QCOMPARE(form.Grid_DadosArq.rows(), 4);
    QCOMPARE(form.Grid_DadosArq.text(3, ColCode), QStringLiteral("3"));
    QCOMPARE(form.Txt_PrsLct.text(), QStringLiteral("000123/2014"));
    QCOMPARE(form.Txt_Nome.text(), QStringLiteral("Prefeitura Municipal"));
    QCOMPARE(form.Label_Total.caption(), total);
    // Only the date is cleared, even though the quotation stays.
    QCOMPARE(form.Msk_DatMovimento.text(), EmptyDate);

    // The quotation still loaded can be read again.
    w.dialogs.messages.clear();
    // LoadQuotation runs again on the kept quotation and reloads its three rows without a message.
    w.form().LoadQuotation();
    QCOMPARE(form.Grid_DadosArq.rows(), 4);
    QVERIFY(w.dialogs.messages.isEmpty());
}

void QuotationLoadingTest::openingAnotherFileReplacesTheQuotation()
{
    QuotationFixture files;
    LoadedProposalForm w;
    frm_Recebimento_Proposta& form = w.load();
    // Lots 1 and 2 give two lot-value rows plus the header.
    w.openQuotation(files.write(QStringLiteral("lotes.LCT"), itemsOfLots({"1", "2", "2"})));
    QCOMPARE(form.Grid_Atualizacao.rows(), 3);
    // Acts as if lot 2 were open, so the next load must reset CurrentLot.
    form.CurrentLot = 2;

    w.openQuotation(files.write(QStringLiteral("itens.LCT"), pricedItems(2)));

    // An item quotation clears all lot state: the current lot, both lot grids, the combo and the
    // lot frame.
    QCOMPARE(form.CurrentLot, 0);
    QCOMPARE(form.Grid_Atualizacao.rows(), 1);
    QCOMPARE(form.Gasparzinho.rows(), 1);
    QVERIFY(form.Cmb_lote.items().isEmpty());
    QVERIFY(!form.Cmb_lote.enabled());
    QVERIFY(!form.Frm_lote.visible());
    QVERIFY(form.Frame6.visible());
    // Two items plus the header.
    QCOMPARE(form.Grid_DadosArq.rows(), 3);
    QCOMPARE(form.QuotationFileName, QStringLiteral("itens.LCT"));

    // And back to a quotation by lots: the item grid is emptied.
    w.openQuotation(files.write(QStringLiteral("lotes.LCT"), itemsOfLots({"1", "2", "2"})));
    QCOMPARE(form.Grid_DadosArq.rows(), 1);
    QCOMPARE(form.Gasparzinho.rows(), 4);
    // The proposal total returns to 0,0000 for the lots quotation.
    QCOMPARE(form.Label_Total.caption(), QStringLiteral("0,0000"));
}

void QuotationLoadingTest::everyLoadLeavesTheSameCurrentCell()
{
    QuotationFixture files;
    LoadedProposalForm w;
    frm_Recebimento_Proposta& form = w.load();
    const QString path = files.write(QStringLiteral("itens.LCT"), pricedItems(3));
    w.openQuotation(path);
    // Where the current cell sits after a fresh load; its row is 1.
    const std::pair first{form.Grid_DadosArq.row(), form.Grid_DadosArq.col()};
    QCOMPARE(first.first, 1);

    form.Grid_DadosArq.setCurrent(3, ColBrand); // where the supplier left off
    // Reloading the same file must move the current cell back, whatever cell was current before.
    w.openQuotation(path);

    QCOMPARE((std::pair{form.Grid_DadosArq.row(), form.Grid_DadosArq.col()}), first);
}

void QuotationLoadingTest::recalcTotalsIsExact_data()
{
    QTest::addColumn<QStringList>("unitPrices"); // quantity 1
    QTest::addColumn<QString>("total");

    // A thousand times 0,1 must give exactly 100,0000 with no drift from repeated adding.
    QTest::newRow("1000 x 0,1") << QStringList(1000, QStringLiteral("0,1")) << "100,0000";
    QTest::newRow("3 x 0,0001") << QStringList(3, QStringLiteral("0,0001")) << "0,0003";
    QTest::newRow("10 x 99.999.999.999,9999") << QStringList(10, QStringLiteral("99999999999,9999"))
                                              << "999.999.999.999,9990";
    // 7 × 1.234.567,8901 = 8.641.975,2307.
    QTest::newRow("7 x 1.234.567,8901") << QStringList(7, QStringLiteral("1234567,8901")) << "8.641.975,2307";
    QTest::newRow("a large total and a ten-thousandth") << QStringList{"100.000.000.000", "0,0001"}
                                                        << "100.000.000.000,0001";
    // Nine ten-thousandths added after 900 billion must all count.
    QTest::newRow("ten-thousandths after a large total")
        << (QStringList{"900.000.000.000"} + QStringList(9, QStringLiteral("0,0001"))) << "900.000.000.000,0009";
}

void QuotationLoadingTest::recalcTotalsIsExact()
{
    QFETCH(QStringList, unitPrices);
    QFETCH(QString, total);

    QuotationFixture files;
    QList<Item> items;
    // Quantity 1 makes each row total equal to its price.
    for (int n = 1; n <= unitPrices.size(); ++n)
        items << pricedItem(n, QStringLiteral("1"), unitPrices[n - 1]);
    LoadedProposalForm w;
    frm_Recebimento_Proposta& form = w.load();

    w.openQuotation(files.write(QStringLiteral("itens.LCT"), items));

    QCOMPARE(form.Label_Total.caption(), total);
    // The label must equal the sum of the row totals, compared in ten-thousandths as whole
    // numbers.
    qint64 sum = 0;
    for (const QString& cell : column(form.Grid_DadosArq, ColTotal))
        sum += tenThousandths(cell);
    QCOMPARE(tenThousandths(form.Label_Total.caption()), sum);

    // RecalcTotals again gives the same figure and leaves the cells as they are.
    const QStringList prices = column(form.Grid_DadosArq, ColUnitPrice);
    // A second recalculation gives the same figure.
    form.RecalcTotals();
    QCOMPARE(form.Label_Total.caption(), total);
    QCOMPARE(column(form.Grid_DadosArq, ColUnitPrice), prices);
}

// A cell or label in the amount format as a double, read without the program's number readers.
static double approximateValue(const QString& text)
{
    // Thousands points are removed and the decimal comma becomes a point, so "1.004,5000" reads as
    // 1004.5.
    QString plain = text;
    plain.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = plain.toDouble(&ok);
    // NaN when the text is not a number; the tolerance check that uses this then fails.
    return ok ? value : std::nan("");
}

void QuotationLoadingTest::sumsBeyondAnAmount_data()
{
    QTest::addColumn<bool>("byLots");
    QTest::addColumn<QStringList>("totals"); // item totals, as quantity x largest price or stored
    QTest::addColumn<double>("sum");

    const QString largest = QStringLiteral("922.337.203.685.477,5807"); // the largest amount
    // A double only near the exact amount; used with a relative tolerance.
    const double largestValue = 922337203685477.5807;
    const QString minusLargest = QLatin1Char('-') + largest;
    // Quantity 1 times the largest price gives the largest total, twice over.
    QTest::newRow("items: twice the largest") << false << QStringList{"1", "1"} << 2 * largestValue;
    // A quantity of -1 brings the sum back to exactly the largest amount.
    QTest::newRow("items: beyond and back") << false << QStringList{"1", "1", "-1"} << largestValue;
    QTest::newRow("items: twice the most negative") << false << QStringList{"-1", "-1"} << -2 * largestValue;
    // In lots, the stored totals are the amounts themselves.
    QTest::newRow("lot: twice the largest") << true << QStringList{largest, largest} << 2 * largestValue;
    QTest::newRow("lot: beyond and back") << true << QStringList{largest, largest, minusLargest} << largestValue;
    QTest::newRow("lot: twice the most negative") << true << QStringList{minusLargest, minusLargest}
                                                  << -2 * largestValue;
}

// Totals that each fit in an amount while their sum does not: the proposal total and a lot's
// value are still their sum, with its sign, and exact when the sum comes back within range.
void QuotationLoadingTest::sumsBeyondAnAmount()
{
    QFETCH(bool, byLots);
    QFETCH(QStringList, totals);
    QFETCH(double, sum);

    const QString largest = QStringLiteral("922.337.203.685.477,5807");
    QList<Item> items;
    for (int n = 1; n <= totals.size(); ++n) {
        const QString& total = totals[n - 1];
        // An item quotation puts the total in the quantity, priced at the largest amount; a
        // quotation by lots stores it as the total, with quantity and price 1.
        items << (byLots ? lotItem(n, QStringLiteral("1|1|1|") + total) : pricedItem(n, total, largest));
    }
    QuotationFixture files;
    LoadedProposalForm w;
    const frm_Recebimento_Proposta& form = w.load();

    w.openQuotation(files.write(QStringLiteral("grandes.LCT"), items));

    // For lots, the sum is lot 1's value, in row 1 column 1 of the lot grid.
    const QString shownSum = byLots ? form.Grid_Atualizacao.text(1, 1) : form.Label_Total.caption();
    // Always exactly four decimals after the comma, even past the range.
    QCOMPARE(shownSum.section(QLatin1Char(','), 1).size(), 4);
    // Within a relative 1e-12 of the true sum, sign included.
    QVERIFY2(std::abs(approximateValue(shownSum) - sum) <= std::abs(sum) * 1e-12, qPrintable(shownSum));
    // Only the "beyond and back" rows come back below 10^15, and there the text must be exact.
    if (std::abs(sum) < 1e15)
        QCOMPARE(shownSum, largest);
}

void QuotationLoadingTest::openLotTotalFollows_data()
{
    QTest::addColumn<int>("currentLot");

    QTest::newRow("no lot open") << 0;
    QTest::newRow("lot 2 open") << 2;
}

void QuotationLoadingTest::openLotTotalFollows()
{
    QFETCH(int, currentLot);

    // No file is loaded; the rows are filled in directly.
    LoadedProposalForm w;
    frm_Recebimento_Proposta& form = w.load();
    // The items of a lot as opening the lot puts them into the item grid.
    Grid& grid = form.Grid_DadosArq;
    // Three rows plus the header: a priced row, a blank row, and one whose price is not a number.
    grid.setRows(4);
    const QStringList prices{"2,0000", "", "abc"};
    const QStringList totals{"4,0000", "", "1.000,5000"};
    for (int row = 1; row <= 3; ++row) {
        grid.setText(row, ColUnitPrice, prices[row - 1]);
        grid.setText(row, ColTotal, totals[row - 1]);
    }
    form.CurrentLot = currentLot;

    // Works from the cells alone: it sums the totals and rewrites the price cells.
    form.RecalcTotals();

    // 4 + 1000,5 = 1004,5. A blank total adds nothing, and a total counts even when its price is
    // not a number.
    QCOMPARE(form.Label_Total.caption(), QStringLiteral("1.004,5000"));
    // The lot's own total label is filled only while a lot is open.
    QCOMPARE(form.Label_Total_Gasparzinho.caption(), currentLot > 0 ? QStringLiteral("1.004,5000") : QString());
    // Blank and non-numeric prices are rewritten as 0,0000.
    QCOMPARE(column(grid, ColUnitPrice), (QStringList{"2,0000", "0,0000", "0,0000"}));
}

void QuotationLoadingTest::reopeningAnAnswer()
{
    QuotationFixture files;
    // An item answer: prices with four decimals, brands and totals as they were written.
    QList<Item> answer;
    // Prices are already written with four decimals and should come back unchanged.
    const QStringList prices{"1.234,5000", "0,0000", "10,1234"};
    // A brand of "." is kept as written.
    const QStringList brands{"ACME", ".", "Marca Três"};
    // These equal the products 2 × 1234,5 and 3 × 10,1234 = 30,3702, so the cells look the same
    // whether the total is stored or computed.
    const QStringList totals{"2.469,0000", "0,0000", "30,3702"};
    for (int n = 1; n <= 3; ++n) {
        Item item = pricedItem(n, n == 1 ? QStringLiteral("2") : QStringLiteral("3"), prices[n - 1]);
        // Each identification is longer than 24 characters, and starts with the default CNPJ,
        // process and year.
        item.identification = ClientCnpj + Process + ProcessYear + QStringLiteral("101234567000195");
        item.brand = brands[n - 1];
        item.total = totals[n - 1];
        answer << item;
    }
    LoadedProposalForm w;
    const frm_Recebimento_Proposta& form = w.load();

    // A file named like an answer; the header check below matches the process and year from the
    // identification.
    w.openQuotation(files.write(QStringLiteral("01234567000195" "2014" "000123.LCT"), answer));

    const Grid& grid = form.Grid_DadosArq;
    QCOMPARE(column(grid, ColCode), (QStringList{"1", "2", "3"}));
    QCOMPARE(column(grid, ColUnitPrice), prices);
    QCOMPARE(column(grid, ColBrand), brands);
    QCOMPARE(column(grid, ColTotal), totals);
    // 2469 + 0 + 30,3702 = 2499,3702.
    QCOMPARE(form.Label_Total.caption(), QStringLiteral("2.499,3702"));
    QCOMPARE(form.Txt_PrsLct.text(), QStringLiteral("000123/2014"));

    // A lot answer: three-decimal prices, totals taken as stored.
    QList<Item> lotAnswer = lotItems({"1|2|1.234,500|2.469,0000", "1|1|0,500|0,5000", "2|4|2,250|9,0000"});
    for (Item& item : lotAnswer)
        item.brand = QStringLiteral("Marca");
    w.openQuotation(files.write(QStringLiteral("lotes.LCT"), lotAnswer));

    // Three-decimal prices are shown with four decimals.
    QCOMPARE(column(form.Gasparzinho, ColUnitPrice), (QStringList{"1.234,5000", "0,5000", "2,2500"}));
    QCOMPARE(column(form.Gasparzinho, ColTotal), (QStringList{"2.469,0000", "0,5000", "9,0000"}));
    QCOMPARE(column(form.Gasparzinho, ColBrand), QStringList(3, QStringLiteral("Marca")));
    // Lot 1 = 2469 + 0,5 = 2469,5 and lot 2 = 9.
    QCOMPARE(column(form.Grid_Atualizacao, 1), (QStringList{"2.469,5000", "9,0000"}));
}

// Runs the tests under a core application only, with no GUI application object.
QTEST_GUILESS_MAIN(QuotationLoadingTest)
#include "tst_quotation_loading.moc"
