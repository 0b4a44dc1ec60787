#include "proposal/ItemFinder.h"

#include <algorithm>
#include <array>

namespace zelt {

namespace {

// Every character the quotation files can hold (Windows-1252 lies within the first 0x2200 code
// points) in its compared form: the base letter in lower case, or the character itself.
const std::array<char16_t, 0x2200>& foldingTable()
{
    static const std::array<char16_t, 0x2200> table = [] {
        std::array<char16_t, 0x2200> folded{};
        for (char16_t c = 0; c < folded.size(); ++c) {
            const QString decomposed = QString(QChar(c)).normalized(QString::NormalizationForm_D);
            const QChar base = decomposed.isEmpty() ? QChar(c) : decomposed.at(0);
            folded[c] = base.toCaseFolded().unicode();
        }
        return folded;
    }();
    return table;
}

bool isNumber(const QString& word)
{
    if (word.isEmpty())
        return false;
    for (QChar c : word) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

// A lot number as typed or as a cell holds it: without blanks and leading zeros.
QString lotKey(const QString& text)
{
    QString key = text.trimmed();
    while (key.size() > 1 && key.startsWith(QLatin1Char('0')))
        key.remove(0, 1);
    return key;
}

} // namespace

ItemFinder::ItemFinder(const Grid& grid, Columns columns, QObject* parent)
    : QObject(parent), m_grid(grid), m_columns(columns)
{
    auto stale = [this] { m_stale = true; };
    connect(&grid, &QAbstractItemModel::modelReset, this, stale);
    connect(&grid, &QAbstractItemModel::rowsInserted, this, stale);
    connect(&grid, &QAbstractItemModel::rowsRemoved, this, stale);
    connect(&grid, &QAbstractItemModel::columnsInserted, this, stale);
    connect(&grid, &QAbstractItemModel::dataChanged, this, &ItemFinder::cellsChanged);
}

QString ItemFinder::normalised(const QString& text)
{
    const auto& table = foldingTable();
    QString folded(text.size(), Qt::Uninitialized);
    QChar* out = folded.data();
    qsizetype size = 0;
    bool blank = true; // no blank at the start
    for (QChar c : text) {
        const char16_t code = c.unicode();
        if (code == u' ' || (code > 0x7f || code < 0x20 ? c.isSpace() : false)) {
            if (!blank)
                out[size++] = QLatin1Char(' ');
            blank = true;
            continue;
        }
        blank = false;
        out[size++] = QChar(code < table.size() ? table[code] : c.toCaseFolded().unicode());
    }
    if (size > 0 && out[size - 1] == QLatin1Char(' '))
        --size;
    folded.truncate(size);
    return folded;
}

// Only a change of a searched cell (a price or a brand typed is none) makes the rows stale.
void ItemFinder::cellsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    for (int col : {m_columns.code, m_columns.description, m_columns.lot}) {
        if (col >= topLeft.column() && col <= bottomRight.column() && col >= 0)
            m_stale = true;
    }
}

void ItemFinder::rebuild()
{
    const int count = m_grid.dataRows();
    m_rows.resize(count);
    for (int r = 0; r < count; ++r) {
        Row& row = m_rows[r];
        row.code = m_columns.code >= 0 ? normalised(m_grid.text(r + 1, m_columns.code)) : QString();
        row.description = m_columns.description >= 0 ? normalised(m_grid.text(r + 1, m_columns.description)) : QString();
        row.lot = m_columns.lot >= 0 ? lotKey(m_grid.text(r + 1, m_columns.lot)) : QString();
    }
    m_stale = false;
}

// A word of digits finds a whole item code or lot number, or occurs in the description; any
// other word occurs in the description or the code.
bool ItemFinder::rowMatches(const Row& row, const QStringList& words) const
{
    for (const QString& word : words) {
        const bool found = isNumber(word)
            ? (row.code == word || (!row.lot.isEmpty() && row.lot == lotKey(word)) || row.description.contains(word))
            : (row.description.contains(word) || row.code.contains(word));
        if (!found)
            return false;
    }
    return true;
}

QList<int> ItemFinder::find(const QString& query)
{
    const QStringList words = normalised(query).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    if (m_stale || m_rows.size() != m_grid.dataRows())
        rebuild();
    QList<int> found;
    for (qsizetype r = 0; r < m_rows.size(); ++r) {
        if (rowMatches(m_rows[r], words))
            found.append(static_cast<int>(r) + 1);
    }
    return found;
}

int ItemFinder::nextMatch(const QList<int>& matches, int currentRow, bool forward)
{
    if (matches.isEmpty())
        return 0;
    if (forward) {
        const auto after = std::upper_bound(matches.begin(), matches.end(), currentRow);
        return after == matches.end() ? matches.first() : *after;
    }
    const auto atOrAfter = std::lower_bound(matches.begin(), matches.end(), currentRow);
    return atOrAfter == matches.begin() ? matches.last() : *(atOrAfter - 1);
}

} // namespace zelt
