/*
 * Turns an item row into answer fields on the record buffer. AnswerUnitPrice formats the price
 * cell with the layout's pattern, and a formatted zero takes its place when the cell cannot be
 * read. SetAnswerFields writes the row's values into the record. A lot layout puts the code into
 * the lot item code field and also sets the lot number and sequence, leaving the fields it does
 * not set as the buffer held them.
 */
#include "output/AnswerRecord.h"

#include "quotation/Amount.h"

namespace zelt {

QString AnswerUnitPrice(AnswerLayout layout, const QString& cell)
{
    const char* pattern = layout == AnswerLayout::Items ? TotalPattern : LotPricePattern;
    return FormatRegional(cell, pattern).value_or(FormatAmount(Amount(), pattern));
}

void SetAnswerFields(QuotationRecord& record, AnswerLayout layout, const ItemRow& row,
                     const QString& identification, const QString& unitPrice)
{
    const bool lots = layout == AnswerLayout::Lots;
    record.setField(Field::Identification, identification);
    record.setField(lots ? Field::LotItemCode : Field::ItemCode, row.code);
    record.setField(Field::Unit, row.unit);
    record.setField(Field::Description, row.description);
    record.setField(Field::Quantity, row.quantity);
    record.setField(Field::UnitPrice, unitPrice);
    record.setField(Field::Brand, row.brand);
    record.setField(Field::TotalValue, row.total);
    if (lots) {
        record.setField(Field::LotNumber, row.lot);
        record.setField(Field::Sequence, row.record);
    }
}

} // namespace zelt
