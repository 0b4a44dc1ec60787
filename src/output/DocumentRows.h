#pragma once
// The rows a proposal document prints and the totals pass over them.
#include "output/DocumentLayout.h"
#include "output/ProposalDocument.h"

namespace zelt {

// The layout's rows among rowCount data rows.
RowRange PrintedRows(const DocumentLayout& layout, int rowCount);

struct TotalsPass {
    bool ok = false;
    QString caption; // the total shown: the sum in the layout's pattern, or the running sum
};

// Over the range, in order: an empty row total becomes the layout's empty total, the row total
// is added to the sum, a brand of blanks only becomes ".". Stops at a row total that is not a
// number, leaving the running sum as plain decimal text.
TotalsPass SumPrintedRows(const DocumentLayout& layout, ItemRows& rows, RowRange range);

} // namespace zelt
