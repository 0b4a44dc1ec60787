/*
 * Keeps what the supplier's answers leave behind (switches, identities, particulars, folders and
 * prices) in tables of their own inside the draft store's file, through the store's shared
 * connection. Each read prepares a statement for that one call and answers with a Recalled pair
 * whose first value says whether the file was read through. Each write runs between BEGIN and
 * COMMIT on the connection, so a failure rolls it back. When the store was not open or the tables
 * could not be made, m_ready stays false and every call fails at prepare or inTransaction. Prices
 * are read from the file once and then kept in m_prices, which writes update or drop.
 */
#include "drafts/sqlite/SqliteSupplierMemory.h"

#include "drafts/sqlite/SqliteStatement.h"
#include "drafts/Draft.h"
#include <QJsonArray>
#include <QJsonDocument>

namespace zelt {

namespace {

// memory_prices is keyed by code and unit together, and its answered_on holds a Julian day number,
// where memory_particulars keeps ISO text.
const char* const Schema[] = {
    "CREATE TABLE IF NOT EXISTS memory_switches (kind INTEGER PRIMARY KEY, is_on INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS memory_identities (document TEXT PRIMARY KEY, kind TEXT NOT NULL,"
    " name TEXT NOT NULL, used INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS memory_particulars (document TEXT PRIMARY KEY, fields TEXT NOT NULL,"
    " answered_on TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS memory_folders (purpose INTEGER PRIMARY KEY, path TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS memory_prices (code TEXT NOT NULL, unit TEXT NOT NULL, description TEXT,"
    " price TEXT NOT NULL, brand TEXT, client TEXT, quotation TEXT, answered_on INTEGER,"
    " PRIMARY KEY (code, unit)) WITHOUT ROWID",
};

// memory_switches is not in this list, so eraseAll keeps each kind's on or off setting.
const char* const Erasing[] = {"DELETE FROM memory_identities", "DELETE FROM memory_particulars",
                               "DELETE FROM memory_folders", "DELETE FROM memory_prices"};

// Particulars are kept as one compact JSON array of their fields' texts, in the order
// ParticularsFields gives them.
QString fieldsText(const SupplierParticulars& particulars)
{
    const QJsonArray fields = QJsonArray::fromStringList(ParticularsFields(particulars));
    return QString::fromUtf8(QJsonDocument(fields).toJson(QJsonDocument::Compact));
}

// Text that is not a JSON array gives an empty field list, and an element that is not a string
// becomes an empty text.
SupplierParticulars particularsFrom(const QString& text)
{
    QStringList fields;
    for (const QJsonValue value : QJsonDocument::fromJson(text.toUtf8()).array())
        fields << value.toString();
    return ParticularsFrom(fields);
}

} // namespace

SqliteSupplierMemory::SqliteSupplierMemory(SqliteDraftStore& store)
    : m_connection(store.connection()), m_location(store.location())
{
    // The && means createTables is never tried on a connection the store could not open or never
    // made.
    m_ready = store.isOpen() && createTables();
}

bool SqliteSupplierMemory::createTables()
{
    for (const char* sql : Schema) {
        if (!m_connection->run(sql))
            return false;
    }
    return true;
}

// A statement for this one call, on the store's connection; none when the store is not open.
bool SqliteSupplierMemory::prepare(SqliteStatement& statement, const char* sql) const
{
    return m_ready && statement.prepare(m_connection->handle(), sql, SqliteStatement::Use::Once);
}

template <typename Work> bool SqliteSupplierMemory::inTransaction(Work work)
{
    return m_ready && m_connection->inTransaction(work);
}

Recalled<bool> SqliteSupplierMemory::isOn(MemoryKind kind)
{
    SqliteStatement q;
    // A query that cannot be prepared counts as unread, with the switch given as on.
    if (!prepare(q, "SELECT is_on FROM memory_switches WHERE kind = ?"))
        return {false, true};
    // No row for the kind means read through with the switch on by default. A failed step reports
    // the read as failed.
    if (!q.bind(1, static_cast<int>(kind)).next())
        return {q.ranThrough(), true};
    return {true, q.integer(0) != 0};
}

bool SqliteSupplierMemory::setOn(MemoryKind kind, bool on)
{
    return inTransaction([&] {
        SqliteStatement put;
        return prepare(put, "INSERT OR REPLACE INTO memory_switches (kind, is_on) VALUES (?, ?)")
            && put.bind(1, static_cast<int>(kind)).bind(2, on ? 1 : 0).run();
    });
}

Recalled<QList<RememberedIdentity>> SqliteSupplierMemory::identities()
{
    SqliteStatement q;
    // used grows with each identity remembered, so the most recently remembered comes first.
    if (!prepare(q, "SELECT name, kind, document FROM memory_identities ORDER BY used DESC"))
        return {false, {}};
    QList<RememberedIdentity> found;
    while (q.next())
        found << RememberedIdentity{q.text(0), q.text(1), q.text(2)};
    if (!q.ranThrough())
        return {false, {}};
    return {true, found};
}

bool SqliteSupplierMemory::rememberIdentity(const RememberedIdentity& identity)
{
    return inTransaction([&] {
        SqliteStatement put;
        // used becomes one more than the largest so far (1 in an empty table). Remembering an
        // identity again replaces its row with a new, larger used and moves it to the front of
        // identities().
        return prepare(put, "INSERT OR REPLACE INTO memory_identities (document, kind, name, used)"
                            " VALUES (?, ?, ?, (SELECT IFNULL(MAX(used), 0) + 1 FROM memory_identities))")
            && put.bind(1, identity.document).bind(2, identity.kind).bind(3, identity.name).run();
    });
}

bool SqliteSupplierMemory::forgetIdentity(const QString& document)
{
    return inTransaction([&] {
        SqliteStatement forget;
        return prepare(forget, "DELETE FROM memory_identities WHERE document = ?") && forget.bind(1, document).run();
    });
}

Recalled<std::optional<RememberedParticulars>> SqliteSupplierMemory::particulars(const QString& document)
{
    SqliteStatement q;
    if (!prepare(q, "SELECT fields, answered_on FROM memory_particulars WHERE document = ?"))
        return {false, std::nullopt};
    if (!q.bind(1, document).next())
        return {q.ranThrough(), std::nullopt};
    // A stored date that is not ISO text gives an invalid QDate.
    return {true, RememberedParticulars{particularsFrom(q.text(0)), QDate::fromString(q.text(1), Qt::ISODate)}};
}

bool SqliteSupplierMemory::rememberParticulars(const QString& document, const RememberedParticulars& particulars)
{
    const QString fields = fieldsText(particulars.particulars);
    const QString answeredOn = particulars.answeredOn.toString(Qt::ISODate);
    return inTransaction([&] {
        SqliteStatement put;
        return prepare(put, "INSERT OR REPLACE INTO memory_particulars (document, fields, answered_on) VALUES (?, ?, ?)")
            && put.bind(1, document).bind(2, fields).bind(3, answeredOn).run();
    });
}

Recalled<QString> SqliteSupplierMemory::folder(MemoryFolder folder)
{
    SqliteStatement q;
    if (!prepare(q, "SELECT path FROM memory_folders WHERE purpose = ?"))
        return {false, {}};
    // No folder kept for the purpose means read through, with a null text.
    if (!q.bind(1, static_cast<int>(folder)).next())
        return {q.ranThrough(), QString()};
    return {true, q.text(0)};
}

bool SqliteSupplierMemory::rememberFolder(MemoryFolder folder, const QString& path)
{
    return inTransaction([&] {
        SqliteStatement put;
        return prepare(put, "INSERT OR REPLACE INTO memory_folders (purpose, path) VALUES (?, ?)")
            && put.bind(1, static_cast<int>(folder)).bind(2, path).run();
    });
}

Recalled<QHash<QString, OfferedPrice>> SqliteSupplierMemory::prices()
{
    // Only the first call, or the first after a failed write or eraseAll, reads the file; a failed
    // read leaves m_prices empty, so the next call tries again.
    if (!m_prices && !readPrices())
        return {false, {}};
    return {true, *m_prices};
}

// One query for every item ever priced, the texts taken from the library as it steps.
bool SqliteSupplierMemory::readPrices()
{
    SqliteStatement q;
    if (!prepare(q, "SELECT code, unit, description, price, brand, client, quotation, answered_on FROM memory_prices"))
        return false;
    QHash<QString, OfferedPrice> prices;
    while (q.next()) {
        OfferedPrice offered{q.text(0), q.text(1), q.text(2), q.text(3), q.text(4), q.text(5), q.text(6),
                             QDate::fromJulianDay(q.integer(7))};
        prices.insert(OfferedPriceKey(offered.code, offered.unit), std::move(offered));
    }
    if (!q.ranThrough())
        return false;
    m_prices = std::move(prices);
    return true;
}

bool SqliteSupplierMemory::rememberPrices(const QList<OfferedPrice>& prices)
{
    const bool kept = inTransaction([&] {
        SqliteStatement put;
        if (!prepare(put, "INSERT OR REPLACE INTO memory_prices (code, unit, description, price, brand,"
                          " client, quotation, answered_on) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"))
            return false;
        for (const OfferedPrice& p : prices) {
            // Code and unit are trimmed before they key the row, so " X1 " and "X1" name one
            // price; the cache update below trims the same way to match the file.
            const QString code = p.code.trimmed();
            const QString unit = p.unit.trimmed();
            // Each run resets the statement and clears its values, so one prepared statement
            // serves every price. The first failure stops the loop and rolls all of them back.
            if (!put.bind(1, code).bind(2, unit).bind(3, p.description).bind(4, p.price).bind(5, p.brand)
                     .bind(6, p.client).bind(7, p.quotation).bind(8, p.answeredOn.toJulianDay()).run())
                return false;
        }
        return true;
    });
    // After a rollback the cached copy may differ from the file, so it is dropped. After a commit
    // it is brought up to date only when it was already read; otherwise the next prices() reads
    // everything.
    if (!kept)
        m_prices.reset(); // read again from the file when next asked
    else if (m_prices) {
        for (const OfferedPrice& p : prices) {
            OfferedPrice stored = p;
            stored.code = p.code.trimmed();
            stored.unit = p.unit.trimmed();
            m_prices->insert(OfferedPriceKey(stored.code, stored.unit), stored);
        }
    }
    return kept;
}

bool SqliteSupplierMemory::eraseAll()
{
    // The cache is dropped first, whether the erase commits or not, so the next prices() reads the
    // file.
    m_prices.reset();
    return inTransaction([&] {
        // Each DELETE runs without values inside the one transaction, so a failure on any table
        // leaves all four as they were.
        for (const char* sql : Erasing) {
            if (!m_connection->run(sql))
                return false;
        }
        return true;
    });
}

} // namespace zelt
