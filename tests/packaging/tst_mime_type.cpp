// The quotation file's type as a desktop reads it: the installed package of types compiled by
// update-mime-database, then asked by file name the way a file manager asks.
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The type name the copied package must declare. typeByName counts a file as a quotation only when
// the database returns exactly this name.
const QString QuotationType = QStringLiteral("application/x-zelt-cotacao");
// Made before the first question to the database, which reads its folders once.
QTemporaryDir dataFolder;

} // namespace

class MimeTypeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Without this tool the package cannot be compiled into the cache that QMimeDatabase
        // reads, so the whole case is skipped.
        if (QStandardPaths::findExecutable(QStringLiteral("update-mime-database")).isEmpty())
            QSKIP("update-mime-database não está instalado (shared-mime-info).");
        // update-mime-database reads source packages from <folder>/packages and writes its
        // compiled files into <folder>, which here is dataFolder/mime.
        const QString packages = dataFolder.filePath(QStringLiteral("mime/packages"));
        QVERIFY(QDir().mkpath(packages));
        QVERIFY(QFile::copy(QStringLiteral(ZELT_SOURCE_DIR "/data/zelt-cotacao.xml"),
                            packages + QStringLiteral("/zelt-cotacao.xml")));
        // The desktop's own types beside ours, as on an installed system.
        qputenv("XDG_DATA_DIRS", dataFolder.path().toUtf8() + ":/usr/local/share:/usr/share");
        // The data home points into the temporary folder, so type definitions kept under the
        // user's own home cannot change the answers.
        qputenv("XDG_DATA_HOME", dataFolder.filePath(QStringLiteral("home")).toUtf8());
        QProcess update;
        update.start(QStringLiteral("update-mime-database"), {dataFolder.filePath(QStringLiteral("mime"))});
        // Waits at most 60 s. A timeout makes waitForFinished return false and fails here, before
        // the exit code is read.
        QVERIFY(update.waitForFinished(60000));
        QCOMPARE(update.exitCode(), 0);
        // Both the exit code and the error channel are checked, so the test fails on any text the
        // tool writes to standard error, not only on a nonzero exit code.
        QVERIFY2(update.readAllStandardError().isEmpty(), "update-mime-database complained about the type");
    }

    void typeByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("quotation");
        QTest::newRow("upper case") << QStringLiteral("012345670001952014000123.LCT") << true;
        QTest::newRow("lower case") << QStringLiteral("cotacao.lct") << true;
        QTest::newRow("mixed case") << QStringLiteral("Cotacao.Lct") << true;
        // The lookup uses the name only, so no file needs to exist. A full path must still resolve
        // by its last suffix.
        QTest::newRow("in a folder") << QStringLiteral("/home/ana/Downloads/COTACAO_ITENS.LCT") << true;
        QTest::newRow("another extension") << QStringLiteral("cotacao.txt") << false;
        // The suffix is not the end of the name, so this name must not resolve to the quotation
        // type.
        QTest::newRow("the extension inside the name") << QStringLiteral("cotacao.lct.bak") << false;
    }
    void typeByName()
    {
        QFETCH(QString, name);
        QFETCH(bool, quotation);
        // MatchExtension never opens the file and decides by the name alone.
        const QMimeType type = QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension);
        // The flag is compared with the equality, not with a type name, so a negative row passes
        // with any other type the database returns.
        QCOMPARE(type.name() == QuotationType, quotation);
    }

    void theTypeIsDescribedInPortugueseAndEnglish_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("comment");
        QTest::newRow("Brazilian Portuguese") << "pt_BR" << "Arquivo de cotação de preço";
        QTest::newRow("English") << "en_US" << "Price quotation file";
    }
    void theTypeIsDescribedInPortugueseAndEnglish()
    {
        QFETCH(QString, locale);
        QFETCH(QString, comment);
        // comment() picks its translation by the default locale, so the locale is set before
        // asking. The setting stays for the rows that follow.
        QLocale::setDefault(QLocale(locale));
        const QMimeType type = QMimeDatabase().mimeTypeForName(QuotationType);
        QVERIFY(type.isValid());
        QCOMPARE(type.comment(), comment);
        QCOMPARE(type.iconName(), QStringLiteral("zelt"));
        // Both spellings must be declared as patterns of the type.
        QVERIFY(type.globPatterns().contains(QStringLiteral("*.lct")));
        QVERIFY(type.globPatterns().contains(QStringLiteral("*.LCT")));
    }
};

QTEST_GUILESS_MAIN(MimeTypeTest)
#include "tst_mime_type.moc"
