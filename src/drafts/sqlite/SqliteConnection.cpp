#include "drafts/sqlite/SqliteConnection.h"

#include "drafts/sqlite/SqliteStatement.h"
#include <QFile>
#include <sqlite3.h>

namespace zelt {

namespace {

// How long a statement waits for a file another program holds before it gives up.
constexpr int BusyWaitMs = 5000;

} // namespace

SqliteConnection::SqliteConnection(const QString& path)
{
    // Not created when missing: whoever opens the file makes it first, as it must be made. One
    // thread uses the connection, so the library takes no lock around each call.
    constexpr int Flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_PRIVATECACHE | SQLITE_OPEN_NOMUTEX;
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, Flags, nullptr) != SQLITE_OK) {
        sqlite3_close(handle); // a handle is made even when the file is not opened
        return;
    }
    sqlite3_busy_timeout(handle, BusyWaitMs);
    m_handle = handle;
}

// The statements still prepared on it are let go by their owners, before or after: the file is
// closed once the last of them is.
SqliteConnection::~SqliteConnection() { sqlite3_close_v2(m_handle); }

bool SqliteConnection::run(const char* sql)
{
    SqliteStatement statement;
    return statement.prepare(m_handle, sql, SqliteStatement::Use::Once) && statement.run();
}

} // namespace zelt
