// Writing the proposal documents of a quotation of 10,000 items through the proposal form (rows
// gathered from the grid, the document built, the filled cells put back, the file written and
// handed to the browser seam), against writing the same bytes to a file once. At the end the
// ratio of each document to its reference is printed.
//
//     bench_proposal_documents
#include "BenchQuotations.h"
#include "quotation/Amount.h"
#include "support/QuotationFixture.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

using namespace zelt;
using namespace zelt::fixture;
using zelt::bench::descriptionOf;

namespace {

constexpr int Items = 10000;
constexpr int ItemsPerLot = 100;

std::unique_ptr<LoadedProposalForm> g_items; // an item quotation, loaded
std::unique_ptr<LoadedProposalForm> g_lots;  // a quotation by lots, loaded

Item itemOf(int n, bool byLots)
{
    Item item;
    item.itemCode = QString::number(100000 + n);
    item.lotItemCode = QString::number(200000 + n);
    item.unit = QStringLiteral("CX");
    item.description = descriptionOf(n);
    item.quantity = QString::number(1 + n % 500);
    const Amount price = Amount::fromUnits(10000LL * (1 + n % 997) + n % 10000);
    item.unitPrice = FormatAmount(price, CellPattern);
    item.brand = n % 5 == 0 ? QString() : QStringLiteral(u"Marca %1 Indústria & Comércio").arg(n % 50);
    item.total = FormatAmount(Amount::fromUnits(price.units() * (1 + n % 500)), CellPattern);
    item.clientName = QStringLiteral(u"PREFEITURA MUNICIPAL DE SÃO JOSÉ");
    item.notes = QStringLiteral(u"Entrega em até 10 dias úteis após o empenho.");
    if (byLots)
        item.lotNumber = QString::number(1 + (n - 1) / ItemsPerLot);
    return item;
}

std::unique_ptr<LoadedProposalForm> loaded(const QuotationFixture& files, const QString& name, bool byLots)
{
    QList<Item> items;
    for (int n = 1; n <= Items; ++n)
        items << itemOf(n, byLots);
    auto w = std::make_unique<LoadedProposalForm>();
    w->load();
    w->openQuotation(files.write(name, items));
    // The date is set on the session only after the quotation is opened, so every document written
    // from this form carries this same validity date.
    w->session.ProposalValidity = QDate(2024, 4, 30);
    return w;
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString pathIn(const LoadedProposalForm& w, const char* name)
{
    return QDir(w.platform.folder).filePath(QString::fromLatin1(name));
}

// The documents a run writes, by the form's operation.
enum class Documents { Item, Split, Lot };

void writeDocuments(LoadedProposalForm& w, Documents run)
{
    frm_Recebimento_Proposta& form = w.form();
    // Process and client are read from the form's text boxes on each call and handed to every
    // print method of the run.
    const QString process = form.Txt_PrsLct.text();
    const QString client = form.Txt_Nome.text();
    switch (run) {
    case Documents::Item:
        form.Imprimir2(form.Grid_DadosArq, process, client);
        break;
    case Documents::Split:
        form.ImprimirParcial1(form.Grid_DadosArq, process, client);
        form.ImprimirParcial2(form.Grid_DadosArq, process, client);
        form.ImprimirParcial3(form.Grid_DadosArq, process, client);
        form.ImprimirParcial4(form.Grid_DadosArq, process, client);
        break;
    // Only the lot documents print from Gasparzinho; the item and split documents print from
    // Grid_DadosArq.
    case Documents::Lot:
        form.ImprimirLote2(form.Gasparzinho, process, client);
        break;
    }
    // The opened list is emptied after each run so it does not grow with every iteration.
    w.platform.opened.clear();
}

// The bytes the run wrote, all its files one after the other.
QByteArray bytesWritten(const LoadedProposalForm& w, Documents run)
{
    // The four split files are joined in order 1 to 4; a file that cannot be read adds no bytes,
    // so only a run that wrote nothing yields an empty result.
    if (run == Documents::Split) {
        return bytesOf(pathIn(w, "PROPOSTA1.HTML")) + bytesOf(pathIn(w, "PROPOSTA2.HTML")) +
               bytesOf(pathIn(w, "PROPOSTA3.HTML")) + bytesOf(pathIn(w, "PROPOSTA4.HTML"));
    }
    return bytesOf(pathIn(w, "PROPOSTA.HTML"));
}

// The item and split runs share the item quotation; only the lot run uses the quotation by lots.
LoadedProposalForm& formOf(Documents run) { return run == Documents::Lot ? *g_lots : *g_items; }

void WriteDocuments(benchmark::State& state, Documents run)
{
    LoadedProposalForm& w = formOf(run);
    // One run before timing gives the size of its files, which becomes the bytes counted for each
    // iteration; a size of zero skips the benchmark instead of timing a run that writes nothing.
    writeDocuments(w, run);
    const qsizetype size = bytesWritten(w, run).size();
    if (size == 0) {
        state.SkipWithError("no document was written");
        return;
    }
    for (auto _ : state)
        writeDocuments(w, run);
    state.SetBytesProcessed(state.iterations() * size);
}

// The same bytes written to one file once, plainly.
void WriteBytesOnce(benchmark::State& state, Documents run)
{
    LoadedProposalForm& w = formOf(run);
    // The documents are written once here only to take their bytes, which every iteration then
    // writes whole to REFERENCIA.HTML in the same folder.
    writeDocuments(w, run);
    const QByteArray bytes = bytesWritten(w, run);
    if (bytes.isEmpty()) {
        state.SkipWithError("no document was written");
        return;
    }
    const QString path = pathIn(w, "REFERENCIA.HTML");
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            state.SkipWithError("cannot write the reference file");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// With UseRealTime the full names end in /real_time, for example WriteBytesOnce/item/real_time,
// which is the form Finalize looks up.
BENCHMARK_CAPTURE(WriteBytesOnce, item, Documents::Item)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(WriteDocuments, item, Documents::Item)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(WriteBytesOnce, split, Documents::Split)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(WriteDocuments, split, Documents::Split)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(WriteBytesOnce, lot, Documents::Lot)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(WriteDocuments, lot, Documents::Lot)->Unit(benchmark::kMillisecond)->UseRealTime();

// The console report, and at its end each document's time against its reference's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Only runs with iterations are kept, so the mean never divides by zero; the value is
            // the mean real seconds of one iteration, keyed by the full benchmark name.
            if (run.iterations > 0)
                m_seconds[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // A ratio is printed only when both runs of a kind were kept and the reference took some
        // time; 0.12 s against 0.03 s prints 4.0.
        for (const char* kind : {"item", "split", "lot"}) {
            const std::string document = std::string("WriteDocuments/") + kind + "/real_time";
            const std::string reference = std::string("WriteBytesOnce/") + kind + "/real_time";
            if (m_seconds.count(document) && m_seconds.count(reference) && m_seconds[reference] > 0)
                std::printf("%-6s documents / same bytes written once: %.1f\n", kind,
                            m_seconds[document] / m_seconds[reference]);
        }
    }

private:
    std::map<std::string, double> m_seconds;
};

} // namespace

int main(int argc, char** argv)
{
    const QuotationFixture files;
    g_items = loaded(files, QStringLiteral("ITENS.LCT"), false);
    g_lots = loaded(files, QStringLiteral("LOTES.LCT"), true);
    // Each grid must hold one row more than the items, 10001 for 10,000: the item quotation fills
    // Grid_DadosArq, the quotation by lots fills Gasparzinho.
    if (g_items->form().Grid_DadosArq.rows() != Items + 1 || g_lots->form().Gasparzinho.rows() != Items + 1) {
        std::fprintf(stderr, "the quotations were not loaded whole\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Both forms are destroyed here, while the fixture created at the top of main still exists.
    g_items.reset();
    g_lots.reset();
    return 0;
}
