// Reading a filled sheet back: CSV separators, decimals and encodings found per file, the header
// row found by its Portuguese names in any order, rows matched to items, and every price and brand
// held to what typing them allows.
#include "quotation/Windows1252.h"
#include "sheets/ImportPreview.h"
#include "sheets/SheetColumns.h"
#include "sheets/SheetReaders.h"
#include "support/SheetItems.h"

#include <QTest>

using namespace zelt;
using namespace zelt::sheetfiles;

namespace {

// Sheet line numbers start at 1. A cell starting with '=' becomes a number cell from the rest (for
// example, "=2.5" gives the number 2.5), and any other cell is text. An empty row gives a line
// with no cells.
SheetTable tableOf(const QList<QStringList>& rows)
{
    SheetTable table;
    int number = 0;
    for (const QStringList& row : rows) {
        SheetLine line{++number, {}};
        for (const QString& text : row)
            line.cells << (text.startsWith(u'=') ? SheetCell::numberCell(text.mid(1)) : SheetCell::textCell(text));
        table.lines << line;
    }
    return table;
}

// The captions the export writes, so that a sheet just exported is shown to read back.
const QStringList ExportHeader = SheetCaptions();

// Returns the first entry of the given kind, or a default-built entry when there is none.
ImportEntry onlyEntry(const ImportPreview& preview, ImportEntry::Kind kind)
{
    for (const ImportEntry& entry : preview.entries) {
        if (entry.kind == kind)
            return entry;
    }
    return {};
}

} // namespace

class tst_sheet_import : public QObject {
    Q_OBJECT

private slots:
    // The same change in the ways a CSV file may be written.
    void csvFilesOfEveryKind_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("brand");
        const QString header = QStringLiteral("Nº;Lote;Código do Item;Valor Unitário;Marca\r\n");
        // Record 5 with a decimal-comma price over a thousand and a brand with non-ASCII letters,
        // so both the number format and the text encoding are tested.
        const QString row = QStringLiteral("5;2;791;1234,5;Ação\r\n");
        // The UTF-8 byte order mark is placed before the text.
        QTest::newRow("';', decimal comma, UTF-8 with mark") << QByteArray("\xEF\xBB\xBF") + (header + row).toUtf8() << "1.234,5000" << "Ação";
        QTest::newRow("';', decimal comma, UTF-8 without mark") << (header + row).toUtf8() << "1.234,5000" << "Ação";
        // ç and ã become single bytes that are not valid UTF-8, so the reader must settle on the
        // code page from the bytes.
        QTest::newRow("';', Windows-1252") << toWindows1252(header + row) << "1.234,5000" << "Ação";
        // A second data row, record 6, is present, but only the first change (record 5) is
        // checked.
        QTest::newRow("',', decimal point") << QStringLiteral("Nº,Lote,Código do Item,Valor Unitário,Marca\n5,2,791,1234.5,Ação\n6,3,800,7.25,X\n").toUtf8()
                                            << "1.234,5000" << "Ação";
        QTest::newRow("';', decimal point, quoted")
            << QStringLiteral("\"Nº\";\"Lote\";\"Código do Item\";\"Valor Unitário\";\"Marca\"\n\"5\";\"2\";\"791\";\"1234.50\";\"Ação\"\n").toUtf8()
            << "1.234,5000" << "Ação";
        // With ',' as the separator, the quoted "1,234.50" uses a comma to group thousands and a
        // point for decimals, and reads as 1234.5.
        QTest::newRow("',', grouped thousands with a point") << QStringLiteral("Nº,Valor Unitário,Marca\n5,\"1,234.50\",Ação\n").toUtf8()
                                                            << "1.234,5000" << "Ação";
        // With ';', "1.234,50" groups with a point and uses a comma for decimals, giving the same
        // value.
        QTest::newRow("';', grouped thousands with a comma") << QStringLiteral("Nº;Valor Unitário;Marca\n5;1.234,50;Ação\n").toUtf8()
                                                            << "1.234,5000" << "Ação";
    }
    void csvFilesOfEveryKind()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, price);
        QFETCH(QString, brand);
        const SheetRead read = ReadCsvSheet(bytes);
        QVERIFY2(read.ok(), qPrintable(read.refusal));
        const ImportOutcome outcome = PreviewImport(*read.table, sampleItems());
        QVERIFY2(outcome.preview, qPrintable(outcome.refusal));
        // Prices are shown grouped with points and with four decimals: 1234.5 becomes
        // "1.234,5000".
        const ImportEntry change = onlyEntry(*outcome.preview, ImportEntry::Kind::Change);
        QCOMPARE(change.record, 5);
        QCOMPARE(change.newPrice, price);
        QCOMPARE(change.newBrand, brand);
    }

    // Headers named otherwise, in another order, below a title.
    void headerFoundByItsNames_data()
    {
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::newRow("the export's own header")
            << QList<QStringList>{ExportHeader, {"=5", "=2", "791", "UN", "Clips", "=100", "=2.5", "Ação", "=250"}};
        // The captions differ in case, accents and wording, and there is no Nº column, so the row
        // is found by lot 2 and code 791, which is record 5.
        QTest::newRow("another order, no record column")
            << QList<QStringList>{{"Marca do Item", "VALOR UNITÁRIO", "Cód. do Item", "Nº Lote"}, {"Ação", "=2.5", "791", "=2"}};
        // The header is the third line, after a title and an empty line. The value under "Item"
        // gives the record.
        QTest::newRow("below a title and a blank row")
            << QList<QStringList>{{"Cotação 123/2014"}, {}, {"Item", "Preço unitário", "Marca"}, {"=5", "2,5", "Ação"}};
        // The lot is the text "0002" and the code is a number cell, 791, under unaccented and
        // misspelt captions; both must still match lot 2, code 791.
        QTest::newRow("a spreadsheet that made the code a number")
            << QList<QStringList>{{"Lote", "Codigo", "Valor do Iten"}, {"0002", "=791", "2,50"}};
    }
    void headerFoundByItsNames()
    {
        QFETCH(QList<QStringList>, rows);
        const ImportOutcome outcome = PreviewImport(tableOf(rows), sampleItems());
        QVERIFY2(outcome.preview, qPrintable(outcome.refusal));
        QCOMPARE(outcome.preview->changes, 1);
        const ImportEntry change = onlyEntry(*outcome.preview, ImportEntry::Kind::Change);
        QCOMPARE(change.record, 5);
        QCOMPARE(change.newPrice, QStringLiteral("2,5000"));
    }

    // A price or a brand as typing takes it, or refused with the reason.
    void valuesHeldToTyping_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QString>("shown");  // the new price shown, when accepted
        QTest::addColumn<QString>("reason"); // part of the reason, when refused
        QTest::newRow("digits and a comma") << "12,5" << "Ação" << "12,5000" << "";
        QTest::newRow("a number cell") << "=12.5" << "Ação" << "12,5000" << "";
        // 1E-2 is 0.01, shown as 0,0100.
        QTest::newRow("a number in exponent form") << "=1E-2" << "Ação" << "0,0100" << "";
        // Nine integer digits are accepted, and the value is shown with four decimals.
        QTest::newRow("nine digits before the comma") << "999999999,99994" << "Ação" << "999.999.999,9999" << "";
        // A lone comma is taken as zero.
        QTest::newRow("a lone comma, as typing takes it") << "," << "Ação" << "0,0000" << "";
        QTest::newRow("ten digits") << "1234567890" << "Ação" << "" << "tamanho máximo";
        QTest::newRow("ten digits as a number") << "=1234567890" << "Ação" << "" << "tamanho máximo";
        // A point in text is refused, though the same value in a number cell, as two rows above,
        // is accepted.
        QTest::newRow("a point in a text") << "12.5" << "Ação" << "" << "algarismos e uma vírgula";
        QTest::newRow("a currency sign") << "R$ 10,00" << "Ação" << "" << "algarismos e uma vírgula";
        QTest::newRow("a negative number") << "=-3" << "Ação" << "" << "negativo";
        QTest::newRow("two commas") << "1,2,3" << "Ação" << "" << "mais de uma vírgula";
        QTest::newRow("a word") << "abc" << "Ação" << "" << "algarismos e uma vírgula";
        // "1," followed by 120 digits is 122 characters, wider than the price field.
        QTest::newRow("wider than the price field") << "1," + QString(120, u'1') << "Ação" << "" << "o campo tem 100";
        QTest::newRow("a brand of 27 characters") << "1" << QString(27, u'x') << "1,0000" << "";
        QTest::newRow("a brand of 28 characters") << "1" << QString(28, u'x') << "" << "o máximo é 27";
        // The euro has a byte in the code page, so it is accepted; ✓ has none and is refused.
        QTest::newRow("a brand with the euro") << "1" << "Marca €" << "1,0000" << "";
        QTest::newRow("a brand Windows-1252 cannot hold") << "1" << "Marca ✓" << "" << "não guarda";
        QTest::newRow("a brand with a line break") << "1" << "Marca\nNova" << "" << "quebra de linha";
    }
    void valuesHeldToTyping()
    {
        QFETCH(QString, price);
        QFETCH(QString, brand);
        QFETCH(QString, shown);
        QFETCH(QString, reason);
        // A single data row, record 1, carrying the row's price and brand.
        const ImportOutcome outcome = PreviewImport(tableOf({{"Nº", "Valor Unitário", "Marca"}, {"=1", price, brand}}), sampleItems());
        QVERIFY2(outcome.preview, qPrintable(outcome.refusal));
        if (reason.isEmpty()) {
            QCOMPARE(outcome.preview->refused, 0);
            const ImportEntry change = onlyEntry(*outcome.preview, ImportEntry::Kind::Change);
            QCOMPARE(change.newPrice, shown);
            QCOMPARE(change.newBrand, brand);
        } else {
            QCOMPARE(outcome.preview->changes, 0);
            const ImportEntry refused = onlyEntry(*outcome.preview, ImportEntry::Kind::Refused);
            QCOMPARE(refused.record, 1);
            // The reason is matched by a fragment, so the rest of its wording may vary.
            QVERIFY2(refused.reason.contains(reason), qPrintable(refused.reason));
        }
    }

    // Rows matched by record number, else by lot and code; what matches nothing says why.
    void rowsMatched_data()
    {
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<int>("openLot");
        QTest::addColumn<QString>("kind"); // what the one data row becomes
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("reason");
        const QStringList header{"Nº", "Lote", "Código do Item", "Valor Unitário"};
        QTest::newRow("by record") << QList<QStringList>{header, {"=2", "", "", "=3"}} << 0 << "change" << 2 << "";
        // With no record, lot 2 and code 790 give record 4.
        QTest::newRow("by lot and code") << QList<QStringList>{header, {"", "=2", "790", "=3"}} << 0 << "change" << 4 << "";
        // Record 99 does not exist, so matching falls back to lot and code; the lot here is text,
        // "2".
        QTest::newRow("record unknown, lot and code") << QList<QStringList>{header, {"=99", "2", "790", "=3"}} << 0 << "change" << 4 << "";
        // Record 2 exists but its code is not 999. The row is then left unmatched, with a reason,
        // rather than matched by lot and code.
        QTest::newRow("code of another item") << QList<QStringList>{header, {"=2", "=1", "999", "=3"}} << 0 << "unmatched" << 2 << "não é o do item nº 2";
        // Nothing matches, and the entry keeps the row's own record, 99.
        QTest::newRow("nothing like it") << QList<QStringList>{header, {"=99", "=9", "999", "=3"}} << 0 << "unmatched" << 99 << "Nenhum item";
        QTest::newRow("another lot than the open one") << QList<QStringList>{header, {"=99", "=1", "00123", "=3"}} << 2 << "unmatched" << 99 << "está aberto o lote 2";
    }
    void rowsMatched()
    {
        QFETCH(QList<QStringList>, rows);
        QFETCH(int, openLot);
        QFETCH(QString, kind);
        QFETCH(int, record);
        QFETCH(QString, reason);
        SheetRows items = sampleItems();
        // Only items of the open lot are kept, and the same lot is passed to PreviewImport.
        if (openLot > 0)
            items.removeIf([openLot](const SheetRow& item) { return item.lot.toInt() != openLot; });
        const ImportOutcome outcome = PreviewImport(tableOf(rows), items, openLot);
        QVERIFY2(outcome.preview, qPrintable(outcome.refusal));
        const ImportEntry entry = onlyEntry(*outcome.preview, kind == QLatin1String("change") ? ImportEntry::Kind::Change : ImportEntry::Kind::Unmatched);
        QCOMPARE(entry.record, record);
        QVERIFY2(entry.reason.contains(reason), qPrintable(entry.reason));
    }

    // An item priced twice: the first row counts, the second is refused.
    void itemTwiceInTheSheet()
    {
        // Record 3 appears in two rows, priced 7 and then 8.
        const ImportOutcome outcome = PreviewImport(tableOf({{"Nº", "Valor Unitário"}, {"=3", "=7"}, {"=3", "=8"}}), sampleItems());
        QVERIFY(outcome.preview);
        QCOMPARE(onlyEntry(*outcome.preview, ImportEntry::Kind::Change).newPrice, QStringLiteral("7,0000"));
        QCOMPARE(onlyEntry(*outcome.preview, ImportEntry::Kind::Refused).reason, QStringLiteral("O item já vem na linha 2 da planilha"));
        // Every item other than record 3 is listed as unpriced.
        QCOMPARE(recordsOf(*outcome.preview, ImportEntry::Kind::Unpriced), (QList<int>{1, 2, 4, 5, 6}));
    }

    // A sheet that changes nothing keeps every item's brand when it has no brand column.
    void noBrandColumnKeepsBrands()
    {
        const ImportOutcome outcome = PreviewImport(tableOf({{"Nº", "Valor Unitário"}, {"=1", "=9"}}), sampleItems());
        QVERIFY(outcome.preview);
        const ImportEntry change = onlyEntry(*outcome.preview, ImportEntry::Kind::Change);
        // With no Marca column, no brand change is marked and the new brand is the item's current
        // one, "Bic".
        QVERIFY(!change.brandChanges);
        QCOMPARE(change.newBrand, QStringLiteral("Bic"));
    }
};

QTEST_GUILESS_MAIN(tst_sheet_import)
#include "tst_sheet_import.moc"
