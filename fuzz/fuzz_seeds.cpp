// Writes a few well-formed and slightly broken quotation files into the folder given, as the
// first inputs of the fuzzers: item and lot quotations, an answer, a version failure, a cut
// record, an empty file.
#include "quotation/RecordDisplay.h"
#include "support/QuotationFixture.h"

#include <QDir>
#include <QFile>

#include <cstdio>

using namespace zelt;
using namespace zelt::fixture;

namespace {

// Three items whose quantities and prices differ in form: a plain integer, a grouped decimal and a
// negative, with a price that is no number at all. The readers meet valid and invalid text alike.
QList<Item> pricedItems()
{
    QList<Item> items;
    const QStringList quantities{QStringLiteral("3"), QStringLiteral("1.250,5"), QStringLiteral("-2")};
    const QStringList prices{QStringLiteral("1,5"), QStringLiteral("999.999.999,9999"), QStringLiteral("abc")};
    for (qsizetype i = 0; i < quantities.size(); ++i) {
        Item item;
        item.itemCode = QString::number(100 + i);
        // Only the first item has unit "UN"; the others use "M".
        item.unit = i == 0 ? QStringLiteral("UN") : QStringLiteral("M");
        item.description = QStringLiteral("Descrição do item %1").arg(i + 1);
        item.quantity = quantities[i];
        item.unitPrice = prices[i];
        item.brand = QStringLiteral("Marca");
        item.clientName = QStringLiteral("Prefeitura Municipal");
        item.notes = QStringLiteral("Entrega em 30 dias");
        items << item;
    }
    return items;
}

QList<Item> lotItems(const QList<QString>& lots)
{
    // Takes the items itemsOfLots builds for the lot numbers given and gives each the same unit
    // price and a total written with four decimals.
    QList<Item> items = itemsOfLots(lots);
    for (Item& item : items) {
        item.unitPrice = QStringLiteral("2,5");
        item.total = QStringLiteral("2,5000");
    }
    return items;
}

// An answer as the program writes it: the supplier's identification, prices and sequence.
QByteArray answer()
{
    QByteArray bytes;
    // ++n is evaluated before use, so the sequence numbers run 1, 2, … across the records.
    int n = 0;
    for (const Item& item : lotItems({QStringLiteral("1"), QStringLiteral("2")})) {
        QuotationRecord r = record(item);
        // Each identification is replaced by the answer form built from the item's own
        // identification, the legal-entity kind and a 14-digit document.
        r.setField(Field::Identification, AnswerIdentification(item.identification, true,
                                                                QStringLiteral("11222333000181")));
        r.setField(Field::UnitPrice, QStringLiteral("2,500"));
        r.setField(Field::Sequence, QString::number(++n));
        // Each record is appended as exactly RecordLength bytes, so the seed is a whole number of
        // records.
        bytes.append(r.data(), RecordLength);
    }
    return bytes;
}

// One lot each, and one item, at the largest amount there is.
QByteArray largestAmounts()
{
    const QString largest = QStringLiteral("922.337.203.685.477,5807");
    QList<Item> items = lotItems({"1", "2"});
    for (Item& item : items)
        item.total = largest;
    Item single = pricedItems().front();
    single.quantity = QStringLiteral("1");
    single.unitPrice = largest;
    // The lot records come first and the single item after, so one file mixes both kinds.
    return bytesOf(items) + bytesOf({single});
}

// A unit price far beyond the largest amount, in an item quotation and in a lot.
QByteArray beyondAmounts()
{
    const QString huge = QStringLiteral("6.714.262.701.778.170.464,5556");
    QList<Item> items = lotItems({"1"});
    items.front().unitPrice = huge;
    Item single = pricedItems().front();
    single.unitPrice = huge;
    // The item record comes first here and the lot after, the reverse of largestAmounts.
    return bytesOf({single}) + bytesOf(items);
}

QList<Item> versionFailure()
{
    QList<Item> items = pricedItems();
    // The second item's version mark is a blank and the third's identification begins with NUL, so
    // a good record is followed by two kinds of failure.
    items[1].versionMark = QStringLiteral(" ");
    items[2].identification = QString(QChar(0)) + QStringLiteral("1234");
    return items;
}

QMap<QString, QByteArray> seeds()
{
    QMap<QString, QByteArray> all;
    all[QStringLiteral("items")] = bytesOf(pricedItems());
    // Lot numbers repeat and come back after others (1, 1, 2, 1, 2, 3), so a lot can appear again
    // after a different one.
    all[QStringLiteral("lots")] = bytesOf(lotItems({"1", "1", "2", "1", "2", "3"}));
    all[QStringLiteral("lots_not_from_one")] = bytesOf(lotItems({"2", "2", "3"}));
    // Lot numbers written with and without leading zeros, out of order: 0001, then 3, then 0002.
    all[QStringLiteral("lots_with_gap")] = bytesOf(lotItems({"0001", "3", "0002"}));
    all[QStringLiteral("answer")] = answer();
    all[QStringLiteral("largest_amounts")] = largestAmounts();
    all[QStringLiteral("beyond_amounts")] = beyondAmounts();
    all[QStringLiteral("version_failure")] = bytesOf(versionFailure());
    // Keeps one whole record and half of the next plus one byte, so the file ends inside its
    // second record; if RecordLength were 200 that would be 301 bytes.
    all[QStringLiteral("cut_record")] = bytesOf(pricedItems()).left(RecordLength + RecordLength / 2 + 1);
    // Zero bytes, which the file reader must still count as one record.
    all[QStringLiteral("empty")] = QByteArray();
    return all;
}

} // namespace

int main(int argc, char** argv)
{
    // Exactly one argument, the folder, is accepted; anything else prints the usage and exits with
    // 2.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // The folder and any missing parents are created. A failure here exits with 1, as does any
    // file that cannot be opened or written in full.
    if (!QDir().mkpath(folder))
        return 1;
    const auto all = seeds();
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        // Each seed is written as its key plus ".LCT", so the "answer" seed becomes answer.LCT.
        QFile out(QDir(folder).filePath(it.key() + QStringLiteral(".LCT")));
        if (!out.open(QIODevice::WriteOnly) || out.write(it.value()) != it.value().size())
            return 1;
    }
    return 0;
}
