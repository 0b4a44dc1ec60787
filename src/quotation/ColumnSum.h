#pragma once
// The sum of a column of amounts kept up to date row by row, so that a change to a few rows
// costs the same however many rows there are.
#include "quotation/Amount.h"

#include <QList>
#include <QString>
#include <optional>

namespace zelt {

class ColumnSum {
public:
    // Every row forgotten: rows 0 to rows - 1 count nothing and the sum is zero.
    void reset(int rows);
    // The row now counts its text (as AmountSum adds a text) in place of what it counted before.
    void count(int row, const QString& text);
    // The same for an amount already read: units as AmountSum::unitsOf gives them.
    void countUnits(int row, std::optional<AmountSum::Units> units);
    QString format(const char* pattern) const { return m_sum.format(pattern); }

private:
    AmountSum m_sum;
    QList<std::optional<AmountSum::Units>> m_counted; // what each row counts, by row
};

} // namespace zelt
