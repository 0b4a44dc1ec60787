// Opening a large quotation in the proposal form, through the scripted seams and without
// widgets, against one pass that reads the same file and decodes every field of every record.
//
//     bench_proposal_load                       the timings, both files, in one run
//     bench_proposal_load --peak-memory=items   the peak resident size of one load of the item
//     bench_proposal_load --peak-memory=lots    quotation, or of the quotation by lots, against
//     bench_proposal_load --peak-memory=decode  the file's size (or of the decoding pass alone)
#include "BenchQuotations.h"
#include "proposal/QuotationLoad.h"
#include "quotation/Amount.h"
#include "quotation/QuotationFile.h"
#include "support/QuotationFixture.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <cstring>

using namespace zelt;
using namespace zelt::fixture;
using zelt::bench::descriptionOf;
using zelt::bench::readAndDecode;

namespace {

constexpr int ItemsInFile = 20000;
constexpr int Lots = 200; // 100 items each

QString g_itemFile;
QString g_lotFile;


// Item n as a quotation that was answered once and is opened again: three items in four
// carry a price, a brand and, in a quotation by lots, the stored total.
Item itemOf(int n, bool byLots)
{
    Item item;
    item.itemCode = QString::number(100000 + n);
    item.lotItemCode = QString::number(200000 + n);
    item.unit = n % 3 == 0 ? QStringLiteral("UNID") : QStringLiteral("CX");
    item.description = descriptionOf(n);
    const int quantity = 1 + n % 500;
    item.quantity = QString::number(quantity);
    if (n % 4 != 0) {
        const Amount price = Amount::fromUnits(10000LL * (1 + n % 997) + n % 10000);
        item.unitPrice = FormatAmount(price, CellPattern);
        item.brand = QStringLiteral(u"Marca %1 Indústria e Comércio").arg(n % 50);
        item.total = FormatAmount(Amount::fromUnits(price.units() * quantity), CellPattern);
    }
    item.clientName = QStringLiteral(u"PREFEITURA MUNICIPAL DE SÃO JOSÉ");
    item.notes = QStringLiteral(u"Entrega em até 10 dias úteis após o empenho, no almoxarifado central.");
    if (byLots)
        item.lotNumber = QString::number(1 + (n - 1) / (ItemsInFile / Lots));
    return item;
}

bool writeQuotation(const QString& path, bool byLots)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (int n = 1; n <= ItemsInFile; ++n) {
        if (file.write(record(itemOf(n, byLots)).data(), RecordLength) != RecordLength)
            return false;
    }
    return true;
}


// Opens the quotation in the form; false when the form did not take every item.
bool load(LoadedProposalForm& w, const QString& path)
{
    w.openQuotation(path);
    w.dialogs.messages.clear();
    w.dialogs.fileDialogs.clear();
    const frm_Recebimento_Proposta& form = w.form();
    const Grid& filled = form.Frame6.visible() ? form.Grid_DadosArq : form.Gasparzinho;
    return filled.rows() == ItemsInFile + 1;
}

void ReadAndDecode(benchmark::State& state, const QString* path)
{
    for (auto _ : state) {
        const qsizetype characters = readAndDecode(*path);
        if (characters < 0) {
            state.SkipWithError("cannot read the quotation file");
            return;
        }
        benchmark::DoNotOptimize(characters);
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(*path).size());
}

// The load's own pass over the file alone: read, content key, cells, lots and totals, with no form.
void LoadPass(benchmark::State& state, const QString* path)
{
    for (auto _ : state) {
        const auto load = ReadQuotation(*path, nullptr);
        if (!load || load->cells->rows() != ItemsInFile) {
            state.SkipWithError("the pass did not read every record");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(*path).size());
}

void LoadIntoTheForm(benchmark::State& state, const QString* path)
{
    LoadedProposalForm w;
    w.load();
    for (auto _ : state) {
        if (!load(w, *path)) {
            state.SkipWithError("the form did not load every item");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(*path).size());
}

BENCHMARK_CAPTURE(ReadAndDecode, items, &g_itemFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(LoadPass, items, &g_itemFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(LoadIntoTheForm, items, &g_itemFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ReadAndDecode, lots, &g_lotFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(LoadPass, lots, &g_lotFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(LoadIntoTheForm, lots, &g_lotFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// The peak resident size of the process so far, in MiB.
double peakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

int peakMemory(const char* what)
{
    const bool decode = std::strcmp(what, "decode") == 0;
    const bool lots = std::strcmp(what, "lots") == 0;
    if (!decode && !lots && std::strcmp(what, "items") != 0) {
        std::fprintf(stderr, "--peak-memory=items, lots or decode\n");
        return 1;
    }
    const QString& path = lots ? g_lotFile : g_itemFile;
    LoadedProposalForm w;
    w.load();
    const double before = peakResidentMiB();
    bool loaded = true;
    if (decode)
        loaded = readAndDecode(path) >= 0;
    else
        loaded = load(w, path);
    const double after = peakResidentMiB();
    const double fileMiB = static_cast<double>(QFileInfo(path).size()) / (1024.0 * 1024.0);
    std::printf("%s: file %.1f MiB, peak resident %.1f MiB before, %.1f MiB after, growth %.1f MiB (%.2f x the file)%s\n",
                what, fileMiB, before, after, after - before, (after - before) / fileMiB,
                loaded ? "" : " - NOT LOADED");
    return loaded ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    g_itemFile = dir.filePath(QStringLiteral("ITENS.LCT"));
    g_lotFile = dir.filePath(QStringLiteral("LOTES.LCT"));
    if (!writeQuotation(g_itemFile, false) || !writeQuotation(g_lotFile, true)) {
        std::fprintf(stderr, "cannot write the quotation files into %s\n", qPrintable(dir.path()));
        return 1;
    }
    constexpr const char* PeakOption = "--peak-memory=";
    if (argc > 1 && std::strncmp(argv[1], PeakOption, std::strlen(PeakOption)) == 0)
        return peakMemory(argv[1] + std::strlen(PeakOption));

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
