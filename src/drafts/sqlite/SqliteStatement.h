#pragma once
// One SQL statement prepared on a connection's SQLite handle: bound, stepped through its rows to
// its end and made ready for the next run. A settled row then costs the library's work alone,
// without a statement compiled for each; a row read is taken from the library as it steps.
#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace zelt {

class SqliteStatement {
public:
    // A statement run again and again, or run once and let go.
    enum class Use { Often, Once };

    SqliteStatement() = default;
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // False when the statement does not compile on db (or db is none).
    bool prepare(sqlite3* db, const char* sql, Use use = Use::Often);
    // Values by their place, from 1. A text is read where it is, not copied: it must outlive the
    // run (a text made for the call is refused). A null text is stored as NULL.
    SqliteStatement& bind(int place, const QString& text);
    SqliteStatement& bind(int place, QString&& text) = delete;
    SqliteStatement& bind(int place, qint64 value);

    // Steps to the next row: false past the last one or on a failure, ranThrough() then telling
    // which, and the statement made ready for the next run, its values let go.
    bool next();
    bool ranThrough() const { return m_ranThrough; }
    // Runs the statement through, its rows let go; true when it ran to its end with every value
    // bound.
    bool run();

    // The row's values by their column, from 0. NULL is a null text (an empty text is not) and 0.
    QString text(int column) const;
    qint64 integer(int column) const;

private:
    sqlite3_stmt* m_statement = nullptr;
    bool m_bound = true; // false once a value could not be bound, until the next run
    bool m_ranThrough = false;
};

} // namespace zelt
