// The lines of the file dialog's filter list built from the program's filters.
#include "forms/widgets/QtDialogs.h"

#include <QtTest>

using namespace zelt;

class QtDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void nameFilters_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("line");
        QTest::newRow("quotation files, either case")
            << "Arqs. Textos(*.LCT)" << "*.LCT" << "Arqs. Textos(*.LCT *.lct)";
        QTest::newRow("every file, also without an extension")
            << "Todos Arqs. (*.*)" << "*.*" << "Todos Arqs. (*)";
        QTest::newRow("already lower case") << "Textos (*.txt)" << "*.txt" << "Textos (*.txt)";
    }

    void nameFilters()
    {
        QFETCH(QString, description);
        QFETCH(QString, pattern);
        QFETCH(QString, line);
        QCOMPARE(QtDialogs::nameFilters({{description, pattern}}), QStringList{line});
    }
};

QTEST_APPLESS_MAIN(QtDialogsTest)
#include "tst_qt_dialogs.moc"
