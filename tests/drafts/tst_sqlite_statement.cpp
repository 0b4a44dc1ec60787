// The store's own way to SQLite: a connection opens only a file that is already there, a text
// comes back as it was put (NULL as a null text, an empty text as an empty one), a statement that
// fails says so and runs again afterwards, and a transaction whose work fails leaves nothing.
#include "drafts/sqlite/SqliteConnection.h"
#include "drafts/sqlite/SqliteStatement.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace zelt;

namespace {

bool makeEmpty(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// How many rows the table holds; -1 when it cannot be read.
int rowsIn(SqliteConnection& db, const char* table)
{
    SqliteStatement count;
    if (!count.prepare(db.handle(), QByteArray("SELECT COUNT(*) FROM ").append(table).constData(),
                       SqliteStatement::Use::Once)
        || !count.next())
        return -1;
    return static_cast<int>(count.integer(0));
}

} // namespace

class SqliteStatementTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_files = 0;

    QString nextPath() { return m_dir.filePath(QStringLiteral("banco-%1.sqlite").arg(++m_files)); }

private slots:
    void onlyAFileThatIsThereOpens_data()
    {
        QTest::addColumn<QString>("name"); // in the temporary folder
        QTest::addColumn<bool>("made");    // made empty before
        QTest::addColumn<bool>("opens");
        QTest::newRow("an empty file") << "vazio.sqlite" << true << true;
        QTest::newRow("a missing file") << "faltando.sqlite" << false << false;
        QTest::newRow("in a missing folder") << "sem-pasta/banco.sqlite" << false << false;
    }
    void onlyAFileThatIsThereOpens()
    {
        QFETCH(QString, name);
        QFETCH(bool, made);
        QFETCH(bool, opens);
        const QString path = m_dir.filePath(name);
        if (made)
            QVERIFY(makeEmpty(path));
        SqliteConnection db(path);
        QCOMPARE(db.isOpen(), opens);
        QCOMPARE(db.run("CREATE TABLE t (a TEXT)"), opens);
        QCOMPARE(QFileInfo::exists(path), made); // never made by the connection
    }

    void textsComeBackAsTheyWerePut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("null") << QString();
        QTest::newRow("empty") << QStringLiteral("");
        QTest::newRow("accented") << QStringLiteral("Preço unitário, ação; 1,5000");
        QTest::newRow("beyond the basic plane") << QString::fromUtf8("caneta \xF0\x9F\x96\x8A azul");
        QTest::newRow("quote and NUL") << QStringLiteral("'; DROP TABLE t; --") + QChar(0) + QStringLiteral("fim");
    }
    void textsComeBackAsTheyWerePut()
    {
        QFETCH(QString, text);
        const QString path = nextPath();
        QVERIFY(makeEmpty(path));
        SqliteConnection db(path);
        QVERIFY(db.run("CREATE TABLE t (n INTEGER, a TEXT)"));
        SqliteStatement put;
        QVERIFY(put.prepare(db.handle(), "INSERT INTO t (n, a) VALUES (?, ?)"));
        QVERIFY(put.bind(1, qint64{1} << 40).bind(2, text).run());

        SqliteStatement read;
        QVERIFY(read.prepare(db.handle(), "SELECT n, a, a IS NULL FROM t", SqliteStatement::Use::Once));
        QVERIFY(read.next());
        QCOMPARE(read.integer(0), qint64{1} << 40);
        QCOMPARE(read.text(1), text);
        QCOMPARE(read.text(1).isNull(), text.isNull());
        QCOMPARE(read.integer(2), qint64{text.isNull() ? 1 : 0}); // NULL in the file, not an empty text
        QVERIFY(!read.next());
        QVERIFY(read.ranThrough());
    }

    // Every row, in order, then the end; the same statement runs again with other values.
    void rowsAreReadToTheirEndAndAgain()
    {
        const QString path = nextPath();
        QVERIFY(makeEmpty(path));
        SqliteConnection db(path);
        QVERIFY(db.run("CREATE TABLE t (n INTEGER)"));
        for (int n = 1; n <= 5; ++n) {
            SqliteStatement put;
            QVERIFY(put.prepare(db.handle(), "INSERT INTO t (n) VALUES (?)", SqliteStatement::Use::Once));
            QVERIFY(put.bind(1, n).run());
        }
        SqliteStatement read;
        QVERIFY(read.prepare(db.handle(), "SELECT n FROM t WHERE n >= ? ORDER BY n"));
        for (const int from : {2, 4}) {
            QList<qint64> found;
            read.bind(1, from);
            while (read.next())
                found << read.integer(0);
            QVERIFY(read.ranThrough());
            QCOMPARE(found.first(), qint64{from});
            QCOMPARE(found.size(), qsizetype{6 - from});
        }
    }

    // A statement refused by the file (a missing value, a place that is not there) is told as
    // failed, writes nothing, and runs again once given what it needs.
    void aFailedRunSaysSoAndTheNextRuns_data()
    {
        QTest::addColumn<int>("place"); // where the value is bound
        QTest::addColumn<QString>("value");
        QTest::newRow("NULL where a text must be") << 1 << QString();
        QTest::newRow("a place the statement lacks") << 3 << QStringLiteral("x");
    }
    void aFailedRunSaysSoAndTheNextRuns()
    {
        QFETCH(int, place);
        QFETCH(QString, value);
        const QString path = nextPath();
        QVERIFY(makeEmpty(path));
        SqliteConnection db(path);
        QVERIFY(db.run("CREATE TABLE t (a TEXT NOT NULL)"));
        SqliteStatement put;
        QVERIFY(put.prepare(db.handle(), "INSERT INTO t (a) VALUES (?)"));
        QVERIFY(!put.bind(place, value).run());
        QVERIFY(!put.ranThrough());
        QCOMPARE(rowsIn(db, "t"), 0);
        const QString text = QStringLiteral("ok");
        QVERIFY(put.bind(1, text).run());
        QCOMPARE(rowsIn(db, "t"), 1);
    }

    void aStatementThatDoesNotCompileIsRefused()
    {
        const QString path = nextPath();
        QVERIFY(makeEmpty(path));
        SqliteConnection db(path);
        SqliteStatement bad;
        QVERIFY(!bad.prepare(db.handle(), "SELECT FROM nowhere"));
        QVERIFY(!bad.run());
        QVERIFY(!bad.next());
        QVERIFY(!bad.prepare(nullptr, "SELECT 1"));
    }

    void aTransactionIsKeptWholeOrNotAtAll_data()
    {
        QTest::addColumn<bool>("workDone");
        QTest::newRow("work done: kept") << true;
        QTest::newRow("work failed: rolled back") << false;
    }
    void aTransactionIsKeptWholeOrNotAtAll()
    {
        QFETCH(bool, workDone);
        const QString path = nextPath();
        QVERIFY(makeEmpty(path));
        {
            SqliteConnection db(path);
            QVERIFY(db.run("CREATE TABLE t (n INTEGER)"));
            const bool kept = db.inTransaction([&] {
                return db.run("INSERT INTO t (n) VALUES (1)") && db.run("INSERT INTO t (n) VALUES (2)") && workDone;
            });
            QCOMPARE(kept, workDone);
            QVERIFY(db.inTransaction([&] { return db.run("INSERT INTO t (n) VALUES (3)"); })); // none left open
        }
        SqliteConnection reopened(path);
        QCOMPARE(rowsIn(reopened, "t"), workDone ? 3 : 1);
    }
};

QTEST_GUILESS_MAIN(SqliteStatementTest)
#include "tst_sqlite_statement.moc"
