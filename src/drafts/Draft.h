#pragma once
// What the supplier typed into a quotation and has not yet answered with: kept as it is typed,
// so that a closed window, a second file, a crash or a kill loses none of it.
#include "quotation/SupplierParticulars.h"
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace zelt {

// The typed cells of one row of the grid that holds every item of the quotation.
struct DraftRow {
    int row = 0;
    QString unitPrice;
    QString brand;
    QString total;
    bool operator==(const DraftRow&) const = default;
};

// The supplier details panel and the validity date.
struct DraftDetails {
    SupplierParticulars particulars;
    QString validity;
};

// The panel's fields in its order, and back; a list too short leaves the last fields empty.
QStringList ParticularsFields(const SupplierParticulars& particulars);
SupplierParticulars ParticularsFrom(const QStringList& fields);

struct Draft {
    QDateTime keptAt; // when it was last written
    QList<DraftRow> rows; // in row order
    QMap<int, QString> lotValues; // the value of each lot, by its row in the lot grid
    std::optional<DraftDetails> details;
};

struct DraftLookup {
    bool ok = true; // false: the store could not be read
    std::optional<Draft> draft;
};

// The drafts of every quotation, each under the key of its file's content. Every write is one
// transaction that also notes the time: false when the store could not take it.
class DraftStore {
public:
    virtual ~DraftStore() = default;
    // Where the drafts live, for the message that says they cannot be kept there.
    virtual QString location() const = 0;
    virtual DraftLookup find(const QString& key) = 0;
    virtual bool putRows(const QString& key, const QList<DraftRow>& rows) = 0;
    virtual bool putLotValue(const QString& key, int lotRow, const QString& value) = 0;
    virtual bool putDetails(const QString& key, const DraftDetails& details) = 0;
    virtual bool remove(const QString& key) = 0;
};

// The key of a quotation: the key of its content (ContentKey), the same that a reading of the
// file takes as it streams in. The same content anywhere gets the same key; any change of
// content another.
QString DraftKeyOf(const QByteArray& content);

} // namespace zelt
