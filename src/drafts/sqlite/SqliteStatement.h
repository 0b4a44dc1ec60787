#pragma once
// One SQL statement prepared once on a connection's own SQLite handle and run again and again:
// bound, stepped to its end and made ready for the next run. A settled row then costs the
// library's work alone, without a statement compiled or a QVariant made for each value.
#include <QString>

class QSqlDatabase;
struct sqlite3;
struct sqlite3_stmt;

namespace zelt {

// The SQLite handle under Qt's connection; none when the connection is not SQLite's or not open.
sqlite3* SqliteHandleOf(const QSqlDatabase& db);

class SqliteStatement {
public:
    SqliteStatement() = default;
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // False when the statement does not compile on db (or db is none).
    bool prepare(sqlite3* db, const char* sql);
    // Values by their place, from 1. A text is read where it is, not copied: it must outlive run().
    // A null text is stored as NULL.
    SqliteStatement& bind(int place, const QString& text);
    SqliteStatement& bind(int place, qint64 value);
    // Runs the statement through; true when it ran to its end with every value bound. The values
    // are let go either way.
    bool run();

private:
    sqlite3_stmt* m_statement = nullptr;
    bool m_bound = true; // false once a value could not be bound, until the next run
};

} // namespace zelt
