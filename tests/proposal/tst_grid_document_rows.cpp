// A proposal document read straight from the grid, its cells as the quotation's bytes where
// nothing was set in them, is the document read from the same rows as texts: the same bytes,
// the same outcome and total, and the same cells filled in, for every document and for the
// cells that take the slow roads (markup, every byte of the code page, amounts and lot numbers
// that are not plain, cells typed since). Given to a sink in pieces, it is the same bytes.
#include "output/DocumentLayout.h"
#include "output/HtmlLine.h"
#include "output/ProposalDocument.h"
#include "proposal/ItemColumns.h"
#include "proposal/ItemGridRows.h"

#include <QTest>

#include <algorithm>
#include <memory>

using namespace zelt;

Q_DECLARE_METATYPE(zelt::DocumentKind)

namespace {

// A quotation row as the file gives it: its ten cells as Windows-1252 bytes, in column order.
using GivenRow = QList<QByteArray>;

GivenRow givenRow(const QByteArray& code, const QByteArray& description, const QByteArray& price,
                  const QByteArray& brand, const QByteArray& total, const QByteArray& lot)
{
    return {"K", code, "UN", description, "2", price, brand, total, lot, "1"};
}

// Brands typed since the load, by data row.
using TypedBrands = QList<QPair<int, QString>>;

// Enough rows for the last of the split documents to print some: the given rows over and over.
constexpr int RowCount = 605;

std::unique_ptr<Grid> gridOf(const QList<GivenRow>& given, const TypedBrands& typedBrands)
{
    auto cells = std::make_shared<CellBytes>(ItemColumnCount);
    for (int row = 0; row < RowCount; ++row) {
        for (const QByteArray& cell : given[row % given.size()])
            cells->add(cell);
    }
    auto grid = std::make_unique<Grid>(QStringLiteral("g"), QStringLiteral("G"), ItemColumnCount);
    grid->setRowsFrom(cells);
    for (const auto& [row, brand] : typedBrands)
        grid->setText(row, ColBrand, brand);
    return grid;
}

// The pieces a document gives, one after the other.
class Collected final : public ByteSink {
public:
    void write(QByteArrayView bytes) override
    {
        all += bytes;
        largest = std::max(largest, bytes.size());
    }
    QByteArray all;
    qsizetype largest = 0;
};

ProposalInputs inputs()
{
    ProposalInputs in;
    in.clientName = QStringLiteral("PREFEITURA MUNICIPAL DE ITU");
    in.processNumber = QStringLiteral("000123/2014");
    in.validity = QDate(2024, 4, 30);
    in.companyName = QStringLiteral("Comercial Andrade Ltda");
    in.supplierDocument = QStringLiteral("CNPJ11.222.333/0001-81");
    return in;
}

} // namespace

class GridDocumentRowsTest : public QObject {
    Q_OBJECT
private slots:
    void bytesReadAsTheirTexts_data();
    void bytesReadAsTheirTexts();
};

void GridDocumentRowsTest::bytesReadAsTheirTexts_data()
{
    QTest::addColumn<DocumentKind>("kind");
    QTest::addColumn<QList<GivenRow>>("given");
    QTest::addColumn<TypedBrands>("typedBrands");

    const QList<GivenRow> cases[] = {
        // plain amounts and lot numbers, in two lots
        {givenRow("C1", "Caneta azul", "1,5000", "Bic", "3,0000", "1"),
         givenRow("C2", "Papel A4", "12", "Chamex", "1.234,5678", "2")},
        // markup, and every byte above ASCII that the code page holds or leaves undefined
        {givenRow("C<1>", "Tinta & \"papel\" 'A4' <b>", "2,0000", "M&M", "4,0000", "1"),
         givenRow("C2", "\x80\x81\x8d\x8f\x90\x9d\xa0\xe7\xff caf\xe9", "1", "\x93" "B\x94", "2", "1")},
        // cells a document fills: empty totals, blank brands, zero or unreadable unit prices
        {givenRow("C1", "Item", "0,0000", "   ", "", "1"), givenRow("C2", "Item", "abc", "", "5,0000", "1"),
         givenRow("C3", "Item", "0", ".", "0", "2")},
        // amounts and lot numbers that only the general reader reads
        {givenRow("C1", "Item", " 1,5 ", "B", " 12,5", " 1"), givenRow("C2", "Item", "1.234,56789", "B", "-3,2", "01"),
         givenRow("C3", "Item", "+2", "B", "1.234.567.890.123,99995", "1,0"),
         givenRow("C4", "Item", "2", "B", "0,00004", "2")},
        // a total that no reader reads: the document fails where the texts' document fails
        {givenRow("C1", "Item", "1", "B", "1,0000", "1"), givenRow("C2", "Item", "1", "B", "1,2,3", "1")},
        // a lot number that no reader reads
        {givenRow("C1", "Item", "1", "B", "1,0000", "1"), givenRow("C2", "Item", "1", "B", "1,0000", "x")},
    };
    const char* caseNames[] = {"plain", "markup and code page", "cells filled", "amounts not plain",
                               "unreadable total", "unreadable lot"};
    // Brands typed since the load, among the given cells, blank ones too.
    const TypedBrands typed = {{2, QStringLiteral("Típica <&>")}, {5, QStringLiteral("  ")},
                                               {603, QStringLiteral("Faber")}};
    for (int kind = 0; kind <= static_cast<int>(DocumentKind::ImprimirLoteParcial4); ++kind) {
        for (std::size_t c = 0; c < std::size(cases); ++c) {
            const QByteArray name = QByteArray::number(kind) + ' ' + caseNames[c];
            QTest::newRow(name.constData()) << static_cast<DocumentKind>(kind) << cases[c] << TypedBrands{};
            QTest::newRow((name + ", typed").constData()) << static_cast<DocumentKind>(kind) << cases[c] << typed;
        }
    }
}

void GridDocumentRowsTest::bytesReadAsTheirTexts()
{
    QFETCH(DocumentKind, kind);
    QFETCH(QList<GivenRow>, given);
    QFETCH(TypedBrands, typedBrands);
    const DocumentLayout& layout = LayoutOf(kind);

    const std::unique_ptr<Grid> grid = gridOf(given, typedBrands);
    ItemRows texts = ItemRowsOf(*grid); // every cell decoded, as the rows were read before
    const BuiltDocument fromTexts = BuildProposalDocument(layout, texts, inputs());

    // Twice from the grid: kept whole, then given to a sink in pieces (the cells filled by the
    // first are as they stand for the second).
    GridDocumentRows rows(*grid);
    const BuiltDocument fromGrid = BuildProposalDocument(layout, rows, grid->dataRows(), inputs());
    Collected sink;
    const BuiltDocument toSink =
        BuildProposalDocument(layout, rows, grid->dataRows(), inputs(), DocumentMedium::File, &sink);

    QCOMPARE(fromGrid.outcome, fromTexts.outcome);
    QCOMPARE(fromGrid.totalCaption, fromTexts.totalCaption);
    QCOMPARE(fromGrid.html, fromTexts.html);
    QCOMPARE(ItemRowsOf(*grid), texts); // the same cells filled in
    QCOMPARE(toSink.outcome, fromTexts.outcome);
    QVERIFY(toSink.html.isEmpty());
    if (toSink.outcome == BuiltDocument::Outcome::Built) {
        QCOMPARE(sink.all, fromTexts.html);
        QVERIFY(sink.largest <= HtmlLine::SinkChunk); // never the whole document held at once
    }
}

QTEST_GUILESS_MAIN(GridDocumentRowsTest)
#include "tst_grid_document_rows.moc"
