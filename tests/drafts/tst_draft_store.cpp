// The store of drafts in SQLite: what is put is found again, a row put twice is one row, a
// removed draft is gone, a store that cannot be opened refuses every call (a file that is not a
// database is kept as it is); the keeper writes only what changed; the key follows the content.
#include "drafts/DraftKeeper.h"
#include "drafts/sqlite/SqliteDraftStore.h"
#include "support/MemoryDraftStore.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace zelt;

namespace {

// Builds a fresh DraftDetails on each call, so a test can compare what the store gives back
// against a second, separately built copy rather than against the value it put.
DraftDetails someDetails()
{
    SupplierParticulars p;
    p.address = QStringLiteral("Rua das Flores, 10");
    p.phone = QStringLiteral("(61) 3333-4444");
    p.representativeEmail = QStringLiteral("ana@exemplo.com.br");
    // The particulars come first and the validity text second; the validity is what comes back as
    // details->validity.
    return {p, QStringLiteral("30/04/2024")};
}

} // namespace

class DraftStoreTest : public QObject {
    Q_OBJECT

private slots:
    // Rows are put through one store and read through a second one opened on the same file, so
    // every check reads what reached the disk and not what one object held.
    void putRowsAreFoundAgainInRowOrder()
    {
        QTemporaryDir dir;
        {
            // The first store lives only in this block and is closed before the file is opened
            // again.
            SqliteDraftStore store(dir.filePath(QStringLiteral("d.sqlite")));
            QVERIFY(store.isOpen());
            // Rows are given as 7 then 2, and the expected list is ordered 2 then 7, so find has
            // to return rows sorted by their number and not in the order they were put.
            QVERIFY(store.putRows(QStringLiteral("k"), {{7, "1,5000", "ACME", "3,0000"}, {2, "2,0000", "", "2,0000"}}));
            // Putting row 7 again replaces it: the expected list holds one row 7, carrying these
            // later values.
            QVERIFY(store.putRows(QStringLiteral("k"), {{7, "9,0000", "Outra", "18,0000"}})); // the same row again
            QVERIFY(store.putLotValue(QStringLiteral("k"), 3, QStringLiteral("21,0000")));
            QVERIFY(store.putDetails(QStringLiteral("k"), someDetails()));
        }
        SqliteDraftStore reopened(dir.filePath(QStringLiteral("d.sqlite")));
        // A DraftLookup separates two cases: ok false means the read failed, while ok with no
        // draft means the key was simply never put.
        const DraftLookup found = reopened.find(QStringLiteral("k"));
        QVERIFY(found.ok);
        QVERIFY(found.draft.has_value());
        const QList<DraftRow> expected{{2, "2,0000", "", "2,0000"}, {7, "9,0000", "Outra", "18,0000"}};
        QCOMPARE(found.draft->rows, expected);
        QCOMPARE(found.draft->lotValues, (QMap<int, QString>{{3, QStringLiteral("21,0000")}}));
        QVERIFY(found.draft->details.has_value());
        QCOMPARE(ParticularsFields(found.draft->details->particulars), ParticularsFields(someDetails().particulars));
        QCOMPARE(found.draft->details->validity, QStringLiteral("30/04/2024"));
        // keptAt is never set by the test, yet it must come back valid.
        QVERIFY(found.draft->keptAt.isValid());
        // A key never put gives no draft.
        QVERIFY(!reopened.find(QStringLiteral("other")).draft.has_value());
    }

    // Removing "a" drops its rows and its lot value, while "b" in the same file keeps its one row.
    void aRemovedDraftIsGoneAndOthersStay()
    {
        QTemporaryDir dir;
        SqliteDraftStore store(dir.filePath(QStringLiteral("d.sqlite")));
        QVERIFY(store.putRows(QStringLiteral("a"), {{1, "1,0000", "", "1,0000"}}));
        QVERIFY(store.putLotValue(QStringLiteral("a"), 1, QStringLiteral("1,0000")));
        QVERIFY(store.putRows(QStringLiteral("b"), {{1, "2,0000", "", "2,0000"}}));
        QVERIFY(store.remove(QStringLiteral("a")));
        QVERIFY(!store.find(QStringLiteral("a")).draft.has_value());
        QCOMPARE(store.find(QStringLiteral("b")).draft->rows.size(), 1);
    }

    void aStoreThatCannotBeOpenedRefusesEverything()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("a-file"));
        // Makes an empty ordinary file, so the path below it cannot be a folder and the store
        // cannot be made there.
        QFile(file).open(QIODevice::WriteOnly);
        SqliteDraftStore store(file + QStringLiteral("/d.sqlite")); // under a file: no folder to be in
        QVERIFY(!store.isOpen());
        // On a store that is not open, find reports ok false, which is not the same as the
        // ok-but-empty result of a missing key.
        QVERIFY(!store.find(QStringLiteral("k")).ok);
        QVERIFY(!store.putRows(QStringLiteral("k"), {{1, "1", "", "1"}}));
        QVERIFY(!store.putDetails(QStringLiteral("k"), someDetails()));
        QVERIFY(!store.remove(QStringLiteral("k")));
    }

    // A file of the store's name that is not SQLite's is refused as it is, never written over.
    void aFileThatIsNotADatabaseIsRefusedAndKept_data()
    {
        // Each row gives the bytes written at the store's path before the store opens it.
        QTest::addColumn<QByteArray>("bytes");
        // Sixteen bytes of text repeated 40 times, which makes 640 bytes.
        QTest::newRow("text") << QByteArray("rascunho antigo\n").repeated(40);
        // 4096 bytes filled by a fixed formula, so every run writes the same content.
        QByteArray noise(4096, '\0');
        for (int n = 0; n < noise.size(); ++n)
            noise[n] = static_cast<char>((n * 7919 + 13) % 251);
        QTest::newRow("bytes of no format") << noise;
    }
    void aFileThatIsNotADatabaseIsRefusedAndKept()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("d.sqlite"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // write returns how many bytes it wrote; comparing that with the size shows the whole
            // content reached the file.
            QCOMPARE(file.write(bytes), bytes.size());
        }
        {
            // The store is destroyed before the file is read back, so anything it wrote while
            // closing would show in the comparison.
            SqliteDraftStore store(path);
            QVERIFY(!store.isOpen());
            QVERIFY(!store.find(QStringLiteral("k")).ok);
            QVERIFY(!store.putRows(QStringLiteral("k"), {{1, "1", "", "1"}}));
            QVERIFY(!store.remove(QStringLiteral("k")));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
        // No -wal file may appear beside the path, so the store wrote nothing next to the file it
        // refused either.
        QVERIFY(!QFileInfo::exists(path + QStringLiteral("-wal")));
    }

    // The log is folded into the file once the writes pause, and emptied; what was written stays.
    void theLogIsFoldedIntoTheFileAfterAPause_data()
    {
        // Rows per putRows call: 1 makes 200 calls, and 40 makes 5 calls that start at rows 1, 41,
        // 81, 121 and 161.
        QTest::addColumn<int>("rowsAWrite");
        QTest::newRow("a row at a time, as rows settle") << 1;
        QTest::newRow("many rows at once, as a lot is stored") << 40;
    }
    void theLogIsFoldedIntoTheFileAfterAPause()
    {
        QFETCH(int, rowsAWrite);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("d.sqlite"));
        const QString log = path + QStringLiteral("-wal");
        {
            SqliteDraftStore store(path);
            // row moves forward by rowsAWrite, and the inner loop fills rows row up to
            // row+rowsAWrite-1, so both cases end at row 200.
            for (int row = 1; row <= 200; row += rowsAWrite) {
                QList<DraftRow> rows;
                for (int n = row; n < row + rowsAWrite; ++n)
                    rows << DraftRow{n, QStringLiteral("%1,0000").arg(n), QStringLiteral("Marca"), QStringLiteral("1,0000")};
                QVERIFY(store.putRows(QStringLiteral("k"), rows));
            }
            // Right after the writes the log must hold something; otherwise the wait below would
            // prove nothing.
            QVERIFY(QFileInfo(log).size() > 0);
            // The macro turns the event loop while it polls the log size, for up to 10000 ms, so
            // work the store leaves for a pause gets the chance to run.
            QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(log).size(), 0, 10000);
            // Emptying the log lost nothing: all 200 rows still read back through the open store.
            QCOMPARE(store.find(QStringLiteral("k")).draft->rows.size(), 200);
        }
        SqliteDraftStore reopened(path);
        const DraftLookup found = reopened.find(QStringLiteral("k"));
        QCOMPARE(found.draft->rows.size(), 200);
        // The last row is row 200, priced "200,0000" by the format above, which shows both the
        // order and the final values survived the reopen.
        QCOMPARE(found.draft->rows.last().unitPrice, QStringLiteral("200,0000"));
    }

    // Writes that never pause (no event loop turns here) still keep the log within its bound.
    void theLogStaysBoundedWithoutAPause()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("d.sqlite"));
        SqliteDraftStore store(path);
        // 12000 one-row writes in a tight loop, with no event loop turn between them.
        constexpr int Rows = 12000;
        for (int row = 1; row <= Rows; ++row)
            QVERIFY(store.putRows(QStringLiteral("k"), {{row, QStringLiteral("1,0000"), QString(), QStringLiteral("1,0000")}}));
        // Even with no pause, the log must stay at or under 17 MiB.
        QVERIFY(QFileInfo(path + QStringLiteral("-wal")).size() <= 17 * 1024 * 1024);
        QCOMPARE(store.find(QStringLiteral("k")).draft->rows.size(), Rows);
    }

    void theKeeperWritesOnlyWhatChanged()
    {
        MemoryDraftStore store;
        DraftKeeper keeper(store);
        // With no draft followed, keepRows reports success but writes nothing.
        QVERIFY(keeper.keepRows({{1, "1", "", "1"}})); // not following: nothing written
        QCOMPARE(store.writes, 0);
        // follow gives the key and the rows as they stand, both empty, and later rows are compared
        // against these.
        keeper.follow(QStringLiteral("k"), {{1, "", "", ""}, {2, "", "", ""}}, {});
        // Row 1 matches what was followed and only row 2 differs, so exactly one row is written.
        QVERIFY(keeper.keepRows({{1, "", "", ""}, {2, "5,0000", "X", "5,0000"}}));
        QCOMPARE(store.rowsWritten, 1);
        // Row 2 told again with the same values is not written, so writes stays at 1.
        QVERIFY(keeper.keepRows({{2, "5,0000", "X", "5,0000"}}));
        QCOMPARE(store.writes, 1);
        QVERIFY(keeper.keepDetails(someDetails()));
        // The same details a second time are not written again: two calls, one write, and writes
        // reaches 2.
        QVERIFY(keeper.keepDetails(someDetails()));
        QCOMPARE(store.writes, 2);
        store.failing = true;
        // While the store fails, keepRows reports false.
        QVERIFY(!keeper.keepRows({{1, "7,0000", "", "7,0000"}}));
        store.failing = false;
        // A row refused before is not taken as kept, so the same values are written this time.
        QVERIFY(keeper.keepRows({{1, "7,0000", "", "7,0000"}})); // refused before: tried again
        QCOMPARE(store.drafts.value(QStringLiteral("k")).rows.first().unitPrice, QStringLiteral("7,0000"));
        // discard removes the draft from the store and stops following, so nothing is followed
        // afterwards.
        QVERIFY(keeper.discard());
        QVERIFY(store.drafts.isEmpty());
        QVERIFY(!keeper.following());
    }

    // Rows the store refused go with the next rows kept, even when those are other rows; a row
    // told again as the draft already holds it is not written again.
    void rowsRefusedGoWithTheNextWrite()
    {
        MemoryDraftStore store;
        DraftKeeper keeper(store);
        // Three empty rows are followed under "k".
        keeper.follow(QStringLiteral("k"), {{1, "", "", ""}, {2, "", "", ""}, {3, "", "", ""}}, {});
        store.failing = true;
        // Rows 1 and 2 are both refused while the store fails.
        QVERIFY(!keeper.keepRows({{1, "7,0000", "", "7,0000"}, {2, "1,0000", "", "1,0000"}}));
        store.failing = false;
        // Row 1 is carried along with the new row 3. Row 2 is told back to the empty values the
        // draft already holds, so it is not written. The store ends with rows 1 and 3, and two
        // rows written.
        QVERIFY(keeper.keepRows({{3, "2,0000", "", "2,0000"}, {2, "", "", ""}}));
        const QList<DraftRow> expected{{1, "7,0000", "", "7,0000"}, {3, "2,0000", "", "2,0000"}};
        QCOMPARE(store.drafts.value(QStringLiteral("k")).rows, expected);
        QCOMPARE(store.rowsWritten, 2);
        // Row 1 told again as already stored writes nothing, so rowsWritten stays at 2.
        QVERIFY(keeper.keepRows({{1, "7,0000", "", "7,0000"}}));
        QCOMPARE(store.rowsWritten, 2);
    }

    void theKeyFollowsTheContent()
    {
        // The same bytes give the same key, whether passed as a literal or as a QByteArray; one
        // changed letter, or one trailing space, gives another key.
        QCOMPARE(DraftKeyOf("abc"), DraftKeyOf(QByteArray("abc")));
        QVERIFY(DraftKeyOf("abc") != DraftKeyOf("abd"));
        QVERIFY(DraftKeyOf("abc") != DraftKeyOf("abc "));
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(DraftStoreTest)
#include "tst_draft_store.moc"
