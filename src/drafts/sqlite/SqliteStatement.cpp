/*
 * Wraps one sqlite3_stmt through a cycle of prepare, bind and next: bind folds each result into
 * one flag, and next, once the statement ends or fails, resets it and clears its values so the
 * same compiled statement serves the next run. run calls next until it says false, and its answer
 * is the end flag that last call left.
 */
#include "drafts/sqlite/SqliteStatement.h"

#include <sqlite3.h>

namespace zelt {

SqliteStatement::~SqliteStatement() { sqlite3_finalize(m_statement); }

bool SqliteStatement::prepare(sqlite3* db, const char* sql, Use use)
{
    sqlite3_finalize(m_statement);
    m_statement = nullptr;
    // Often lets SQLite keep the compiled statement for long reuse; Once prepares it with no hint.
    const unsigned flags = use == Use::Often ? SQLITE_PREPARE_PERSISTENT : 0;
    return db && sqlite3_prepare_v3(db, sql, -1, flags, &m_statement, nullptr) == SQLITE_OK && m_statement;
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

bool SqliteStatement::next()
{
    m_ranThrough = false;
    if (!m_statement)
        return false;
    // A failed bind turns the run into a failure without stepping, then falls through to the reset
    // below like any other end.
    const int step = m_bound ? sqlite3_step(m_statement) : SQLITE_MISUSE;
    if (step == SQLITE_ROW)
        return true;
    m_ranThrough = step == SQLITE_DONE;
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
    m_bound = true;
    return false;
}

bool SqliteStatement::run()
{
    while (next()) {
    }
    return m_ranThrough;
}

QString SqliteStatement::text(int column) const
{
    // The file keeps its texts in UTF-8: they are read as kept, not converted by the library.
    const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    if (!utf8)
        return QString();
    return QString::fromUtf8(utf8, sqlite3_column_bytes(m_statement, column));
}

qint64 SqliteStatement::integer(int column) const { return sqlite3_column_int64(m_statement, column); }

} // namespace zelt
