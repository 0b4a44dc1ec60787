#pragma once
// The rows a proposal document prints and the totals pass over them.
#include "output/DocumentLayout.h"
#include "output/ProposalDocument.h"

namespace zelt {

// The layout's rows among rowCount data rows.
RowRange PrintedRows(const DocumentLayout& layout, int rowCount);

// Data rows by their number (from 1), of which rows holds those from first on.
class NumberedRows {
public:
    NumberedRows(ItemRows& rows, int first) : m_rows(rows), m_first(first) {}
    ItemRow& operator[](int row) const { return m_rows[row - m_first]; }
    ItemRows& held() const { return m_rows; }

private:
    ItemRows& m_rows;
    int m_first;
};

struct TotalsPass {
    bool ok = false;
    QString caption; // the total shown: the sum in the layout's pattern, or the running sum
};

// Over the range, in order: an empty row total becomes the layout's empty total, the row total
// is added to the sum, a brand of blanks only becomes ".". Stops at a row total that is not a
// number, leaving the running sum as plain decimal text.
TotalsPass SumPrintedRows(const DocumentLayout& layout, NumberedRows rows, RowRange range);

} // namespace zelt
