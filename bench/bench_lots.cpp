// Opening a lot by a double click on the lot grid and returning with the back button (Yes to
// the question), through the scripted seams and without widgets, against one pass that reads
// the same quotation file and decodes every field of every record. Two sizes: a lot of 10,000
// items in a quotation of 20,000, and one twice as big in a quotation twice as big; the ratios
// are printed at the end.
#include "BenchQuotations.h"
#include "support/QuotationFixture.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <cstdio>

using namespace zelt;
using namespace zelt::fixture;
using zelt::bench::pricedItemOf;
using zelt::bench::readAndDecode;

namespace {

constexpr int Lots = 2; // the items take turns: item n belongs to lot 1 + (n - 1) % 2

struct Quotation {
    int items = 0;
    QString path;
};

Quotation g_small{20000, {}};
Quotation g_large{40000, {}};

bool writeQuotation(const Quotation& quotation)
{
    QFile file(quotation.path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (int n = 1; n <= quotation.items; ++n) {
        if (file.write(record(pricedItemOf(n, Lots)).data(), RecordLength) != RecordLength)
            return false;
    }
    return true;
}

void ReadAndDecode(benchmark::State& state, const Quotation* quotation)
{
    for (auto _ : state) {
        const qsizetype characters = readAndDecode(quotation->path);
        if (characters < 0) {
            state.SkipWithError("cannot read the quotation file");
            return;
        }
        benchmark::DoNotOptimize(characters);
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(quotation->path).size());
}

// Opens lot 1 and returns from it, confirming its value; false when the lot did not open whole
// or the return did not ask and store.
bool openAndReturn(LoadedProposalForm& w, int lotItems)
{
    frm_Recebimento_Proposta& form = w.form();
    form.Grid_Atualizacao.setCurrent(1, 0);
    form.Grid_Atualizacao_DblClick();
    const bool opened = form.Grid_DadosArq.rows() == lotItems + 1;
    w.dialogs.messages.clear();
    w.dialogs.answers.enqueue(Answer::Yes);
    form.Cmd_Voltar_Click();
    const bool asked = w.dialogs.messages.size() == 1 && w.dialogs.answers.isEmpty();
    return opened && asked && form.Frm_lote.visible() && form.Grid_DadosArq.rows() == 1;
}

void OpenAndReturn(benchmark::State& state, const Quotation* quotation)
{
    LoadedProposalForm w;
    w.load();
    w.openQuotation(quotation->path);
    if (w.form().Gasparzinho.rows() != quotation->items + 1) {
        state.SkipWithError("the quotation did not load");
        return;
    }
    for (auto _ : state) {
        if (!openAndReturn(w, quotation->items / Lots)) {
            state.SkipWithError("the lot did not open and return");
            return;
        }
    }
    state.counters["lot_items"] = quotation->items / Lots;
}

BENCHMARK_CAPTURE(ReadAndDecode, 20000, &g_small)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(OpenAndReturn, 20000, &g_small)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(ReadAndDecode, 40000, &g_large)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(OpenAndReturn, 40000, &g_large)->Unit(benchmark::kMillisecond)->UseRealTime();

// The console report, and the real and CPU time of each run kept for the ratios (the CPU time
// is the steadier of the two on a machine busy with other work).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const QString name = QString::fromStdString(run.run_name.function_name);
            real[name] = run.GetAdjustedRealTime();
            cpu[name] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const
    {
        for (const auto& [kind, times] : {std::pair{"real", &real}, std::pair{"CPU", &cpu}}) {
            const double small = ratio(*times, QStringLiteral("OpenAndReturn/20000"), QStringLiteral("ReadAndDecode/20000"));
            const double large = ratio(*times, QStringLiteral("OpenAndReturn/40000"), QStringLiteral("ReadAndDecode/40000"));
            const double growth = ratio(*times, QStringLiteral("OpenAndReturn/40000"), QStringLiteral("OpenAndReturn/20000"));
            std::printf("%s time: open and return / read and decode %.2f (lot of 10000 in 20000), %.2f (lot of 20000 "
                        "in 40000); lot twice as big / lot %.2f\n",
                        kind, small, large, growth);
        }
    }

private:
    static double ratio(const QMap<QString, double>& times, const QString& numerator, const QString& denominator)
    {
        const double below = times.value(denominator);
        return below > 0 ? times.value(numerator) / below : 0;
    }

    QMap<QString, double> real;
    QMap<QString, double> cpu;
};

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    g_small.path = dir.filePath(QStringLiteral("LOTES20000.LCT"));
    g_large.path = dir.filePath(QStringLiteral("LOTES40000.LCT"));
    if (!writeQuotation(g_small) || !writeQuotation(g_large)) {
        std::fprintf(stderr, "cannot write the quotation files into %s\n", qPrintable(dir.path()));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
