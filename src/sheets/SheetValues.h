#pragma once
// How the cells of an exported sheet hold an item's values: amounts as numbers with four decimals,
// codes and texts as texts that no spreadsheet takes for a formula.
#include "quotation/Amount.h"
#include "sheets/SheetColumns.h"
#include "sheets/SheetRow.h"

#include <QString>
#include <optional>

namespace zelt {

// A cell to write: a number (amounts with four decimals shown, counts without) or a text.
struct ExportCell {
    enum class Kind { Empty, Text, Amount, Count };
    Kind kind = Kind::Empty;
    QString text;          // Text: the text to write
    zelt::Amount amount;   // Amount: the value
    long long count = 0;   // Count: the value
};

ExportCell ExportCellOf(const SheetRow& row, SheetColumn column);

// The amount as a plain decimal with '.' and four decimals ("1234.5000"), for a file's value.
QString AmountValueText(zelt::Amount amount);
// The amount with ',' and four decimals, no grouping ("1234,5000"), as a Brazilian CSV writes it.
QString AmountCommaText(zelt::Amount amount);

// Text without the characters an XML file cannot hold (most control characters).
QString XmlSafeText(const QString& text);

// Width of the column in characters, as the exported sheets size it.
int SheetColumnWidth(SheetColumn column);

} // namespace zelt
