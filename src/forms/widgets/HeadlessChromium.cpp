/*
 * Prints a local page to PDF by starting Chromium headless in a process group of its own, with a
 * profile in a temporary folder that is deleted when print returns. Arguments builds the command
 * line and print drives the run. print polls the browser every 50 ms until it exits, keepGoing
 * returns false, or a time limit that grows with the page's size runs out. stopGroup kills the
 * browser together with the helpers it started. A result counts as Written only when the browser
 * exited normally and the output begins with the PDF signature; a cancel, timeout or failure
 * deletes the output file.
 */
#include "forms/widgets/HeadlessChromium.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace zelt {

namespace {

constexpr int PollMilliseconds = 50;
// Extra milliseconds per whole megabyte of page: a 5.4 MB page gets the base limit plus 5 × 30000
// = 150000 ms, because the integer division drops the 0.4.
constexpr qint64 MillisecondsPerMegabyte = 30000;

// A file that a browser wrote whole as a PDF.
bool isPdf(const QString& path)
{
    QFile file(path);
    // The size check lets an empty file fail without a read. Only the first five bytes are
    // compared.
    return file.open(QIODevice::ReadOnly) && file.size() > 0 && file.read(5) == "%PDF-";
}

// The browser and the processes it started, which share its process group.
void stopGroup(QProcess& browser, pid_t group)
{
    // A negative pid makes kill signal the whole group, whose id is the browser's pid after
    // setpgid. A group of 0 or less is skipped, because kill(0) would signal the caller's own
    // group.
    if (group > 0)
        ::kill(-group, SIGKILL);
    browser.kill();
    // Waits until the killed process is reaped before print returns and the QProcess is destroyed.
    browser.waitForFinished();
}

} // namespace

HeadlessChromium::HeadlessChromium(QString program, std::chrono::milliseconds timeLimit)
    : m_program(std::move(program)), m_timeLimit(timeLimit)
{
}

QString HeadlessChromium::InstalledProgram()
{
    // The names are tried in order, and the first one found on PATH wins.
    for (const char* name : {"chromium", "chromium-browser"}) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!program.isEmpty())
            return program;
    }
    return QString();
}

QStringList HeadlessChromium::Arguments(const QString& profile, const QString& page, const QString& pdf)
{
    QStringList arguments{QStringLiteral("--headless"),
                          QStringLiteral("--disable-gpu"),
                          QStringLiteral("--no-first-run"),
                          QStringLiteral("--no-default-browser-check"),
                          QStringLiteral("--disable-background-networking"),
                          QStringLiteral("--disable-component-update"),
                          QStringLiteral("--disable-sync"),
                          QStringLiteral("--disable-extensions"),
                          QStringLiteral("--disable-crash-reporter"),
                          // Shared memory of a container is small; a long proposal needs more.
                          QStringLiteral("--disable-dev-shm-usage"),
                          // Nothing leaves the machine: every name is unknown, every proxy a closed port.
                          QStringLiteral("--proxy-server=127.0.0.1:9"),
                          QStringLiteral("--host-resolver-rules=MAP * ~NOTFOUND"),
                          QStringLiteral("--user-data-dir=") + profile,
                          // The page's own rules number the pages; the browser adds no header or footer.
                          QStringLiteral("--no-pdf-header-footer"),
                          QStringLiteral("--print-to-pdf=") + pdf};
    // The browser's sandbox does not start for the superuser.
    if (::geteuid() == 0)
        arguments.insert(1, QStringLiteral("--no-sandbox"));
    // The page goes last as a file URL, fully encoded, so spaces or non-ASCII characters in its
    // path reach the browser intact.
    arguments << QUrl::fromLocalFile(page).toString(QUrl::FullyEncoded);
    return arguments;
}

Platform::PdfResult HeadlessChromium::print(const QString& page, const QString& pdf,
                                            const std::function<bool()>& keepGoing) const
{
    using Result = Platform::PdfResult;
    if (m_program.isEmpty())
        return Result::NoBrowser;
    QTemporaryDir profile;
    if (!profile.isValid())
        return Result::Failed;
    // Removes an earlier output first, so that a PDF left from another run cannot pass the isPdf
    // check after this run fails.
    QFile::remove(pdf);

    QProcess browser;
    browser.setStandardOutputFile(QProcess::nullDevice());
    browser.setStandardErrorFile(QProcess::nullDevice());
    // Runs in the child before exec: setpgid(0, 0) makes the browser the leader of a new group
    // whose id equals its pid. This is why processId can serve as the group id below.
    browser.setChildProcessModifier([] { ::setpgid(0, 0); });
    browser.start(m_program, Arguments(profile.path(), page, pdf));
    if (!browser.waitForStarted())
        return Result::NoBrowser;
    const auto group = static_cast<pid_t>(browser.processId());

    const qint64 megabytes = QFileInfo(page).size() / (1024 * 1024);
    // With the default limit, a 2 MB page gets 120000 + 2 × 30000 = 180000 ms; a missing page has
    // size 0 and gets the base limit only.
    const qint64 limit = m_timeLimit.count() + megabytes * MillisecondsPerMegabyte;
    QElapsedTimer clock;
    clock.start();
    // Polling, rather than one blocking wait, lets keepGoing and the clock be checked every 50 ms
    // on this thread.
    while (!browser.waitForFinished(PollMilliseconds)) {
        if (!keepGoing()) {
            stopGroup(browser, group);
            QFile::remove(pdf);
            return Result::Cancelled;
        }
        if (clock.elapsed() > limit) {
            stopGroup(browser, group);
            QFile::remove(pdf);
            return Result::TimedOut;
        }
    }
    const bool ended = browser.exitStatus() == QProcess::NormalExit;
    ::kill(-group, SIGKILL); // helpers the browser left behind
    // A crash, and a normal exit that left no valid PDF, both count as failure.
    if (!ended || !isPdf(pdf)) {
        QFile::remove(pdf);
        return Result::Failed;
    }
    return Result::Written;
}

} // namespace zelt
