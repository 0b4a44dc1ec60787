#pragma once
// What the benchmarks share: realistic item descriptions and the reference pass that reads a
// quotation file and decodes every field of every record.
#include "quotation/Amount.h"
#include "quotation/QuotationFile.h"
#include "quotation/QuotationRecord.h"
#include "support/QuotationFixture.h"

#include <benchmark/benchmark.h>

#include <QString>

namespace zelt::bench {

// A description of a few hundred characters, accents and typographic signs included.
inline QString descriptionOf(int n)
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
    const int length = 150 + (n * 37) % 300;
    QString text;
    for (int i = n; text.size() < length; i += 7)
        text += words[i % std::size(words)] + QLatin1Char(' ');
    return text.left(length);
}

// Item n of a quotation answered once and opened again: every item priced, branded, totalled;
// with lots, the items take turns between that many lots (item n in lot 1 + (n - 1) % lots).
inline fixture::Item pricedItemOf(int n, int lots = 0)
{
    fixture::Item item;
    item.itemCode = QString::number(100000 + n);
    item.lotItemCode = QString::number(200000 + n);
    item.unit = n % 3 == 0 ? QStringLiteral("UNID") : QStringLiteral("CX");
    item.description = descriptionOf(n);
    const int quantity = 1 + n % 500;
    item.quantity = QString::number(quantity);
    const Amount price = Amount::fromUnits(10000LL * (1 + n % 997) + n % 10000);
    item.unitPrice = FormatAmount(price, CellPattern);
    item.brand = QStringLiteral(u"Marca %1 Indústria e Comércio").arg(n % 50);
    item.total = FormatAmount(Amount::fromUnits(price.units() * quantity), CellPattern);
    item.clientName = QStringLiteral(u"PREFEITURA MUNICIPAL DE SÃO JOSÉ");
    item.lotNumber = lots > 0 ? QString::number(1 + (n - 1) % lots) : QString();
    return item;
}

// The file read whole, every record into the buffer, every field trimmed: the characters
// decoded, or -1 when the file cannot be read.
inline qsizetype readAndDecode(const QString& path)
{
    const std::optional<QuotationFile> file = QuotationFile::read(path);
    if (!file)
        return -1;
    QuotationRecord buffer;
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
    return characters;
}

} // namespace zelt::bench
