// Finding items in a grid: by code, by words of the description whatever their accents and case,
// by lot number, the next and previous find round past either end, and the searched text kept
// until the grid's searched cells change.
#include "forms/Grid.h"
#include "proposal/ItemColumns.h"
#include "proposal/ItemFinder.h"

#include <QTest>

using namespace zelt;

namespace {

// One item as the grid holds it: its code, description and lot number as UTF-8 text.
struct Row {
    const char* code;
    const char* description;
    const char* lot;
};

// The six items land in grid rows 1 to 6 in this order, since row 0 is the header. So "acucar"
// should find rows 1 and 3, the codes 101 and 1010 share a prefix, and the lots "10" and "010"
// differ only by a leading zero.
const Row Rows[] = {
    {"101", "AÇÚCAR CRISTAL PACOTE 5 KG", "1"},
    {"102", "Café torrado e moído 500 g", "1"},
    {"103", "ACUCAR REFINADO 1 KG", "2"},
    {"1010", "Óleo de soja 900 ml", "2"},
    {"204", "Papel A4 branco, caixa com 10 resmas", "10"},
    {"205", "Caneta esferográfica azul", "010"},
};

// Leaves the header row alone, then appends one data row per entry of Rows, in their order.
void fill(Grid& grid)
{
    grid.setRows(1);
    for (const Row& row : Rows) {
        // The row count taken before addRow is the index of the row about to be added. For
        // example, it is 1 on the first pass, right after setRows(1).
        const int r = grid.rows();
        grid.addRow();
        grid.setText(r, ColCode, QString::fromUtf8(row.code));
        grid.setText(r, ColDescription, QString::fromUtf8(row.description));
        grid.setText(r, ColLot, QString::fromUtf8(row.lot));
    }
}

// The finder searches the code, description and lot columns, and no others. So the brand and unit
// price typed in aTypedPriceOrBrandIsNotSearched are never searched.
const ItemFinder::Columns ItemGridColumns{ColCode, ColDescription, ColLot};

} // namespace

class ItemFinderTest : public QObject {
    Q_OBJECT

private slots:
    void findsRows_data();
    void findsRows();
    void stepsRoundPastEitherEnd_data();
    void stepsRoundPastEitherEnd();
    void aChangedDescriptionIsFoundAfterTheChange();
    void aTypedPriceOrBrandIsNotSearched();
    void findsLotsInTheLotGrid();
};

// Each row pairs a query with the grid rows it should find, in ascending order and counting the
// header as row 0.
void ItemFinderTest::findsRows_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<int>>("rows");
    QTest::newRow("accents and case ignored") << QStringLiteral("acucar") << QList<int>{1, 3};
    QTest::newRow("accented query finds plain text") << QStringLiteral("Açúcar") << QList<int>{1, 3};
    QTest::newRow("every word must occur") << QStringLiteral("açucar  refinado") << QList<int>{3};
    QTest::newRow("words in any order") << QStringLiteral("kg cristal") << QList<int>{1};
    QTest::newRow("a word that occurs nowhere") << QStringLiteral("açúcar mascavo") << QList<int>{};
    QTest::newRow("part of a word") << QStringLiteral("esfero") << QList<int>{6};
    QTest::newRow("the whole code") << QStringLiteral("101") << QList<int>{1};
    QTest::newRow("a longer code") << QStringLiteral("1010") << QList<int>{4};
    // "10" finds rows 5 and 6 through their lots "10" and "010". It does not find rows 1 and 4,
    // whose codes 101 and 1010 only contain it, which is consistent with a code matching only when
    // whole.
    QTest::newRow("a lot number, leading zeros aside") << QStringLiteral("10") << QList<int>{5, 6};
    QTest::newRow("a number in the description") << QStringLiteral("500") << QList<int>{2};
    QTest::newRow("blanks find nothing") << QStringLiteral("   ") << QList<int>{};
    QTest::newRow("o with accent in capitals") << QStringLiteral("oleo") << QList<int>{4};
}

// Each query runs against a freshly filled grid, so no find depends on the one before.
void ItemFinderTest::findsRows()
{
    QFETCH(QString, query);
    QFETCH(QList<int>, rows);
    Grid grid(QStringLiteral("Grid_DadosArq"), QStringLiteral("Itens"), ItemColumnCount);
    fill(grid);
    ItemFinder finder(grid, ItemGridColumns);
    QCOMPARE(finder.find(query), rows);
}

// nextMatch is called on its own, with a list of found rows, the current row and a direction.
// Between finds it takes the nearest one that way, for example forward from 5 in {3, 7, 12} gives
// 7. Past either end it goes round: forward from 12 gives 3, and back from 3 gives 12.
void ItemFinderTest::stepsRoundPastEitherEnd_data()
{
    QTest::addColumn<QList<int>>("found");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("next");
    const QList<int> found{3, 7, 12};
    QTest::newRow("next after a find") << found << 3 << true << 7;
    QTest::newRow("next between finds") << found << 5 << true << 7;
    QTest::newRow("next after the last goes round") << found << 12 << true << 3;
    QTest::newRow("next from the header row") << found << 0 << true << 3;
    QTest::newRow("previous before a find") << found << 7 << false << 3;
    QTest::newRow("previous between finds") << found << 10 << false << 7;
    QTest::newRow("previous before the first goes round") << found << 3 << false << 12;
    QTest::newRow("previous from past the last") << found << 20 << false << 12;
    // With a single find, going round forward lands on that same row.
    QTest::newRow("one find, forward, is itself") << QList<int>{4} << 4 << true << 4;
    // With an empty list the answer is 0, the header row.
    QTest::newRow("nothing found") << QList<int>{} << 4 << true << 0;
}

void ItemFinderTest::stepsRoundPastEitherEnd()
{
    QFETCH(QList<int>, found);
    QFETCH(int, current);
    QFETCH(bool, forward);
    QFETCH(int, next);
    QCOMPARE(ItemFinder::nextMatch(found, current, forward), next);
}

// The finder is built before the grid changes. The finds that follow must see the new description
// and no longer see the row that is gone.
void ItemFinderTest::aChangedDescriptionIsFoundAfterTheChange()
{
    Grid grid(QStringLiteral("Grid_DadosArq"), QStringLiteral("Itens"), ItemColumnCount);
    fill(grid);
    ItemFinder finder(grid, ItemGridColumns);
    QCOMPARE(finder.find(QStringLiteral("arroz")), QList<int>{});
    grid.setText(2, ColDescription, QStringLiteral("ARROZ PARBOILIZADO"));
    QCOMPARE(finder.find(QStringLiteral("arroz")), QList<int>{2});
    {
        const Grid::Batch batch(grid); // a lot opened: the grid filled again at once
        // setRows(1) drops every data row, including row 2 changed above. After the batch, "arroz"
        // is therefore found nowhere.
        grid.setRows(1);
        grid.addRow();
        grid.setText(1, ColDescription, QStringLiteral("Feijão carioca"));
    }
    QCOMPARE(finder.find(QStringLiteral("feijao")), QList<int>{1});
    QCOMPARE(finder.find(QStringLiteral("arroz")), QList<int>{});
}

void ItemFinderTest::aTypedPriceOrBrandIsNotSearched()
{
    Grid grid(QStringLiteral("Grid_DadosArq"), QStringLiteral("Itens"), ItemColumnCount);
    fill(grid);
    ItemFinder finder(grid, ItemGridColumns);
    // Row 1 now holds text in the brand and price columns. Those columns are not among the
    // finder's columns, so neither text is found.
    grid.setText(1, ColBrand, QStringLiteral("União"));
    grid.setText(1, ColUnitPrice, QStringLiteral("777"));
    QCOMPARE(finder.find(QStringLiteral("uniao")), QList<int>{});
    QCOMPARE(finder.find(QStringLiteral("777")), QList<int>{});
}

// A two-column grid of lots where only column 0 is searched; -1 marks the code and description as
// absent. "2" finds row 2 ("2 ", trailing blank) but not row 3 ("12"). "012" finds "12", leading
// zeros aside.
void ItemFinderTest::findsLotsInTheLotGrid()
{
    Grid lots(QStringLiteral("Grid_Atualizacao"), QStringLiteral("Lotes"), 2);
    lots.setRows(4);
    lots.setText(1, 0, QStringLiteral("1"));
    lots.setText(2, 0, QStringLiteral("2 "));
    lots.setText(3, 0, QStringLiteral("12"));
    ItemFinder finder(lots, {-1, -1, 0});
    QCOMPARE(finder.find(QStringLiteral("2")), QList<int>{2});
    QCOMPARE(finder.find(QStringLiteral("012")), QList<int>{3});
    QCOMPARE(finder.find(QStringLiteral("lote")), QList<int>{});
}

QTEST_GUILESS_MAIN(ItemFinderTest)
#include "tst_item_finder.moc"
