#pragma once
// A lot number as the lot grid, the lot list and the open lot's caption show it.
#include <QString>

namespace zelt {

// At least four digits, with leading zeros: 1 gives 0001.
inline QString LotDisplay(qint64 lot)
{
    return QStringLiteral("%1").arg(lot, 4, 10, QLatin1Char('0'));
}

} // namespace zelt
