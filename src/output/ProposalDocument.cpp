/*
 * Builds a document's single line from a layout, the inputs and the item rows. The two ItemRows
 * overloads number the caller's rows from the first row the layout reads and hand them to the
 * DocumentRows overload. That overload sums the printed rows, then writes the opening blocks, the
 * item table or the lot tables, and the closing blocks with the formatted total. It writes them
 * into an HtmlLine that either keeps the bytes or passes them on to a sink.
 */
#include "output/ProposalDocument.h"

#include "output/DocumentBlocks.h"
#include "output/DocumentRows.h"
#include "output/HtmlLine.h"
#include "output/ItemTable.h"
#include "output/LotTables.h"
#include "quotation/Amount.h"

namespace zelt {

namespace {

// The header row is wrapped in the medium's own opening and closing of the header; then one item
// row follows for each printed row, first to last.
void writeItemTable(HtmlLine& out, const DocumentRows& rows, RowRange printed, DocumentMedium medium)
{
    WriteTableStart(out);
    OpenTableHeader(out, medium);
    WriteHeaderRow(out);
    CloseTableHeader(out, medium);
    for (int row = printed.first; row <= printed.last; ++row)
        WriteItemRow(out, rows, row);
}

// Room for the fixed pieces and for the printed rows with their texts.
qsizetype expectedLength(const DocumentRows& rows, int rowCount, RowRange printed)
{
    // A reserve hint only. For 300 data rows of which 200 are printed, each with 50 characters
    // across its seven cells: 5000 + 3000 + 200 × 1050 = 218000.
    constexpr qsizetype FixedPieces = 5000;
    constexpr qsizetype RowPieces = 1000;
    qsizetype length = FixedPieces + rowCount * qsizetype{10};
    for (int row = printed.first; row <= printed.last; ++row) {
        length += RowPieces;
        for (const ItemField field : {&ItemRow::code, &ItemRow::unit, &ItemRow::description, &ItemRow::quantity,
                                      &ItemRow::unitPrice, &ItemRow::brand, &ItemRow::total})
            length += rows.cell(row, field).size();
    }
    return length;
}

} // namespace

QString SupplierDocumentText(const QString& cpfField, const QString& cnpjField)
{
    // A CPF field holding only its punctuation and prompt characters counts as empty, so the CNPJ
    // text is used.
    if (cpfField != QLatin1String("___.___.___-__"))
        return QStringLiteral("CPF: ") + cpfField;
    return QStringLiteral("CNPJ") + cnpjField;
}

RowRange RowsRead(const DocumentLayout& layout, int rowCount)
{
    return layout.family == DocumentFamily::Items ? PrintedRows(layout, rowCount) : RowRange{1, rowCount};
}

BuiltDocument BuildProposalDocument(const DocumentLayout& layout, ItemRows& rows, const ProposalInputs& inputs,
                                    DocumentMedium medium)
{
    HeldItemRows held(rows, 1);
    return BuildProposalDocument(layout, held, static_cast<int>(rows.size()), inputs, medium);
}

BuiltDocument BuildProposalDocument(const DocumentLayout& layout, ItemRows& rows, int rowCount,
                                    const ProposalInputs& inputs, DocumentMedium medium)
{
    const RowRange read = RowsRead(layout, rowCount);
    // rows must hold exactly the rows read: for a layout that reads rows 201 to 400, rows holds
    // 200 rows and held numbers the first of them 201.
    Q_ASSERT(rows.size() == read.count());
    HeldItemRows held(rows, read.first);
    return BuildProposalDocument(layout, held, rowCount, inputs, medium);
}

BuiltDocument BuildProposalDocument(const DocumentLayout& layout, DocumentRows& rows, int rowCount,
                                    const ProposalInputs& inputs, DocumentMedium medium, ByteSink* sink)
{
    BuiltDocument result;
    if (rowCount == 0)
        return result;
    const RowRange printed = PrintedRows(layout, rowCount);
    const TotalsPass totals = SumPrintedRows(layout, rows, printed);
    result.totalCaption = totals.caption;
    // Set before any writing, so every early return below reports Failed. When the totals fail,
    // nothing has been written, yet totalCaption is already set.
    result.outcome = BuiltDocument::Outcome::Failed;
    if (!totals.ok)
        return result;

    HtmlLine out(sink);
    out.reserve(sink != nullptr ? HtmlLine::SinkChunk : expectedLength(rows, rowCount, printed));
    WriteOpeningBlocks(out, layout, inputs, medium);
    if (layout.family == DocumentFamily::Items)
        writeItemTable(out, rows, printed, medium);
    else if (!WriteLotTables(out, layout, rows, rowCount, printed, medium))
        return result;
    // A caption that the layout's pattern cannot format is shown as it stands.
    const QString total = FormatRegional(totals.caption, layout.totalPattern).value_or(totals.caption);
    WriteClosingBlocks(out, layout, total, inputs.notes);
    result.outcome = BuiltDocument::Outcome::Built;
    result.html = out.take();
    return result;
}

} // namespace zelt
