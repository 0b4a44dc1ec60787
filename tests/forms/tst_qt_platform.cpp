// The application folder: the program's own folder while it takes new files, else the
// per-user data folder, made when missing.
#include "forms/widgets/QtPlatform.h"
#include "support/RefusingFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace zelt;
using zelt::fixture::RefusingFolder;

class QtPlatformTest : public QObject {
    Q_OBJECT

private slots:
    // A program folder that takes files is chosen; a refusing one falls back to the user folder
    // whether or not that folder exists yet.
    void applicationFolder_data()
    {
        QTest::addColumn<bool>("programFolderRefuses");
        QTest::addColumn<bool>("userFolderExists");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a folder that takes files") << false << false << "program";
        QTest::newRow("read-only, the user folder missing") << true << false << "user";
        QTest::newRow("read-only, the user folder there") << true << true << "user";
    }

    void applicationFolder()
    {
        QFETCH(bool, programFolderRefuses);
        QFETCH(bool, userFolderExists);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("bin"));
        const QString user = dir.filePath(QStringLiteral("dados/zelt"));
        QVERIFY(QDir().mkpath(program));
        // Short-circuit: the user folder is made beforehand only in the row where it should
        // already exist.
        QVERIFY(!userFolderExists || QDir().mkpath(user));
        std::optional<RefusingFolder> refusing;
        if (programFolderRefuses) {
            // The folder refuses new files only while refusing is alive; refuses() reports whether
            // that took effect on this machine.
            refusing.emplace(program);
            if (!refusing->refuses())
                QSKIP("this machine cannot make a folder refuse new files");
        }
        const QString folder = ApplicationFolderOf(program, user);
        QCOMPARE(folder, expected == QStringLiteral("program") ? program : user);
        // Even when it was missing before, the folder returned must exist afterwards.
        QVERIFY(QFileInfo(folder).isDir());
        // Testing the program folder leaves nothing behind in it, hidden files included.
        QCOMPARE(QDir(program).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
};

QTEST_GUILESS_MAIN(QtPlatformTest)
#include "tst_qt_platform.moc"
