// The grid's view: the user's moves reach the handlers once each, with the grid already on the
// new cell; the code's moves reach no handler; keys arrive as Windows-1252 codes.
#include "forms/Grid.h"
#include "forms/widgets/GridView.h"

#include <QAbstractItemModelTester>
#include <QLineEdit>
#include <QtTest>

using namespace zelt;

namespace {

struct Calls {
    QList<std::pair<int, int>> rowColChanges; // the grid's current cell when each was reported
    QList<std::pair<int, int>> selChanges;
    QList<int> keys;
};

struct Fixture {
    Grid grid{QStringLiteral("Grid_Teste"), QStringLiteral("Teste"), 3};
    GridView view{grid};
    // Every change the grid makes to its model, checked against what Qt's views rely on.
    QAbstractItemModelTester modelTester{&grid, QAbstractItemModelTester::FailureReportingMode::QtTest};
    Calls calls;

    Fixture()
    {
        grid.setRows(6);
        for (int col = 0; col < 3; ++col)
            grid.setColWidth(col, 1500);
        view.setHandlers({
            [this](int& key) { calls.keys << key; },
            [this] { calls.rowColChanges << std::pair{grid.row(), grid.col()}; },
            [this] { calls.selChanges << std::pair{grid.row(), grid.col()}; },
            {},
            {},
        });
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.setFocus();
    }
};

} // namespace

class GridViewTest : public QObject {
    Q_OBJECT

private slots:
    void arrowKeyMoveIsReportedOnceOnTheNewCell()
    {
        Fixture f;
        f.grid.setCurrent(2, 1);
        QCoreApplication::processEvents();
        QVERIFY(f.calls.selChanges.isEmpty()); // a move by the code is not reported

        QTest::keyClick(&f.view, Qt::Key_Down);
        QCoreApplication::processEvents();

        QCOMPARE(f.grid.row(), 3);
        QCOMPARE(f.calls.rowColChanges, (QList<std::pair<int, int>>{{3, 1}}));
        QCOMPARE(f.calls.selChanges, (QList<std::pair<int, int>>{{3, 1}}));
    }

    void rangeSelectionIsReportedOnTheNewCell()
    {
        Fixture f;
        f.grid.setCurrent(2, 1);
        QTest::keyClick(&f.view, Qt::Key_Down, Qt::ShiftModifier);
        QCoreApplication::processEvents();
        QCOMPARE(f.calls.rowColChanges, (QList<std::pair<int, int>>{{3, 1}}));
        QVERIFY(!f.calls.selChanges.isEmpty());
        for (const auto& cell : f.calls.selChanges)
            QCOMPARE(cell, (std::pair{3, 1})); // never before the grid is on the new cell
    }

    void clickMovesTheCurrentCell()
    {
        Fixture f;
        const QModelIndex target = f.grid.index(4 - 1, 2);
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, f.view.visualRect(target).center());
        QCoreApplication::processEvents();

        QCOMPARE(f.grid.row(), 4);
        QCOMPARE(f.grid.col(), 2);
        QCOMPARE(f.calls.selChanges.size(), 1);
    }

    void charactersArriveAsWindows1252Codes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("code");
        QTest::newRow("digit") << QStringLiteral("7") << 55;
        QTest::newRow("comma") << QStringLiteral(",") << 44;
        QTest::newRow("e acute") << QStringLiteral(u"é") << 233;
        QTest::newRow("euro sign") << QStringLiteral(u"€") << 128;
    }

    void charactersArriveAsWindows1252Codes()
    {
        QFETCH(QString, typed);
        QFETCH(int, code);
        Fixture f;
        f.grid.setCurrent(1, 1);
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, typed); // any character of the keyboard
        QCoreApplication::sendEvent(&f.view, &press);
        QCOMPARE(f.calls.keys, QList<int>{code});
        QVERIFY(!f.view.indexWidget(f.grid.index(0, 1))); // no cell editor opened
        QVERIFY(!f.view.findChild<QLineEdit*>());
    }

    void editingKeysArriveAsTheirCodes()
    {
        Fixture f;
        f.grid.setCurrent(1, 1);
        QTest::keyClick(&f.view, Qt::Key_Backspace);
        QTest::keyClick(&f.view, Qt::Key_Return);
        QCOMPARE(f.calls.keys, (QList<int>{8, 13}));
        QCOMPARE(f.grid.row(), 1); // Enter does not move the current cell
    }

    void headerRowAndHiddenColumns()
    {
        Fixture f;
        f.grid.setText(0, 1, QStringLiteral("Cabeçalho"));
        f.grid.setText(1, 1, QStringLiteral("primeira"));
        f.grid.setColWidth(0, 0);
        QCOMPARE(f.grid.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Cabeçalho"));
        QCOMPARE(f.grid.data(f.grid.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("primeira"));
        QCOMPARE(f.grid.rowCount(), f.grid.rows() - 1);
        QVERIFY(f.view.isColumnHidden(0));
        QCOMPARE(f.view.columnWidth(1), 100); // 1500 twips
    }

    void blanksFillingACellAreNotShown()
    {
        Fixture f;
        f.grid.setText(1, 2, QStringLiteral("1") + QString(39, QLatin1Char(' '))); // a whole 40-character field
        QCOMPARE(f.grid.data(f.grid.index(0, 2), Qt::DisplayRole).toString(), QStringLiteral("1"));
        QCOMPARE(f.grid.text(1, 2).size(), 40); // the cell keeps the field as it was read
    }
};

QTEST_MAIN(GridViewTest)
#include "tst_grid_view.moc"
