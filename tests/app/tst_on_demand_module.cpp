// PDF printing and the spreadsheet files come from the on-demand module, opened the first time
// they are used: the module built beside the program writes and reads sheets as the libraries
// do; a module that is missing, damaged or of another build is told in Portuguese, and nothing is
// written.
#include "app/ondemand/OnDemandModule.h"
#include "sheets/SheetReaders.h"
#include "support/SheetItems.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zelt;

Q_DECLARE_METATYPE(zelt::SheetFormat)

namespace {

const QString ModuleFile = QStringLiteral(ZELT_MODULE_FILE);

QStringList texts(const SheetTable& table)
{
    QStringList all;
    for (const SheetLine& line : table.lines) {
        for (const SheetCell& cell : line.cells)
            all << QStringLiteral("%1:%2").arg(static_cast<int>(cell.kind)).arg(cell.text);
        all << QStringLiteral("--");
    }
    return all;
}

} // namespace

class tst_on_demand_module : public QObject {
    Q_OBJECT

private slots:
    void theBuiltModuleWritesAndReadsSheets_data()
    {
        QTest::addColumn<SheetFormat>("format");
        QTest::newRow("XLSX") << SheetFormat::Xlsx;
        QTest::newRow("ODS") << SheetFormat::Ods;
        QTest::newRow("CSV") << SheetFormat::Csv;
    }
    void theBuiltModuleWritesAndReadsSheets()
    {
        QFETCH(SheetFormat, format);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("itens") + SheetExtension(format));
        OnDemandModule module({QStringLiteral(ZELT_MODULE_BUILD_DIR)});

        QCOMPARE(module.exportSheet(path, sheetfiles::sampleItems(), format), QString());
        QCOMPARE(module.problem(), QString());
        const SheetRead fromModule = module.readSheetFile(path);
        QVERIFY2(fromModule.ok(), qPrintable(fromModule.refusal));
        // The same file as the libraries linked here read it.
        const SheetRead here = ReadSheetFile(path);
        QVERIFY(here.ok());
        QCOMPARE(texts(*fromModule.table), texts(*here.table));
        QVERIFY(texts(*here.table).join(QLatin1Char(' ')).contains(QStringLiteral("Clips nº 2/0")));
        // What the module refuses reaches the supplier as the libraries word it.
        const QString missing = dir.filePath(QStringLiteral("nenhuma.xlsx"));
        QCOMPARE(module.readSheetFile(missing).refusal, ReadSheetFile(missing).refusal);
    }

    void aModuleThatCannotBeOpenedIsToldInPortuguese_data()
    {
        QTest::addColumn<QByteArray>("content"); // of the file named as the module; none: no file
        QTest::addColumn<QString>("told");       // what the reason names
        QTest::newRow("missing") << QByteArray() << QStringLiteral("o arquivo não foi encontrado em");
        QTest::newRow("not a library") << QByteArray("isto não é uma biblioteca\n") << ModuleFile;
        QTest::newRow("cut short") << QByteArray("\x7f" "ELF\x02\x01\x01", 7) << ModuleFile;
    }
    void aModuleThatCannotBeOpenedIsToldInPortuguese()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, told);
        QTemporaryDir folder;
        if (!content.isNull()) {
            QFile file(folder.filePath(ModuleFile));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QTemporaryDir out;
        const QString sheet = out.filePath(QStringLiteral("itens.xlsx"));
        OnDemandModule module({folder.path()});

        const QString exported = module.exportSheet(sheet, sheetfiles::sampleItems(), SheetFormat::Xlsx);
        QVERIFY2(exported.startsWith(QStringLiteral("Não foi possível carregar o módulo %1, que imprime a proposta "
                                                    "e lê e grava planilhas: ").arg(ModuleFile)),
                 qPrintable(exported));
        QVERIFY2(exported.contains(told), qPrintable(exported));
        QVERIFY(exported.endsWith(QStringLiteral("\nReinstale o programa e tente de novo.")));
        QVERIFY(!QFile::exists(sheet));
        // Every later use says the same, and printing says it cannot be done.
        const SheetRead read = module.readSheetFile(sheet);
        QVERIFY(!read.ok());
        QCOMPARE(read.refusal, exported);
        QCOMPARE(module.printPdfWithPreview(sheet, QStringLiteral("Proposta"), nullptr), PrintResult::Unavailable);
        QCOMPARE(module.problem(), exported);
    }

    void theProgramLooksBesideItsLibrariesThenInItsOwnFolder()
    {
        const QStringList folders = OnDemandModule::ProgramFolders();
        QCOMPARE(folders.size(), 2);
        const QDir program(QCoreApplication::applicationDirPath());
        QCOMPARE(folders.at(0), QDir::cleanPath(program.filePath(QStringLiteral(ZELT_MODULE_FROM_PROGRAM))));
        QVERIFY(folders.at(0).endsWith(QStringLiteral("/zelt/modules")));
        QCOMPARE(folders.at(1), program.path());
    }
};

QTEST_MAIN(tst_on_demand_module)
#include "tst_on_demand_module.moc"
