#pragma once
// The drafts in one SQLite file of the per-user data folder. Each write is one transaction in
// write-ahead-log mode: a kill at any moment leaves the last committed state, never half of one.
// The log is folded back into the file when the program has been idle for a moment (and at once
// when it has grown long without a pause), so that a settled row never waits for the disk.
#include "drafts/Draft.h"
#include "drafts/sqlite/SqliteConnection.h"
#include <QElapsedTimer>
#include <QTimer>
#include <memory>

struct sqlite3;

namespace zelt {

class SqliteDraftStore : public DraftStore {
public:
    explicit SqliteDraftStore(const QString& path);
    ~SqliteDraftStore() override;
    SqliteDraftStore(const SqliteDraftStore&) = delete;
    SqliteDraftStore& operator=(const SqliteDraftStore&) = delete;

    // The store's file in the per-user data folder, the folder made when missing.
    static QString DefaultPath();

    bool isOpen() const { return m_ready; }
    // The one connection to the file: the running program holds it alone, so whatever else
    // is kept in the same file goes through this one (none when the file could not be made).
    std::shared_ptr<SqliteConnection> connection() const { return m_connection; }
    QString location() const override { return m_path; }
    DraftLookup find(const QString& key) override;
    bool putRows(const QString& key, const QList<DraftRow>& rows) override;
    bool putLotValue(const QString& key, int lotRow, const QString& value) override;
    bool putDetails(const QString& key, const DraftDetails& details) override;
    bool remove(const QString& key) override;

private:
    struct Statements;
    bool open();
    bool createTables();
    template <typename Work> bool write(const QString& key, qsizetype statements, Work work);
    bool touchDue(const QString& key, qint64 now) const;
    bool touch(const QString& key, qint64 now);
    static int logWritten(void* store, sqlite3* db, const char* name, int frames);
    void foldWhenIdle();
    bool readRows(const QString& key, Draft& draft);
    bool readLotValues(const QString& key, Draft& draft);

    QString m_path;
    std::shared_ptr<SqliteConnection> m_connection;
    std::unique_ptr<Statements> m_statements; // prepared on m_connection, let go before it
    QTimer m_fold; // folds the log once nothing has been written for a moment
    QElapsedTimer m_lastWrite;
    bool m_ready = false;
    // The draft whose time was last written, and when: the time is told to the minute, so a
    // draft written again within the minute keeps the time it has.
    QString m_touchedKey;
    qint64 m_touchedAt = 0;
};

} // namespace zelt
