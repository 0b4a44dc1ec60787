#include "drafts/sqlite/SqliteSupplierMemory.h"

#include "drafts/sqlite/SqliteStatement.h"
#include "drafts/Draft.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>
#include <sqlite3.h>

namespace zelt {

namespace {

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

const char* const Tables[] = {"memory_identities", "memory_particulars", "memory_folders", "memory_prices"};

QString fieldsText(const SupplierParticulars& particulars)
{
    const QJsonArray fields = QJsonArray::fromStringList(ParticularsFields(particulars));
    return QString::fromUtf8(QJsonDocument(fields).toJson(QJsonDocument::Compact));
}

SupplierParticulars particularsFrom(const QString& text)
{
    QStringList fields;
    for (const QJsonValue value : QJsonDocument::fromJson(text.toUtf8()).array())
        fields << value.toString();
    return ParticularsFrom(fields);
}

} // namespace

SqliteSupplierMemory::SqliteSupplierMemory(SqliteDraftStore& store)
    : m_db(store.database()), m_location(store.location())
{
    m_ready = store.isOpen() && createTables();
}

bool SqliteSupplierMemory::createTables()
{
    for (const char* sql : Schema) {
        QSqlQuery q(m_db);
        if (!q.exec(QString::fromLatin1(sql)))
            return false;
    }
    return true;
}

bool SqliteSupplierMemory::exec(const QString& sql, const QVariantList& values)
{
    QSqlQuery q(m_db);
    if (!q.prepare(sql))
        return false;
    for (const QVariant& value : values)
        q.addBindValue(value);
    return q.exec();
}

template <typename Work> bool SqliteSupplierMemory::inTransaction(Work work)
{
    if (!m_ready || !m_db.transaction())
        return false;
    if (work() && m_db.commit())
        return true;
    m_db.rollback();
    return false;
}

Recalled<bool> SqliteSupplierMemory::isOn(MemoryKind kind)
{
    if (!m_ready)
        return {false, true};
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT is_on FROM memory_switches WHERE kind = ?"));
    q.addBindValue(static_cast<int>(kind));
    if (!q.exec())
        return {false, true};
    return {true, !q.next() || q.value(0).toBool()};
}

bool SqliteSupplierMemory::setOn(MemoryKind kind, bool on)
{
    return inTransaction([&] {
        return exec(QStringLiteral("INSERT OR REPLACE INTO memory_switches (kind, is_on) VALUES (?, ?)"),
                     {static_cast<int>(kind), on ? 1 : 0});
    });
}

Recalled<QList<RememberedIdentity>> SqliteSupplierMemory::identities()
{
    Recalled<QList<RememberedIdentity>> found;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!m_ready || !q.exec(QStringLiteral("SELECT name, kind, document FROM memory_identities ORDER BY used DESC")))
        return {false, {}};
    while (q.next())
        found.value << RememberedIdentity{q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
    return found;
}

bool SqliteSupplierMemory::rememberIdentity(const RememberedIdentity& identity)
{
    return inTransaction([&] {
        return exec(QStringLiteral("INSERT OR REPLACE INTO memory_identities (document, kind, name, used)"
                                   " VALUES (?, ?, ?, (SELECT IFNULL(MAX(used), 0) + 1 FROM memory_identities))"),
                    {identity.document, identity.kind, identity.name});
    });
}

bool SqliteSupplierMemory::forgetIdentity(const QString& document)
{
    return inTransaction([&] { return exec(QStringLiteral("DELETE FROM memory_identities WHERE document = ?"), {document}); });
}

Recalled<std::optional<RememberedParticulars>> SqliteSupplierMemory::particulars(const QString& document)
{
    QSqlQuery q(m_db);
    if (!m_ready || !q.prepare(QStringLiteral("SELECT fields, answered_on FROM memory_particulars WHERE document = ?")))
        return {false, std::nullopt};
    q.addBindValue(document);
    if (!q.exec())
        return {false, std::nullopt};
    if (!q.next())
        return {};
    return {true, RememberedParticulars{particularsFrom(q.value(0).toString()),
                                        QDate::fromString(q.value(1).toString(), Qt::ISODate)}};
}

bool SqliteSupplierMemory::rememberParticulars(const QString& document, const RememberedParticulars& particulars)
{
    return inTransaction([&] {
        return exec(QStringLiteral("INSERT OR REPLACE INTO memory_particulars (document, fields, answered_on) VALUES (?, ?, ?)"),
                    {document, fieldsText(particulars.particulars), particulars.answeredOn.toString(Qt::ISODate)});
    });
}

Recalled<QString> SqliteSupplierMemory::folder(MemoryFolder folder)
{
    QSqlQuery q(m_db);
    if (!m_ready || !q.prepare(QStringLiteral("SELECT path FROM memory_folders WHERE purpose = ?")))
        return {false, {}};
    q.addBindValue(static_cast<int>(folder));
    if (!q.exec())
        return {false, {}};
    return {true, q.next() ? q.value(0).toString() : QString()};
}

bool SqliteSupplierMemory::rememberFolder(MemoryFolder folder, const QString& path)
{
    return inTransaction([&] {
        return exec(QStringLiteral("INSERT OR REPLACE INTO memory_folders (purpose, path) VALUES (?, ?)"),
                    {static_cast<int>(folder), path});
    });
}

Recalled<QHash<QString, OfferedPrice>> SqliteSupplierMemory::prices()
{
    if (!m_prices && !readPrices())
        return {false, {}};
    return {true, *m_prices};
}

// One query for every item ever priced, through the connection's own SQLite handle: the texts are
// taken from the library as it steps, without a QVariant for each of 160,000 values.
bool SqliteSupplierMemory::readPrices()
{
    sqlite3* db = m_ready ? SqliteHandleOf(m_db) : nullptr;
    if (!db)
        return readPricesThroughQt();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT code, unit, description, price, brand, client, quotation, answered_on"
                                      " FROM memory_prices", -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return false;
    }
    auto text = [statement](int col) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, col)),
                                 sqlite3_column_bytes(statement, col));
    };
    QHash<QString, OfferedPrice> prices;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        OfferedPrice offered{text(0), text(1), text(2), text(3), text(4), text(5), text(6),
                             QDate::fromJulianDay(sqlite3_column_int64(statement, 7))};
        prices.insert(OfferedPriceKey(offered.code, offered.unit), std::move(offered));
    }
    sqlite3_finalize(statement);
    if (step != SQLITE_DONE)
        return false;
    m_prices = std::move(prices);
    return true;
}

bool SqliteSupplierMemory::readPricesThroughQt()
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!m_ready
        || !q.exec(QStringLiteral("SELECT code, unit, description, price, brand, client, quotation, answered_on"
                                  " FROM memory_prices")))
        return false;
    QHash<QString, OfferedPrice> prices;
    while (q.next()) {
        OfferedPrice offered{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                             q.value(3).toString(), q.value(4).toString(), q.value(5).toString(),
                             q.value(6).toString(), QDate::fromJulianDay(q.value(7).toLongLong())};
        prices.insert(OfferedPriceKey(offered.code, offered.unit), std::move(offered));
    }
    m_prices = std::move(prices);
    return true;
}

bool SqliteSupplierMemory::rememberPrices(const QList<OfferedPrice>& prices)
{
    const bool kept = inTransaction([&] {
        QSqlQuery q(m_db);
        if (!q.prepare(QStringLiteral("INSERT OR REPLACE INTO memory_prices (code, unit, description, price, brand,"
                                      " client, quotation, answered_on) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")))
            return false;
        for (const OfferedPrice& p : prices) {
            const QVariantList values{p.code.trimmed(), p.unit.trimmed(), p.description, p.price, p.brand,
                                      p.client, p.quotation, p.answeredOn.toJulianDay()};
            for (int i = 0; i < values.size(); ++i)
                q.bindValue(i, values[i]);
            if (!q.exec())
                return false;
        }
        return true;
    });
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
    m_prices.reset();
    return inTransaction([&] {
        for (const char* table : Tables) {
            if (!exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)), {}))
                return false;
        }
        return true;
    });
}

} // namespace zelt
