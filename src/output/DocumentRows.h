#pragma once
// The rows a proposal document reads and fills, and the totals pass over them. A document reads
// a cell either as the Windows-1252 bytes the quotation gave, which it writes as they stand
// (escaped), or as a text typed or set since; it never needs the rows copied out of where they
// are kept.
#include "output/DocumentLayout.h"
#include "output/ProposalDocument.h"
#include "quotation/Amount.h"
#include "quotation/BlankBytes.h"

#include <QByteArrayView>
#include <optional>

namespace zelt {

// Which of an item's texts a cell holds: &ItemRow::total, &ItemRow::brand, ...
using ItemField = QString ItemRow::*;

// One cell as a document reads it.
struct DocumentCell {
    ByteRange bytes;    // while given: the quotation's Windows-1252 bytes
    QString text;       // otherwise: the cell's text
    bool given = false;

    static DocumentCell ofBytes(ByteRange bytes) { return {bytes, {}, true}; }
    static DocumentCell ofText(QString text) { return {{}, std::move(text), false}; }

    QByteArrayView byteView() const { return {bytes.data, bytes.size}; }
    qsizetype size() const { return given ? bytes.size : text.size(); }
    bool isEmpty() const { return size() == 0; }
    // The cell as text, decoded when given.
    QString toText() const;
};

// Data rows by their number, from 1; a document reads and fills only the rows it is given.
class DocumentRows {
public:
    virtual ~DocumentRows() = default;
    virtual DocumentCell cell(int row, ItemField field) const = 0;
    // A text the document fills in: it stays in the row.
    virtual void fill(int row, ItemField field, const QString& text) = 0;
};

// Rows held as item rows, of which rows holds data rows from first on.
class HeldItemRows final : public DocumentRows {
public:
    HeldItemRows(ItemRows& rows, int first) : m_rows(rows), m_first(first) {}
    DocumentCell cell(int row, ItemField field) const override
    {
        return DocumentCell::ofText(m_rows[row - m_first].*field);
    }
    void fill(int row, ItemField field, const QString& text) override { m_rows[row - m_first].*field = text; }

private:
    ItemRows& m_rows;
    int m_first;
};

// What RegionalNumber reads in the cell; no value when it is not such a number.
std::optional<double> CellNumber(const DocumentCell& cell);
// Adds the cell's amount as AmountSum::add adds its text; false, and nothing added, when it is
// not such a number.
bool AddCellAmount(AmountSum& sum, const DocumentCell& cell);

// The layout's rows among rowCount data rows.
RowRange PrintedRows(const DocumentLayout& layout, int rowCount);

struct TotalsPass {
    bool ok = false;
    QString caption; // the total shown: the sum in the layout's pattern, or the running sum
};

// Over the range, in order: an empty row total becomes the layout's empty total, the row total
// is added to the sum, a brand of blanks only becomes ".". Stops at a row total that is not a
// number, leaving the running sum as plain decimal text.
TotalsPass SumPrintedRows(const DocumentLayout& layout, DocumentRows& rows, RowRange range);

} // namespace zelt
