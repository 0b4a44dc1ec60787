#pragma once
// The bordered item table of a proposal document: its start, its header row, one row per item,
// and the heading row of a lot in a lot document.
#include "output/DocumentMedium.h"
#include "output/DocumentRows.h"
#include "output/HtmlLine.h"
#include "quotation/ItemRow.h"

namespace zelt {

void WriteTableStart(HtmlLine& out);
// Around the heading rows of a table: nothing in the file, the table's header in the print copy.
void OpenTableHeader(HtmlLine& out, DocumentMedium medium);
void CloseTableHeader(HtmlLine& out, DocumentMedium medium);
void WriteHeaderRow(HtmlLine& out);
void WriteItemRow(HtmlLine& out, const DocumentRows& rows, int row);
void WriteLotHeadingRow(HtmlLine& out, const LotValue& lot);

} // namespace zelt
