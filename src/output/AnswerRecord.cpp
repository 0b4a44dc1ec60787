#include "output/AnswerRecord.h"

#include "output/ItemColumns.h"
#include "quotation/Amount.h"

namespace zelt {

QString AnswerUnitPrice(AnswerLayout layout, const QString& cell)
{
    const char* pattern = layout == AnswerLayout::Items ? TotalPattern : LotPricePattern;
    return FormatRegional(cell, pattern).value_or(FormatAmount(Amount(), pattern));
}

void SetAnswerFields(QuotationRecord& record, AnswerLayout layout, const QStringList& row,
                     const QString& identification, const QString& unitPrice)
{
    const bool lots = layout == AnswerLayout::Lots;
    record.setField(Field::Identification, identification);
    record.setField(lots ? Field::LotItemCode : Field::ItemCode, row.value(ColCode));
    record.setField(Field::Unit, row.value(ColUnit));
    record.setField(Field::Description, row.value(ColDescription));
    record.setField(Field::Quantity, row.value(ColQuantity));
    record.setField(Field::UnitPrice, unitPrice);
    record.setField(Field::Brand, row.value(ColBrand));
    record.setField(Field::TotalValue, row.value(ColTotal));
    if (lots) {
        record.setField(Field::LotNumber, row.value(ColLot));
        record.setField(Field::Sequence, row.value(ColSeq));
    }
}

} // namespace zelt
