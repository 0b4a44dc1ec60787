#pragma once
// Drafts for tests and benchmarks: kept in memory, every write counted; a failing store refuses
// every read and write, as one on a read-only or full disk does.
#include "drafts/Draft.h"
#include <QHash>
#include <algorithm>

namespace zelt {

class MemoryDraftStore : public DraftStore {
public:
    QString location() const override { return QStringLiteral("/memória/rascunhos"); }

    DraftLookup find(const QString& key) override
    {
        if (failing)
            return {false, std::nullopt};
        if (!keeps || !drafts.contains(key))
            return {};
        return {true, drafts.value(key)};
    }

    bool putRows(const QString& key, const QList<DraftRow>& rows) override
    {
        if (!write(key))
            return false;
        rowsWritten += rows.size();
        QList<DraftRow>& kept = drafts[key].rows;
        for (const DraftRow& row : rows) {
            const auto at = std::lower_bound(kept.begin(), kept.end(), row.row,
                                             [](const DraftRow& r, int n) { return r.row < n; });
            if (at != kept.end() && at->row == row.row)
                *at = row;
            else
                kept.insert(at, row);
        }
        return true;
    }

    bool putLotValue(const QString& key, int lotRow, const QString& value) override
    {
        if (!write(key))
            return false;
        drafts[key].lotValues.insert(lotRow, value);
        return true;
    }

    bool putDetails(const QString& key, const DraftDetails& details) override
    {
        if (!write(key))
            return false;
        drafts[key].details = details;
        return true;
    }

    bool remove(const QString& key) override
    {
        if (failing)
            return false;
        drafts.remove(key);
        return true;
    }

    QHash<QString, Draft> drafts;
    bool failing = false;
    bool keeps = true; // false: writes are taken and counted, but no draft is ever found
    int writes = 0;      // transactions taken
    qsizetype rowsWritten = 0;
    QDateTime now = QDateTime(QDate(2024, 3, 15), QTime(14, 30));

private:
    bool write(const QString& key)
    {
        if (failing)
            return false;
        ++writes;
        drafts[key].keptAt = now;
        return true;
    }
};

} // namespace zelt
