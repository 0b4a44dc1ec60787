#pragma once
// What a load keeps of each record read into the grid (the item grid, or the all-items grid of a
// quotation by lots): its cells as read, its lot, its client; opening a lot and returning from it
// then take the lot's items from here, in time that follows the lot, without reading the file again.
#include "proposal/QuotationLoad.h"

#include <QList>
#include <QString>
#include <memory>
#include <vector>

namespace zelt {

class LotItemIndex {
public:
    void clear();
    void keep(QuotationLoad& load);

    // The all-items row (row n is record n) whose lot number (read by LeadingNumber) and record
    // number are those of the cells given (an item-grid row's columns 8 and 9); 0 when none.
    int find(const QString& lotCell, const QString& recordCell) const;
    // The all-items rows of the lot, in file order.
    QList<int> rowsOf(int lot) const;

    // Of an all-items row: the record as the load kept it, its cells as read, its client's name.
    const LoadedRecord& record(int row) const { return m_records[static_cast<std::size_t>(row - 1)]; }
    ByteRange cell(int row, int col) const { return m_cells ? m_cells->bytes(row - 1, col) : ByteRange{}; }
    QString text(int row, int col) const { return m_cells ? m_cells->text(row - 1, col) : QString(); }
    QString clientName(int row) const { return m_clientNames.text(row - 1, 0); }
    // The last record of the file, as read whole.
    const QuotationRecord& lastRecord() const { return m_lastRecord; }

private:
    std::vector<LoadedRecord> m_records; // by row, from 0
    std::shared_ptr<const CellBytes> m_cells;
    CellBytes m_clientNames{1};
    QuotationRecord m_lastRecord;
};

} // namespace zelt
