#pragma once
// The bordered item table of a proposal document: its start, its header row, one row per item,
// and the heading row of a lot in a lot document.
#include "output/HtmlLine.h"

#include <QStringList>

namespace zelt {

void WriteTableStart(HtmlLine& out);
void WriteHeaderRow(HtmlLine& out);
// cells: one row of the item grid, by ItemColumn.
void WriteItemRow(HtmlLine& out, const QStringList& cells);
void WriteLotHeadingRow(HtmlLine& out, const QString& lotNumber, const QString& lotValue);

} // namespace zelt
