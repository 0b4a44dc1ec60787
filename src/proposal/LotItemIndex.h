#pragma once
// Where each item of a quotation by lots stands in the all-items grid, found by its lot number
// and record number without a scan of the grid. Built once per load; opening a lot and
// returning from it then cost time in proportion to the lot, not to the quotation.
#include "forms/Grid.h"

#include <QHash>
#include <QString>
#include <utility>

namespace zelt {

class LotItemIndex {
public:
    void clear() { m_rows.clear(); }
    // Indexes every data row of the all-items grid by the lot number of column 8 (read by
    // LeadingNumber) and the record number text of column 9; the first row of a key counts.
    void build(const Grid& allItems);
    // The first all-items row whose lot number and record number are those of the cells given
    // (an item-grid row's columns 8 and 9); 0 when there is none. The row is checked against the
    // grid, so an index that the grid has outgrown finds nothing rather than another item.
    int find(const Grid& allItems, const QString& lotCell, const QString& recordCell) const;

private:
    using Key = std::pair<double, QString>;
    QHash<Key, int> m_rows;
};

} // namespace zelt
