#pragma once
// The lot tables of a lot document: lots 1, 2, 3, ... each found below the row of the one
// before, each headed by its number and value, each listing its rows that the document prints.
#include "output/DocumentLayout.h"
#include "output/DocumentRows.h"
#include "output/HtmlLine.h"
#include "output/ProposalDocument.h"

namespace zelt {

// Also sets the unit price of every row of a printed lot that is not a number to "0" and a
// zero one to the layout's zero text. False when a lot number or a row total of a printed lot
// is not a number; the cells set before stay set.
// In the print copy the lot's heading row and the header row are the table's header.
// The lots are found among data rows 1 to rowCount.
bool WriteLotTables(HtmlLine& out, const DocumentLayout& layout, DocumentRows& rows, int rowCount, RowRange printed,
                    DocumentMedium medium);

} // namespace zelt
