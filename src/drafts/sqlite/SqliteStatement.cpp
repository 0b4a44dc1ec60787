#include "drafts/sqlite/SqliteStatement.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>
#include <sqlite3.h>

namespace zelt {

sqlite3* SqliteHandleOf(const QSqlDatabase& db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(m_statement); }

bool SqliteStatement::prepare(sqlite3* db, const char* sql)
{
    sqlite3_finalize(m_statement);
    m_statement = nullptr;
    return db && sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &m_statement, nullptr) == SQLITE_OK
        && m_statement;
}

SqliteStatement& SqliteStatement::bind(int place, const QString& text)
{
    const int bound = text.isNull() ? sqlite3_bind_null(m_statement, place)
                                    : sqlite3_bind_text16(m_statement, place, text.utf16(),
                                                          static_cast<int>(text.size() * 2), SQLITE_STATIC);
    m_bound = m_bound && bound == SQLITE_OK;
    return *this;
}

SqliteStatement& SqliteStatement::bind(int place, qint64 value)
{
    m_bound = m_bound && sqlite3_bind_int64(m_statement, place, value) == SQLITE_OK;
    return *this;
}

bool SqliteStatement::run()
{
    const bool done = m_statement && m_bound && sqlite3_step(m_statement) == SQLITE_DONE;
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    m_bound = true;
    return done;
}

} // namespace zelt
