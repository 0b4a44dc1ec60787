#include "quotation/TextForms.h"

#include <QRegularExpression>

namespace zelt {

namespace {

constexpr QChar DigitPosition = QLatin1Char('#');
constexpr QChar Prompt = QLatin1Char('_');

bool isAsciiDigit(QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); }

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

QString EmptyMaskText(const QString& mask)
{
    QString text = mask;
    text.replace(DigitPosition, Prompt);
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
        // Only the digits 0 to 9: a digit of another script would be read as 0 by the checks
        // and dropped from the answer file.
        if (mask[i] == DigitPosition && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'))
            digits += text[i];
    }
    return digits;
}

QString ApplyMask(const QString& mask, const QString& digits)
{
    QString text = EmptyMaskText(mask);
    qsizetype next = 0;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        if (mask[i] != DigitPosition)
            continue;
        while (next < digits.size() && !isAsciiDigit(digits[next]))
            ++next;
        if (next == digits.size())
            break;
        text[i] = digits[next++];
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
