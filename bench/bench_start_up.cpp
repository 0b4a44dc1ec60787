// How long the program takes to start, set against a Qt Widgets hello-world built the same way:
// each is started many times in turn, on the offscreen platform (or on the desktop's own, asked
// for by name, with its display and window manager), and ends by itself as soon as
// its first window is shown and the events then waiting are handled (ZELT_QUIT_WHEN_SHOWN). Two
// times for each: from its start to that moment, which it tells, and to its end (the whole
// process, its closing too). Both run with data, configuration and runtime folders of their own,
// made empty for this run.
//
//     bench_start_up                 21 starts of each: the medians and their ratio
//     bench_start_up --runs N        N starts of each
//     bench_start_up --platform xcb  on the X display DISPLAY names, as a supplier's desktop starts
//                                    them (under a window manager, which maximises the program)
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>

namespace {

constexpr int DefaultRuns = 21;
constexpr int LongestStartMs = 30000;

struct Program {
    const char* name;
    QString path;
    QList<double> shownMs;
    QList<double> endMs;
};

struct Start {
    double shownMs;
    double endMs;
};

qint64 steadyNs()
{
    return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

QProcessEnvironment startEnvironment(const QTemporaryDir& home, const QString& platform)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    environment.insert(QStringLiteral("ZELT_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        environment.insert(QString::fromLatin1(folder), home.path()); // made private (0700) by QTemporaryDir
    return environment;
}

// One start, in milliseconds; nothing when it failed, did not end by itself or did not tell when
// it was shown (what it wrote on its error output is shown then).
std::optional<Start> startOnce(const QString& path, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    const qint64 started = steadyNs();
    process.start(path, {});
    const bool ended = process.waitForFinished(LongestStartMs);
    const qint64 end = steadyNs();
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    const QByteArray told = process.readAllStandardOutput();
    const qsizetype at = told.lastIndexOf("shown at ");
    bool read = false;
    const qint64 shown = at < 0 ? 0 : told.mid(at + 9).trimmed().toLongLong(&read);
    if (!ended || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || !read) {
        std::fprintf(stderr, "%s", process.readAllStandardError().constData());
        return std::nullopt;
    }
    return Start{static_cast<double>(shown - started) / 1e6, static_cast<double>(end - started) / 1e6};
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype runsAt = arguments.indexOf(QStringLiteral("--runs"));
    const int runs = runsAt > 0 ? std::max(1, arguments.value(runsAt + 1).toInt()) : DefaultRuns;
    const qsizetype platformAt = arguments.indexOf(QStringLiteral("--platform"));
    const QString platform = platformAt > 0 ? arguments.value(platformAt + 1) : QStringLiteral("offscreen");
    QTemporaryDir home;
    if (!home.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const QProcessEnvironment environment = startEnvironment(home, platform);
    Program programs[] = {{"program", QStringLiteral(ZELT_PROGRAM), {}, {}},
                          {"Qt Widgets hello-world", QStringLiteral(HELLO_PROGRAM), {}, {}}};
    // One start of each untimed: the program makes its store, both find their libraries in memory.
    for (int run = 0; run <= runs; ++run) {
        for (Program& program : programs) {
            const std::optional<Start> start = startOnce(program.path, environment);
            if (!start) {
                std::fprintf(stderr, "%s did not start, show its window and end by itself: %s\n", program.name,
                             qPrintable(program.path));
                return 1;
            }
            if (run > 0) {
                program.shownMs << start->shownMs;
                program.endMs << start->endMs;
            }
        }
    }
    std::printf("start-up, median of %d starts each (%s)\n", runs, qPrintable(platform));
    std::printf("  %-44s %13s %13s\n", "", "first window", "to its end");
    for (const Program& program : programs)
        std::printf("  %-44s %10.1f ms %10.1f ms\n", program.name, median(program.shownMs), median(program.endMs));
    std::printf("  %-44s %10.2f    %10.2f\n", "ratio", median(programs[0].shownMs) / median(programs[1].shownMs),
                median(programs[0].endMs) / median(programs[1].endMs));
    return 0;
}
