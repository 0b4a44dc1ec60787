/*
 * Turns an item row into the cells the exporters write, and formats amounts and texts for the
 * files. ExportCellOf picks a cell kind for each column: record and numeric lot become counts, and
 * displayed amounts become numbers when they parse. Texts that do not parse are kept as texts.
 * Text is cleaned of characters XML cannot hold, and each column gets a width in characters.
 */
#include "sheets/SheetValues.h"
#include "quotation/Numbers.h"

namespace zelt {

namespace {

ExportCell textCell(const QString& text)
{
    // An empty text becomes an Empty cell, so the exporters write nothing in it.
    if (text.isEmpty())
        return {};
    return {ExportCell::Kind::Text, text, {}, 0};
}

// A displayed amount as a number; a text that is no amount stays a text.
ExportCell amountCell(const QString& text)
{
    // Blank amounts (only spaces) give an empty cell rather than a text of spaces.
    if (text.trimmed().isEmpty())
        return {};
    if (const auto amount = Amount::fromRegional(text))
        return {ExportCell::Kind::Amount, {}, *amount, 0};
    return textCell(text);
}

} // namespace

ExportCell ExportCellOf(const SheetRow& row, SheetColumn column)
{
    switch (column) {
    case SheetColumn::Record: return {ExportCell::Kind::Count, {}, {}, row.record};
    case SheetColumn::Lot: {
        const double lot = LeadingNumber(row.lot);
        // A lot like "0001" becomes the count 1. Lots below 1 or at least 1e15 stay text, and the
        // upper bound keeps the cast within long long.
        if (lot >= 1 && lot < 1e15)
            return {ExportCell::Kind::Count, {}, {}, static_cast<long long>(lot)};
        return textCell(row.lot.trimmed());
    }
    case SheetColumn::Code: return textCell(row.code);
    case SheetColumn::Unit: return textCell(row.unit);
    case SheetColumn::Description: return textCell(row.description);
    case SheetColumn::Quantity: return amountCell(row.quantity);
    case SheetColumn::UnitPrice: return amountCell(row.unitPrice);
    case SheetColumn::Brand: return textCell(row.brand);
    case SheetColumn::Total: return amountCell(row.total);
    }
    // Reached only with a value outside the enumeration.
    return {};
}

QString AmountValueText(Amount amount)
{
    QString text = AmountCommaText(amount);
    // "1234,5000" becomes "1234.5000". This relies on AmountCommaText writing no thousands
    // separator.
    text.replace(u',', u'.');
    return text;
}

QString AmountCommaText(Amount amount) { return FormatAmount(amount, "0.0000"); }

QString XmlSafeText(const QString& text)
{
    QString safe;
    safe.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        // A valid surrogate pair is copied whole. A lone surrogate falls through to the range test
        // below, which excludes 0xD800–0xDFFF, and is dropped.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            safe += c;
            safe += text.at(++i);
            continue;
        }
        // Other C0 controls, U+FFFE and U+FFFF are left out.
        const bool allowed = u == u'\t' || u == u'\n' || u == u'\r' || (u >= 0x20 && u < 0xD800) || (u >= 0xE000 && u < 0xFFFE);
        if (allowed)
            safe += c;
    }
    return safe;
}

int SheetColumnWidth(SheetColumn column)
{
    switch (column) {
    case SheetColumn::Record: return 8;
    case SheetColumn::Lot: return 8;
    case SheetColumn::Code: return 16;
    case SheetColumn::Unit: return 9;
    case SheetColumn::Description: return 60;
    case SheetColumn::Quantity: return 14;
    case SheetColumn::UnitPrice: return 16;
    case SheetColumn::Brand: return 30;
    case SheetColumn::Total: return 18;
    }
    // Fallback width for a value outside the enumeration.
    return 10;
}

} // namespace zelt
