/*
 * Builds the Portuguese texts the sheet readers show: counts grouped with '.', the too-many-rows
 * and password refusals, and a cell's place with its column in letters.
 */
#include "sheets/SheetLimits.h"

namespace zelt {

QString GroupedCount(std::int64_t count)
{
    QString digits = QString::number(count < 0 ? -count : count);
    // Dots go in from the right every three digits: 1234567 gets a dot at 4 and then at 1, giving
    // "1.234.567".
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u'.');
    return count < 0 ? QStringLiteral("-") + digits : digits;
}

QString TooManyRowsText(std::int64_t rows)
{
    return QStringLiteral("A planilha tem %1 linhas; o programa lê planilhas de até %2 linhas.")
        .arg(GroupedCount(rows), GroupedCount(MaxSheetRows));
}

QString PasswordProtectedText()
{
    return QStringLiteral("A planilha está protegida por senha. Abra-a na planilha eletrônica, retire a senha, "
                          "salve-a e importe de novo.");
}

QString CellPlace(int row, int column)
{
    QString letters;
    // Columns count from 0 and are lettered as a spreadsheet names them: 25 gives Z, and 26 gives
    // n=27, which is A then A, "AA".
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return QStringLiteral("linha %1, coluna %2").arg(row).arg(letters);
}

} // namespace zelt
