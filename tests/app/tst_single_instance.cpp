// One running program per user: a later start hands its quotation file to the program that
// listens on the user's socket, and what reaches that socket is taken only as a path.
#include "app/SingleInstance.h"
#include "support/LaterStart.h"
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <unistd.h>

using namespace zelt;

namespace {

// What a peer that is not the program sends: the bytes as they are; the answer, or nothing when
// the connection was dropped.
QByteArray rawExchange(const QString& name, const QByteArray& bytes)
{
    return whileServing([&] {
        QLocalSocket socket;
        socket.connectToServer(name);
        // A failed connection gives a marker text rather than empty bytes, so it can't pass for
        // the empty answer the rows expect when the connection is dropped.
        if (!socket.waitForConnected(1000))
            return QByteArray("not connected");
        socket.write(bytes);
        socket.waitForBytesWritten(1000);
        // Waits up to 8 s for an answer. readAll then returns whatever arrived, which is empty
        // when the peer answered nothing.
        socket.waitForReadyRead(8000);
        return socket.readAll();
    });
}

// Frames the bytes as a 4-byte big-endian length followed by the path. Because the length is a
// separate argument, rows can state a false one: "/a.LCT" with 100 gives 00 00 00 64 and then only
// six bytes.
QByteArray withLength(const QByteArray& path, quint32 length)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(length, bytes.data());
    return bytes + path;
}

// A message whose length header matches the path it carries.
QByteArray message(const QByteArray& path) { return withLength(path, static_cast<quint32>(path.size())); }

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Each call to freshName raises the counter, so the names are s1, s2 and so on within the
    // temporary folder.
    int m_names = 0;
    // A socket name of the test's own for each test, away from the program's.
    QString freshName() { return m_dir.filePath(QStringLiteral("s%1").arg(++m_names)); }

private slots:
    void aLaterStartHandsItsFileOver_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << QStringLiteral("/home/ana/COTACAO.LCT");
        QTest::newRow("blanks and accents") << QStringLiteral("/home/ana/Cotações recebidas/Prefeitura nº 3.lct");
        QTest::newRow("a line break in the name") << QStringLiteral("/tmp/a\nb.LCT");
        // A "/" and 4095 x's make 4096 bytes. The refused row below has 4097 bytes.
        QTest::newRow("the longest path") << QStringLiteral("/") + QString(4095, QLatin1Char('x'));
    }
    void aLaterStartHandsItsFileOver()
    {
        QFETCH(QString, file);
        const QString name = freshName();
        SingleInstance running(name);
        QCOMPARE(running.start(QString()), SingleInstance::Start::Listening);
        QSignalSpy received(&running, &SingleInstance::fileReceived);

        // fileReceived is emitted only when the running instance gets to serve the connection,
        // which may be after laterStart has returned, so the next line waits with QTRY.
        QCOMPARE(laterStart(name, file), SingleInstance::Start::HandedOver);
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.at(0).at(0).toString(), file);
    }

    void whatIsNoPathIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("answer");
        // A relative, empty or NUL-holding path gets the answer "0". The connection is kept long
        // enough to send that answer.
        QTest::newRow("a relative path") << message("COTACAO.LCT") << QByteArray("0");
        QTest::newRow("an empty path") << message("") << QByteArray("0");
        QTest::newRow("a NUL inside") << message(QByteArray("/tmp/a\0/b.LCT", 13)) << QByteArray("0");
        // A path that is too long, a length header past the bytes sent, or fewer than the 4 header
        // bytes gets no answer at all.
        QTest::newRow("longer than a path") << message("/" + QByteArray(4096, 'x')) << QByteArray();
        QTest::newRow("a length of 4 GB") << withLength("/a.LCT", 0xFFFFFFFFu) << QByteArray();
        QTest::newRow("a message cut short") << withLength("/a.LCT", 100) << QByteArray();
        QTest::newRow("three bytes") << QByteArray("abc") << QByteArray();
    }
    void whatIsNoPathIsRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, answer);
        const QString name = freshName();
        SingleInstance running(name);
        QCOMPARE(running.start(QString()), SingleInstance::Start::Listening);
        QSignalSpy received(&running, &SingleInstance::fileReceived);

        QCOMPARE(rawExchange(name, bytes), answer);
        QCOMPARE(received.size(), 0);
        // The program still takes the next start's file.
        QCOMPARE(laterStart(name, QStringLiteral("/c/A.LCT")), SingleInstance::Start::HandedOver);
        QTRY_COMPARE(received.size(), 1);
    }

    void onlyTheUserReachesTheSocket()
    {
        const QString name = freshName();
        SingleInstance running(name);
        QCOMPARE(running.start(QString()), SingleInstance::Start::Listening);
        const QFileInfo socket(name);
        QVERIFY(socket.exists());
        QCOMPARE(socket.ownerId(), static_cast<uint>(geteuid()));
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
            | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
        // Every group and other permission bit must be clear on the socket.
        QCOMPARE(socket.permissions() & others, QFile::Permissions());
    }

    void theUsersNameIsInAFolderOnlyTheUserEnters()
    {
        const QString name = SingleInstance::DefaultName();
        QVERIFY(!name.isEmpty());
        // The user's id in the file name keeps the default names of two users apart.
        QVERIFY(QFileInfo(name).fileName().contains(QString::number(geteuid())));
        const QFileInfo folder(QFileInfo(name).absolutePath());
        QCOMPARE(folder.ownerId(), static_cast<uint>(geteuid()));
        QCOMPARE(folder.permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther
                                         | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup),
                 QFile::Permissions());
    }

    void aLaterStartWithoutAFileRunsAlone()
    {
        const QString name = freshName();
        SingleInstance running(name);
        QCOMPARE(running.start(QString()), SingleInstance::Start::Listening);
        QSignalSpy received(&running, &SingleInstance::fileReceived);
        QElapsedTimer took;
        took.start();
        // Without a file there is nothing to hand over, so the later start reports Alone instead
        // of HandedOver.
        QCOMPARE(laterStart(name, QString()), SingleInstance::Start::Alone);
        QVERIFY(took.elapsed() < 2000); // it did not wait for anything
        QCOMPARE(received.size(), 0);
    }

    // A running program that serves nothing (busy, or hung) gets the time to answer once; then
    // the later start runs on its own with its file.
    void aLaterStartDoesNotWaitForeverOnABusyProgram()
    {
        const QString name = freshName();
        SingleInstance busy(name);
        QCOMPARE(busy.start(QString()), SingleInstance::Start::Listening);
        QElapsedTimer took;
        took.start();
        // busy listens in this same thread and the test gives it no turn of the event loop, so
        // nothing serves this connection. The later start must give up and report Alone within the
        // 15 s bound.
        QCOMPARE(SingleInstance(name).start(QStringLiteral("/c/A.LCT")), SingleInstance::Start::Alone);
        QVERIFY2(took.elapsed() < 15000, qPrintable(QString::number(took.elapsed())));
    }

    void theFirstStartListensWithItsOwnFile()
    {
        const QString name = freshName();
        SingleInstance first(name);
        // The first start's own file does not stop it from listening.
        QCOMPARE(first.start(QStringLiteral("/c/A.LCT")), SingleInstance::Start::Listening);
        QCOMPARE(laterStart(name, QStringLiteral("/c/B.LCT")), SingleInstance::Start::HandedOver);
    }

    void aSocketLeftByAnEndedProgramIsTakenOver()
    {
        const QString name = freshName();
        {
            // A plain file at the socket's name, with no lock beside it.
            QFile left(name); // what a program that was killed leaves behind, without its lock
            QVERIFY(left.open(QIODevice::WriteOnly));
        }
        SingleInstance running(name);
        QCOMPARE(running.start(QString()), SingleInstance::Start::Listening);
        QSignalSpy received(&running, &SingleInstance::fileReceived);
        QCOMPARE(laterStart(name, QStringLiteral("/c/A.LCT")), SingleInstance::Start::HandedOver);
        QTRY_COMPARE(received.size(), 1);
    }

    void theNextProgramListensWhenTheFirstHasEnded()
    {
        const QString name = freshName();
        {
            SingleInstance first(name);
            QCOMPARE(first.start(QString()), SingleInstance::Start::Listening);
        }
        // Destroying a listening instance removes its socket file.
        QVERIFY(!QFileInfo::exists(name));
        SingleInstance next(name);
        QCOMPARE(next.start(QStringLiteral("/c/A.LCT")), SingleInstance::Start::Listening);
    }

    void noFolderMeansAlone()
    {
        // An empty name gives nowhere to listen or connect, so start reports Alone even with a
        // file to hand over.
        SingleInstance nowhere{QString()};
        QCOMPARE(nowhere.start(QStringLiteral("/c/A.LCT")), SingleInstance::Start::Alone);
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "tst_single_instance.moc"
