// The preview dialog over the real widgets, offscreen: an item view over the preview's model
// (no widget per row, so 20,000 rows open at once), named for screen readers, "Aplicar" only when
// something changes, Enter and Esc as the buttons.
#include "sheets/widgets/ImportPreviewDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace zelt;

namespace {

// Builds the Change entries first, then the Refused ones. Sheet rows start at 2 (row 1 is the
// header line), items count from 0, and records count from 1, continuing from the changes into the
// refused rows. For example, previewOf(2, 1) gives changes at sheet rows 2 and 3, and a refusal at
// sheet row 4 with item 2 and record 3.
ImportPreview previewOf(int changes, int refused)
{
    ImportPreview preview;
    for (int i = 1; i <= changes; ++i) {
        ImportEntry entry;
        entry.kind = ImportEntry::Kind::Change;
        entry.sheetRow = i + 1;
        entry.item = i - 1;
        entry.record = i;
        entry.code = QString::number(1000 + i);
        entry.oldPrice = QStringLiteral("1,0000");
        entry.newPrice = QStringLiteral("2,0000");
        entry.priceChanges = true;
        entry.oldBrand = entry.newBrand = QStringLiteral("Acme");
        preview.entries << entry;
    }
    for (int i = 1; i <= refused; ++i) {
        ImportEntry entry;
        entry.kind = ImportEntry::Kind::Refused;
        entry.sheetRow = changes + i + 1;
        entry.item = changes + i - 1;
        entry.record = changes + i;
        entry.newPrice = QStringLiteral("abc");
        entry.reason = QStringLiteral("Valor \"abc\" não é um preço");
        preview.entries << entry;
    }
    // The counts are set by hand to match the entries just added.
    preview.changes = changes;
    preview.refused = refused;
    return preview;
}

} // namespace

class tst_import_preview_view : public QObject {
    Q_OBJECT

private slots:
    void twentyThousandRowsInOneView()
    {
        ImportPreviewDialog dialog(previewOf(20000, 1), QStringLiteral("itens.xlsx"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Twenty thousand changes plus one refusal gives 20,001 model rows in the one view.
        QCOMPARE(dialog.table()->model()->rowCount(), 20001);
        // The summary is the only QLabel, which shows that no row builds a label of its own.
        QVERIFY(dialog.findChildren<QLabel*>().size() == 1); // the summary alone, no label per row
        QCOMPARE(dialog.table()->indexWidget(dialog.table()->model()->index(0, 0)), nullptr);
        // Fixed section sizes keep the header from measuring each row's contents, which with
        // 20,001 rows would touch every one of them.
        QCOMPARE(dialog.table()->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
        const QAbstractItemModel* model = dialog.table()->model();
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Situação"));
        QCOMPARE(model->index(0, ImportPreviewModel::Situation).data().toString(), QStringLiteral("Muda"));
        QCOMPARE(model->index(0, ImportPreviewModel::NewPrice).data().toString(), QStringLiteral("2,0000"));
        QCOMPARE(model->index(0, ImportPreviewModel::NewBrand).data().toString(), QString()); // the brand stays
        // Row 20000 is the single refused entry, last because previewOf appends refusals after the
        // changes.
        QCOMPARE(model->index(20000, ImportPreviewModel::Situation).data().toString(), QStringLiteral("Recusado"));
        QCOMPARE(model->index(20000, ImportPreviewModel::Reason).data().toString(), QStringLiteral("Valor \"abc\" não é um preço"));
    }

    void namedForScreenReaders()
    {
        ImportPreviewDialog dialog(previewOf(1, 0), QStringLiteral("itens.ods"));
        QCOMPARE(dialog.table()->accessibleName(), QStringLiteral("Mudanças da planilha"));
        QCOMPARE(dialog.applyButton()->accessibleName(), QStringLiteral("Aplicar"));
        QCOMPARE(dialog.cancelButton()->accessibleName(), QStringLiteral("Cancelar"));
        // The summary is found by its object name, and its text begins with the count of items
        // that change.
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("Label_Resumo"))->text().startsWith(QStringLiteral("Itens que mudam: 1.")));
    }

    // Enter applies (when there is something to apply), Esc cancels.
    void keysAnswerTheDialog_data()
    {
        QTest::addColumn<int>("changes");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("Enter applies") << 3 << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("Esc cancels") << 3 << int(Qt::Key_Escape) << int(QDialog::Rejected);
        // With no changes, Apply is disabled, so Return cannot accept and the dialog ends
        // rejected.
        QTest::newRow("nothing to apply: Enter cancels") << 0 << int(Qt::Key_Return) << int(QDialog::Rejected);
    }
    void keysAnswerTheDialog()
    {
        QFETCH(int, changes);
        QFETCH(int, key);
        QFETCH(int, result);
        ImportPreviewDialog dialog(previewOf(changes, 1), QStringLiteral("itens.csv"));
        // Apply is enabled exactly when there is at least one change.
        QCOMPARE(dialog.applyButton()->isEnabled(), changes > 0);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The key goes to whichever widget has focus once the dialog is shown, as a user's key
        // press would.
        QTest::keyClick(dialog.focusWidget(), static_cast<Qt::Key>(key));
        QCOMPARE(dialog.result(), result);
        // Either answer closes the dialog.
        QVERIFY(!dialog.isVisible());
    }
};

// QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(tst_import_preview_view)
#include "tst_import_preview_view.moc"
