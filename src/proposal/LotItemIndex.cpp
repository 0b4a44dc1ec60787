/*
 * Keeps what a load hands over of a quotation by lots and answers lookups from it: keep moves in
 * the load's records and client names and shares its cells, clear drops them, and find and rowsOf
 * map lots and record numbers to all-items rows.
 */
#include "proposal/LotItemIndex.h"

#include "quotation/Numbers.h"

namespace zelt {

void LotItemIndex::clear()
{
    m_records.clear();
    m_cells = nullptr;
    m_clientNames = CellBytes(1);
    m_lastRecord.clear();
}

void LotItemIndex::keep(QuotationLoad& load)
{
    m_records = std::move(load.records);
    m_cells = load.cells;
    m_clientNames = std::move(load.clientNames);
    m_lastRecord = load.lastRead;
}

int LotItemIndex::find(const QString& lotCell, const QString& recordCell) const
{
    bool number = false;
    const int row = recordCell.toInt(&number);
    // The record cell must read back as exactly its number, so 07 or a padded 7 matches no row.
    if (!number || row < 1 || row > static_cast<int>(m_records.size()) || QString::number(row) != recordCell)
        return 0;
    const LoadedRecord& kept = record(row);
    return kept.filled && kept.lot == LeadingNumber(lotCell) ? row : 0;
}

QList<int> LotItemIndex::rowsOf(int lot) const
{
    QList<int> rows;
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        if (m_records[i].filled && m_records[i].lot == lot)
            rows << static_cast<int>(i) + 1;
    }
    return rows;
}

} // namespace zelt
