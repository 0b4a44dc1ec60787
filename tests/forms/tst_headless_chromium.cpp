// The browser that prints PDFs: what it is started with (no network, a profile of its own, no
// header or footer), a browser that is missing, that writes no PDF, that hangs or that the
// supplier stops (with every process it started), and the real one printing an A4 page.
#include "forms/widgets/HeadlessChromium.h"

#include <QFile>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace zelt;
using namespace std::chrono_literals;
using Result = Platform::PdfResult;

// Registering PdfResult lets it serve as a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(zelt::Platform::PdfResult)

namespace {

// A stand-in browser: a shell script given the browser's arguments. It finds the PDF's path in
// them as $pdf, and runs body.
QString script(const QTemporaryDir& dir, const QString& body)
{
    const QString path = dir.filePath(QStringLiteral("navegador"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    // The prologue scans every argument for --print-to-pdf= and strips that prefix into $pdf, so a
    // body can write to whatever output path the browser was given.
    file.write("#!/bin/sh\nfor a in \"$@\"; do case \"$a\" in --print-to-pdf=*) pdf=\"${a#--print-to-pdf=}\";; esac; done\n");
    file.write(body.toUtf8());
    file.close();
    // Owner read, write and execute bits let the script be started as a program.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // An empty path comes back when the file cannot be opened, and the caller then passes no
    // program at all.
    return path;
}

QString page(const QTemporaryDir& dir)
{
    // The space and the accented letter in the name exercise how the page's path reaches the
    // browser.
    const QString path = dir.filePath(QStringLiteral("pagina com espaço.html"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("<html><head><style>@page { size: A4 portrait; margin: 10mm; }</style></head>"
                   "<body><p>Proposta de Pre\xE7os</p></body></html>");
    return path;
}

// Whether a process is gone (or left only as a zombie that nobody reaped yet).
bool gone(pid_t process)
{
    QFile status(QStringLiteral("/proc/%1/stat").arg(process));
    // A missing stat file means the process no longer exists.
    if (!status.open(QIODevice::ReadOnly))
        return true;
    const QList<QByteArray> fields = status.readAll().split(' ');
    // The third space-separated field of /proc/<pid>/stat is the state letter; Z is a zombie and X
    // is dead.
    return fields.value(2) == "Z" || fields.value(2) == "X";
}

pid_t pidIn(const QString& path)
{
    QFile file(path);
    // 0 is returned when the file is absent, which the caller rejects with its check that both ids
    // are above 0.
    return file.open(QIODevice::ReadOnly) ? static_cast<pid_t>(file.readAll().trimmed().toInt()) : 0;
}

} // namespace

class TestHeadlessChromium : public QObject {
    Q_OBJECT
private slots:
    void startedWithoutNetworkAndWithItsOwnProfile();
    void browsersThatDoNotPrint_data();
    void browsersThatDoNotPrint();
    void stoppedWithEverythingItStarted_data();
    void stoppedWithEverythingItStarted();
    void theInstalledBrowserPrintsA4();
};

void TestHeadlessChromium::startedWithoutNetworkAndWithItsOwnProfile()
{
    const QStringList arguments = HeadlessChromium::Arguments(QStringLiteral("/tmp/perfil"), QStringLiteral("/tmp/a b/p.html"),
                                                              QStringLiteral("/tmp/a b/p.pdf"));
    // The proxy on port 9 and the resolver rule that maps every host to NOTFOUND keep the browser
    // off the network even if it tries to reach it.
    for (const char* expected : {"--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                                 "--disable-component-update", "--disable-sync", "--disable-extensions",
                                 "--proxy-server=127.0.0.1:9", "--host-resolver-rules=MAP * ~NOTFOUND",
                                 "--user-data-dir=/tmp/perfil", "--no-pdf-header-footer", "--print-to-pdf=/tmp/a b/p.pdf"})
        QVERIFY2(arguments.contains(QString::fromLatin1(expected)), expected);
    // --no-sandbox is expected exactly when the test runs with effective user id 0.
    QCOMPARE(arguments.contains(QStringLiteral("--no-sandbox")), ::geteuid() == 0);
    // The page comes last, as a file URL with the space escaped as %20.
    QCOMPARE(arguments.last(), QStringLiteral("file:///tmp/a%20b/p.html"));
}

void TestHeadlessChromium::browsersThatDoNotPrint_data()
{
    // Empty body with exists false means no program path; with exists true a plain, non-executable
    // text file is written instead of a script.
    QTest::addColumn<QString>("body"); // empty: no program at all
    QTest::addColumn<bool>("exists");
    QTest::addColumn<Result>("result");
    QTest::newRow("none installed") << QString() << false << Result::NoBrowser;
    QTest::newRow("not a program") << QString() << true << Result::NoBrowser;
    QTest::newRow("writes nothing") << QStringLiteral("exit 0\n") << true << Result::Failed;
    // Output that does not begin with a PDF header counts as a failure.
    QTest::newRow("writes no PDF") << QStringLiteral("echo erro > \"$pdf\"\n") << true << Result::Failed;
    // The script writes a PDF header and then kills itself with SIGSEGV; ending on a signal is a
    // failure even with PDF bytes on disk.
    QTest::newRow("crashes") << QStringLiteral("printf '%%PDF-1.7' > \"$pdf\"; kill -SEGV $$\n") << true << Result::Failed;
    QTest::newRow("writes a PDF") << QStringLiteral("printf '%%PDF-1.7 x' > \"$pdf\"\n") << true << Result::Written;
}

void TestHeadlessChromium::browsersThatDoNotPrint()
{
    QFETCH(QString, body);
    QFETCH(bool, exists);
    QFETCH(Result, result);
    QTemporaryDir dir;
    QString program;
    if (exists && body.isEmpty()) {
        program = dir.filePath(QStringLiteral("texto"));
        QFile text(program);
        QVERIFY(text.open(QIODevice::WriteOnly) && text.write("nada") > 0); // not executable
    } else if (exists) {
        program = script(dir, body);
    }
    const QString pdf = dir.filePath(QStringLiteral("saida.pdf"));
    // The supplier always answers true here, so none of these cases is cancelled.
    QCOMPARE(HeadlessChromium(program).print(page(dir), pdf, [] { return true; }), result);
    // Any result but Written leaves nothing at the output path, not even the bytes a failing
    // browser wrote.
    QCOMPARE(QFile::exists(pdf), result == Result::Written);
}

void TestHeadlessChromium::stoppedWithEverythingItStarted_data()
{
    QTest::addColumn<bool>("bySupplier");
    QTest::newRow("too long") << false;
    QTest::newRow("stopped by the supplier") << true;
}

void TestHeadlessChromium::stoppedWithEverythingItStarted()
{
    QFETCH(bool, bySupplier);
    QTemporaryDir dir;
    // A browser that starts a helper, writes half a PDF and waits for ever.
    const QString program = script(dir, QStringLiteral("sleep 300 &\necho $! > \"$pdf.helper\"\necho $$ > \"$pdf.browser\"\n"
                                                       "printf '%%PDF-1.7' > \"$pdf\"\nwait\n"));
    const QString pdf = dir.filePath(QStringLiteral("saida.pdf"));
    int asked = 0;
    // With bySupplier the 60 s limit is never reached: the supplier answers true nine times and
    // false on its tenth call. Otherwise it always answers true and the 500 ms limit ends the
    // print.
    const Result result = HeadlessChromium(program, bySupplier ? 60s : 500ms).print(page(dir), pdf, [&] {
        return !bySupplier || ++asked < 10;
    });
    QCOMPARE(result, bySupplier ? Result::Cancelled : Result::TimedOut);
    // The half-written PDF is removed on both ways of stopping.
    QVERIFY(!QFile::exists(pdf));
    // The script saved its own process id and that of the background sleep beside the PDF.
    const pid_t browser = pidIn(pdf + QStringLiteral(".browser"));
    const pid_t helper = pidIn(pdf + QStringLiteral(".helper"));
    QVERIFY(browser > 0 && helper > 0);
    // QTRY_VERIFY polls until both are gone, so the helper must be killed along with the shell
    // rather than left running.
    QTRY_VERIFY(gone(browser));
    QTRY_VERIFY(gone(helper));
}

void TestHeadlessChromium::theInstalledBrowserPrintsA4()
{
    if (HeadlessChromium::InstalledProgram().isEmpty())
        QSKIP("chromium is not installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("saida.pdf"));
    // One page of 595 by 842 points is A4 portrait in whole points, so neither the margins nor a
    // header or footer may push the text onto a second page.
    QCOMPARE(HeadlessChromium().print(page(dir), pdf, [] { return true; }), Result::Written);
    QPdfDocument document;
    QCOMPARE(document.load(pdf), QPdfDocument::Error::None);
    QCOMPARE(document.pageCount(), 1);
    QCOMPARE(document.pagePointSize(0).toSize(), QSize(595, 842));
}

QTEST_GUILESS_MAIN(TestHeadlessChromium)
#include "tst_headless_chromium.moc"
