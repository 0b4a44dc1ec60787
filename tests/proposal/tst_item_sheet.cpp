// The proposal form's parts: the item sheet's one entry for a price and a brand settles a row
// exactly as the supplier's typing and moving does, its rows read back as typed item rows, the
// draft follows the sheet's signals without a call from the form, and the form's mode follows the
// quotation loaded and the lot opened.
#include "support/GridMoves.h"
#include "support/QuotationFixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace zelt;
using namespace zelt::fixture;

Q_DECLARE_METATYPE(zelt::QuotationKind)
Q_DECLARE_METATYPE(zelt::LotView)

namespace {

QList<Item> itemQuotation()
{
    QList<Item> items;
    for (int n = 1; n <= 3; ++n) {
        Item item;
        item.itemCode = QStringLiteral("COD-%1").arg(n);
        item.unit = QStringLiteral("CX");
        item.description = QStringLiteral("Item %1").arg(n);
        item.quantity = QString::number(n + 1);
        item.clientName = QStringLiteral("Prefeitura");
        items << item;
    }
    return items;
}

// The supplier types the price and the brand into a row, key by key, and moves on.
void typeInto(frm_Recebimento_Proposta& form, int row, const QString& price, const QString& brand)
{
    for (const auto& [col, text] : {std::pair{ColUnitPrice, price}, std::pair{ColBrand, brand}}) {
        moveTo(form, row, col);
        for (const QChar c : text) {
            int key = c.unicode();
            form.Grid_DadosArq_KeyPress(key);
        }
    }
    moveTo(form, row, ColQuantity);
}

// An item quotation whose prices, as read from the file, are each of another kind.
QList<Item> pricedQuotation()
{
    const QStringList prices{"", "12.5", "0", "3", "abc", "1234.56789"};
    QList<Item> items;
    for (int n = 1; n <= prices.size(); ++n) {
        Item item;
        item.itemCode = QStringLiteral("COD-%1").arg(n);
        item.description = QStringLiteral("Item %1").arg(n);
        item.quantity = n == 4 ? QString() : QString::number(n * 3);
        item.unitPrice = prices[n - 1];
        items << item;
    }
    return items;
}

// A quotation by lots of two lots, lot 1 opened in the item grid.
void openLotOne(LoadedProposalForm& w, const QuotationFixture& files)
{
    QList<Item> items = itemsOfLots({"1", "1", "1", "2"});
    const QStringList prices{"", "7.5", "abc", "2"};
    for (qsizetype n = 0; n < items.size(); ++n) {
        items[n].quantity = QString::number(n + 2);
        items[n].unitPrice = prices[n];
    }
    w.openQuotation(files.write(QStringLiteral("lotes.LCT"), items));
    w.form().Grid_Atualizacao.setCurrent(1, 0);
    w.form().Grid_Atualizacao_DblClick();
}

QStringList cellsOf(const Grid& grid)
{
    QStringList cells;
    for (int row = 1; row < grid.rows(); ++row)
        cells << grid.text(row, ColUnitPrice) + u'|' + grid.text(row, ColBrand) + u'|' + grid.text(row, ColTotal);
    return cells;
}

} // namespace

class ItemSheetTest : public QObject {
    Q_OBJECT

private slots:
    void aPriceSetIsAPriceTyped_data();
    void aPriceSetIsAPriceTyped();
    void rowsReadBackAsItemRows();
    void theDraftFollowsTheSheet();
    void theModeFollowsTheQuotation_data();
    void theModeFollowsTheQuotation();
    void leavingTheGridSettlesAsSettlingEveryRow_data();
    void leavingTheGridSettlesAsSettlingEveryRow();
    void leavingTheGridTellsOnlyTheRowsChanged();
};

void ItemSheetTest::aPriceSetIsAPriceTyped_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("brand");
    QTest::newRow("whole price") << 1 << "12" << "ACME";
    QTest::newRow("decimal comma") << 2 << "7,25" << "Marca Boa";
    QTest::newRow("decimal point") << 3 << "1.5" << "";
    QTest::newRow("zero") << 2 << "0" << "Zero";
    QTest::newRow("empty price") << 1 << "" << "Só marca";
}

// Two windows on the same quotation: in one the supplier types, in the other the sheet's entry
// sets the same price and brand; cells, totals and the draft kept are the same.
void ItemSheetTest::aPriceSetIsAPriceTyped()
{
    QFETCH(int, row);
    QFETCH(QString, price);
    QFETCH(QString, brand);
    QuotationFixture files;
    const QString path = files.write(QStringLiteral("itens.LCT"), itemQuotation());
    LoadedProposalForm typed;
    typed.openQuotation(path);
    LoadedProposalForm set;
    set.openQuotation(path);

    typeInto(typed.form(), row, price, brand);
    // The entry takes the price as the cell holds it once typed (a point is its comma).
    set.form().sheet().setPriceAndBrand(row, QString(price).replace(u'.', u','), brand);
    set.form().RecalcTotals();

    QCOMPARE(cellsOf(set.form().Grid_DadosArq), cellsOf(typed.form().Grid_DadosArq));
    QCOMPARE(set.form().Label_Total.caption(), typed.form().Label_Total.caption());
    QCOMPARE(set.drafts.drafts.value(set.form().sheet().ContentKey).rows,
             typed.drafts.drafts.value(typed.form().sheet().ContentKey).rows);
    QVERIFY(!set.drafts.drafts.value(set.form().sheet().ContentKey).rows.isEmpty());
}

void ItemSheetTest::rowsReadBackAsItemRows()
{
    QuotationFixture files;
    LoadedProposalForm w;
    w.openQuotation(files.write(QStringLiteral("itens.LCT"), itemQuotation()));
    ItemSheet& sheet = w.form().sheet();
    sheet.setPriceAndBrand(2, QStringLiteral("10"), QStringLiteral("ACME"));

    const ItemRow item = sheet.itemRow(2);
    QCOMPARE(item.code, QStringLiteral("COD-2"));
    QCOMPARE(item.unit, w.form().Grid_DadosArq.text(2, ColUnit));
    QCOMPARE(item.description, QStringLiteral("Item 2"));
    QCOMPARE(item.quantity, QStringLiteral("3"));
    QCOMPARE(item.unitPrice, QStringLiteral("10,0000"));
    QCOMPARE(item.brand, QStringLiteral("ACME"));
    QCOMPARE(item.total, QStringLiteral("30,0000"));
    QCOMPARE(item.lot, QString());
    QCOMPARE(item.record, QStringLiteral("2"));
    QCOMPARE(sheet.itemRows(w.form().Grid_DadosArq).size(), 3);
    QCOMPARE(sheet.itemRows(w.form().Grid_DadosArq).at(1), item);
}

// Nothing but the sheet's entry runs: the draft keeps the row it settled, and a written answer
// removes the draft.
void ItemSheetTest::theDraftFollowsTheSheet()
{
    QuotationFixture files;
    LoadedProposalForm w;
    w.openQuotation(files.write(QStringLiteral("itens.LCT"), itemQuotation()));
    const QString key = w.form().sheet().ContentKey;
    QSignalSpy settled(&w.form().sheet(), &ItemSheet::rowSettled);

    w.form().sheet().setPriceAndBrand(3, QStringLiteral("2,5"), QStringLiteral("Marca"));

    QCOMPARE(settled.size(), 1);
    QCOMPARE(settled.first().first().toInt(), 3);
    const QList<DraftRow> kept = w.drafts.drafts.value(key).rows;
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.first(), (DraftRow{3, QStringLiteral("2,5000"), QStringLiteral("Marca"), QStringLiteral("10,0000")}));

    w.form().sheet().answered();
    QVERIFY(!w.drafts.drafts.contains(key));
}

void ItemSheetTest::theModeFollowsTheQuotation_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QuotationKind>("quotation");
    QTest::addColumn<LotView>("view");
    QTest::addColumn<bool>("lotListShown");
    QTest::newRow("nothing open") << "none" << QuotationKind::None << LotView::List << false;
    QTest::newRow("items") << "items" << QuotationKind::Items << LotView::List << false;
    QTest::newRow("lots") << "lots" << QuotationKind::Lots << LotView::List << true;
    QTest::newRow("a lot open") << "open" << QuotationKind::Lots << LotView::Open << false;
    QTest::newRow("back to the list") << "back" << QuotationKind::Lots << LotView::List << true;
    QTest::newRow("cleared") << "cleared" << QuotationKind::None << LotView::List << false;
}

void ItemSheetTest::theModeFollowsTheQuotation()
{
    QFETCH(QString, step);
    QFETCH(QuotationKind, quotation);
    QFETCH(LotView, view);
    QFETCH(bool, lotListShown);
    QuotationFixture files;
    LoadedProposalForm w;
    frm_Recebimento_Proposta& form = w.load();
    if (step == QLatin1String("items")) {
        w.openQuotation(files.write(QStringLiteral("itens.LCT"), itemQuotation()));
    } else if (step != QLatin1String("none")) {
        w.openQuotation(files.write(QStringLiteral("lotes.LCT"), itemsOfLots({"1", "1", "2"})));
        if (step != QLatin1String("lots")) {
            form.Grid_Atualizacao.setCurrent(1, 0);
            form.Grid_Atualizacao_DblClick();
        }
        if (step == QLatin1String("back"))
            form.Cmd_Voltar_Click();
        if (step == QLatin1String("cleared"))
            form.Cancelar();
    }
    QCOMPARE(form.mode().quotation(), quotation);
    QCOMPARE(form.mode().lotView(), view);
    QCOMPARE(form.mode().lotListShown(), lotListShown);
    QCOMPARE(form.mode().lotRemembered(), step == QLatin1String("open") || step == QLatin1String("back"));
}

void ItemSheetTest::leavingTheGridSettlesAsSettlingEveryRow_data()
{
    QTest::addColumn<bool>("byLots");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("brand");
    QTest::addColumn<bool>("movedOn"); // false: the grid is left from the cell typed into
    QTest::newRow("whole price, left from the cell") << false << 2 << "12" << "" << false;
    QTest::newRow("decimal comma, moved on first") << false << 3 << "7,25" << "" << true;
    QTest::newRow("decimal point") << false << 1 << "1.5" << "" << false;
    QTest::newRow("blanks") << false << 2 << "   " << "" << false;
    QTest::newRow("blanks, moved on first") << false << 2 << "   " << "" << true;
    QTest::newRow("not a number") << false << 6 << "12x" << "" << false;
    QTest::newRow("zero") << false << 5 << "0" << "" << false;
    QTest::newRow("emptied") << false << 2 << "" << "" << false;
    QTest::newRow("brand only") << false << 4 << "3" << "ACME" << false;
    QTest::newRow("a lot's item") << true << 2 << "4,5" << "Marca" << false;
    QTest::newRow("a lot's item, not a number") << true << 1 << "x" << "" << true;
}

// Two windows on the same quotation, the same typed in each: one leaves the grid, the other
// settles every row as saving does. Cells, totals and drafts stay the same, also a second time.
void ItemSheetTest::leavingTheGridSettlesAsSettlingEveryRow()
{
    QFETCH(bool, byLots);
    QFETCH(int, row);
    QFETCH(QString, price);
    QFETCH(QString, brand);
    QFETCH(bool, movedOn);
    QuotationFixture files;
    const QString path = files.write(QStringLiteral("itens.LCT"), pricedQuotation());
    LoadedProposalForm left;
    LoadedProposalForm every;
    for (LoadedProposalForm* w : {&left, &every}) {
        if (byLots)
            openLotOne(*w, files);
        else
            w->openQuotation(path);
        QCOMPARE(w->form().Grid_DadosArq.dataRows(), byLots ? 3 : 6);
    }
    const auto settle = [&](LoadedProposalForm& w) {
        if (&w == &left)
            w.form().Grid_DadosArq_LostFocus();
        else
            w.form().RecalcRows();
    };
    for (const int round : {1, 2}) {
        for (LoadedProposalForm* w : {&left, &every}) {
            frm_Recebimento_Proposta& form = w->form();
            form.Grid_DadosArq.setText(row, ColUnitPrice, price);
            if (!brand.isEmpty())
                form.Grid_DadosArq.setText(row, ColBrand, brand + QString::number(round));
            if (movedOn)
                moveTo(form, row == 1 ? 2 : 1, ColQuantity);
            settle(*w);
        }
        QCOMPARE(left.form().Grid_DadosArq.dataRowTexts(), every.form().Grid_DadosArq.dataRowTexts());
        QCOMPARE(left.form().Label_Total.caption(), every.form().Label_Total.caption());
        QCOMPARE(left.form().Grid_DadosArq.row(), every.form().Grid_DadosArq.row());
        QCOMPARE(left.drafts.drafts.value(left.form().sheet().ContentKey).rows,
                 every.drafts.drafts.value(every.form().sheet().ContentKey).rows);
        QCOMPARE(left.drafts.drafts.value(left.form().sheet().ContentKey).lotValues,
                 every.drafts.drafts.value(every.form().sheet().ContentKey).lotValues);
    }
}

// Left once, every row is settled and told; after a price is typed into one row, leaving the
// grid again settles that row and tells it alone, and a leaving with nothing typed tells none.
void ItemSheetTest::leavingTheGridTellsOnlyTheRowsChanged()
{
    QuotationFixture files;
    LoadedProposalForm w;
    w.openQuotation(files.write(QStringLiteral("itens.LCT"), pricedQuotation()));
    frm_Recebimento_Proposta& form = w.form();
    const QString key = form.sheet().ContentKey;
    QSignalSpy settled(&form.sheet(), &ItemSheet::rowsSettled);

    form.Grid_DadosArq_LostFocus();
    QCOMPARE(settled.takeFirst().first().value<QList<int>>(), (QList<int>{1, 2, 3, 4, 5, 6}));
    const qsizetype written = w.drafts.rowsWritten;

    form.Grid_DadosArq.setText(5, ColUnitPrice, QStringLiteral("2,5"));
    form.Grid_DadosArq_LostFocus();
    QCOMPARE(settled.takeFirst().first().value<QList<int>>(), QList<int>{5});
    QCOMPARE(form.Grid_DadosArq.text(5, ColUnitPrice), QStringLiteral("2,5000"));
    QCOMPARE(form.Grid_DadosArq.text(5, ColTotal), QStringLiteral("37,5000"));
    QCOMPARE(w.drafts.rowsWritten, written + 1);
    QCOMPARE(w.drafts.drafts.value(key).rows.last(),
             (DraftRow{5, QStringLiteral("2,5000"), QString(), QStringLiteral("37,5000")}));

    form.Grid_DadosArq_LostFocus();
    QCOMPARE(settled.takeFirst().first().value<QList<int>>(), QList<int>{});
    QCOMPARE(w.drafts.rowsWritten, written + 1);
}

QTEST_MAIN(ItemSheetTest)
#include "tst_item_sheet.moc"
