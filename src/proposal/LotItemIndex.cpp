#include "proposal/LotItemIndex.h"

#include "proposal/ItemColumns.h"
#include "quotation/Numbers.h"

namespace zelt {

void LotItemIndex::build(const Grid& allItems)
{
    m_rows.clear();
    m_rows.reserve(allItems.dataRows());
    for (int row = 1; row < allItems.rows(); ++row) {
        Key key{LeadingNumber(allItems.text(row, ColLot)), allItems.text(row, ColSeq)};
        if (!m_rows.contains(key))
            m_rows.insert(std::move(key), row);
    }
}

int LotItemIndex::find(const Grid& allItems, const QString& lotCell, const QString& recordCell) const
{
    const double lot = LeadingNumber(lotCell);
    const int row = m_rows.value({lot, recordCell}, 0);
    const bool stillThere = row > 0 && allItems.text(row, ColSeq) == recordCell
                            && LeadingNumber(allItems.text(row, ColLot)) == lot;
    return stillThere ? row : 0;
}

} // namespace zelt
