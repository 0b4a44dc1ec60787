#include "drafts/sqlite/SqliteDraftStore.h"
#include "drafts/sqlite/SqliteStatement.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <sqlite3.h>

namespace zelt {

namespace {

const char* const Schema[] = {
    "CREATE TABLE IF NOT EXISTS drafts (key TEXT PRIMARY KEY, kept_at TEXT NOT NULL, details TEXT)",
    "CREATE TABLE IF NOT EXISTS draft_rows (key TEXT NOT NULL, row INTEGER NOT NULL, unit_price TEXT,"
    " brand TEXT, total TEXT, PRIMARY KEY (key, row)) WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS draft_lots (key TEXT NOT NULL, lot_row INTEGER NOT NULL, value TEXT,"
    " PRIMARY KEY (key, lot_row)) WITHOUT ROWID",
};

// The log is folded into the file after this long without a write...
constexpr int IdleFoldMs = 2000;
// ...or at once after a commit that leaves it this long (16 MiB of 4 KiB pages), when the writes
// go on without a pause.
constexpr int LongestLogFrames = 4096;

// What the supplier typed and what the program remembers of it is for this user alone: the file
// is made empty (an empty file is an empty database) and closed to others before SQLite writes a
// byte, and its log files take its mode.
bool createPrivately(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly)
        && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QString detailsText(const DraftDetails& details)
{
    const QStringList fields = ParticularsFields(details.particulars) << details.validity;
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(fields)).toJson(QJsonDocument::Compact));
}

std::optional<DraftDetails> detailsFrom(const QString& text)
{
    if (text.isNull())
        return std::nullopt;
    QStringList fields;
    for (const QJsonValue value : QJsonDocument::fromJson(text.toUtf8()).array())
        fields << value.toString();
    const QString validity = fields.size() > 17 ? fields.takeLast() : QString();
    return DraftDetails{ParticularsFrom(fields), validity};
}

} // namespace

// Prepared once on the connection's own handle. A settled row, the draft's time written within
// the minute, is one statement run on its own: SQLite makes it a transaction of its own.
struct SqliteDraftStore::Statements {
    bool prepare(sqlite3* db)
    {
        return begin.prepare(db, "BEGIN") && commit.prepare(db, "COMMIT") && rollback.prepare(db, "ROLLBACK")
            && touch.prepare(db, "INSERT INTO drafts (key, kept_at) VALUES (?, ?)"
                                 " ON CONFLICT (key) DO UPDATE SET kept_at = excluded.kept_at")
            && row.prepare(db, "INSERT OR REPLACE INTO draft_rows (key, row, unit_price, brand, total)"
                               " VALUES (?, ?, ?, ?, ?)")
            && lot.prepare(db, "INSERT OR REPLACE INTO draft_lots (key, lot_row, value) VALUES (?, ?, ?)")
            && details.prepare(db, "UPDATE drafts SET details = ? WHERE key = ?");
    }
    SqliteStatement begin;
    SqliteStatement commit;
    SqliteStatement rollback;
    SqliteStatement touch;
    SqliteStatement row;
    SqliteStatement lot;
    SqliteStatement details;
};

SqliteDraftStore::SqliteDraftStore(const QString& path) : m_path(path)
{
    m_fold.setSingleShot(true);
    QObject::connect(&m_fold, &QTimer::timeout, [this] { foldWhenIdle(); });
    m_ready = open();
}

SqliteDraftStore::~SqliteDraftStore()
{
    // Closing the file, once nothing else holds the connection, folds whatever the log still holds.
    if (m_ready)
        sqlite3_wal_hook(m_connection->handle(), nullptr, nullptr);
    m_statements.reset();
}

QString SqliteDraftStore::DefaultPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder); // when it cannot be made, opening the store fails and says so
    return QDir(folder).filePath(QStringLiteral("rascunhos.sqlite"));
}

bool SqliteDraftStore::open()
{
    if (!QFileInfo::exists(m_path) && !createPrivately(m_path))
        return false;
    // A file that an earlier version made readable by others is closed to them (when it can be).
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    m_connection = std::make_shared<SqliteConnection>(m_path);
    if (!m_connection->isOpen())
        return false;
    // The log keeps each commit whole through a kill; NORMAL syncs at checkpoints, not at every
    // commit, so that a settled row does not wait for the disk; the checkpoints, with their syncs,
    // wait for a pause (logWritten). The running program holds the store alone: no lock is taken
    // and given back around every settled row.
    if (!m_connection->run("PRAGMA locking_mode = EXCLUSIVE") || !m_connection->run("PRAGMA journal_mode = WAL")
        || !m_connection->run("PRAGMA synchronous = NORMAL") || !m_connection->run("PRAGMA busy_timeout = 2000")
        || !createTables())
        return false;
    sqlite3* handle = m_connection->handle();
    m_statements = std::make_unique<Statements>();
    if (!m_statements->prepare(handle))
        return false;
    sqlite3_wal_hook(handle, &SqliteDraftStore::logWritten, this); // in place of SQLite's checkpoint at every 1,000 pages
    return true;
}

// Told by SQLite after every commit, with the pages the log now holds.
int SqliteDraftStore::logWritten(void* store, sqlite3* db, const char*, int frames)
{
    auto* self = static_cast<SqliteDraftStore*>(store);
    if (frames >= LongestLogFrames) {
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        return SQLITE_OK;
    }
    self->m_lastWrite.start();
    if (!self->m_fold.isActive())
        self->m_fold.start(IdleFoldMs);
    return SQLITE_OK;
}

// A checkpoint when nothing was written for IdleFoldMs, the log file then emptied; else the timer
// waits out the rest. One that cannot be made now leaves the log as it is, whole, for the next.
void SqliteDraftStore::foldWhenIdle()
{
    const qint64 quiet = m_lastWrite.elapsed();
    if (quiet < IdleFoldMs) {
        m_fold.start(static_cast<int>(IdleFoldMs - quiet));
        return;
    }
    if (m_ready)
        sqlite3_wal_checkpoint_v2(m_connection->handle(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

bool SqliteDraftStore::createTables()
{
    for (const char* sql : Schema) {
        if (!m_connection->run(sql))
            return false;
    }
    return true;
}

// One statement whose draft's time needs no writing runs on its own; anything more runs between
// BEGIN and COMMIT, the time first.
template <typename Work> bool SqliteDraftStore::write(const QString& key, qsizetype statements, Work work)
{
    if (!m_ready)
        return false;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const bool timeDue = touchDue(key, now);
    if (!timeDue && statements == 1)
        return work();
    if (!m_statements->begin.run())
        return false;
    if ((!timeDue || touch(key, now)) && work() && m_statements->commit.run())
        return true;
    m_statements->rollback.run();
    m_touchedKey.clear(); // the time may not have been written
    return false;
}

// The draft's time is written unless it was written within the last minute: most settled rows
// then cost one row's statement, without the draft's own row written again beside it.
bool SqliteDraftStore::touchDue(const QString& key, qint64 now) const
{
    constexpr qint64 Minute = 60 * 1000;
    return key != m_touchedKey || now < m_touchedAt || now - m_touchedAt >= Minute;
}

bool SqliteDraftStore::touch(const QString& key, qint64 now)
{
    const QString keptAt = QDateTime::fromMSecsSinceEpoch(now).toString(Qt::ISODateWithMs);
    if (!m_statements->touch.bind(1, key).bind(2, keptAt).run())
        return false;
    m_touchedKey = key;
    m_touchedAt = now;
    return true;
}

bool SqliteDraftStore::putRows(const QString& key, const QList<DraftRow>& rows)
{
    return write(key, rows.size(), [&] {
        SqliteStatement& put = m_statements->row;
        for (const DraftRow& row : rows) {
            if (!put.bind(1, key).bind(2, row.row).bind(3, row.unitPrice).bind(4, row.brand).bind(5, row.total).run())
                return false;
        }
        return true;
    });
}

bool SqliteDraftStore::putLotValue(const QString& key, int lotRow, const QString& value)
{
    return write(key, 1, [&] { return m_statements->lot.bind(1, key).bind(2, lotRow).bind(3, value).run(); });
}

bool SqliteDraftStore::putDetails(const QString& key, const DraftDetails& details)
{
    const QString text = detailsText(details);
    return write(key, 1, [&] { return m_statements->details.bind(1, text).bind(2, key).run(); });
}

bool SqliteDraftStore::remove(const QString& key)
{
    m_touchedKey.clear();
    return m_ready && m_connection->inTransaction([&] {
        for (const char* sql : {"DELETE FROM draft_rows WHERE key = ?", "DELETE FROM draft_lots WHERE key = ?",
                                "DELETE FROM drafts WHERE key = ?"}) {
            SqliteStatement deletion;
            if (!deletion.prepare(m_connection->handle(), sql, SqliteStatement::Use::Once) || !deletion.bind(1, key).run())
                return false;
        }
        return true;
    });
}

DraftLookup SqliteDraftStore::find(const QString& key)
{
    SqliteStatement q;
    if (!m_ready
        || !q.prepare(m_connection->handle(), "SELECT kept_at, details FROM drafts WHERE key = ?", SqliteStatement::Use::Once))
        return {false, std::nullopt};
    if (!q.bind(1, key).next())
        return {q.ranThrough(), std::nullopt};
    Draft draft;
    draft.keptAt = QDateTime::fromString(q.text(0), Qt::ISODateWithMs);
    draft.details = detailsFrom(q.text(1));
    if (!readRows(key, draft) || !readLotValues(key, draft))
        return {false, std::nullopt};
    return {true, draft};
}

bool SqliteDraftStore::readRows(const QString& key, Draft& draft)
{
    SqliteStatement q;
    if (!q.prepare(m_connection->handle(),
                   "SELECT row, unit_price, brand, total FROM draft_rows WHERE key = ? ORDER BY row",
                   SqliteStatement::Use::Once))
        return false;
    q.bind(1, key);
    while (q.next())
        draft.rows << DraftRow{static_cast<int>(q.integer(0)), q.text(1), q.text(2), q.text(3)};
    return q.ranThrough();
}

bool SqliteDraftStore::readLotValues(const QString& key, Draft& draft)
{
    SqliteStatement q;
    if (!q.prepare(m_connection->handle(), "SELECT lot_row, value FROM draft_lots WHERE key = ?",
                   SqliteStatement::Use::Once))
        return false;
    q.bind(1, key);
    while (q.next())
        draft.lotValues.insert(static_cast<int>(q.integer(0)), q.text(1));
    return q.ranThrough();
}

} // namespace zelt
