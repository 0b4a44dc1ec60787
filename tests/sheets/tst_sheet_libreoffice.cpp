// The round trip through a real spreadsheet program: each exported sheet, changed as a supplier
// changes it, is saved by LibreOffice (headless) in the other formats and back, as a supplier's
// spreadsheet would re-save it, and every file it writes imports the same changes.
#include "sheets/ImportPreview.h"
#include "sheets/SheetExport.h"
#include "sheets/SheetReaders.h"
#include "support/SheetItems.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace zelt;
using namespace zelt::sheetfiles;

// Registers SheetFormat as a metatype so it can be a QTest data column, added with addColumn and
// read back with QFETCH.
Q_DECLARE_METATYPE(zelt::SheetFormat)

namespace {

// Turns a format into the argument given to LibreOffice's --convert-to. For CSV it carries the
// same separator, quote and character-set options as the input filter in convert, without the
// language field. 59 and 34 are the ASCII codes of ';' and '"'.
QString filterFor(SheetFormat format)
{
    switch (format) {
    case SheetFormat::Xlsx: return QStringLiteral("xlsx");
    case SheetFormat::Ods: return QStringLiteral("ods");
    case SheetFormat::Csv: return QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1");
    }
    // A value outside the three cases falls through to an empty filter, which LibreOffice would
    // get as an empty --convert-to argument.
    return QString();
}

} // namespace

class tst_sheet_libreoffice : public QObject {
    Q_OBJECT

private:
    // Path of the LibreOffice executable found by initTestCase. When neither name is found, the
    // whole test case is skipped and this stays empty.
    QString m_soffice;
    // Holds the LibreOffice profile, the redirected HOME and one folder per data row. It is
    // removed at the end unless a check fails and setAutoRemove(false) keeps it for inspection.
    QTemporaryDir m_dir;

    // LibreOffice saves the file in the format into the folder; the new file's path, or empty. A
    // CSV file of the program's own is read as Brazilian (decimal comma); one LibreOffice wrote is
    // read as LibreOffice writes it.
    QString convert(const QString& file, SheetFormat format, const QString& folder, bool brazilianCsv)
    {
        QDir().mkpath(folder);
        // Points LibreOffice at a separate profile inside the temporary folder, given as a file
        // URL. The run then neither reads nor locks the user's own profile or a running instance.
        QStringList arguments{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("perfil"))).toString(),
                              QStringLiteral("--headless"), QStringLiteral("--norestore")};
        // Only CSV input gets an explicit input filter; XLSX and ODS input carry no filter
        // argument.
        if (file.endsWith(QLatin1String(".csv")))
            arguments << (brazilianCsv ? QStringLiteral("--infilter=CSV:59,34,76,1,,1046") // ';', '"', UTF-8, Portuguese (Brazil)
                                       : QStringLiteral("--infilter=CSV:59,34,76,1"));
        arguments << QStringLiteral("--convert-to") << filterFor(format) << QStringLiteral("--outdir") << folder << file;
        QProcess soffice;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // HOME points into the temporary folder so the headless run writes nothing under the real
        // home.
        environment.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        soffice.setProcessEnvironment(environment);
        soffice.start(m_soffice, arguments);
        // Waits up to 300000 ms (five minutes). On a timeout the process is killed and reaped, and
        // the empty result makes the caller's QVERIFY2 fail.
        if (!soffice.waitForFinished(300000)) {
            soffice.kill();
            soffice.waitForFinished();
            return QString();
        }
        // LibreOffice names the output after the input's base name. For example, ".../itens.xlsx"
        // converted to ODS into "ida" is expected at "ida/itens" + SheetExtension(Ods).
        const QString converted = QDir(folder).filePath(QFileInfo(file).completeBaseName() + SheetExtension(format));
        // LibreOffice can finish without writing a file; its standard error is printed to explain
        // why.
        if (!QFileInfo::exists(converted))
            qWarning() << soffice.readAllStandardError();
        return QFileInfo::exists(converted) ? converted : QString();
    }

    // Reads a file, previews it against sampleItems and expects what the direct edit gives:
    // sampleChanges, record 4 refused, record 6 unpriced and nothing unmatched. A failing QVERIFY
    // here returns only from this helper, so the caller must check QTest::currentTestFailed.
    static void checkImport(const QString& path)
    {
        const SheetRead read = ReadSheetFile(path);
        QVERIFY2(read.ok(), qPrintable(path + QStringLiteral(": ") + read.refusal));
        // The table is dereferenced only after read.ok() was verified, since QVERIFY2 returns on
        // failure.
        const ImportOutcome outcome = PreviewImport(*read.table, sampleItems());
        QVERIFY2(outcome.preview, qPrintable(path + QStringLiteral(": ") + outcome.refusal));
        QCOMPARE(changesOf(*outcome.preview), sampleChanges());
        QCOMPARE(recordsOf(*outcome.preview, ImportEntry::Kind::Refused), QList<int>{4});
        QCOMPARE(recordsOf(*outcome.preview, ImportEntry::Kind::Unpriced), QList<int>{6});
        QCOMPARE(outcome.preview->unmatched, 0);
    }

private slots:
    void initTestCase()
    {
        // Tries the executable name "soffice" first and then "libreoffice".
        m_soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (m_soffice.isEmpty())
            m_soffice = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
        if (m_soffice.isEmpty())
            QSKIP("LibreOffice (soffice) is not installed");
        QVERIFY(m_dir.isValid());
    }

    // One row for each ordered pair of different formats, which gives 3 × 2 = 6 rows named like
    // "xlsx as ods and back".
    void resavedByLibreOffice_data()
    {
        QTest::addColumn<SheetFormat>("exported");
        QTest::addColumn<SheetFormat>("resaved");
        const QList<std::pair<const char*, SheetFormat>> formats{
            {"xlsx", SheetFormat::Xlsx}, {"ods", SheetFormat::Ods}, {"csv", SheetFormat::Csv}};
        for (const auto& [from, exported] : formats) {
            for (const auto& [to, resaved] : formats) {
                if (exported != resaved)
                    QTest::addRow("%s as %s and back", from, to) << exported << resaved;
            }
        }
    }
    // Exports the sample items, edits the file as a supplier would, and has LibreOffice save it in
    // the other format ("ida") and back ("volta"). Each of the two files LibreOffice writes must
    // import the same changes.
    void resavedByLibreOffice()
    {
        QFETCH(SheetFormat, exported);
        QFETCH(SheetFormat, resaved);
        // Spaces become underscores, so each row gets its own folder, such as
        // "xlsx_as_ods_and_back".
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
        const QString folder = m_dir.filePath(tag);
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(QStringLiteral("itens") + SheetExtension(exported));
        QCOMPARE(ExportSheet(path, sampleItems(), exported), QString());
        QVERIFY(editSheet(path, exported, sampleEdits()));
        // true: this file was written by the program itself, so a CSV is read as Brazilian, with a
        // decimal comma.
        const QString there = convert(path, resaved, QDir(folder).filePath(QStringLiteral("ida")), true);
        QVERIFY2(!there.isEmpty(), "LibreOffice did not save the sheet in the other format");
        checkImport(there);
        // Stops before the way back when the first file already fails. The folder is kept and its
        // path printed so the file can be opened.
        if (QTest::currentTestFailed()) {
            qWarning() << there;
            m_dir.setAutoRemove(false);
            return;
        }
        // false: a CSV here was written by LibreOffice in the "ida" step, so it is read with the
        // plain CSV filter.
        const QString back = convert(there, exported, QDir(folder).filePath(QStringLiteral("volta")), false);
        QVERIFY2(!back.isEmpty(), "LibreOffice did not save the sheet back");
        checkImport(back);
        // Keeps the files of a failed way back for inspection as well.
        if (QTest::currentTestFailed())
            m_dir.setAutoRemove(false);
    }
};

// Runs the test without a GUI application object, since only processes and files are involved.
QTEST_GUILESS_MAIN(tst_sheet_libreoffice)
#include "tst_sheet_libreoffice.moc"
