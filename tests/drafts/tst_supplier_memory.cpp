// What the program remembers, in the drafts' SQLite file: each kind read back from the file by a
// store opened again, the most recent identity first, an item's last price by code and unit, the
// switches, the erasing, a file only its user may read, and a store that cannot be opened.
#include "drafts/sqlite/SqliteDraftStore.h"
#include "drafts/sqlite/SqliteSupplierMemory.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zelt;

namespace {

// Only the address varies; the phone and the representative stay fixed, so two particulars can be
// told apart by address alone.
SupplierParticulars particulars(const QString& address)
{
    SupplierParticulars p;
    p.Txt_Endereco = address;
    p.Msk_TelFrn = QStringLiteral("(11) 3333-4444");
    p.Txt_NomRep = QStringLiteral("Ana Souza");
    return p;
}

// The code, unit, price and date vary. Every other field is fixed, among them the client and
// quotation that the price test reads back.
OfferedPrice offered(const QString& code, const QString& unit, const QString& price, const QDate& date)
{
    return {code, unit, QStringLiteral("Caneta azul"), price, QStringLiteral("ACME"), QStringLiteral("PREFEITURA"),
            QStringLiteral("000123/2026"), date};
}

} // namespace

class TestSupplierMemory : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Counts the files made so far, so each nextPath call names a new file (memoria-1, memoria-2,
    // ...) inside the one temporary folder the object owns.
    int m_files = 0;
    QString nextPath() { return m_dir.filePath(QStringLiteral("memoria-%1.sqlite").arg(++m_files)); }

private slots:
    void fileIsTheUsersAlone_data()
    {
        QTest::addColumn<bool>("existing"); // a file made readable by others before
        QTest::newRow("new file") << false;
        QTest::newRow("file readable by others") << true;
    }

    // Whether the file is new or was left readable by group and others, after the store has used
    // it, only its owner may read and write it.
    void fileIsTheUsersAlone()
    {
        QFETCH(bool, existing);
        const QString path = nextPath();
        if (existing) {
            { SqliteDraftStore made(path); }
            // Widens the file already made to owner read-write plus group and other read.
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                    | QFileDevice::ReadOther));
        }
        {
            SqliteDraftStore store(path);
            SqliteSupplierMemory memory(store);
            QVERIFY(memory.isOpen());
            // A write is made so that the log beside the file, where one exists, is checked as
            // well.
            QVERIFY(memory.rememberFolder(MemoryFolder::Answers, QStringLiteral("/tmp")));
        }
        // The main file and its -wal log are both checked, and a file that is not there is
        // skipped.
        for (const QString& file : {path, path + QStringLiteral("-wal")}) {
            if (!QFile::exists(file))
                continue;
            // The User flags describe the access of whoever runs the test, so they are masked out
            // and only the owner, group and other bits are compared.
            QCOMPARE(QFile::permissions(file) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        // The main file is checked again outside the loop, so a missing file fails here instead of
        // being skipped.
        QCOMPARE(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void identitiesMostRecentFirst_data()
    {
        QTest::addColumn<QStringList>("signIns"); // documents in the order signed in with
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one") << QStringList{"11.222.333/0001-81"} << QStringList{"11.222.333/0001-81"};
        QTest::newRow("two") << QStringList{"11.222.333/0001-81", "123.456.789-09"}
                             << QStringList{"123.456.789-09", "11.222.333/0001-81"};
        // Signing in again with the first document moves it to the front without adding a
        // duplicate: three sign-ins give two identities.
        QTest::newRow("first again") << QStringList{"11.222.333/0001-81", "123.456.789-09", "11.222.333/0001-81"}
                                     << QStringList{"11.222.333/0001-81", "123.456.789-09"};
    }

    void identitiesMostRecentFirst()
    {
        QFETCH(QStringList, signIns);
        QFETCH(QStringList, expected);
        const QString path = nextPath();
        {
            SqliteDraftStore store(path);
            SqliteSupplierMemory memory(store);
            for (const QString& document : signIns) {
                // The kind is chosen by length: "11.222.333/0001-81" has 18 characters and gets
                // "1", while "123.456.789-09" has 14 and gets "2".
                const QString kind = document.size() == 18 ? QStringLiteral("1") : QStringLiteral("2");
                QVERIFY(memory.rememberIdentity({QStringLiteral("Empresa ") + document, kind, document}));
            }
        }
        // A second store on the same file, so the order checked below is the one read from disk.
        SqliteDraftStore store(path);
        SqliteSupplierMemory memory(store);
        const auto found = memory.identities();
        QVERIFY(found.ok);
        QStringList documents;
        for (const RememberedIdentity& identity : found.value) {
            documents << identity.document;
            QCOMPARE(identity.name, QStringLiteral("Empresa ") + identity.document);
            QCOMPARE(identity.kind, identity.document.size() == 18 ? QStringLiteral("1") : QStringLiteral("2"));
        }
        QCOMPARE(documents, expected);
        // Forgetting the most recent identity leaves one fewer.
        QVERIFY(memory.forgetIdentity(expected.first()));
        QCOMPARE(memory.identities().value.size(), expected.size() - 1);
    }

    void particularsAndFoldersKept()
    {
        const QString path = nextPath();
        {
            SqliteDraftStore store(path);
            SqliteSupplierMemory memory(store);
            QVERIFY(memory.rememberParticulars(QStringLiteral("11.222.333/0001-81"), {particulars("Rua A, 1"), QDate(2026, 11, 13)}));
            // A second set of particulars for the same document replaces the first, so "Rua B, 2"
            // and its date are what come back.
            QVERIFY(memory.rememberParticulars(QStringLiteral("11.222.333/0001-81"), {particulars("Rua B, 2"), QDate(2026, 11, 14)}));
            QVERIFY(memory.rememberFolder(MemoryFolder::Quotations, QStringLiteral("/dados/cotacoes")));
            QVERIFY(memory.rememberFolder(MemoryFolder::Answers, QStringLiteral("/dados/respostas")));
        }
        SqliteDraftStore store(path);
        SqliteSupplierMemory memory(store);
        const auto kept = memory.particulars(QStringLiteral("11.222.333/0001-81"));
        QVERIFY(kept.ok && kept.value);
        QCOMPARE(kept.value->particulars.Txt_Endereco, QStringLiteral("Rua B, 2"));
        QCOMPARE(kept.value->particulars.Msk_TelFrn, QStringLiteral("(11) 3333-4444"));
        QCOMPARE(kept.value->answeredOn, QDate(2026, 11, 14));
        // A document with no particulars gives an empty value.
        QVERIFY(!memory.particulars(QStringLiteral("123.456.789-09")).value);
        // Each folder kind keeps its own path.
        QCOMPARE(memory.folder(MemoryFolder::Quotations).value, QStringLiteral("/dados/cotacoes"));
        QCOMPARE(memory.folder(MemoryFolder::Answers).value, QStringLiteral("/dados/respostas"));
    }

    void lastPriceOfEachCodeAndUnit()
    {
        const QString path = nextPath();
        {
            SqliteDraftStore store(path);
            SqliteSupplierMemory memory(store);
            QVERIFY(memory.rememberPrices({offered("10", "UN", "1,0000", QDate(2026, 1, 1)),
                                           offered("10", "CX", "9,0000", QDate(2026, 1, 1))}));
            // " 10 " with surrounding spaces lands on the same key as "10" with unit UN: the count
            // stays at 2, and that entry takes the newer price and date.
            QVERIFY(memory.rememberPrices({offered(" 10 ", "UN", "1,5000", QDate(2026, 2, 1))}));
        }
        SqliteDraftStore store(path);
        SqliteSupplierMemory memory(store);
        const auto prices = memory.prices();
        QVERIFY(prices.ok);
        QCOMPARE(prices.value.size(), 2);
        // Prices are keyed by code and unit together, so "10" in UN and in CX are kept apart.
        const OfferedPrice unit = prices.value.value(OfferedPriceKey(QStringLiteral("10"), QStringLiteral("UN")));
        QCOMPARE(unit.price, QStringLiteral("1,5000"));
        QCOMPARE(unit.answeredOn, QDate(2026, 2, 1));
        QCOMPARE(unit.client, QStringLiteral("PREFEITURA"));
        QCOMPARE(unit.quotation, QStringLiteral("000123/2026"));
        QCOMPARE(prices.value.value(OfferedPriceKey(QStringLiteral("10"), QStringLiteral("CX"))).price, QStringLiteral("9,0000"));
    }

    void switchesKeptAndEraseKeepsThem()
    {
        const QString path = nextPath();
        {
            SqliteDraftStore store(path);
            SqliteSupplierMemory memory(store);
            // Every kind starts switched on in a new file.
            for (MemoryKind kind : MemoryKinds)
                QVERIFY(memory.isOn(kind).value);
            // Prices are switched off, and rememberPrices still reports success afterwards.
            QVERIFY(memory.setOn(MemoryKind::Prices, false));
            QVERIFY(memory.rememberIdentity({QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("11.222.333/0001-81")}));
            QVERIFY(memory.rememberPrices({offered("10", "UN", "1,0000", QDate(2026, 1, 1))}));
        }
        SqliteDraftStore store(path);
        SqliteSupplierMemory memory(store);
        QVERIFY(!memory.isOn(MemoryKind::Prices).value);
        QVERIFY(memory.isOn(MemoryKind::SignIn).value);
        // eraseAll empties identities and prices, but the switches keep their settings: Prices
        // stays off.
        QVERIFY(memory.eraseAll());
        QVERIFY(memory.identities().value.isEmpty());
        QVERIFY(memory.prices().value.isEmpty());
        QVERIFY(!memory.isOn(MemoryKind::Prices).value);
    }

    // The drafts and the memory share the file and its one connection.
    void draftsAndMemoryTogether()
    {
        // The memory is built on the store and uses its file, so rows put through the store and a
        // folder remembered through the memory are both read back.
        SqliteDraftStore store(nextPath());
        SqliteSupplierMemory memory(store);
        QVERIFY(store.putRows(QStringLiteral("k"), {DraftRow{1, QStringLiteral("2,0000"), QStringLiteral("B"), QString()}}));
        QVERIFY(memory.rememberFolder(MemoryFolder::Answers, QStringLiteral("/r")));
        QVERIFY(store.find(QStringLiteral("k")).draft);
        QCOMPARE(memory.folder(MemoryFolder::Answers).value, QStringLiteral("/r"));
    }

    void storeThatCannotOpen()
    {
        // The path lies in a folder that does not exist, so the store cannot open. Every read from
        // the memory then reports ok false, and every write reports false.
        SqliteDraftStore store(m_dir.filePath(QStringLiteral("sem-pasta/memoria.sqlite")));
        SqliteSupplierMemory memory(store);
        QVERIFY(!memory.isOpen());
        QVERIFY(!memory.identities().ok);
        QVERIFY(!memory.prices().ok);
        QVERIFY(!memory.rememberFolder(MemoryFolder::Answers, QStringLiteral("/r")));
        QVERIFY(!memory.isOn(MemoryKind::SignIn).ok);
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestSupplierMemory)
#include "tst_supplier_memory.moc"
