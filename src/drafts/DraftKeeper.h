#pragma once
// Keeps the draft of the quotation open in the window: writes only what differs from what the
// draft already holds, one small transaction per change.
#include "drafts/Draft.h"
#include <QHash>
#include <functional>
#include <optional>

namespace zelt {

class DraftKeeper {
public:
    explicit DraftKeeper(DraftStore& store) : m_store(store) {}

    DraftStore& store() { return m_store; }
    // A row as the window showed it when the keeping began; no value for a row it did not have.
    using ShownRow = std::function<std::optional<DraftRow>(int row)>;

    // From now on the draft of key is kept. The rows and lot values given are what the window
    // shows now and what the draft needs not hold again, the rows not given read from shown when
    // they are first kept; the details are written at the first call.
    void follow(const QString& key, const QList<DraftRow>& rows, const QMap<int, QString>& lotValues,
                ShownRow shown = {});
    // Nothing more is written until the next follow; the draft stays in the store.
    void stop();
    bool following() const { return !m_key.isEmpty(); }

    // Each is false when the store refused the write (the cells are tried again next time: rows
    // refused go with the next rows kept, even when those are others).
    bool keepRows(const QList<DraftRow>& rows);
    bool keepLotValue(int lotRow, const QString& value);
    bool keepDetails(const DraftDetails& details);
    // Removes the draft and stops keeping it.
    bool discard();

private:
    DraftStore& m_store;
    QString m_key;
    QHash<int, DraftRow> m_rows;
    ShownRow m_shown;
    QHash<int, DraftRow> m_refused; // rows changed that the store has not taken yet
    QMap<int, QString> m_lotValues;
    std::optional<QStringList> m_details; // the panel's fields and the validity last written
};

} // namespace zelt
