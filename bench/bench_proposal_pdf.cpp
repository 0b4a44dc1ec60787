// The proposal of 700 items as a PDF, through the proposal form's "Salvar proposta em PDF…": the
// print copy of its four documents built, printed by headless Chromium and saved; then its pages
// rendered onto a PDF printer as they go to paper (300 dpi) and into the preview. Set against
// writing the four HTML documents and against writing the PDF's bytes once. At the end the
// ratios are printed, and the PDF's pages and size.
//
//     bench_proposal_pdf
#include "BenchQuotations.h"
#include "forms/widgets/HeadlessChromium.h"
#include "forms/widgets/PdfPrinting.h"
#include "support/QuotationFixture.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QPrinter>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

using namespace zelt;
using namespace zelt::fixture;

namespace {

// The count of priced items that main puts in the quotation; main stops before any benchmark
// unless the grid holds exactly this many data rows, and the report lines print it.
constexpr int Items = 700;

// Both globals are made in main before the benchmarks run and read by every benchmark and by the
// reporter; main resets them after Shutdown, the form first.
std::unique_ptr<QuotationFixture> g_files;
std::unique_ptr<LoadedProposalForm> g_form;

// Every benchmark and the reporter use this one file: main's first save writes it, and each
// SavePdf iteration writes it again.
QString pdfPath() { return g_files->path(QStringLiteral("proposta.pdf")); }

// Returns an empty array when the file cannot be opened, so a missing PDF counts as zero bytes
// rather than failing.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The messages are cleared first so that the first text is this save's own. The queued path
// answers the save dialog. Success means that first message starts with the saved-in-PDF text;
// with no message, value(0) is an empty string and the result is false.
bool savePdf()
{
    g_form->dialogs.messages.clear();
    g_form->dialogs.savedFiles.enqueue(pdfPath());
    g_form->form().SalvarPdf();
    return g_form->dialogs.texts().value(0).startsWith(QStringLiteral("Proposta salva em PDF"));
}

// Each iteration runs the whole save, Chromium's print included. On a failure the form's messages,
// joined by spaces, become the skip reason.
void SavePdf(benchmark::State& state)
{
    for (auto _ : state) {
        if (!savePdf()) {
            state.SkipWithError(qPrintable(g_form->dialogs.texts().join(QLatin1Char(' '))));
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * bytesOf(pdfPath()).size());
}

// The four HTML documents that generating writes for the same items.
void WriteDocuments(benchmark::State& state)
{
    frm_Recebimento_Proposta& form = g_form->form();
    for (auto _ : state) {
        form.ImprimirParcial1(form.Grid_DadosArq, form.Txt_PrsLct.text(), form.Txt_Nome.text());
        form.ImprimirParcial2(form.Grid_DadosArq, form.Txt_PrsLct.text(), form.Txt_Nome.text());
        form.ImprimirParcial3(form.Grid_DadosArq, form.Txt_PrsLct.text(), form.Txt_Nome.text());
        form.ImprimirParcial4(form.Grid_DadosArq, form.Txt_PrsLct.text(), form.Txt_Nome.text());
        // Emptied each iteration so the opened-file record holds at most one iteration's entries.
        g_form->platform.opened.clear();
    }
}

// The reference: the saved PDF is read once, outside the loop, and each iteration only opens the
// file for writing, which truncates it, and writes the same bytes; a short write skips the run.
void WritePdfBytesOnce(benchmark::State& state)
{
    const QByteArray bytes = bytesOf(pdfPath());
    const QString path = g_files->path(QStringLiteral("referencia.pdf"));
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            state.SkipWithError("cannot write the reference file");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// Every page rendered and drawn on a PDF printer, at the resolution given.
void PrintPages(benchmark::State& state, bool preview)
{
    // The PDF is loaded once, outside the loop, so the timing covers only rendering and printing.
    QPdfDocument pdf;
    if (pdf.load(pdfPath()) != QPdfDocument::Error::None) {
        state.SkipWithError("the PDF cannot be read");
        return;
    }
    // The preview's resolution depends on the page count; paper always uses PaperDotsPerInch.
    const int dots = preview ? PreviewDotsPerInch(pdf.pageCount()) : PaperDotsPerInch;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(g_files->path(QStringLiteral("impresso.pdf")));
        printer.setFullPage(true);
        // The callback passed returns true for every call, whatever its two arguments.
        if (PrintPdfPages(pdf, printer, dots, [](int, int) { return true; }) != PrintResult::Printed) {
            state.SkipWithError("the pages were not printed");
            return;
        }
    }
    state.counters["pages"] = pdf.pageCount();
    state.counters["dpi"] = dots;
}

BENCHMARK(WritePdfBytesOnce)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WriteDocuments)->Unit(benchmark::kMillisecond)->UseRealTime();
// The reporter looks this run up as "SavePdf/iterations:3/real_time", so changing the iteration
// count or dropping UseRealTime changes the name and drops the ratio lines.
BENCHMARK(SavePdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK_CAPTURE(PrintPages, paper, false)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK_CAPTURE(PrintPages, preview, true)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The console report, and at its end the PDF's time against the documents' and the bytes'.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Keeps the mean seconds per iteration for each run: 3 iterations that took 6 s in all give 2
    // s. Runs with no iterations are left out.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.iterations > 0)
                m_seconds[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // operator[] yields 0 for a name never reported, and a zero on either side skips that
        // ratio line. Example: 2.4 s for the PDF against 0.08 s for the documents prints 30.0.
        const double pdf = m_seconds["SavePdf/iterations:3/real_time"];
        for (const char* reference : {"WriteDocuments/real_time", "WritePdfBytesOnce/real_time"}) {
            if (pdf > 0 && m_seconds[reference] > 0)
                std::printf("PDF of %d items / %s: %.1f\n", Items, reference, pdf / m_seconds[reference]);
        }
        // Pages and size come from the file on disk as the last save left it.
        QPdfDocument document;
        document.load(pdfPath());
        std::printf("PDF of %d items: %d pages, %lld bytes\n", Items, document.pageCount(),
                    static_cast<long long>(QFile(pdfPath()).size()));
    }

private:
    std::map<std::string, double> m_seconds;
};

} // namespace

int main(int argc, char** argv)
{
    // Lets the QApplication start with no display unless a platform is already chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (HeadlessChromium::InstalledProgram().isEmpty()) {
        std::fprintf(stderr, "chromium is not installed\n");
        return 1;
    }
    g_files = std::make_unique<QuotationFixture>();
    QList<Item> items;
    for (int n = 1; n <= Items; ++n)
        items << bench::pricedItemOf(n);
    g_form = std::make_unique<LoadedProposalForm>();
    g_form->load();
    g_form->openQuotation(g_files->write(QStringLiteral("ITENS.LCT"), items));
    g_form->form().Msk_VldProp.setText(QStringLiteral("30/04/2024"));
    // The PDF printer is the real headless Chromium, with keepGoing passed through unchanged.
    g_form->platform.pdfPrinter = [](const QString& page, const QString& pdf, const std::function<bool()>& keepGoing) {
        return HeadlessChromium().print(page, pdf, keepGoing);
    };
    // The first save must succeed here: WritePdfBytesOnce, registered first, and both PrintPages
    // runs read the PDF it writes.
    if (g_form->form().Grid_DadosArq.dataRows() != Items || !savePdf()) {
        std::fprintf(stderr, "the quotation was not loaded whole or its PDF not made\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Released in the reverse order of their creation.
    g_form.reset();
    g_files.reset();
    return 0;
}
