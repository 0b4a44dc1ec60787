// The prices offered before, at the load of a 20,000-item quotation: opening it with 20,000
// remembered items in the SQLite store (every item hinted, one reading of the store) against
// opening it without memory. The ratio is printed at the end; it should stay at or below 1.10.
// The first load of a run also reads the prices from the file once: ReadPricesFirst.
#include "BenchQuotations.h"
#include "drafts/sqlite/SqliteDraftStore.h"
#include "drafts/sqlite/SqliteSupplierMemory.h"
#include "support/QuotationFixture.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace zelt;
using namespace zelt::fixture;
using zelt::bench::descriptionOf;

namespace {

constexpr int Items = 20000;

QList<Item> itemsOf(int count)
{
    QList<Item> items;
    items.reserve(count);
    for (int n = 1; n <= count; ++n) {
        Item item;
        item.itemCode = QString::number(100000 + n);
        item.unit = QStringLiteral("UN");
        item.description = descriptionOf(n);
        item.quantity = QString::number(1 + n % 500);
        items << item;
    }
    return items;
}

QList<OfferedPrice> offeredFor(int count)
{
    QList<OfferedPrice> prices;
    prices.reserve(count);
    for (int n = 1; n <= count; ++n)
        prices << OfferedPrice{QString::number(100000 + n), QStringLiteral("UN"), descriptionOf(n),
                               QStringLiteral("%1,5000").arg(n % 997), QStringLiteral("Marca %1").arg(n),
                               QStringLiteral("PREFEITURA MUNICIPAL"), QStringLiteral("000123/2026"), QDate(2026, 11, 13)};
    return prices;
}

// Arg 0: no memory; Arg 1: the SQLite memory with every item of the quotation priced before.
// Loads after the run's first: the store was read once, the hints are matched at each load.
void OpenQuotation(benchmark::State& state)
{
    QuotationFixture files;
    QTemporaryDir dir;
    SqliteDraftStore sqlite(dir.filePath(QStringLiteral("zelt.sqlite")));
    SqliteSupplierMemory memory(sqlite);
    const QString path = files.write(QStringLiteral("itens.LCT"), itemsOf(Items));
    const bool remembering = state.range(0) == 1;
    LoadedProposalForm w;
    w.draftStore = &sqlite;
    SupplierRecall recall(memory, w.dialogs);
    if (remembering) {
        if (!memory.rememberPrices(offeredFor(Items)))
            state.SkipWithError("the store refused the prices");
        w.recall = &recall;
    }
    w.load();
    w.openQuotation(path); // the run's first load, which reads the prices from the file (ReadPricesFirst)
    for (auto _ : state)
        w.openQuotation(path);
    const Grid& grid = w.form().Grid_DadosArq;
    const bool hinted = grid.hintShown(Items / 2);
    if (grid.dataRows() != Items || hinted != remembering)
        state.SkipWithError("the quotation was not opened as expected");
}
BENCHMARK(OpenQuotation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first reading of the 20,000 prices in a run, from the file; later loads find them kept.
void ReadPricesFirst(benchmark::State& state)
{
    QTemporaryDir dir;
    SqliteDraftStore sqlite(dir.filePath(QStringLiteral("zelt.sqlite")));
    SqliteSupplierMemory(sqlite).rememberPrices(offeredFor(Items));
    for (auto _ : state) {
        SqliteSupplierMemory memory(sqlite);
        benchmark::DoNotOptimize(memory.prices().value.size());
    }
}
BENCHMARK(ReadPricesFirst)->Unit(benchmark::kMillisecond);

// What a load adds for the hints once the file was read: the one asking of the store and the
// matching of every row.
void OfferHints(benchmark::State& state)
{
    QuotationFixture files;
    QTemporaryDir dir;
    SqliteDraftStore sqlite(dir.filePath(QStringLiteral("zelt.sqlite")));
    SqliteSupplierMemory memory(sqlite);
    memory.rememberPrices(offeredFor(Items));
    LoadedProposalForm w;
    w.draftStore = &sqlite;
    SupplierRecall recall(memory, w.dialogs);
    w.recall = &recall;
    w.load();
    w.openQuotation(files.write(QStringLiteral("itens.LCT"), itemsOf(Items)));
    for (auto _ : state)
        w.form().offerPreviousPrices();
}
BENCHMARK(OfferHints)->Unit(benchmark::kMillisecond);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const QString name = QString::fromStdString(run.benchmark_name());
            real[name] = run.GetAdjustedRealTime();
            cpu[name] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const
    {
        for (const auto& [kind, times] : {std::pair{"real", &real}, std::pair{"CPU", &cpu}}) {
            // The medians when the runs were repeated (--benchmark_repetitions), else the one run.
            const QString suffix = times->contains(QStringLiteral("OpenQuotation/0/real_time_median")) ? QStringLiteral("_median") : QString();
            const double without = times->value(QStringLiteral("OpenQuotation/0/real_time") + suffix);
            const double with = times->value(QStringLiteral("OpenQuotation/1/real_time") + suffix);
            std::printf("%s time: load with 20000 prices remembered / load without memory %.3f\n", kind,
                        without > 0 ? with / without : 0.0);
        }
    }

private:
    QMap<QString, double> real;
    QMap<QString, double> cpu;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // the store folds its log on a timer
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
