/*
 * Remembers in memory what the draft of one key already holds, and sends the store only the rows,
 * lot values and details that differ from it. follow sets that baseline and stop clears it; while
 * nothing is followed, every keep call returns true and writes nothing.
 */
#include "drafts/DraftKeeper.h"

namespace zelt {

void DraftKeeper::follow(const QString& key, const QList<DraftRow>& rows, const QMap<int, QString>& lotValues,
                         ShownRow shown)
{
    m_key = key;
    m_shown = std::move(shown);
    m_rows.clear();
    m_refused.clear();
    m_rows.reserve(rows.size());
    for (const DraftRow& row : rows)
        m_rows.insert(row.row, row);
    m_lotValues = lotValues;
    m_details.reset();
}

void DraftKeeper::stop()
{
    m_key.clear();
    m_shown = nullptr;
    m_rows.clear();
    m_refused.clear();
    m_lotValues.clear();
    m_details.reset();
}

bool DraftKeeper::keepRows(const QList<DraftRow>& rows)
{
    if (!following())
        return true;
    QList<DraftRow> changed;
    for (const DraftRow& row : rows) {
        m_refused.remove(row.row); // told again: as it reads now
        const auto kept = m_rows.constFind(row.row);
        const std::optional<DraftRow> before =
            kept != m_rows.cend() ? std::optional<DraftRow>(*kept) : m_shown ? m_shown(row.row) : std::nullopt;
        if (!before || !(*before == row))
            changed << row;
    }
    // Rows refused earlier go out again with this batch; a newer version of any of them was
    // already taken out of m_refused above.
    for (const DraftRow& row : std::as_const(m_refused))
        changed << row;
    if (changed.isEmpty())
        return true;
    if (!m_store.putRows(m_key, changed)) {
        // On refusal every row of the batch is held for the next try, and m_rows keeps its old
        // values, so these rows still compare as changed.
        for (const DraftRow& row : changed)
            m_refused.insert(row.row, row);
        return false;
    }
    m_refused.clear();
    for (const DraftRow& row : changed)
        m_rows.insert(row.row, row);
    return true;
}

bool DraftKeeper::keepLotValue(int lotRow, const QString& value)
{
    if (!following() || (m_lotValues.contains(lotRow) && m_lotValues.value(lotRow) == value))
        return true;
    if (!m_store.putLotValue(m_key, lotRow, value))
        return false;
    m_lotValues.insert(lotRow, value);
    return true;
}

bool DraftKeeper::keepDetails(const DraftDetails& details)
{
    if (!following())
        return true;
    const QStringList fields = ParticularsFields(details.particulars) << details.validity;
    // m_details is empty after follow, so the first call always writes.
    if (m_details == fields)
        return true;
    if (!m_store.putDetails(m_key, details))
        return false;
    m_details = fields;
    return true;
}

bool DraftKeeper::discard()
{
    if (!following())
        return true;
    const bool removed = m_store.remove(m_key);
    stop();
    return removed;
}

} // namespace zelt
