// A grid's hints: shown in the hinted cells while the row's vacant column and the cell hold
// nothing, with the row's tool tip, never part of the text, and gone with the rows.
#include "forms/Grid.h"
#include <QSignalSpy>
#include <QTest>

using namespace zelt;

namespace {

// Row 1 and 3 hinted in columns 1 and 2.
class Hints : public Grid::HintSource {
public:
    // Only rows 1 and 3 answer true, so row 2 serves as the unhinted row in the checks below.
    bool hinted(int row) const override { return row == 1 || row == 3; }
    // Column 0 never gets a hint, so only columns 1 and 2 can show one; for row 1, column 2 this
    // gives "h1.2".
    QString hint(int row, int col) const override { return col == 1 || col == 2 ? QStringLiteral("h%1.%2").arg(row).arg(col) : QString(); }
    // Every row has a tool tip, but the tests expect it to appear only while the row's hints are
    // shown.
    QString toolTip(int row) const override { return QStringLiteral("dica %1").arg(row); }
};

} // namespace

class GridHintsTest : public QObject {
    Q_OBJECT

private slots:
    void shownWhileVacant_data()
    {
        QTest::addColumn<QString>("vacantCell"); // the text of column 1
        QTest::addColumn<QString>("otherCell");  // the text of column 2
        QTest::addColumn<QString>("hint1");
        QTest::addColumn<QString>("hint2");
        QTest::newRow("empty") << "" << "" << "h1.1" << "h1.2";
        // A zero amount written with a decimal comma still counts as vacant, so both hints stay.
        QTest::newRow("zero amount") << "0,0000" << "" << "h1.1" << "h1.2";
        QTest::newRow("blanks") << "   " << "" << "h1.1" << "h1.2";
        // Text in column 2 hides only that cell's own hint; column 1's hint stays because the
        // vacant column is still empty.
        QTest::newRow("other cell typed") << "" << "ACME" << "h1.1" << "";
        // A nonzero amount in the vacant column hides the hints of every hinted cell in the row.
        QTest::newRow("priced") << "12,5000" << "" << "" << "";
    }

    void shownWhileVacant()
    {
        QFETCH(QString, vacantCell);
        QFETCH(QString, otherCell);
        QFETCH(QString, hint1);
        QFETCH(QString, hint2);
        Grid grid(QStringLiteral("g"), QStringLiteral("G"), 3);
        grid.setRows(4);
        Hints hints;
        // Column 1's content decides whether row 1's hints show.
        grid.setHintWhileVacant(1);
        grid.setHintSource(&hints);
        grid.setText(1, 1, vacantCell);
        grid.setText(1, 2, otherCell);
        // Model indices count data rows from 0, so index(0, 1) is grid row 1, column 1; grid row 0
        // is the header.
        QCOMPARE(grid.data(grid.index(0, 1), Grid::HintRole).toString(), hint1);
        QCOMPARE(grid.data(grid.index(0, 2), Grid::HintRole).toString(), hint2);
        // The tool tip is read from column 0, which has no hint of its own, and is expected
        // exactly when column 1's hint shows.
        QCOMPARE(grid.data(grid.index(0, 0), Qt::ToolTipRole).toString(), hint1.isEmpty() ? QString() : QStringLiteral("dica 1"));
        QCOMPARE(grid.data(grid.index(1, 1), Grid::HintRole).toString(), QString()); // row 2 has none
        QCOMPARE(grid.text(1, 1), vacantCell);
        // The display text is the cell text trimmed, so "   " shows as empty while text() still
        // returns the three blanks.
        QCOMPARE(grid.data(grid.index(0, 1), Qt::DisplayRole).toString(), vacantCell.trimmed());
    }

    void pricingAHintedRowRepaintsTheRow()
    {
        Grid grid(QStringLiteral("g"), QStringLiteral("G"), 3);
        grid.setRows(4);
        Hints hints;
        grid.setHintSource(&hints);
        QSignalSpy changes(&grid, &QAbstractItemModel::dataChanged);
        grid.setText(1, 1, QStringLiteral("2"));
        // For hinted row 1, writing one cell reports a change spanning columns 0 to 2 of model row
        // 0, so the row's other hints and its tool tip are refreshed too.
        QCOMPARE(changes.last().at(0).toModelIndex(), grid.index(0, 0));
        QCOMPARE(changes.last().at(1).toModelIndex(), grid.index(0, 2));
        grid.setText(2, 1, QStringLiteral("2"));
        // Row 2 has no hints, so only the written cell is reported.
        QCOMPARE(changes.last().at(0).toModelIndex(), grid.index(1, 1));
    }

    void goneWithTheRows()
    {
        Grid grid(QStringLiteral("g"), QStringLiteral("G"), 3);
        grid.setRows(4);
        Hints hints;
        grid.setHintSource(&hints);
        // Row 3 shows its hint with nothing written in it.
        QVERIFY(grid.hintShown(3));
        grid.setRows(5);
        QVERIFY(grid.hintShown(3));
        // Shrinking to the header alone and growing back leaves rows 1 and 3 without hints, though
        // the source still answers true for them.
        grid.setRows(1);
        grid.setRows(4);
        QVERIFY(!grid.hintShown(1));
        QVERIFY(!grid.hintShown(3));
    }
};

QTEST_GUILESS_MAIN(GridHintsTest)
#include "tst_grid_hints.moc"
