#pragma once
// One record of an answer, made from an item row on the record buffer.
#include "quotation/ItemRow.h"
#include "quotation/QuotationRecord.h"
#include <QString>

namespace zelt {

// An item quotation (or the open lot) from the item grid, or a quotation by lots from the
// grid that holds every item.
enum class AnswerLayout { Items, Lots };

// The unit price an answer writes for the cell: its amount with four decimals (items) or three
// (lots). An empty cell is the amount zero, and so is a cell that does not read as a number.
QString AnswerUnitPrice(AnswerLayout layout, const QString& cell);

// Sets in record the fields that the answer takes from the row; every other field keeps what
// record held.
void SetAnswerFields(QuotationRecord& record, AnswerLayout layout, const ItemRow& row,
                     const QString& identification, const QString& unitPrice);

} // namespace zelt
