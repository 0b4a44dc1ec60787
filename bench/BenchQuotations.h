#pragma once
// What the benchmarks share: realistic item descriptions and the reference pass that reads a
// quotation file and decodes every field of every record.
#include "quotation/QuotationFile.h"
#include "quotation/QuotationRecord.h"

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
