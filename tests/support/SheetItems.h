#pragma once
// The items of a small quotation as a sheet holds them, and the changes a supplier makes to
// their sheet, with what the import must then show.
#include "sheets/ImportPreview.h"
#include "support/SheetEdits.h"

namespace zelt::sheetfiles {

inline SheetRows sampleItems()
{
    auto row = [](int record, const char* lot, const char* code, const char* description, const char* quantity,
                  const char* price, const char* brand, const char* total) {
        return SheetRow{record, QString::fromUtf8(lot), QString::fromUtf8(code), QStringLiteral("UN"), QString::fromUtf8(description),
                        QString::fromUtf8(quantity), QString::fromUtf8(price), QString::fromUtf8(brand), QString::fromUtf8(total)};
    };
    return {
        row(1, "0001", "00123", "Caneta esferográfica; azul, \"ponta fina\"", "10", "1,5000", "Bic", "15,0000"),
        row(2, "0001", "456", "Papel A4\nresma com 500 folhas", "3", "22,9000", "Chamex", "68,7000"),
        row(3, "0002", "789", "  Grampeador de mesa", "1,5", "0,0000", "-Marca-", "0,0000"),
        row(4, "0002", "790", "=SOMA(A1:A9)", "2", "10,0000", "Acme", "20,0000"),
        row(5, "0002", "791", "Clips nº 2/0", "100", "0,1234", "Ação", "12,3400"),
        row(6, "0003", "800", "Item ainda sem preço", "7", "", "Sem marca", ""),
    };
}

// Row 1: a number typed as price; row 2: only the brand; row 3: a price typed as text with
// thousands; row 4: a price that typing refuses; row 5 as it was; row 6 left without a price.
inline SheetEdits sampleEdits()
{
    SheetEdits edits;
    edits.insert(1, {QStringLiteral("15.75"), false, QString()});
    edits.insert(2, {QString(), false, QStringLiteral("Marca Nova Ç")});
    edits.insert(3, {QStringLiteral("1.234,5"), true, QString()});
    edits.insert(4, {QStringLiteral("abc"), true, QString()});
    return edits;
}

struct ExpectedChange {
    int record;
    QString newPrice; // empty: the price does not change
    QString newBrand; // empty: the brand does not change
};

inline QList<ExpectedChange> sampleChanges()
{
    return {
        {1, QStringLiteral("15,7500"), QString()},
        {2, QString(), QStringLiteral("Marca Nova Ç")},
        {3, QStringLiteral("1.234,5000"), QString()},
    };
}

// The preview's changes as (record, new price or empty, new brand or empty).
inline QList<ExpectedChange> changesOf(const ImportPreview& preview)
{
    QList<ExpectedChange> changes;
    for (const ImportEntry& entry : preview.accepted())
        changes << ExpectedChange{entry.record, entry.priceChanges ? entry.newPrice : QString(),
                                  entry.brandChanges ? entry.newBrand : QString()};
    return changes;
}

inline QList<int> recordsOf(const ImportPreview& preview, ImportEntry::Kind kind)
{
    QList<int> records;
    for (const ImportEntry& entry : preview.entries) {
        if (entry.kind == kind)
            records << entry.record;
    }
    return records;
}

inline bool operator==(const ExpectedChange& a, const ExpectedChange& b)
{
    return a.record == b.record && a.newPrice == b.newPrice && a.newBrand == b.newBrand;
}

} // namespace zelt::sheetfiles

inline char* toString(const zelt::sheetfiles::ExpectedChange& c)
{
    return qstrdup(QStringLiteral("{%1, %2, %3}").arg(c.record).arg(c.newPrice, c.newBrand).toUtf8().constData());
}
