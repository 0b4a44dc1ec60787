// The Debian package built from this build folder: cpack -G DEB into a temporary folder, its
// control data and contents read with dpkg-deb, the files unpacked with dpkg -x into a
// throw-away root and compared with what the project ships, and lintian's verdict where it is
// installed.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// exitCode stays -1 when the program timed out or did not exit normally, as run sets it.
struct Run {
    int exitCode = -1;
    QString output;
};

// Output and errors are merged into one channel, so output holds both in the order the program
// wrote them. The default limit is 120 s.
Run run(const QString& program, const QStringList& arguments, int seconds = 120)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // On a timeout the process is killed and waited for, so it does not outlive the QProcess. The
    // message names the program and the limit, for example "cpack did not end in 480 s".
    if (!process.waitForFinished(seconds * 1000)) {
        process.kill();
        process.waitForFinished();
        return {-1, QStringLiteral("%1 did not end in %2 s").arg(program).arg(seconds)};
    }
    // After a crash exitCode() has no meaning, so -1 is returned instead.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

// True when the program is found on the search path.
bool installed(const char* program) { return !QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty(); }

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    // An unreadable file yields a marker text, so a failed comparison shows that text rather than
    // empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

} // namespace

class PackageTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_out;
    // m_deb, m_root and m_contents are set only by initTestCase, and every later slot relies on
    // them.
    QString m_deb;
    QString m_root;
    QString m_contents;

private slots:
    void initTestCase()
    {
        // A sanitized build skips the whole packaging case.
        if (ZELT_SANITIZED)
            QSKIP("Um programa montado com os sanitizadores não é o que se empacota.");
        // Each tool must be on the path or the case is skipped. dpkg-shlibdeps is not run here,
        // but the Depends rows below expect dependencies computed from libraries.
        for (const char* tool : {"cpack", "dpkg-deb", "dpkg", "dpkg-shlibdeps"}) {
            if (!installed(tool))
                QSKIP(qPrintable(QStringLiteral("%1 não está instalado: o pacote não foi montado.").arg(QLatin1String(tool))));
        }
        // -B makes cpack write the package into the temporary folder. The run is allowed up to 480
        // s.
        const Run cpack = run(QStringLiteral("cpack"), {QStringLiteral("--config"), QStringLiteral(ZELT_CPACK_CONFIG),
                                                        QStringLiteral("-G"), QStringLiteral("DEB"),
                                                        QStringLiteral("-B"), m_out.path()},
                              480);
        QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.output));
        const QString architecture = run(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}).output.trimmed();
        const QStringList debs = QDir(m_out.path()).entryList({QStringLiteral("*.deb")}, QDir::Files);
        // Exactly one package must be built, named from the version and the architecture dpkg
        // prints. For example, version 1.2.0 on amd64 gives zelt_1.2.0_amd64.deb.
        QCOMPARE(debs, QStringList{QStringLiteral("zelt_%1_%2.deb").arg(QStringLiteral(ZELT_VERSION), architecture)});
        m_deb = QDir(m_out.path()).filePath(debs.first());

        const Run contents = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), m_deb});
        QCOMPARE(contents.exitCode, 0);
        m_contents = contents.output;
        // dpkg -x unpacks into a folder named raiz inside the output folder.
        m_root = m_out.filePath(QStringLiteral("raiz"));
        const Run unpack = run(QStringLiteral("dpkg"), {QStringLiteral("-x"), m_deb, m_root});
        QVERIFY2(unpack.exitCode == 0, qPrintable(unpack.output));
    }

    void controlData_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value"); // a pattern of the field's value
        QTest::newRow("name") << "Package" << "^zelt$";
        // The version is escaped so that its dots match only literal dots.
        QTest::newRow("version") << "Version" << QStringLiteral("^%1$").arg(QRegularExpression::escape(QStringLiteral(ZELT_VERSION)));
        // Expects the form "Name <user@host>", with no angle brackets in the name.
        QTest::newRow("maintainer") << "Maintainer" << "^[^<>]+ <[^@<>\\s]+@[^@<>\\s]+>$";
        QTest::newRow("section") << "Section" << "^misc$";
        QTest::newRow("priority") << "Priority" << "^optional$";
        // The summary must start with a non-space character and be 10 to 79 characters long.
        QTest::newRow("summary") << "Description" << "^\\S.{9,78}$";
        // Computed from the program's libraries, not written by hand.
        QTest::newRow("C library") << "Depends" << "(^|, )libc6 \\(>= [0-9.]+\\)";
        QTest::newRow("Qt Widgets") << "Depends" << "(^|, )libqt6widgets6 \\(>= [0-9.~]+\\)";
        QTest::newRow("SQLite") << "Depends" << "(^|, )libsqlite3-0 \\(>= [0-9.~]+\\)";
        // A negative lookahead anchored at the start, so the row passes only when libqt6sql
        // appears nowhere in the line.
        QTest::newRow("no Qt SQL") << "Depends" << "^(?!.*libqt6sql)";
        QTest::newRow("no Qt Network") << "Depends" << "^(?!.*libqt6network)";
        // Those of the module opened on demand too.
        QTest::newRow("Qt PDF") << "Depends" << "(^|, )libqt6pdf6 \\(>= [0-9.~]+\\)";
        QTest::newRow("libxlsxwriter") << "Depends" << "(^|, )libxlsxwriter4 \\(>= [0-9.~]+\\)";
    }
    void controlData()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        const Run info = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), m_deb, field});
        QCOMPARE(info.exitCode, 0);
        // Only the text before the first newline is matched, so the long description lines under
        // Description are ignored.
        QVERIFY2(QRegularExpression(value).match(info.output.section(QLatin1Char('\n'), 0, 0)).hasMatch(),
                 qPrintable(field + QStringLiteral(": ") + info.output));
    }

    void infoDescribesThePackage()
    {
        const Run info = run(QStringLiteral("dpkg-deb"), {QStringLiteral("--info"), m_deb});
        QCOMPARE(info.exitCode, 0);
        QVERIFY2(info.output.contains(QStringLiteral(" Architecture: ")), qPrintable(info.output));
        // The only line in the info output expected to contain ".LCT" is in the long description.
        QVERIFY2(info.output.contains(QStringLiteral(".LCT")), qPrintable(info.output)); // the long description
        QVERIFY2(info.output.contains(QStringLiteral(" md5sums")), qPrintable(info.output));
    }

    void unpackedFiles_data()
    {
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("shipped"); // the project's file it must equal, if any
        QTest::newRow("program") << "usr/bin/zelt" << QString();
        QTest::newRow("printing and spreadsheet module")
            << QStringLiteral("usr/%1/zelt/modules/%2").arg(QStringLiteral(ZELT_MODULE_LIBDIR), QStringLiteral(ZELT_MODULE_FILE))
            << QString();
        QTest::newRow("menu entry") << "usr/share/applications/zelt.desktop" << "data/zelt.desktop";
        QTest::newRow("icon") << "usr/share/icons/hicolor/scalable/apps/zelt.svg" << "data/zelt.svg";
        QTest::newRow("AppStream") << "usr/share/metainfo/zelt.metainfo.xml" << "data/zelt.metainfo.xml";
        QTest::newRow("file type") << "usr/share/mime/packages/zelt-cotacao.xml" << "data/zelt-cotacao.xml";
        QTest::newRow("copyright") << "usr/share/doc/zelt/copyright" << "data/copyright";
        QTest::newRow("changelog") << "usr/share/doc/zelt/changelog.gz" << QString();
        QTest::newRow("manual page") << "usr/share/man/man1/zelt.1.gz" << QString();
    }
    void unpackedFiles()
    {
        QFETCH(QString, installed);
        QFETCH(QString, shipped);
        // The listing ends each entry with " ./path". Requiring the leading " ./" and the trailing
        // newline stops a path from matching inside a longer one.
        QVERIFY2(m_contents.contains(QStringLiteral(" ./") + installed + QLatin1Char('\n')), qPrintable(m_contents));
        const QFileInfo file(QDir(m_root).filePath(installed));
        QVERIFY2(file.isFile(), qPrintable(installed));
        // Rows without a project file, such as the compressed ones or the built program, only
        // check that the file is present.
        if (!shipped.isEmpty())
            QCOMPARE(bytesOf(file.filePath()), bytesOf(QStringLiteral(ZELT_SOURCE_DIR "/") + shipped));
    }

    void theProgramIsStrippedAndRuns()
    {
        const QString program = QDir(m_root).filePath(QStringLiteral("usr/bin/zelt"));
        QVERIFY(QFileInfo(program).isExecutable());
        // The file tool is optional. When present, its description must report the program as
        // stripped.
        if (installed("file")) {
            const Run kind = run(QStringLiteral("file"), {program});
            QVERIFY2(kind.output.contains(QStringLiteral(", stripped")), qPrintable(kind.output));
        }
        // Only what the package lists is in it: the root holds usr/ alone.
        QCOMPARE(QDir(m_root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("usr")});
    }

    void lintianFindsNoError()
    {
        if (!installed("lintian"))
            QSKIP("lintian não está instalado.");
        // --fail-on error makes lintian exit nonzero on errors. The output is also searched for
        // lines starting with "E: ".
        const Run lintian = run(QStringLiteral("lintian"), {QStringLiteral("--fail-on"), QStringLiteral("error"), m_deb}, 480);
        QVERIFY2(lintian.exitCode == 0, qPrintable(lintian.output));
        QVERIFY2(!QRegularExpression(QStringLiteral("(^|\\n)E: ")).match(lintian.output).hasMatch(), qPrintable(lintian.output));
    }
};

QTEST_GUILESS_MAIN(PackageTest)
#include "tst_package.moc"
