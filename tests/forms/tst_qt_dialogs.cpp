// The lines of the file dialog's filter list built from the program's filters, and the save
// dialog over the real widgets: the path typed and the filter chosen come back.
#include "forms/widgets/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace zelt;

class QtDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a filter as the program holds it and the one line nameFilters must make of
    // it: the text before the parentheses is kept and the parenthesised part is rebuilt from the
    // pattern.
    void nameFilters_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("line");
        // An upper-case pattern gains its lower-case form, so "*.LCT" becomes "(*.LCT *.lct)"; a
        // pattern already in lower case is left as it is.
        QTest::newRow("quotation files, either case")
            << "Arqs. Textos(*.LCT)" << "*.LCT" << "Arqs. Textos(*.LCT *.lct)";
        // "*.*" becomes "*", the pattern that also matches names with no dot.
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

    void saveFileGivesThePathAndTheFilter_data()
    {
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("typed");
        // An empty typed text leaves the name the dialog offered untouched.
        QTest::newRow("the name offered, first filter") << 0 << "";
        QTest::newRow("a name typed, second filter") << 1 << "outra";
    }
    void saveFileGivesThePathAndTheFilter()
    {
        QFETCH(int, filter);
        QFETCH(QString, typed);
        QTemporaryDir dir;
        const QList<FileFilter> filters{{QStringLiteral("Planilha do Excel (*.xlsx)"), QStringLiteral("*.xlsx")},
                                        {QStringLiteral("Planilha ODS (*.ods)"), QStringLiteral("*.ods")}};
        QString offered;
        // saveFileAs blocks inside the dialog's own event loop, so the answers are queued first;
        // the zero timeout fires once that loop runs and the dialog is the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            // Read before any change, so it holds the path the dialog proposed.
            offered = dialog->selectedFiles().value(0);
            // Picking by the same generated line ties the row's index to the filter index
            // saveFileAs reports.
            dialog->selectNameFilter(QtDialogs::nameFilters(filters).at(filter));
            if (!typed.isEmpty())
                dialog->selectFile(typed);
            QMetaObject::invokeMethod(dialog, "accept"); // as the Save button does
        });
        QtDialogs dialogs;
        const auto target = dialogs.saveFileAs(QStringLiteral("Exportar planilha"), dir.path(), QStringLiteral("COTACAO"), filters);
        QVERIFY(target);
        QCOMPARE(offered, dir.filePath(QStringLiteral("COTACAO")));
        // A bare typed name resolves against the proposed folder.
        QCOMPARE(target->path, dir.filePath(typed.isEmpty() ? QStringLiteral("COTACAO") : typed));
        QCOMPARE(target->filter, filter);
    }
};

QTEST_MAIN(QtDialogsTest)
#include "tst_qt_dialogs.moc"
