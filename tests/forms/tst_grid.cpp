// The grid's record of the data rows whose cells changed since it was last taken.
#include "forms/Grid.h"

#include <QtTest>

#include <cstring>
#include <memory>

using namespace zelt;

class GridTest : public QObject {
    Q_OBJECT

private slots:
    void changedRows_data();
    void changedRows();
    void takingEmptiesTheRecord();
    void rowsFromCellBytes();
};

void GridTest::changedRows_data()
{
    // Each step: "t<row>" writes a new text into a cell of the row, "s<row>" writes the text it
    // already holds, "r<rows>" sets the row count, "c<cols>" the column count, "b" writes row 2
    // and row 4 inside a batch. The grid has 6 rows (5 data rows) of 3 columns, its record taken.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("all");
    QTest::addColumn<QList<int>>("rows");

    QTest::newRow("nothing") << QStringList{} << false << QList<int>{};
    QTest::newRow("rows in the order they changed, once each")
        << QStringList{"t3", "t1", "t3", "t5"} << false << QList<int>{3, 1, 5};
    QTest::newRow("the same text is no change") << QStringList{"s2", "s4"} << false << QList<int>{};
    QTest::newRow("the header is not a data row") << QStringList{"t0"} << false << QList<int>{};
    QTest::newRow("rows outside the grid") << QStringList{"t6", "t-1"} << false << QList<int>{};
    QTest::newRow("inside a batch") << QStringList{"b"} << false << QList<int>{2, 4};
    QTest::newRow("the same row count") << QStringList{"t2", "r6"} << false << QList<int>{2};
    QTest::newRow("more rows") << QStringList{"t2", "r8"} << true << QList<int>{};
    QTest::newRow("fewer rows") << QStringList{"r3"} << true << QList<int>{};
    QTest::newRow("fewer and back") << QStringList{"r3", "r6"} << true << QList<int>{};
    QTest::newRow("changes after a new row count") << QStringList{"r8", "t7"} << true << QList<int>{};
    QTest::newRow("the columns set") << QStringList{"t1", "c4"} << true << QList<int>{};
    QTest::newRow("the same columns") << QStringList{"t1", "c3"} << false << QList<int>{1};
}

void GridTest::changedRows()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, all);
    QFETCH(QList<int>, rows);

    Grid grid(QStringLiteral("Grid_Teste"), QStringLiteral("Teste"), 3);
    grid.setRows(6);
    for (int row = 0; row < grid.rows(); ++row)
        grid.setText(row, 1, QStringLiteral("antes %1").arg(row));
    grid.takeChangedRows();

    int written = 0;
    for (const QString& step : steps) {
        const int number = step.mid(1).toInt();
        switch (step.front().toLatin1()) {
        case 't': grid.setText(number, 1, QStringLiteral("novo %1").arg(++written)); break;
        case 's': grid.setText(number, 1, grid.text(number, 1)); break;
        case 'r': grid.setRows(number); break;
        case 'c': grid.setCols(number); break;
        case 'b': {
            const Grid::Batch batch(grid);
            grid.setText(2, 2, QStringLiteral("lote"));
            grid.setText(4, 0, QStringLiteral("lote"));
            break;
        }
        default: QFAIL("unknown step");
        }
    }

    const Grid::ChangedRows changed = grid.takeChangedRows();
    QCOMPARE(changed.all, all);
    QCOMPARE(changed.rows, rows);
}

// The record taken starts empty; a grid never taken asks for every row.
void GridTest::takingEmptiesTheRecord()
{
    Grid grid(QStringLiteral("Grid_Teste"), QStringLiteral("Teste"), 3);
    grid.setRows(4);
    QVERIFY(grid.takeChangedRows().all);

    grid.setText(2, 0, QStringLiteral("a"));
    QCOMPARE(grid.takeChangedRows().rows, QList<int>{2});
    const Grid::ChangedRows again = grid.takeChangedRows();
    QVERIFY(!again.all);
    QVERIFY(again.rows.isEmpty());

    grid.setText(2, 0, QStringLiteral("b")); // recorded again once taken
    QCOMPARE(grid.takeChangedRows().rows, QList<int>{2});
}

QTEST_GUILESS_MAIN(GridTest)
// Rows given as Windows-1252 cell bytes read as text; a cell set is kept beside them and only its
// row changes; rows taken away and added again come back empty, not as they were given.
void GridTest::rowsFromCellBytes()
{
    auto cells = std::make_shared<CellBytes>(3);
    for (const char* cell : {"a", "caf\xe9", "", "\x93" "b\x94", "c", "d"})
        cells->add(cell, static_cast<qsizetype>(std::strlen(cell)));
    Grid grid(QStringLiteral("g"), QStringLiteral("G"), 3);
    grid.setRowsFrom(cells);
    QCOMPARE(grid.rows(), 3);
    QCOMPARE(grid.text(1, 1), QStringLiteral(u"café"));
    QCOMPARE(grid.text(2, 0), QStringLiteral(u"\u201cb\u201d"));
    QCOMPARE(grid.text(1, 2), QString());
    QVERIFY(grid.takeChangedRows().all);

    grid.setText(2, 1, QStringLiteral("x"));
    grid.setText(1, 1, QStringLiteral(u"café")); // as it stands: nothing changes
    const Grid::ChangedRows changed = grid.takeChangedRows();
    QVERIFY(!changed.all);
    QCOMPARE(changed.rows, QList<int>{2});
    QCOMPARE(grid.dataRowTexts(), (QList<QStringList>{{"a", QStringLiteral(u"café"), ""}, {QStringLiteral(u"\u201cb\u201d"), "x", "d"}}));

    grid.setRows(2);
    grid.setRows(3);
    QCOMPARE(grid.text(2, 0), QString());
    QCOMPARE(grid.text(1, 0), QStringLiteral("a"));
    grid.setRows(1);
    grid.setRows(2);
    QCOMPARE(grid.text(1, 0), QString());
}

#include "tst_grid.moc"
