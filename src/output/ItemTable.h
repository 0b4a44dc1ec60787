#pragma once
// The bordered item table of a proposal document: its start, its header row, one row per item,
// and the heading row of a lot in a lot document.
#include "output/DocumentMedium.h"
#include "output/HtmlLine.h"

#include <QStringList>

namespace zelt {

void WriteTableStart(HtmlLine& out);
// Around the heading rows of a table: nothing in the file, the table's header in the print copy.
void OpenTableHeader(HtmlLine& out, DocumentMedium medium);
void CloseTableHeader(HtmlLine& out, DocumentMedium medium);
void WriteHeaderRow(HtmlLine& out);
// cells: one row of the item grid, by ItemColumn.
void WriteItemRow(HtmlLine& out, const QStringList& cells);
void WriteLotHeadingRow(HtmlLine& out, const QString& lotNumber, const QString& lotValue);

} // namespace zelt
