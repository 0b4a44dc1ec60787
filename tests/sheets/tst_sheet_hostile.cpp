// Sheets made to harm or to confuse: each is refused with a clear Portuguese message before it
// takes the machine's memory, or the one value it holds wrongly is refused and the rest goes on.
#include "sheets/ImportPreview.h"
#include "sheets/SheetLimits.h"
#include "sheets/SheetReaders.h"
#include "support/SheetItems.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace zelt;
using namespace zelt::sheetfiles;

namespace {

using Maker = std::function<bool(const QString& path)>;

// The eight captions run from column A to H, putting "Valor Unitário" in G and "Marca" in H. The
// hand-written cells G2, H2 and G4 below depend on this order.
const QByteArray XlsxHeader = xlsxRow(1, {"Nº", "Lote", "Código do Item", "Unidade", "Descrição", "Quantidade", "Valor Unitário", "Marca"});

// True only when the file opens and every byte is written.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A compound file (the container of old and of password-protected workbooks), with the given
// stream name written as such a file writes names.
QByteArray compoundFile(const QString& streamName)
{
    // The fixed eight-byte signature is followed by 504 zero bytes, filling a 512-byte header.
    QByteArray bytes("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    bytes += QByteArray(504, '\0');
    // Each QChar is written as its low byte followed by a zero byte. This matches two-byte
    // little-endian text for the plain ASCII names used here.
    for (const QChar c : streamName) {
        bytes += static_cast<char>(c.unicode());
        bytes += '\0';
    }
    // Trailing zero padding gives the file 1024 more bytes after the name.
    return bytes + QByteArray(1024, '\0');
}

// The five captions put the price in the fourth cell and the brand in the fifth, which the ods
// rows below follow.
const QByteArray OdsHeader = odsRow({"Nº", "Lote", "Código do Item", "Valor Unitário", "Marca"});

// The sheet's refusal, from reading it or from setting it against the items; empty when it is
// taken.
QString refusalOf(const QString& path)
{
    // A refusal from reading comes first. Only a table that was read goes on to PreviewImport,
    // whose refusal is empty when the sheet is taken.
    const SheetRead read = ReadSheetFile(path);
    if (!read.ok())
        return read.refusal;
    return PreviewImport(*read.table, sampleItems()).refusal;
}

} // namespace

class tst_sheet_hostile : public QObject {
    Q_OBJECT

private:
    // Every case writes into this one temporary directory, which is removed along with the test
    // object.
    QTemporaryDir m_dir;

private slots:
    void refusedWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Maker>("make");
        QTest::addColumn<QString>("message");
        // The four million-row cases below learn the row count in different ways, but all expect
        // this same message.
        const QString million = QStringLiteral("A planilha tem 1.000.000 linhas; o programa lê planilhas de até 100.000 linhas.");

        // Only two rows are written; the million comes from the dimension's last cell, H1000000.
        QTest::newRow("a million rows, as the dimension says") << "milhao.xlsx" << Maker([](const QString& p) {
            return writeXlsx(p, "<dimension ref=\"A1:H1000000\"/><sheetData>" + XlsxHeader + xlsxRow(2, {"=1", "", "", "", "", "", "=2"}) + "</sheetData>");
        }) << million;
        // The second row is numbered 1000000, so the count comes from the row number and not from
        // the rows present.
        QTest::newRow("a million rows, the last numbered so") << "milhao2.xlsx" << Maker([](const QString& p) {
            return writeXlsx(p, "<sheetData>" + XlsxHeader + xlsxRow(2, {"=1"}) + xlsxRow(1000000, {"=1"}) + "</sheetData>");
        }) << million;
        // The header plus 999,999 repeats of the data row makes 1,000,000 rows.
        QTest::newRow("a million rows, repeated in an ods") << "milhao.ods" << Maker([](const QString& p) {
            return writeOds(p, OdsHeader + odsRow({"=1", "=1", "00123", "=2", "X"}, 999999));
        }) << million;
        // The header plus 999,999 lines of seven bytes is about 7 MB, well under the byte limit,
        // so the row limit is what refuses it. reserve() avoids growing the array a million times.
        QTest::newRow("a million rows of csv") << "milhao.csv" << Maker([](const QString& p) {
            QByteArray bytes = "Nº;Valor Unitário\r\n";
            bytes.reserve(8 * 1000000);
            for (int row = 2; row <= 1000000; ++row)
                bytes += "1;2,5\r\n";
            return writeBytes(p, bytes);
        }) << million;
        // 1 << 20 is 1,048,576 'a's in the fifth cell, column E. The message reports the cell's
        // full length against the limit of 32,767.
        QTest::newRow("a cell of 1 MB in an xlsx") << "celula.xlsx" << Maker([](const QString& p) {
            return writeXlsx(p, "<sheetData>" + XlsxHeader + xlsxRow(2, {"=1", "", "", "", QString(1 << 20, u'a')}) + "</sheetData>");
        }) << "A planilha não foi lida: a célula da linha 2, coluna E tem 1.048.576 caracteres; uma célula tem no máximo 32.767.";
        // Here the long text is the third cell, column C, and the expected count is 32,768, one
        // past the limit, instead of the full length.
        QTest::newRow("a cell of 1 MB in an ods") << "celula.ods" << Maker([](const QString& p) {
            return writeOds(p, OdsHeader + odsRow({"=1", "=1", QString(1 << 20, u'a')}));
        }) << "A planilha não foi lida: a célula da linha 2, coluna C tem 32.768 caracteres; uma célula tem no máximo 32.767.";
        // For CSV, the message gives no count, only "more than 32,767".
        QTest::newRow("a cell of 1 MB in a csv") << "celula.csv" << Maker([](const QString& p) {
            return writeBytes(p, "Nº;Valor Unitário;Marca\r\n1;2;" + QByteArray(1 << 20, 'a') + "\r\n");
        }) << "A planilha não foi lida: a célula da linha 2, coluna C tem mais de 32.767 caracteres.";
        // 1 MiB of zero bytes is stored, but the part declares 1 << 30, or 1,073,741,824 bytes,
        // once inflated. That is past the 134,217,728-byte part limit, so the declared size alone
        // refuses it.
        QTest::newRow("a part that declares 1 GiB inflated") << "bomba.xlsx" << Maker([](const QString& p) {
            return writeZipPart(p, QStringLiteral("xl/worksheets/sheet1.xml"), QByteArray(1 << 20, '\0'), 1ULL << 30);
        }) << "A planilha não foi lida: a parte \"xl/worksheets/sheet1.xml\" tem 1.073.741.824 bytes descompactada; o programa lê partes de até 134.217.728 bytes.";
        // 64 << 20, or 67,108,864 '<' characters, is stored under a declared size of 1000.
        // Inflating past the declaration is refused as damage.
        QTest::newRow("a part that inflates past what it declares") << "bomba2.xlsx" << Maker([](const QString& p) {
            return writeZipPart(p, QStringLiteral("xl/worksheets/sheet1.xml"), QByteArray(64 << 20, '<'), 1000);
        }) << "A planilha não foi lida: a parte \"xl/worksheets/sheet1.xml\" está danificada.";
        // A compound file holding this stream name is read as a password-protected workbook. All
        // three password cases share the message from PasswordProtectedText().
        QTest::newRow("a password-protected workbook") << "senha.xlsx" << Maker([](const QString& p) {
            return writeBytes(p, compoundFile(QStringLiteral("EncryptedPackage")));
        }) << PasswordProtectedText();
        // A zip part encrypted with a password gives the same refusal as the compound file.
        QTest::newRow("an encrypted zip part") << "senha2.xlsx" << Maker([](const QString& p) {
            return writeZipPart(p, QStringLiteral("xl/worksheets/sheet1.xml"), "<worksheet/>", 12, "segredo");
        }) << PasswordProtectedText();
        // The manifest marks content.xml with encryption data, which is enough for the ods to be
        // refused as password-protected.
        QTest::newRow("an ods saved with a password") << "senha.ods" << Maker([](const QString& p) {
            return writeOds(p, OdsHeader, "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\">"
                                          "<manifest:file-entry manifest:full-path=\"content.xml\"><manifest:encryption-data/>"
                                          "</manifest:file-entry></manifest:manifest>");
        }) << PasswordProtectedText();
        // The same container with another stream name gives the old-format message instead.
        QTest::newRow("an old Excel file") << "antiga.xls" << Maker([](const QString& p) {
            return writeBytes(p, compoundFile(QStringLiteral("Workbook")));
        }) << "Planilhas no formato antigo do Excel (.xls) não são lidas. Salve-a como .xlsx, .ods ou .csv e importe de novo.";
        QTest::newRow("a damaged zip") << "quebrada.xlsx" << Maker([](const QString& p) {
            // The opening bytes of a zip followed by 200 filler bytes is refused as a damaged
            // archive, not as a file that is no sheet.
            return writeBytes(p, QByteArray("PK\x03\x04", 4) + QByteArray(200, 'x'));
        }) << "A planilha não foi lida: o arquivo compactado está danificado.";
        QTest::newRow("a sheet that is not XML") << "xml.xlsx" << Maker([](const QString& p) {
            // The sheet XML ends mid-tag.
            return writeXlsx(p, "<sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Nº</t></is></c></row><row");
        }) << "A planilha não foi lida: o conteúdo da pasta de trabalho está danificado.";
        QTest::newRow("a shared text that is not there") << "textos.xlsx" << Maker([](const QString& p) {
            // The only shared text is index 0 ("Nº"), so a cell pointing at index 99 is refused as
            // damaged content.
            return writeXlsx(p, "<sheetData>" + XlsxHeader + "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>99</v></c></row></sheetData>", {"Nº"});
        }) << "A planilha não foi lida: o conteúdo da pasta de trabalho está danificado.";
        QTest::newRow("a zip that is no sheet") << "outro.xlsx" << Maker([](const QString& p) {
            // A readable zip with no sheet part in it gets this message.
            return writeZip(p, {{QStringLiteral("leia-me.txt"), "nada"}});
        }) << "O arquivo compactado não é uma planilha .xlsx nem .ods.";
        // An empty file, an xlsx with an empty sheetData and an ods with no rows all give the same
        // "empty" message.
        QTest::newRow("an empty file") << "vazia.csv" << Maker([](const QString& p) { return writeBytes(p, QByteArray()); })
                                       << "A planilha está vazia.";
        QTest::newRow("an empty sheet") << "vazia.xlsx" << Maker([](const QString& p) { return writeXlsx(p, "<sheetData/>"); })
                                        << "A planilha está vazia.";
        QTest::newRow("an empty ods") << "vazia.ods" << Maker([](const QString& p) { return writeOds(p, QByteArray()); })
                                      << "A planilha está vazia.";
        QTest::newRow("a header and no item") << "titulos.csv" << Maker([](const QString& p) {
            // The line under the header has only empty cells, so there is no item below the
            // header.
            return writeBytes(p, "Nº;Valor Unitário\r\n;\r\n");
        }) << "A planilha não tem nenhum item abaixo da linha de títulos.";
        QTest::newRow("no price column") << "sempreco.csv" << Maker([](const QString& p) {
            return writeBytes(p, "Nº;Lote;Marca\r\n1;1;X\r\n");
        }) << "Falta na planilha a coluna \"Valor Unitário\".";
        QTest::newRow("no column to match by") << "semchave.csv" << Maker([](const QString& p) {
            return writeBytes(p, "Unidade;Valor Unitário;Marca\r\nUN;1;X\r\n");
        }) << "Falta na planilha a coluna \"Nº\" ou a coluna \"Código do Item\", pelas quais as linhas são ligadas aos itens.";
        QTest::newRow("no header at all") << "semtitulo.csv" << Maker([](const QString& p) {
            return writeBytes(p, "1;2;3\r\n4;5;6\r\n");
        }) << "A linha de títulos da planilha não foi encontrada. A planilha precisa de uma linha com as colunas \"Nº\" (ou \"Lote\" e \"Código do Item\") e \"Valor Unitário\".";
        // resize() sets the size to 200 << 20, or 209,715,200 bytes, without writing them. The
        // size alone, past 134,217,728, is refused.
        QTest::newRow("a file past the size read") << "enorme.csv" << Maker([](const QString& p) {
            QFile file(p);
            return file.open(QIODevice::WriteOnly) && file.resize(200LL << 20); // sparse: nothing written
        }) << "A planilha tem 209.715.200 bytes; o programa lê arquivos de até 134.217.728 bytes.";
    }
    void refusedWhole()
    {
        QFETCH(QString, name);
        QFETCH(Maker, make);
        QFETCH(QString, message);
        const QString path = m_dir.filePath(name);
        QVERIFY(make(path));
        QCOMPARE(refusalOf(path), message);
        // Each file is removed once checked, so the large ones do not pile up in the directory.
        QFile::remove(path);
    }

    // The cached value of a formula is what the sheet holds; the formula is never worked out.
    void formulaCellsGiveTheirCachedValue_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Maker>("make");
        // G2's formula would divide by zero and refers to empty cells; only the cached 12.5 is
        // used and shown as 12,5000. H2 is a string formula whose cached "Marca" becomes the
        // brand.
        QTest::newRow("xlsx") << "formula.xlsx" << Maker([](const QString& p) {
            return writeXlsx(p, "<sheetData>" + XlsxHeader
                                    + "<row r=\"2\"><c r=\"A2\"><v>1</v></c><c r=\"G2\"><f>1/0+SOMA(Z1:Z9)</f><v>12.5</v></c>"
                                      "<c r=\"H2\" t=\"str\"><f>\"Mar\"&amp;\"ca\"</f><v>Marca</v></c></row></sheetData>");
        });
        QTest::newRow("ods") << "formula.ods" << Maker([](const QString& p) {
            // The empty cell repeated twice covers Lote and Código do Item, so the formula cells
            // land in the fourth (price) and fifth (brand) columns.
            return writeOds(p, OdsHeader
                                   + "<table:table-row><table:table-cell office:value-type=\"float\" office:value=\"1\"/>"
                                     "<table:table-cell table:number-columns-repeated=\"2\"/>"
                                     "<table:table-cell table:formula=\"of:=1/0\" office:value-type=\"float\" office:value=\"12.5\"><text:p>12,5</text:p></table:table-cell>"
                                     "<table:table-cell table:formula=\"of:=&quot;Mar&quot;&amp;&quot;ca&quot;\" office:value-type=\"string\"><text:p>Marca</text:p></table:table-cell>"
                                     "</table:table-row>");
        });
    }
    void formulaCellsGiveTheirCachedValue()
    {
        QFETCH(QString, name);
        QFETCH(Maker, make);
        const QString path = m_dir.filePath(name);
        QVERIFY(make(path));
        const SheetRead read = ReadSheetFile(path);
        QVERIFY2(read.ok(), qPrintable(read.refusal));
        const ImportOutcome outcome = PreviewImport(*read.table, sampleItems());
        QVERIFY2(outcome.preview, qPrintable(outcome.refusal));
        const QList<ImportEntry> changes = outcome.preview->accepted();
        // Only the record-1 row is in the sheet, so exactly one change is expected.
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().newPrice, QStringLiteral("12,5000"));
        QCOMPARE(changes.first().newBrand, QStringLiteral("Marca"));
    }

    // Wrong types and merged cells cost only the rows they stand in.
    void rowsRefusedAlone()
    {
        const QString path = m_dir.filePath(QStringLiteral("mescladas.xlsx"));
        // Row 2 has lot 2, code 789 and price 3. Row 3 has code 790 and price 4, and B2:B3 carries
        // lot 2 into it. Row 4 gives record 5 a boolean price. Row 5 is record 1 at 7, merged over
        // G5:G6 into row 6, record 2, which has no price of its own.
        QVERIFY(writeXlsx(path, "<sheetData>" + XlsxHeader
                                    + xlsxRow(2, {"", "=2", "789", "", "", "", "=3"}) + xlsxRow(3, {"", "", "790", "", "", "", "=4"})
                                    + "<row r=\"4\"><c r=\"A4\"><v>5</v></c><c r=\"G4\" t=\"b\"><v>1</v></c></row>"
                                    + xlsxRow(5, {"=1", "", "", "", "", "", "=7"}) + xlsxRow(6, {"=2"})
                                    + "</sheetData><mergeCells count=\"2\"><mergeCell ref=\"B2:B3\"/><mergeCell ref=\"G5:G6\"/></mergeCells>"));
        const SheetRead read = ReadSheetFile(path);
        QVERIFY2(read.ok(), qPrintable(read.refusal));
        const ImportOutcome outcome = PreviewImport(*read.table, sampleItems());
        QVERIFY2(outcome.preview, qPrintable(outcome.refusal));
        // The lot merged over two rows holds for both; a price merged over two rows is the first's.
        QCOMPARE(changesOf(*outcome.preview), (QList<ExpectedChange>{{1, "7,0000", ""}, {3, "3,0000", ""}, {4, "4,0000", ""}}));
        // Entries 3 and 4 below follow the three changes in the entry list. The boolean cell of
        // record 5 is refused as not a number, and record 2's price, lying inside the merged
        // range, as merged.
        QCOMPARE(recordsOf(*outcome.preview, ImportEntry::Kind::Refused), (QList<int>{5, 2}));
        QVERIFY(outcome.preview->entries[3].reason.contains(QStringLiteral("não é um número")));
        QVERIFY(outcome.preview->entries[4].reason.contains(QStringLiteral("mescladas")));
    }
};

// No GUI application is needed to read sheets.
QTEST_GUILESS_MAIN(tst_sheet_hostile)
#include "tst_sheet_hostile.moc"
