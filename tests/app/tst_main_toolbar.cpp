// The main window's toolbar draws its background in bands: it must come out pixel for pixel as
// the style draws a main-window toolbar, at any width, and as the toolkit draws it when its
// buttons do not fit.
#include "app/widgets/MainToolBar.h"
#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QTest>
#include <QToolButton>

using namespace zelt;

namespace {

QIcon square(QColor colour)
{
    QPixmap picture(16, 16);
    picture.fill(colour);
    return QIcon(picture);
}

// A main window holding the toolbar with a few buttons and a separator, at the given width.
struct Window {
    QMainWindow window;
    QToolBar* bar;

    Window(QToolBar* toolbar, int width) : bar(toolbar)
    {
        window.setAnimated(false);
        bar->setParent(&window);
        bar->setMovable(false);
        for (QColor colour : {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta, Qt::yellow}) {
            if (colour == Qt::cyan)
                bar->addSeparator();
            bar->addAction(square(colour), QStringLiteral("Botão"));
        }
        window.addToolBar(bar);
        window.setCentralWidget(new QWidget);
        window.resize(width, 200);
        window.show();
    }
    QImage picture() const { return bar->grab().toImage(); }
    QToolButton* extension() const
    {
        return bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly);
    }
};

} // namespace

class MainToolBarTest : public QObject {
    Q_OBJECT
private slots:
    void drawsAsTheStyleDrawsAMainWindowToolbar_data();
    void drawsAsTheStyleDrawsAMainWindowToolbar();
};

void MainToolBarTest::drawsAsTheStyleDrawsAMainWindowToolbar_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("expanded");
    QTest::newRow("all buttons in, narrow") << 260 << false;
    QTest::newRow("the offscreen screen's width") << 800 << false;
    QTest::newRow("a laptop's width, not a whole number of bands") << 1366 << false;
    QTest::newRow("buttons beyond the edge") << 90 << false;
    QTest::newRow("buttons beyond the edge, spread over the window") << 90 << true;
}

void MainToolBarTest::drawsAsTheStyleDrawsAMainWindowToolbar()
{
    QFETCH(int, width);
    QFETCH(bool, expanded);
    Window plain(new QToolBar, width);
    Window banded(new MainToolBar, width);
    QVERIFY(QTest::qWaitForWindowExposed(&plain.window));
    QVERIFY(QTest::qWaitForWindowExposed(&banded.window));
    QCOMPARE(banded.bar->size(), plain.bar->size());
    if (expanded) {
        QVERIFY(plain.extension() && plain.extension()->isVisible());
        QTest::mouseClick(plain.extension(), Qt::LeftButton);
        QTest::mouseClick(banded.extension(), Qt::LeftButton);
        QTRY_VERIFY(banded.extension()->isChecked() && plain.extension()->isChecked());
        QCOMPARE(banded.bar->size(), plain.bar->size());
    }
    const QImage drawn = banded.picture();
    QVERIFY(!drawn.isNull());
    QCOMPARE(drawn, plain.picture());
}

QTEST_MAIN(MainToolBarTest)
#include "tst_main_toolbar.moc"
