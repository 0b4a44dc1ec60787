// Reading a large quotation file: the bytes alone, against reading and decoding every field
// of every record as the proposal form does when it loads a quotation.
#include "BenchQuotations.h"
#include "quotation/QuotationFile.h"
#include "quotation/QuotationRecord.h"
#include "quotation/Windows1252.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>

using namespace zelt;
using zelt::bench::descriptionOf;

namespace {

// The file holds this many records of RecordLength bytes each.
constexpr int RecordsInFile = 20000;

// Set in main to a file inside a QTemporaryDir that lives until main returns.
QString g_path;


// Fields vary with n: both codes are 100000 + n; the unit is UNID when n is a multiple of three;
// the quantity is 1 + n % 500 with ",00" (n = 501 gives "2,00"); the lot is 1 + (n - 1) / 50, so
// records 1 to 50 are lot 1 and 51 to 100 lot 2. The client name and notes carry accented letters.
QuotationRecord recordOf(int n)
{
    QuotationRecord record;
    record.setField(Field::Identification, QStringLiteral("123456780001950001232024"));
    record.setField(Field::ItemCode, QString::number(100000 + n));
    record.setField(Field::LotItemCode, QString::number(100000 + n));
    record.setField(Field::Unit, n % 3 == 0 ? QStringLiteral("UNID") : QStringLiteral("CX"));
    record.setField(Field::Description, descriptionOf(n));
    record.setField(Field::Quantity, QString::number(1 + n % 500) + QStringLiteral(",00"));
    record.setField(Field::ClientName, QStringLiteral(u"PREFEITURA MUNICIPAL DE SÃO JOSÉ"));
    record.setField(Field::Notes, QStringLiteral(u"Entrega em até 10 dias úteis após o empenho, "
                                                 u"no almoxarifado central. Frete por conta do "
                                                 u"fornecedor."));
    record.setField(Field::LotNumber, QString::number(1 + (n - 1) / 50));
    record.setField(Field::VersionMark, QStringLiteral("#"));
    return record;
}

// The records go back to back with nothing between them. It fails if the file cannot be opened or
// any record is written short.
bool writeQuotationFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    for (int n = 1; n <= RecordsInFile; ++n) {
        const QuotationRecord record = recordOf(n);
        if (file.write(record.data(), RecordLength) != RecordLength)
            return false;
    }
    return true;
}

// (a) The file's bytes, read once.
void ReadBytes(benchmark::State& state)
{
    // The file is opened again each iteration, and the bytes processed are added up iteration by
    // iteration.
    for (auto _ : state) {
        QFile file(g_path);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("cannot open the quotation file");
            return;
        }
        QByteArray bytes = file.readAll();
        benchmark::DoNotOptimize(bytes.data());
        state.SetBytesProcessed(state.bytes_processed() + bytes.size());
    }
}

// (b) The file read, then every record read into the buffer and all its fields decoded.
void ReadAndDecodeEveryRecord(benchmark::State& state)
{
    // The size is taken once, outside the loop. readAndDecode returns a negative count when it
    // cannot read the file.
    const qint64 size = QFileInfo(g_path).size();
    for (auto _ : state) {
        const qsizetype characters = bench::readAndDecode(g_path);
        if (characters < 0) {
            state.SkipWithError("cannot read the quotation file");
            return;
        }
        benchmark::DoNotOptimize(characters);
        // Overwritten each iteration, so it holds the last iteration's count.
        state.counters["characters"] = static_cast<double>(characters);
        state.SetBytesProcessed(state.bytes_processed() + size);
    }
}

BENCHMARK(ReadBytes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReadAndDecodeEveryRecord)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // The folder and the quotation file in it are removed when main returns.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    g_path = dir.filePath(QStringLiteral("COTACAO.LCT"));
    if (!writeQuotationFile(g_path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(g_path));
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
