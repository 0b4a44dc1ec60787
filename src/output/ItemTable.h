#pragma once
// The bordered item table of a proposal document: its start, its header row, one row per item,
// and the heading row of a lot in a lot document.
#include "output/HtmlLine.h"
#include "quotation/ItemRow.h"

namespace zelt {

void WriteTableStart(HtmlLine& out);
void WriteHeaderRow(HtmlLine& out);
void WriteItemRow(HtmlLine& out, const ItemRow& item);
void WriteLotHeadingRow(HtmlLine& out, const LotValue& lot);

} // namespace zelt
