#include "quotation/TextForms.h"

#include "quotation/TaxpayerDocuments.h"

#include <QRegularExpression>

namespace zelt {

namespace {

constexpr QChar DigitPosition = QLatin1Char('#');
constexpr QChar AlphanumericPosition = QLatin1Char('A');
constexpr QChar Prompt = QLatin1Char('_');

bool isAsciiDigit(QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); }

// What a position of the mask holds, as read or placed: a digit, or at an 'A' position also a
// letter, in capitals; nothing (a null character) when ch does not go there.
QChar positionCharacter(QChar maskCharacter, QChar ch)
{
    if (maskCharacter == DigitPosition)
        return isAsciiDigit(ch) ? ch : QChar();
    const QString kept = CnpjCharacters(QString(ch));
    return kept.isEmpty() ? QChar() : kept.front();
}

} // namespace

QString TrimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

bool IsMaskPosition(QChar maskCharacter)
{
    return maskCharacter == DigitPosition || maskCharacter == AlphanumericPosition;
}

QString EmptyMaskText(const QString& mask)
{
    QString text = mask;
    for (QChar& ch : text) {
        if (IsMaskPosition(ch))
            ch = Prompt;
    }
    return text;
}

bool IsMaskEmpty(const QString& mask, const QString& text)
{
    return text == EmptyMaskText(mask);
}

QString MaskDigits(const QString& mask, const QString& text)
{
    QString digits;
    const qsizetype size = std::min(mask.size(), text.size());
    for (qsizetype i = 0; i < size; ++i) {
        // Only the digits 0 to 9 (and letters A to Z): a digit of another script would be read
        // as 0 by the checks and dropped from the answer file.
        if (!IsMaskPosition(mask[i]))
            continue;
        const QChar ch = positionCharacter(mask[i], text[i]);
        if (!ch.isNull())
            digits += ch;
    }
    return digits;
}

QString ApplyMask(const QString& mask, const QString& digits)
{
    QString text = EmptyMaskText(mask);
    qsizetype next = 0;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        if (!IsMaskPosition(mask[i]))
            continue;
        while (next < digits.size() && positionCharacter(mask[i], digits[next]).isNull())
            ++next;
        if (next == digits.size())
            break;
        text[i] = positionCharacter(mask[i], digits[next++]);
    }
    return text;
}

QDate ParseDate(const QString& text)
{
    static const QRegularExpression dayMonthYear(
        QStringLiteral("^([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})$"));
    const QRegularExpressionMatch match = dayMonthYear.match(text);
    if (!match.hasMatch())
        return {};
    return QDate(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
}

bool IsValidDate(const QString& text)
{
    return ParseDate(text).isValid();
}

QString FormatDate(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace zelt
