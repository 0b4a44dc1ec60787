// One report of the program's heavy steps for quotations of 700, 5,000 and 20,000 items: the
// load of an item quotation and of a quotation by lots, opening a lot and returning from it,
// the proposal documents and the answer file. Each time is the best of a few runs (of more, for a
// step of a millisecond or less, until a tenth of a second is spent on it) and is set
// against reading (for the steps that read the quotation) or writing (for those that write)
// the same bytes once, plainly. Each size is measured in a process of its own, so that its peak
// resident size is its own; it stands beside the quotation file's size.
//
//     bench_report                  the whole report, as a Markdown table
//     bench_report --json           one JSON object a line, one per size, for programs
//     bench_report --measure 5000   one size, one JSON line (used by the two above)
//     bench_report --road ITEMS.LCT LOTES.LCT UM.LCT
//                                   the program's own road alone: load both, open and return a lot,
//                                   documents and answer; prints the peak resident bytes and the
//                                   bytes kept after the load
#include "BenchQuotations.h"
#include "drafts/sqlite/SqliteDraftStore.h"
#include "support/QuotationFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

using namespace zelt;
using namespace zelt::fixture;
using zelt::bench::pricedItemOf;

namespace {

constexpr int Runs = 3;
// A short step runs again until this much time is spent on it: the best of three runs of a step
// under a millisecond says more about the machine's moment than about the step.
constexpr double ShortStepBudgetMs = 100;
constexpr int MostRuns = 200;
constexpr int Lots = 2; // the items of a quotation by lots take turns between two lots

QByteArray quotationBytes(int items, bool byLots)
{
    QByteArray bytes;
    bytes.reserve(qsizetype{items} * RecordLength);
    for (int n = 1; n <= items; ++n)
        bytes.append(record(pricedItemOf(n, byLots ? Lots : 0)).data(), RecordLength);
    return bytes;
}

// The best time of a few runs of step, in milliseconds; prepare runs untimed before each.
double bestMs(const std::function<void()>& prepare, const std::function<void()>& step)
{
    double best = 1e300;
    double spent = 0;
    for (int run = 0; run < Runs || (spent < ShortStepBudgetMs && run < MostRuns); ++run) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        step();
        const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        best = std::min(best, ms);
        spent += ms;
    }
    return best;
}

QByteArray readWhole(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeWhole(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// The bytes of the files in folder whose names match pattern, one after the other.
QByteArray filesIn(const QString& folder, const QString& pattern)
{
    QByteArray all;
    for (const QString& name : QDir(folder).entryList({pattern}, QDir::Files))
        all += readWhole(QDir(folder).filePath(name));
    return all;
}

void generateDocuments(LoadedProposalForm& w)
{
    frm_Recebimento_Proposta& form = w.form();
    const QString process = form.Txt_PrsLct.text();
    const QString client = form.Txt_Nome.text();
    Grid& grid = form.Grid_DadosArq;
    if (grid.dataRows() <= 300) {
        form.Imprimir2(grid, process, client);
    } else {
        form.ImprimirParcial1(grid, process, client);
        form.ImprimirParcial2(grid, process, client);
        form.ImprimirParcial3(grid, process, client);
        form.ImprimirParcial4(grid, process, client);
    }
    w.platform.opened.clear();
}

void openAndReturn(LoadedProposalForm& w)
{
    frm_Recebimento_Proposta& form = w.form();
    form.Grid_Atualizacao.setCurrent(1, 0);
    form.Grid_Atualizacao_DblClick();
    w.dialogs.answers.enqueue(Answer::Yes);
    form.Cmd_Voltar_Click();
    w.dialogs.messages.clear();
}

// The highest resident size of this process's memory (VmHWM). Not getrusage's ru_maxrss: that
// one is kept across exec, so a child started by a large parent would report the parent's.
qint64 peakResidentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// The floor of every step that reads the quotation: each byte of the file touched once through
// a memory map, the page cache warm.
double mmapTouchMs(const QString& path)
{
    return bestMs([] {}, [&] {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        if (fd < 0 || ::fstat(fd, &status) != 0 || status.st_size == 0) {
            if (fd >= 0)
                ::close(fd);
            return;
        }
        const auto size = static_cast<std::size_t>(status.st_size);
        void* map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        ::close(fd);
        if (map == MAP_FAILED)
            return;
        const auto* bytes = static_cast<const unsigned char*>(map);
        std::uint64_t sum = 0;
        std::size_t i = 0;
        for (; i + sizeof sum <= size; i += sizeof sum) { // eight bytes at a time, each one read
            std::uint64_t word;
            std::memcpy(&word, bytes + i, sizeof word);
            sum += word;
        }
        for (; i < size; ++i)
            sum += bytes[i];
        benchmark::DoNotOptimize(sum);
        ::munmap(map, size);
    });
}

// One settled row kept in the SQLite draft, in microseconds: the mean of many.
double draftSettleUs()
{
    QTemporaryDir dir;
    SqliteDraftStore store(dir.filePath(QStringLiteral("rascunhos.sqlite")));
    constexpr int Rows = 2000;
    QElapsedTimer timer;
    timer.start();
    for (int row = 1; row <= Rows; ++row)
        store.putRows(QStringLiteral("k"), {{row % 700 + 1, QStringLiteral("12,5000"), QStringLiteral("Marca"),
                                             QStringLiteral("25,0000")}});
    return static_cast<double>(timer.nsecsElapsed()) / 1e3 / Rows;
}

// The program's own road in this process, nothing else held: prints the peak resident bytes and
// the bytes that the item quotation's load keeps.
int road(const QString& itemPath, const QString& lotPath, const QString& warmUpPath)
{
    LoadedProposalForm w;
    w.load();
    w.session.ProposalValidity = QDate(2024, 4, 30);
    // A quotation of one item first, so that what the load keeps is not mixed with the program's
    // own code and libraries coming into memory on their first use.
    w.openQuotation(warmUpPath);
    w.dialogs.messages.clear();
    malloc_trim(0);
    const qint64 before = residentBytes();
    w.openQuotation(itemPath);
    malloc_trim(0);
    const qint64 kept = residentBytes() - before;
    generateDocuments(w);
    w.form().WriteItemAnswer();
    w.dialogs.messages.clear();
    w.openQuotation(lotPath);
    openAndReturn(w);
    std::printf("%lld %lld\n", static_cast<long long>(peakResidentBytes()), static_cast<long long>(kept));
    return 0;
}

// The road measured in a process of its own: {peak, kept}.
std::pair<qint64, qint64> roadInItsOwnProcess(const QString& itemPath, const QString& lotPath,
                                              const QString& warmUpPath)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--road"), itemPath, lotPath, warmUpPath});
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        return {0, 0};
    const QList<QByteArray> v = child.readAllStandardOutput().trimmed().split(' ');
    return {v.value(0).toLongLong(), v.value(1).toLongLong()};
}

// Measures one size and prints one JSON object.
int measure(int items)
{
    QuotationFixture files;
    const QByteArray itemBytes = quotationBytes(items, false);
    const QString itemPath = files.writeBytes(QStringLiteral("ITENS.LCT"), itemBytes);
    const QString lotPath = files.writeBytes(QStringLiteral("LOTES.LCT"), quotationBytes(items, true));
    const QString warmUpPath = files.writeBytes(QStringLiteral("UM.LCT"), quotationBytes(1, false));
    const auto [roadPeak, keptAfterLoad] = roadInItsOwnProcess(itemPath, lotPath, warmUpPath);
    LoadedProposalForm w;
    w.load();
    w.session.ProposalValidity = QDate(2024, 4, 30);
    const auto none = [] {};

    const double touch = mmapTouchMs(itemPath);
    const double read = bestMs(none, [&] { benchmark::DoNotOptimize(readWhole(itemPath).size()); });
    const double loadLots = bestMs(none, [&] { w.openQuotation(lotPath); });
    const double lot = bestMs(none, [&] { openAndReturn(w); });
    const double loadItems = bestMs(none, [&] { w.openQuotation(itemPath); });
    w.dialogs.messages.clear();

    const QString folder = w.platform.applicationFolder();
    const double documents = bestMs(none, [&] { generateDocuments(w); });
    const QByteArray documentBytes = filesIn(folder, QStringLiteral("PROPOSTA*.HTML"));
    const QString reference = QDir(folder).filePath(QStringLiteral("REFERENCIA"));
    const double writeDocuments = bestMs(none, [&] { writeWhole(reference, documentBytes); });

    const double answer = bestMs([&] { w.openQuotation(itemPath); w.dialogs.messages.clear(); },
                                 [&] { w.form().WriteItemAnswer(); });
    const QByteArray answerBytes = filesIn(w.form().Dir1.path(), QStringLiteral("*[0-9].LCT"));
    if (answerBytes.size() != itemBytes.size())
        std::fprintf(stderr, "the answer holds %lld bytes, not %lld\n", static_cast<long long>(answerBytes.size()),
                     static_cast<long long>(itemBytes.size()));
    const double writeAnswer = bestMs(none, [&] { writeWhole(reference, answerBytes); });

    const QJsonObject line{
        {QStringLiteral("items"), items},
        {QStringLiteral("file_bytes"), static_cast<double>(itemBytes.size())},
        {QStringLiteral("mmap_touch_ms"), touch},
        {QStringLiteral("read_once_ms"), read},
        {QStringLiteral("load_items_ms"), loadItems},
        {QStringLiteral("load_lots_ms"), loadLots},
        {QStringLiteral("lot_open_return_ms"), lot},
        {QStringLiteral("documents_ms"), documents},
        {QStringLiteral("documents_write_once_ms"), writeDocuments},
        {QStringLiteral("answer_ms"), answer},
        {QStringLiteral("answer_write_once_ms"), writeAnswer},
        {QStringLiteral("road_peak_bytes"), static_cast<double>(roadPeak)},
        {QStringLiteral("kept_after_load_bytes"), static_cast<double>(keptAfterLoad)},
        {QStringLiteral("draft_settle_us"), draftSettleUs()},
    };
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    return 0;
}

QString cell(double ms, double reference)
{
    return QStringLiteral("%1 ms (×%2)").arg(ms, 0, 'f', 1).arg(reference > 0 ? ms / reference : 0.0, 0, 'f', 1);
}

// Runs each size in a process of its own and prints the table, or the JSON lines as they come.
int report(const QString& program, bool json)
{
    if (!json)
        std::printf("| items | file | mmap touch | read once | load, items | load, lots | open and return a lot | "
                    "documents' bytes written once | documents | answer's bytes written once | answer | "
                    "peak memory of the road | kept after a load | draft, one settled row |\n"
                    "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (int items : {700, 5000, 20000}) {
        QProcess child;
        child.start(program, {QStringLiteral("--measure"), QString::number(items)});
        if (!child.waitForFinished(-1) || child.exitCode() != 0)
            return 1;
        const QByteArray output = child.readAllStandardOutput().trimmed();
        const QJsonObject v = QJsonDocument::fromJson(output).object();
        if (v.isEmpty())
            return 1;
        if (json) {
            std::printf("%s\n", output.constData());
        } else {
            const auto n = [&v](const char* key) { return v.value(QLatin1String(key)).toDouble(); };
            const double mib = 1024.0 * 1024.0;
            const double touch = n("mmap_touch_ms");
            std::printf("| %d | %.1f MiB | %.1f ms | %.1f ms | %s | %s | %s | %.1f ms | %s | %.1f ms | %s | %.1f MiB (×%.2f) "
                        "| %.1f MiB (×%.2f) | %.1f µs |\n",
                        v.value(QStringLiteral("items")).toInt(), n("file_bytes") / mib, touch, n("read_once_ms"),
                        qPrintable(cell(n("load_items_ms"), touch)), qPrintable(cell(n("load_lots_ms"), touch)),
                        qPrintable(cell(n("lot_open_return_ms"), n("read_once_ms"))), n("documents_write_once_ms"),
                        qPrintable(cell(n("documents_ms"), n("documents_write_once_ms"))), n("answer_write_once_ms"),
                        qPrintable(cell(n("answer_ms"), n("answer_write_once_ms"))), n("road_peak_bytes") / mib,
                        n("road_peak_bytes") / n("file_bytes"), n("kept_after_load_bytes") / mib,
                        n("kept_after_load_bytes") / n("file_bytes"), n("draft_settle_us"));
        }
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("--measure"))
        return measure(arguments[2].toInt());
    if (arguments.size() == 5 && arguments[1] == QStringLiteral("--road"))
        return road(arguments[2], arguments[3], arguments[4]);
    return report(QCoreApplication::applicationFilePath(), arguments.contains(QStringLiteral("--json")));
}
