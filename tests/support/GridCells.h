#pragma once
// Reading a grid's cells back in tests.
#include "forms/Grid.h"

#include <QStringList>

namespace zelt::fixture {

// The cells of one column, data rows only.
inline QStringList column(const Grid& grid, int col)
{
    QStringList cells;
    for (int row = 1; row < grid.rows(); ++row)
        cells << grid.text(row, col);
    return cells;
}

// An amount in the cell or total format as a count of ten-thousandths, read digit by digit
// (independently of the program's own number readers); -1 when it is not in that format.
inline qint64 tenThousandths(const QString& text)
{
    qint64 units = 0;
    for (const QChar ch : text) {
        if (ch.isDigit())
            units = units * 10 + ch.digitValue();
        else if (ch != QLatin1Char('.') && ch != QLatin1Char(','))
            return -1;
    }
    return text.section(QLatin1Char(','), 1).size() == 4 ? units : -1;
}

} // namespace zelt::fixture
