#pragma once
// One connection to an SQLite file, shared by whatever the program keeps in that file and closed
// when the last of them lets it go: the file is then folded whole (its log emptied into it).
#include <QString>

struct sqlite3;

namespace zelt {

class SqliteConnection {
public:
    // Opens the file at path, which must be there already, to read and write it from this thread
    // alone; a file that another program holds is waited for, up to a few seconds, by each
    // statement. None when it cannot be opened.
    explicit SqliteConnection(const QString& path);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    bool isOpen() const { return m_handle != nullptr; }
    sqlite3* handle() const { return m_handle; }

    // Runs SQL without values through, whatever rows it gives let go (a pragma's); false when it
    // fails or the connection is not open.
    bool run(const char* sql);
    // work() between BEGIN and COMMIT: true when both ran and work() did; else all of it is
    // rolled back, as if never begun.
    template <typename Work> bool inTransaction(Work work)
    {
        if (!run("BEGIN"))
            return false;
        if (work() && run("COMMIT"))
            return true;
        run("ROLLBACK");
        return false;
    }

private:
    sqlite3* m_handle = nullptr;
};

} // namespace zelt
