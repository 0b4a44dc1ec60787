#include "quotation/ColumnSum.h"

#include <algorithm>

namespace zelt {

void ColumnSum::reset(int rows)
{
    m_sum = AmountSum();
    m_counted = QList<QString>(std::max(rows, 0));
}

void ColumnSum::count(int row, const QString& text)
{
    if (row < 0)
        return;
    if (row >= m_counted.size())
        m_counted.resize(row + 1);
    QString& counted = m_counted[row];
    if (counted == text)
        return;
    m_sum.remove(counted); // an empty or unreadable text counted nothing
    m_sum.add(text);
    counted = text;
}

} // namespace zelt
