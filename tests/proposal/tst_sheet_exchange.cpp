// The spreadsheet items of the menu "&Arquivos" through the form: the export named after the
// quotation in the format typed or chosen, and the round trip export -> sheet changed -> import ->
// Salvar (F2), whose answer file holds the new prices and brands; a lot open takes only its own
// items; a refused or cancelled import changes nothing.
#include "quotation/QuotationFile.h"
#include "quotation/RowTotal.h"
#include "sheets/SheetReview.h"
#include "support/QuotationFixture.h"
#include "support/SheetItems.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace zelt;
using namespace zelt::fixture;
using namespace zelt::sheetfiles;

// Lets SheetFormat be a QTest data column in roundTripThroughTheForm_data.
Q_DECLARE_METATYPE(zelt::SheetFormat)

namespace {

// The answer file name that Salvar writes in roundTripThroughTheForm and that the test reads back
// with QuotationFile.
const QString AnswerName = QStringLiteral("112223330001812014000123.LCT"); // 11.222.333/0001-81

// The review of an import: the preview kept, the answer scripted.
class ScriptedReview : public SheetReview {
public:
    // Keeps every preview and sheet name it is handed, then returns applies. True lets the form
    // apply the import; false, as in cancelledPreviewChangesNothing, must leave the grid as it
    // was.
    bool apply(const ImportPreview& preview, const QString& sheetName) override
    {
        previews << preview;
        names << sheetName;
        return applies;
    }
    QList<ImportPreview> previews;
    QStringList names;
    bool applies = true;
};

// Like an item by price, but each item gets brand "Marca n", so a brand changed by the sheet can
// be told apart.
Item item(int n, const QString& price, const QString& lot = {})
{
    Item i;
    i.itemCode = QString::number(100 + n);
    i.lotItemCode = i.itemCode;
    i.unit = QStringLiteral("UN");
    i.description = QStringLiteral("Item %1").arg(n);
    i.quantity = QStringLiteral("2");
    i.unitPrice = price;
    i.brand = QStringLiteral("Marca %1").arg(n);
    i.clientName = QStringLiteral("Prefeitura");
    i.lotNumber = lot;
    i.total = price.isEmpty() ? QString() : RowTotal(i.quantity, price);
    return i;
}

// Row 1: a number typed as price; row 2: the brand alone; row 3: a price typed as a text.
SheetEdits edits()
{
    // Each entry is keyed by sheet row. "15.75" as a number becomes 15,7500. "1.234,5" as a text
    // becomes 1.234,5000, whose total is 2 × 1.234,5 = 2.469,0000. Row 4 is not edited and stays
    // unpriced.
    SheetEdits changes;
    changes.insert(1, {QStringLiteral("15.75"), false, QString()});
    changes.insert(2, {QString(), false, QStringLiteral("Marca Nova Ç")});
    changes.insert(3, {QStringLiteral("1.234,5"), true, QString()});
    return changes;
}

struct Opened {
    QuotationFixture files;
    LoadedProposalForm w;
    ScriptedReview review;
    // Holds the exported sheets; QTemporaryDir removes the folder when Opened is destroyed.
    QTemporaryDir sheets;

    explicit Opened(const QList<Item>& quotation)
    {
        w.load();
        // The review is installed before the quotation is opened, so every import in the test goes
        // through ScriptedReview.
        w.form().setSheetReview(&review);
        w.openQuotation(files.write(QStringLiteral("cotacao.LCT"), quotation));
        w.form().Msk_VldProp.setText(QStringLiteral("31/12/2024"));
        w.dialogs.messages.clear();
    }
    frm_Recebimento_Proposta& form() { return w.form(); }
    Grid& grid() { return w.form().Grid_DadosArq; }

    // Queues the path and filter index that the save dialog returns, then runs the export. Returns
    // the last message text, or an empty string if none was shown.
    QString exportAs(const QString& typed, int filter)
    {
        w.dialogs.chosenSaves.enqueue(SaveTarget{sheets.filePath(typed), filter});
        form().Arquivo_Click(9);
        return w.dialogs.messages.isEmpty() ? QString() : w.dialogs.messages.last().text;
    }
    // Queues the path the open-file dialog returns, then runs the import from the same menu.
    void import(const QString& path)
    {
        w.dialogs.chosenFiles.enqueue(path);
        form().Arquivo_Click(10);
    }
    void openLot(int lotRow)
    {
        form().Grid_Atualizacao.setCurrent(lotRow, 0);
        form().Grid_Atualizacao_DblClick();
        w.dialogs.messages.clear();
    }
    // Texts of one column from row 1 to the last row; row 0 is skipped.
    QStringList column(int col)
    {
        QStringList cells;
        for (int row = 1; row < grid().rows(); ++row)
            cells << grid().text(row, col);
        return cells;
    }
};

// Three items at 1,5, each with total 3,0000, and item 4 with no price at all.
const QList<Item> FourItems{item(1, "1,5"), item(2, "1,5"), item(3, "1,5"), item(4, "")};

} // namespace

class tst_sheet_exchange : public QObject {
    Q_OBJECT

private slots:
    // With no extension typed, filter 0, 1 and 2 pick .xlsx, .ods and .csv. A typed extension is
    // kept as written, case included, even against the Excel filter.
    void exportTakesTheFormatTypedElseTheFilter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension, Excel filter") << "planilha" << 0 << "planilha.xlsx";
        QTest::newRow("no extension, ODS filter") << "planilha" << 1 << "planilha.ods";
        QTest::newRow("no extension, CSV filter") << "planilha" << 2 << "planilha.csv";
        QTest::newRow("the extension typed wins") << "planilha.ODS" << 0 << "planilha.ODS";
    }
    // The dialog is asked once, offering the quotation's base name "cotacao" and three filters.
    // The message shows the written path with native separators.
    void exportTakesTheFormatTypedElseTheFilter()
    {
        QFETCH(QString, typed);
        QFETCH(int, filter);
        QFETCH(QString, written);
        Opened o(FourItems);
        const QString message = o.exportAs(typed, filter);
        QCOMPARE(o.w.dialogs.sheetSaveDialogs.size(), 1);
        QCOMPARE(o.w.dialogs.sheetSaveDialogs[0].title, QStringLiteral("Exportar planilha"));
        QCOMPARE(o.w.dialogs.sheetSaveDialogs[0].name, QStringLiteral("cotacao"));
        QCOMPARE(o.w.dialogs.sheetSaveDialogs[0].filters.size(), 3);
        const QString path = o.sheets.filePath(written);
        QCOMPARE(message, QStringLiteral("Planilha gravada em\n%1").arg(QDir::toNativeSeparators(path)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // CSV must begin with the UTF-8 byte-order mark. For the others, the ODS mimetype entry
        // must be present exactly when the name ends in .ods, ignoring case, so the .xlsx rows
        // assert that it is absent.
        if (written.endsWith(QLatin1String(".csv")))
            QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        else
            QCOMPARE(bytes.contains("mimetypeapplication/vnd.oasis.opendocument.spreadsheet"), written.toLower().endsWith(QLatin1String(".ods")));
    }

    void roundTripThroughTheForm_data()
    {
        QTest::addColumn<SheetFormat>("format");
        QTest::newRow("xlsx") << SheetFormat::Xlsx;
        QTest::newRow("ods") << SheetFormat::Ods;
        QTest::newRow("csv") << SheetFormat::Csv;
    }
    void roundTripThroughTheForm()
    {
        QFETCH(SheetFormat, format);
        Opened o(FourItems);
        // The filter is 0 for every format, so the typed extension alone chooses the format.
        o.exportAs(QStringLiteral("itens") + SheetExtension(format), 0);
        const QString sheet = o.sheets.filePath(QStringLiteral("itens") + SheetExtension(format));
        QVERIFY(editSheet(sheet, format, edits()));
        o.w.dialogs.messages.clear();
        o.import(sheet);
        QCOMPARE(o.w.dialogs.texts(), QStringList());
        QCOMPARE(o.review.previews.size(), 1);
        QCOMPARE(o.review.previews[0].changes, 3);
        // Item 4 counts as unchanged. The three edits are reflected: row 1 is 2 × 15,75 = 31,5,
        // row 2 is 3, row 3 is 2.469 and row 4 is 0, giving a total of 2.503,5.
        QCOMPARE(o.review.previews[0].unchanged, 1); // the fourth item, shown as priced at zero
        // As if typed and settled: prices in the cell format, totals and the proposal total follow.
        QCOMPARE(o.column(ColUnitPrice), (QStringList{"15,7500", "1,5000", "1.234,5000", "0,0000"}));
        QCOMPARE(o.column(ColBrand), (QStringList{"Marca 1", "Marca Nova Ç", "Marca 3", "Marca 4"}));
        QCOMPARE(o.column(ColTotal).mid(0, 3), (QStringList{"31,5000", "3,0000", "2.469,0000"}));
        QCOMPARE(o.form().Label_Total.caption(), QStringLiteral("2.503,5000"));
        // The draft follows the settled rows.
        QVERIFY(!o.w.drafts.drafts.isEmpty());
        const QList<DraftRow> kept = o.w.drafts.drafts.begin().value().rows;
        QVERIFY(std::any_of(kept.begin(), kept.end(), [](const DraftRow& r) { return r.row == 3 && r.unitPrice == QStringLiteral("1.234,5000"); }));

        // Record n of the answer is checked against grid row n: the number price, the brand alone,
        // and the text price with its recomputed total.
        o.form().Arquivo_Click(1); // Salvar (F2)
        const QString answerPath = QDir(o.form().Dir1.path()).filePath(AnswerName);
        const auto answer = QuotationFile::read(answerPath);
        QVERIFY(answer);
        QuotationRecord record;
        answer->readRecord(1, record);
        QCOMPARE(record.trimmed(Field::UnitPrice), QStringLiteral("15,7500"));
        answer->readRecord(2, record);
        QCOMPARE(record.trimmed(Field::Brand), QStringLiteral("Marca Nova Ç"));
        answer->readRecord(3, record);
        QCOMPARE(record.trimmed(Field::UnitPrice), QStringLiteral("1.234,5000"));
        QCOMPARE(record.trimmed(Field::TotalValue), QStringLiteral("2.469,0000"));
    }

    void cancelledPreviewChangesNothing()
    {
        Opened o(FourItems);
        o.exportAs(QStringLiteral("itens.csv"), 2);
        const QString sheet = o.sheets.filePath(QStringLiteral("itens.csv"));
        QVERIFY(editSheet(sheet, SheetFormat::Csv, edits()));
        const QStringList prices = o.column(ColUnitPrice);
        const QStringList brands = o.column(ColBrand);
        const QString total = o.form().Label_Total.caption();
        // The sheet is edited and read, and one preview is built, but the review declines, so
        // prices, brands and the total must match what was captured before.
        o.review.applies = false;
        o.import(sheet);
        QCOMPARE(o.review.previews.size(), 1);
        QCOMPARE(o.column(ColUnitPrice), prices);
        QCOMPARE(o.column(ColBrand), brands);
        QCOMPARE(o.form().Label_Total.caption(), total);
    }

    void refusedSheetIsToldAndChangesNothing()
    {
        Opened o(FourItems);
        const QString sheet = o.sheets.filePath(QStringLiteral("sem_preco.csv"));
        QFile file(sheet);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A semicolon CSV whose header has no unit price column. The import stops before any
        // preview, and the message names the missing column.
        file.write("Nº;Marca\r\n1;Outra\r\n");
        file.close();
        const QStringList brands = o.column(ColBrand);
        o.w.dialogs.messages.clear();
        o.import(sheet);
        QCOMPARE(o.w.dialogs.texts(), QStringList{QStringLiteral("Falta na planilha a coluna \"Valor Unitário\".")});
        QCOMPARE(o.w.dialogs.messages[0].title, QStringLiteral("Atenção"));
        QVERIFY(o.review.previews.isEmpty());
        QCOMPARE(o.column(ColBrand), brands);
    }

    // A lot open takes only its own items; the rows of the other lots match nothing.
    void openLotTakesOnlyItsItems()
    {
        // Items 1 and 2 are in lot 1 and items 3 and 4 in lot 2; every price is 1 and every
        // quantity 2.
        Opened o({item(1, "1", "1"), item(2, "1", "1"), item(3, "1", "2"), item(4, "1", "2")});
        o.openLot(2);
        o.exportAs(QStringLiteral("lotes.xlsx"), 0);
        const QString sheet = o.sheets.filePath(QStringLiteral("lotes.xlsx"));
        SheetEdits prices;
        for (int row = 1; row <= 4; ++row)
            prices.insert(row, {QString::number(row * 10), false, QString()});
        QVERIFY(editSheet(sheet, SheetFormat::Xlsx, prices));
        o.import(sheet);
        QCOMPARE(o.review.previews.size(), 1);
        const ImportPreview& preview = o.review.previews[0];
        QCOMPARE(preview.changes, 2);
        QCOMPARE(preview.unmatched, 2);
        QCOMPARE(recordsOf(preview, ImportEntry::Kind::Unmatched), (QList<int>{1, 2}));
        QCOMPARE(o.column(ColUnitPrice), (QStringList{"30,0000", "40,0000"}));
        // Lot 2 becomes 2 × 30 + 2 × 40 = 140, and both total labels show it.
        QCOMPARE(o.form().Label_Total.caption(), QStringLiteral("140,0000"));
        QCOMPARE(o.form().Label_Total_Gasparzinho.caption(), QStringLiteral("140,0000"));
    }

    // With no lot open, every lot takes its items and its value follows.
    void lotListTakesEveryLot()
    {
        // Lot 1 holds items 1 and 2, and lot 2 holds item 3; each has quantity 2.
        Opened o({item(1, "1", "1"), item(2, "1", "1"), item(3, "1", "2")});
        o.exportAs(QStringLiteral("lotes.ods"), 1);
        const QString sheet = o.sheets.filePath(QStringLiteral("lotes.ods"));
        SheetEdits prices;
        for (int row = 1; row <= 3; ++row)
            prices.insert(row, {QString::number(row * 10), false, QString()});
        QVERIFY(editSheet(sheet, SheetFormat::Ods, prices));
        o.import(sheet);
        // All three rows apply with no lot open. Item 2 becomes 20, with total 40, in Gasparzinho.
        QCOMPARE(o.review.previews.value(0).changes, 3);
        QCOMPARE(o.form().Gasparzinho.text(2, ColUnitPrice), QStringLiteral("20,0000"));
        QCOMPARE(o.form().Gasparzinho.text(2, ColTotal), QStringLiteral("40,0000"));
        // Lot values are recomputed: lot 1 is 2 × 10 + 2 × 20 = 60, and lot 2 is 2 × 30 = 60.
        QCOMPARE(o.form().Grid_Atualizacao.text(1, 1), QStringLiteral("60,0000"));
        QCOMPARE(o.form().Grid_Atualizacao.text(2, 1), QStringLiteral("60,0000"));
    }
};

QTEST_GUILESS_MAIN(tst_sheet_exchange)
#include "tst_sheet_exchange.moc"
