// One report of the program's heavy steps for quotations of 700, 5,000 and 20,000 items: the
// load of an item quotation and of a quotation by lots, opening a lot and returning from it,
// the proposal documents and the answer file. Each time is the best of a few runs and is set
// against reading (for the steps that read the quotation) or writing (for those that write)
// the same bytes once, plainly. Each size is measured in a process of its own, so that its peak
// resident size is its own; it stands beside the quotation file's size.
//
//     bench_report                  the whole report, as a Markdown table
//     bench_report --measure 5000   one size, one line of numbers (used by the report)
#include "BenchQuotations.h"
#include "support/QuotationFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace zelt;
using namespace zelt::fixture;
using zelt::bench::pricedItemOf;

namespace {

constexpr int Runs = 3;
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
    for (int run = 0; run < Runs; ++run) {
        prepare();
        QElapsedTimer timer;
        timer.start();
        step();
        best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1e6);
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

double peakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Measures one size and prints: items, file MiB, read ms, load items ms, load lots ms, lot ms,
// write-reference ms for the documents, documents ms, write-reference ms for the answer,
// answer ms, peak MiB.
int measure(int items)
{
    QuotationFixture files;
    const QByteArray itemBytes = quotationBytes(items, false);
    const QString itemPath = files.writeBytes(QStringLiteral("ITENS.LCT"), itemBytes);
    const QString lotPath = files.writeBytes(QStringLiteral("LOTES.LCT"), quotationBytes(items, true));
    LoadedProposalForm w;
    w.load();
    w.session.ProposalValidity = QDate(2024, 4, 30);
    const auto none = [] {};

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

    std::printf("%d %.1f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.1f\n", items,
                static_cast<double>(itemBytes.size()) / (1024.0 * 1024.0), read, loadItems, loadLots, lot,
                writeDocuments, documents, writeAnswer, answer, peakResidentMiB());
    return 0;
}

QString cell(double ms, double reference)
{
    return QStringLiteral("%1 ms (×%2)").arg(ms, 0, 'f', 1).arg(reference > 0 ? ms / reference : 0.0, 0, 'f', 1);
}

// Runs each size in a process of its own and prints the table.
int report(const QString& program)
{
    std::printf("| items | file | read once | load, items | load, lots | open and return a lot | "
                "documents' bytes written once | documents | answer's bytes written once | answer | peak memory |\n"
                "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (int items : {700, 5000, 20000}) {
        QProcess child;
        child.start(program, {QStringLiteral("--measure"), QString::number(items)});
        if (!child.waitForFinished(-1) || child.exitCode() != 0)
            return 1;
        const QStringList v = QString::fromLocal8Bit(child.readAllStandardOutput()).split(QLatin1Char(' '));
        if (v.size() != 11)
            return 1;
        const auto n = [&v](int i) { return v[i].toDouble(); };
        std::printf("| %s | %s MiB | %.1f ms | %s | %s | %s | %.1f ms | %s | %.1f ms | %s | %s MiB |\n",
                    qPrintable(v[0]), qPrintable(v[1]), n(2), qPrintable(cell(n(3), n(2))), qPrintable(cell(n(4), n(2))),
                    qPrintable(cell(n(5), n(2))), n(6), qPrintable(cell(n(7), n(6))), n(8),
                    qPrintable(cell(n(9), n(8))), qPrintable(v[10].trimmed()));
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
    return report(QCoreApplication::applicationFilePath());
}
