/*
 * Holds a price or brand taken from a sheet cell to what typing it into the item grid would allow.
 * CheckedPrice and CheckedBrand refuse merged copies first, then turn the cell into typed text.
 * Number cells go through NumberCellText, and text cells lose their formula-guarding apostrophe.
 * Prices also lose thousands grouping through ungrouped(). The result is tested against the
 * field's limits, and the pair of text and reason lets the caller show what was refused and why.
 */
#include "sheets/TypedValueCheck.h"
#include "quotation/Numbers.h"
#include "quotation/QuotationRecord.h"
#include "quotation/TypingLimits.h"
#include "quotation/Windows1252.h"

#include <QRegularExpression>
#include <cmath>

namespace zelt {

namespace {

// Any merged copy is refused, whatever its value, so one price cannot silently fill several items.
const QString MergedReason = QStringLiteral("Valor de células mescladas (cada item precisa da sua célula)");

// A price text with its thousands taken out and a comma before the decimals. A text holding both
// separators says itself which is the decimal one (the last); a text with one only is read in the
// sheet's decimals, where "1.234" (comma decimals) or "1,234" (point decimals) are thousands.
// Anything else is left as it is, for the limits of typing to refuse.
QString ungrouped(const QString& text, PriceDecimals decimals)
{
    // Matches grouped thousands with comma decimals, e.g. "1.234.567,5", but not "12.34" or
    // "1.2345".
    static const QRegularExpression commaDecimals(QStringLiteral("^\\d{1,3}(\\.\\d{3})+(,\\d*)?$"));
    static const QRegularExpression pointDecimals(QStringLiteral("^\\d{1,3}(,\\d{3})+(\\.\\d*)?$"));
    const bool points = text.contains(u'.');
    const bool commas = text.contains(u',');
    // With neither separator present both indexes are -1, so commaLast is false, which is harmless
    // because both flags are then false.
    const bool commaLast = text.lastIndexOf(u',') > text.lastIndexOf(u'.');
    // "1.234,50" has both separators with the comma last, and the pattern matches, giving
    // "1234,50". With comma decimals, "1.234" alone is thousands and gives "1234". "1.2.3" does
    // not match and is returned unchanged for priceRefusal.
    if (points && (commas ? commaLast : decimals == PriceDecimals::Comma))
        return commaDecimals.match(text).hasMatch() ? QString(text).remove(u'.') : text;
    // "1,234.50" has the point last and matches the pattern, so the commas are removed and the
    // point becomes a comma: "1234,50". With point decimals, "1,234" gives "1234".
    if (commas && (points ? !commaLast : decimals == PriceDecimals::Point)) {
        if (pointDecimals.match(text).hasMatch())
            return QString(text).remove(u',').replace(u'.', u',');
        return text;
    }
    // A single point in point decimals is the decimal mark: "12.5" becomes "12,5". A comma-only
    // text in comma decimals, like "12,5", reaches the end unchanged.
    if (points && decimals == PriceDecimals::Point && text.count(u'.') == 1)
        return QString(text).replace(u'.', u',');
    return text;
}

QString shown(const QString& text)
{
    // Keeps messages short: only the first 30 characters are quoted, followed by an ellipsis.
    return text.size() > 30 ? text.left(30) + QStringLiteral("…") : text;
}

// The limits of a typed unit price.
QString priceRefusal(const QString& text)
{
    // Length is tested first, so an overlong text gets the length reason even if it also holds
    // other faults.
    const int width = layoutOf(Field::UnitPrice).width;
    if (text.size() > width)
        return QStringLiteral("Valor com %1 caracteres; o campo tem %2").arg(text.size()).arg(width);
    // A leading minus gets its own message before the character test, which would otherwise report
    // it as not a price.
    if (text.startsWith(u'-'))
        return QStringLiteral("Valor negativo \"%1\"").arg(shown(text));
    for (const QChar c : text) {
        if (!IsPriceCharacter(c))
            return QStringLiteral("Valor \"%1\" não é um preço: só se digitam algarismos e uma vírgula").arg(shown(text));
    }
    if (text.count(u',') > 1)
        return QStringLiteral("Valor \"%1\" tem mais de uma vírgula").arg(shown(text));
    // Tested last, once the text holds only price characters and at most one comma.
    if (LeadingNumber(text) > LargestTypedPrice)
        return QStringLiteral("Valor \"%1\" passa do tamanho máximo do campo (9 algarismos antes da vírgula)").arg(shown(text));
    return QString();
}

} // namespace

QString UnguardedText(const QString& text)
{
    // Only an apostrophe before =, +, -, @, tab or CR is removed: "'=SOMA" gives "=SOMA", while
    // "'abc" keeps its apostrophe.
    if (text.size() >= 2 && text.front() == u'\'' && QStringLiteral("=+-@\t\r").contains(text.at(1)))
        return text.mid(1);
    return text;
}

QString NumberCellText(const QString& value, bool* ok)
{
    static const QRegularExpression plain(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    *ok = true;
    // A plain decimal is converted textually to avoid double rounding: "1234.5" gives "1234,5" and
    // "-3" stays "-3".
    if (plain.match(value).hasMatch())
        return QString(value).replace(u'.', u',');
    const double number = value.toDouble(ok);
    if (!*ok || !std::isfinite(number)) {
        *ok = false;
        return value;
    }
    // Ten fixed decimals with trailing zeros cut: "1E-3" gives "0.0010000000", then "0.001", then
    // "0,001". A value below 1e-10 cuts down to "0.", and then "0".
    QString text = QString::number(number, 'f', 10);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text.replace(u'.', u',');
}

CheckedValue CheckedPrice(const SheetCell& cell, PriceDecimals decimals)
{
    // Merged copies are refused before the kind is looked at, so even an empty-looking merged
    // value is refused.
    if (cell.mergedCopy)
        return {cell.text, MergedReason};
    switch (cell.kind) {
    // An empty cell is accepted as no price, with empty text.
    case SheetCell::Kind::Empty: return {QString(), QString()};
    case SheetCell::Kind::Other:
        return {cell.text, QStringLiteral("Valor \"%1\" não é um número").arg(shown(cell.text))};
    case SheetCell::Kind::Number: {
        bool ok = false;
        const QString text = NumberCellText(cell.text, &ok);
        if (!ok)
            return {cell.text, QStringLiteral("Valor \"%1\" não é um número").arg(shown(cell.text))};
        // A number cell skips ungrouping because its value has no thousands separators. A negative
        // number is still refused by priceRefusal.
        return {text, priceRefusal(text)};
    }
    case SheetCell::Kind::Text: break;
    }
    // Text cells are unguarded, trimmed and then ungrouped, in that order, so "'1.234,50 " can
    // still be read.
    const QString text = ungrouped(UnguardedText(cell.text).trimmed(), decimals);
    return {text, priceRefusal(text)};
}

CheckedValue CheckedBrand(const SheetCell& cell)
{
    if (cell.mergedCopy)
        return {cell.text, MergedReason};
    QString text;
    switch (cell.kind) {
    case SheetCell::Kind::Empty: return {QString(), QString()};
    case SheetCell::Kind::Other:
        return {cell.text, QStringLiteral("Marca \"%1\" não é um texto").arg(shown(cell.text))};
    case SheetCell::Kind::Number: {
        bool ok = false;
        // When the value does not parse, NumberCellText returns it as it was, and that text is
        // checked like any other brand.
        text = NumberCellText(cell.text, &ok);
        break;
    }
    case SheetCell::Kind::Text: text = UnguardedText(cell.text); break;
    }
    // Length is checked before the characters, so an overlong brand gets the length reason first.
    if (text.size() > LongestTypedBrand)
        return {text, QStringLiteral("Marca com %1 caracteres; o máximo é %2").arg(text.size()).arg(LongestTypedBrand)};
    for (const QChar c : text) {
        // Line and paragraph separators are tested on their own because they are not in the
        // control category.
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return {text, QStringLiteral("Marca \"%1\" com quebra de linha ou caractere de controle").arg(shown(text))};
    }
    // The brand must fit the Windows-1252 encoding the answer file uses, or it could not be saved
    // as typed.
    if (!HeldByWindows1252(text))
        return {text, QStringLiteral("Marca \"%1\" com caractere que o arquivo de resposta não guarda").arg(shown(text))};
    return {text, QString()};
}

} // namespace zelt
