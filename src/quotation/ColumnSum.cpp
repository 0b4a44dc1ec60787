/*
 * Keeps a column's running AmountSum and, for each row, the units that row last added, so a new
 * text for a row takes its old units out and adds its new ones.
 */
#include "quotation/ColumnSum.h"

#include <algorithm>

namespace zelt {

void ColumnSum::reset(int rows)
{
    m_sum = AmountSum();
    // A negative row count gives an empty list.
    m_counted = QList<std::optional<AmountSum::Units>>(std::max(rows, 0));
}

void ColumnSum::count(int row, const QString& text) { countUnits(row, AmountSum::unitsOf(text)); }

void ColumnSum::countUnits(int row, std::optional<AmountSum::Units> units)
{
    // A negative row is ignored; a row past the end grows the list, its new entries counting
    // nothing.
    if (row < 0)
        return;
    if (row >= m_counted.size())
        m_counted.resize(row + 1);
    std::optional<AmountSum::Units>& counted = m_counted[row];
    // Unchanged units, including two unreadable texts, leave the sum as it is.
    if (counted == units)
        return;
    if (counted) // an empty or unreadable text counted nothing
        m_sum.addUnits(-*counted);
    if (units)
        m_sum.addUnits(*units);
    counted = units;
}

} // namespace zelt
