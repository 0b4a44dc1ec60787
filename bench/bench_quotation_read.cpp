// Reading a large quotation file: the bytes alone, against reading and decoding every field
// of every record as the proposal form does when it loads a quotation.
#include "quotation/QuotationFile.h"
#include "quotation/QuotationRecord.h"
#include "quotation/Windows1252.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>

using namespace zelt;

namespace {

constexpr int RecordsInFile = 20000;

QString g_path;

QString descriptionOf(int n)
{
    static const QString words[] = {
        QStringLiteral(u"caneta"), QStringLiteral(u"esferográfica"), QStringLiteral(u"azul"),
        QStringLiteral(u"papel"), QStringLiteral(u"sulfite"), QStringLiteral(u"A4"),
        QStringLiteral(u"75g/m²"), QStringLiteral(u"caixa"), QStringLiteral(u"com"),
        QStringLiteral(u"500"), QStringLiteral(u"folhas"), QStringLiteral(u"“reciclado”"),
        QStringLiteral(u"embalagem"), QStringLiteral(u"individual"), QStringLiteral(u"certificação"),
        QStringLiteral(u"INMETRO"), QStringLiteral(u"–"), QStringLiteral(u"validade"),
        QStringLiteral(u"mínima"), QStringLiteral(u"de"), QStringLiteral(u"12"), QStringLiteral(u"meses"),
    };
    const int length = 150 + (n * 37) % 300; // a few hundred characters
    QString text;
    for (int i = n; text.size() < length; i += 7)
        text += words[i % std::size(words)] + QLatin1Char(' ');
    return text.left(length);
}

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
    QuotationRecord buffer;
    for (auto _ : state) {
        const std::optional<QuotationFile> file = QuotationFile::read(g_path);
        if (!file) {
            state.SkipWithError("cannot read the quotation file");
            return;
        }
        qsizetype characters = 0;
        const int count = file->recordCount();
        for (int n = 1; n <= count; ++n) {
            file->readRecord(n, buffer);
            for (const FieldLayout& layout : RecordLayout) {
                const QString text = buffer.trimmed(layout.field);
                characters += text.size();
                benchmark::DoNotOptimize(text.constData());
            }
        }
        benchmark::DoNotOptimize(characters);
        state.counters["characters"] = static_cast<double>(characters);
        state.SetBytesProcessed(state.bytes_processed() + file->bytes().size());
    }
}

BENCHMARK(ReadBytes)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ReadAndDecodeEveryRecord)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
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
