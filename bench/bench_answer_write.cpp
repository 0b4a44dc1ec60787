// Writing the answer of a large quotation, built record by record on the record buffer from the
// rows of a priced grid, against writing the same number of bytes once, the same way (a new file
// that replaces the earlier one when complete). Twice the rows should cost about twice as much.
#include "BenchQuotations.h"
#include "output/AnswerFile.h"
#include "quotation/Amount.h"
#include "quotation/RowTotal.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>

using namespace zelt;
using zelt::bench::descriptionOf;

namespace {

constexpr int ItemsInAnswer = 20000;

QString g_folder;

// Row n of an item grid priced by the supplier, as the load and price entry leave it.
ItemRow rowOf(int n)
{
    const QString quantity = QString::number(1 + n % 500);
    const QString price = FormatAmount(Amount::fromUnits(10000LL * (1 + n % 997) + n % 10000), CellPattern);
    return {QStringLiteral("123456780001950001232014"), QString::number(100000 + n),
            n % 3 == 0 ? QStringLiteral("ID") : QStringLiteral("CX"), descriptionOf(n), quantity, price,
            QStringLiteral(u"Marca %1 Indústria e Comércio").arg(n % 50), RowTotal(quantity, price),
            QString(), QString::number(n)};
}

AnswerInput answerOf(int items)
{
    AnswerInput input;
    input.layout = AnswerLayout::Items;
    for (int n = 1; n <= items; ++n)
        input.rows << rowOf(n);
    input.supplier = {QStringLiteral("Comercial Andrade Ltda"), QStringLiteral("1"), QStringLiteral("11.222.333/0001-81")};
    input.folder = g_folder;
    input.processText = QStringLiteral("000123/2014");
    input.recordBuffer.setField(Field::ClientName, QStringLiteral(u"PREFEITURA MUNICIPAL DE SÃO JOSÉ"));
    input.recordBuffer.setField(Field::VersionMark, QStringLiteral("#"));
    return input;
}

void WriteAnswerFile(benchmark::State& state)
{
    const int items = static_cast<int>(state.range(0));
    const AnswerInput input = answerOf(items);
    for (auto _ : state) {
        const AnswerReport report = WriteAnswer(input);
        if (!report.written) {
            state.SkipWithError(qPrintable(report.message));
            return;
        }
        benchmark::DoNotOptimize(report.unitPrices.constData());
    }
    state.SetBytesProcessed(state.iterations() * qint64(items) * RecordLength);
}

void WriteSameBytesOnce(benchmark::State& state)
{
    const int items = static_cast<int>(state.range(0));
    const QByteArray bytes(qsizetype(items) * RecordLength, ' ');
    const QString path = QDir(g_folder).filePath(QStringLiteral("BYTES.LCT"));
    for (auto _ : state) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            state.SkipWithError("cannot write the bytes");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

BENCHMARK(WriteSameBytesOnce)->Arg(ItemsInAnswer / 2)->Arg(ItemsInAnswer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WriteAnswerFile)->Arg(ItemsInAnswer / 2)->Arg(ItemsInAnswer)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    g_folder = dir.path();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
