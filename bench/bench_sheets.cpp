// Spreadsheets of 20,000 items: the export in each format against writing its bytes once, the
// import (read and preview) against reading the same bytes once, and the preview dialog opened
// over 20,000 rows. The ratios are printed at the end.
#include "BenchQuotations.h"
#include "quotation/Amount.h"
#include "quotation/RowTotal.h"
#include "sheets/ImportPreview.h"
#include "sheets/SheetExport.h"
#include "sheets/SheetReaders.h"
#include "sheets/widgets/ImportPreviewDialog.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSaveFile>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>

using namespace zelt;
using zelt::bench::descriptionOf;

namespace {

// Used three ways: the number of rows exported, the number of changed rows Import requires in the
// preview, and the count shown in the printed summary.
constexpr int Items = 20000;
// Formats and FormatNames are read in parallel, indexed by the benchmark argument 0 to 2 that
// DenseRange(0, 2) gives. printRatios loops over the same three indexes.
const SheetFormat Formats[] = {SheetFormat::Xlsx, SheetFormat::Ods, SheetFormat::Csv};
const char* const FormatNames[] = {"xlsx", "ods", "csv"};

// Set in main to the temporary folder before any benchmark runs. pathOf builds every file path
// from it.
QString g_folder;

// Rows are numbered from 1 to count. Every 100 rows start a new lot (1 + n / 100), quantities
// cycle from 1 to 500, and the brand cycles over 50 values. The row total comes from the quantity
// and price texts.
SheetRows itemsOf(int count)
{
    SheetRows rows;
    rows.reserve(count);
    for (int n = 1; n <= count; ++n) {
        const QString quantity = QString::number(1 + n % 500);
        // For n = 1 the quantity is "2" and the price is Amount::fromUnits(10000 * 2 + 1), that is
        // 20001 units.
        const QString price = FormatAmount(Amount::fromUnits(10000LL * (1 + n % 997) + n % 10000), CellPattern);
        rows << SheetRow{n, QString::number(1 + n / 100), QString::number(100000 + n), QStringLiteral("UN"), descriptionOf(n),
                         quantity, price, QStringLiteral(u"Marca %1 Indústria").arg(n % 50), RowTotal(quantity, price)};
    }
    return rows;
}

const SheetRows& items()
{
    // Built on the first call and reused by every benchmark after it. WriteSameBytesOnce is
    // registered first and calls it before its timed loop, so in the default run order the 20,000
    // rows are never built inside a timed iteration.
    static const SheetRows rows = itemsOf(Items);
    return rows;
}

// Each format has one file, rewritten by every benchmark of that format. That is why each
// benchmark exports it again itself instead of relying on an earlier one.
QString pathOf(SheetFormat format) { return QDir(g_folder).filePath(QStringLiteral("itens") + SheetExtension(format)); }

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    // Gives an empty array when the file cannot be opened, which the baselines then count as zero
    // bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Export(benchmark::State& state)
{
    const SheetFormat format = Formats[state.range(0)];
    for (auto _ : state) {
        // An empty error text means success; anything else stops this benchmark and reports that
        // text.
        const QString error = ExportSheet(pathOf(format), items(), format);
        if (!error.isEmpty()) {
            state.SkipWithError(qPrintable(error));
            return;
        }
    }
    state.SetLabel(FormatNames[state.range(0)]);
}

void WriteSameBytesOnce(benchmark::State& state)
{
    const SheetFormat format = Formats[state.range(0)];
    // Exported once, outside the timing, so the baseline writes exactly as many bytes as the
    // export of this format produces.
    ExportSheet(pathOf(format), items(), format);
    const QByteArray bytes = bytesOf(pathOf(format));
    const QString path = QDir(g_folder).filePath(QStringLiteral("bytes"));
    for (auto _ : state) {
        // A new QSaveFile in each iteration, so the baseline also pays for writing a temporary
        // file and replacing the target on commit.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            state.SkipWithError("cannot write the bytes");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.SetLabel(FormatNames[state.range(0)]);
}

// Read and matched against the items, every price changed so that every row is in the preview.
void Import(benchmark::State& state)
{
    const SheetFormat format = Formats[state.range(0)];
    ExportSheet(pathOf(format), items(), format);
    // Every unit price is changed to "1,0000", so each row read from the file differs from its
    // counterpart here. The preview must then list all Items rows as changes.
    SheetRows before = items();
    for (SheetRow& row : before)
        row.unitPrice = QStringLiteral("1,0000");
    for (auto _ : state) {
        const SheetRead read = ReadSheetFile(pathOf(format));
        if (!read.ok()) {
            state.SkipWithError(qPrintable(read.refusal));
            return;
        }
        const ImportOutcome outcome = PreviewImport(*read.table, before);
        if (!outcome.preview || outcome.preview->changes != Items) {
            state.SkipWithError("the preview does not hold every row");
            return;
        }
        benchmark::DoNotOptimize(outcome.preview->entries.constData());
    }
    state.SetLabel(FormatNames[state.range(0)]);
}

void ReadSameBytesOnce(benchmark::State& state)
{
    const SheetFormat format = Formats[state.range(0)];
    ExportSheet(pathOf(format), items(), format);
    // The file is the same in every iteration, so the size from the last read stands for all of
    // them.
    qint64 size = 0;
    for (auto _ : state) {
        const QByteArray bytes = bytesOf(pathOf(format));
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.SetBytesProcessed(state.iterations() * size);
    state.SetLabel(FormatNames[state.range(0)]);
}

// The dialog built, shown and its table laid out with 20,000 rows.
void OpenPreviewDialog(benchmark::State& state)
{
    // Only CSV is used, because the dialog is given the preview alone, whatever format it came
    // from.
    ExportSheet(pathOf(SheetFormat::Csv), items(), SheetFormat::Csv);
    SheetRows before = items();
    for (SheetRow& row : before)
        row.unitPrice = QStringLiteral("1,0000");
    const SheetRead read = ReadSheetFile(pathOf(SheetFormat::Csv));
    // The read and the preview are built before the loop, so only building, showing and laying out
    // the dialog is timed.
    const ImportPreview preview = *PreviewImport(*read.table, before).preview;
    for (auto _ : state) {
        ImportPreviewDialog dialog(preview, QStringLiteral("itens.csv"));
        dialog.show();
        // Handles the pending events so that showing the dialog and laying out its table finish
        // inside the iteration.
        QApplication::processEvents();
        benchmark::DoNotOptimize(dialog.table()->model()->rowCount());
    }
}

// Each run is named "Benchmark/argument/real_time" because of UseRealTime, and printRatios looks
// runs up by that form.
BENCHMARK(WriteSameBytesOnce)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Export)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReadSameBytesOnce)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Import)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenPreviewDialog)->Unit(benchmark::kMillisecond)->UseRealTime();

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Keeps the real time of every run, in the unit each benchmark chose (milliseconds here),
        // under its name. The runs are then passed on to the normal console output.
        for (const Run& run : runs)
            real[QString::fromStdString(run.benchmark_name())] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const
    {
        for (int f = 0; f < 3; ++f) {
            const QString arg = QStringLiteral("/%1/real_time").arg(f);
            std::printf("%s, %d items: export / write its bytes once %.1f; import and preview / read its bytes once %.1f\n",
                        FormatNames[f], Items, ratio(QStringLiteral("Export") + arg, QStringLiteral("WriteSameBytesOnce") + arg),
                        ratio(QStringLiteral("Import") + arg, QStringLiteral("ReadSameBytesOnce") + arg));
        }
        std::printf("preview dialog of %d rows opened: %.1f ms\n", Items, real.value(QStringLiteral("OpenPreviewDialog/real_time")));
    }

private:
    // Gives 0 when the denominator is absent or zero, for instance when a baseline was filtered
    // out, since QMap::value returns 0 for a missing key. For example, an Export of 30 ms against
    // a write of 2 ms gives 15.0.
    double ratio(const QString& numerator, const QString& denominator) const
    {
        const double below = real.value(denominator);
        return below > 0 ? real.value(numerator) / below : 0;
    }

    QMap<QString, double> real;
};

} // namespace

// The offscreen platform's note on window size hints, once per dialog shown, is left out.
QtMessageHandler g_standardHandler = nullptr;

void quietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(QLatin1String("propagateSizeHints")) && g_standardHandler != nullptr)
        g_standardHandler(type, context, message);
}

int main(int argc, char** argv)
{
    // Installed before QApplication is built, so messages during its setup are filtered too. The
    // previous handler is kept so that other messages still reach it.
    g_standardHandler = qInstallMessageHandler(quietOffscreenNotes);
    // The platform is chosen when QApplication is constructed, so it is set before that. A
    // platform already given in the environment is left as it is.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    g_folder = dir.path();
    // Called after QApplication, which removes the Qt arguments it recognises from argc and argv.
    // The arguments left over are the benchmark library's.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The ratios are printed only after every selected run has been reported.
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
