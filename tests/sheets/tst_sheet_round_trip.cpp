// A quotation's items exported in each format, the file changed as a supplier changes it, and
// imported back: the preview shows exactly the changes, the refusal and the item left unpriced.
#include "sheets/ImportPreview.h"
#include "sheets/SheetExport.h"
#include "sheets/SheetColumns.h"
#include "sheets/SheetReaders.h"
#include "support/SheetItems.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zelt;
using namespace zelt::sheetfiles;

Q_DECLARE_METATYPE(zelt::SheetFormat)

class tst_sheet_round_trip : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString exported(SheetFormat format, const QString& name)
    {
        const QString path = m_dir.filePath(name + SheetExtension(format));
        const QString error = ExportSheet(path, sampleItems(), format);
        if (!error.isEmpty())
            qWarning() << error;
        return error.isEmpty() ? path : QString();
    }

private slots:
    void formats_data()
    {
        QTest::addColumn<SheetFormat>("format");
        QTest::newRow("xlsx") << SheetFormat::Xlsx;
        QTest::newRow("ods") << SheetFormat::Ods;
        QTest::newRow("csv") << SheetFormat::Csv;
    }

    // Exported and read back untouched: every item matched, nothing changes, only the item
    // without a price is listed.
    void unchangedSheetChangesNothing_data() { formats_data(); }
    void unchangedSheetChangesNothing()
    {
        QFETCH(SheetFormat, format);
        const QString path = exported(format, QStringLiteral("intacta"));
        QVERIFY(!path.isEmpty());
        const SheetRead read = ReadSheetFile(path);
        QVERIFY2(read.ok(), qPrintable(read.refusal));
        const ImportOutcome outcome = PreviewImport(*read.table, sampleItems());
        QVERIFY2(outcome.preview, qPrintable(outcome.refusal));
        QCOMPARE(outcome.preview->changes, 0);
        QCOMPARE(outcome.preview->refused, 0);
        QCOMPARE(outcome.preview->unmatched, 0);
        QCOMPARE(outcome.preview->unchanged, 5);
        QCOMPARE(recordsOf(*outcome.preview, ImportEntry::Kind::Unpriced), QList<int>{6});
    }

    void changedSheetShowsTheChanges_data() { formats_data(); }
    void changedSheetShowsTheChanges()
    {
        QFETCH(SheetFormat, format);
        const QString path = exported(format, QStringLiteral("alterada"));
        QVERIFY(!path.isEmpty());
        QVERIFY(editSheet(path, format, sampleEdits()));
        const SheetRead read = ReadSheetFile(path);
        QVERIFY2(read.ok(), qPrintable(read.refusal));
        const ImportOutcome outcome = PreviewImport(*read.table, sampleItems());
        QVERIFY2(outcome.preview, qPrintable(outcome.refusal));
        QCOMPARE(changesOf(*outcome.preview), sampleChanges());
        QCOMPARE(recordsOf(*outcome.preview, ImportEntry::Kind::Refused), QList<int>{4});
        QCOMPARE(recordsOf(*outcome.preview, ImportEntry::Kind::Unpriced), QList<int>{6});
        QCOMPARE(outcome.preview->unchanged, 1);
        // What the cell is set to, to be settled as a typed price.
        QCOMPARE(outcome.preview->accepted().first().typedPrice, QStringLiteral("15,75"));
    }

    // The header, the numbers as numbers and the texts as texts, in each format's own terms.
    void xlsxHoldsNumbersFrozenHeaderAndWidths()
    {
        const QString path = exported(SheetFormat::Xlsx, QStringLiteral("forma"));
        const QByteArray sheet = readPart(path, QStringLiteral("xl/worksheets/sheet1.xml"));
        QVERIFY(sheet.contains("state=\"frozen\""));
        QVERIFY(sheet.contains("ySplit=\"1\""));
        QVERIFY(sheet.contains("<cols>"));
        QVERIFY(sheet.contains("<c r=\"G2\" s=\"")); // the price: a number cell with a style
        QVERIFY(sheet.contains("<v>1.5</v>"));
        const QByteArray styles = readPart(path, QStringLiteral("xl/styles.xml"));
        QVERIFY(styles.contains("formatCode=\"0.0000\""));
        QVERIFY(styles.contains("wrapText=\"1\""));
    }

    void odsStartsWithItsStoredMimetype()
    {
        const QString path = exported(SheetFormat::Ods, QStringLiteral("forma"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray head = file.read(100);
        QCOMPARE(head.mid(0, 4), QByteArray("PK\x03\x04", 4));
        QCOMPARE(head.mid(8, 2), QByteArray("\0\0", 2)); // stored, not deflated
        QCOMPARE(head.mid(30, 8), QByteArray("mimetype"));
        QCOMPARE(head.mid(38, 46), QByteArray("application/vnd.oasis.opendocument.spreadsheet"));
        const QByteArray content = readPart(path, QStringLiteral("content.xml"));
        QVERIFY(content.contains("office:value-type=\"float\" office:value=\"1.5000\""));
        QVERIFY(content.contains("fo:wrap-option=\"wrap\""));
        QVERIFY(readPart(path, QStringLiteral("settings.xml")).contains("VerticalSplitPosition"));
    }

    void csvIsWhatABrazilianSpreadsheetOpens()
    {
        const QString path = exported(SheetFormat::Csv, QStringLiteral("forma"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QString text = QString::fromUtf8(bytes.mid(3));
        QVERIFY(text.startsWith(SheetCaptions().join(u';') + QStringLiteral("\r\n")));
        QVERIFY(text.contains(QStringLiteral("1;1;00123;UN;\"Caneta esferográfica; azul, \"\"ponta fina\"\"\";10,0000;1,5000;Bic;15,0000\r\n")));
        QVERIFY(text.contains(QStringLiteral("\"Papel A4\nresma com 500 folhas\"")));
        // Texts a spreadsheet would run as formulas stay texts.
        QVERIFY(text.contains(QStringLiteral(";'=SOMA(A1:A9);")));
        QVERIFY(text.contains(QStringLiteral(";'-Marca-;")));
        QCOMPARE(text.count(QStringLiteral("\r\n")), 7);
    }

    // A file that cannot be written is told, and no half file is left.
    void unwritableFolderIsTold()
    {
        const QString path = m_dir.filePath(QStringLiteral("falta/planilha.csv"));
        const QString error = ExportSheet(path, sampleItems(), SheetFormat::Csv);
        QVERIFY(error.startsWith(QStringLiteral("Não foi possível gravar a planilha")));
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_GUILESS_MAIN(tst_sheet_round_trip)
#include "tst_sheet_round_trip.moc"
