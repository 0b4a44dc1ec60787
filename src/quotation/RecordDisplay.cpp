// The display forms of a quotation record's fields.
#include "quotation/RecordDisplay.h"

#include "quotation/Amount.h"
#include "quotation/DecimalText.h"
#include "quotation/Numbers.h"
#include "quotation/TaxpayerDocuments.h"
#include "quotation/TextForms.h"

namespace zelt {

namespace {

// A piece of the process text: as a whole number with leading zeros when it reads as one,
// else unchanged.
QString processPiece(const QString& piece, int digits)
{
    const std::optional<DecimalText> number = ParseRegionalText(piece);
    if (!number)
        return piece;
    NumberPattern pattern;
    pattern.minimumIntegerDigits = digits;
    return FormatDecimal(*number, pattern);
}

// The digits of a document as a number written with width digits and leading zeros.
QString zeroFilledDigits(const QString& text, int width)
{
    QString digits;
    for (const QChar ch : text) {
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9') && !(digits.isEmpty() && ch == QLatin1Char('0')))
            digits += ch;
    }
    return digits.rightJustified(width, QLatin1Char('0'));
}

// The supplier's document as an answer record carries it: an alphanumeric CNPJ as its 14
// characters in capitals; any other document as its digits written with 14 (CNPJ) or 11 (CPF)
// digits and leading zeros.
QString answerDocument(bool legalEntity, const QString& document)
{
    if (legalEntity && HasCnpjLetter(document))
        return CnpjCharacters(document).rightJustified(14, QLatin1Char('0'));
    return zeroFilledDigits(document, legalEntity ? 14 : 11);
}

// A lower-case letter a-z as its capital; any other character unchanged.
QString lettersInCapitals(QString text)
{
    for (QChar& ch : text) {
        if (ch >= QLatin1Char('a') && ch <= QLatin1Char('z'))
            ch = QChar(ch.unicode() - 32);
    }
    return text;
}

} // namespace

QString ClientCnpjDisplay(const QString& trimmedIdentification)
{
    const QString id = lettersInCapitals(trimmedIdentification.left(14));
    return id.mid(0, 2) + QLatin1Char('.') + id.mid(2, 3) + QLatin1Char('.') + id.mid(5, 3)
           + QLatin1Char('/') + id.mid(8, 4) + QLatin1Char('-') + id.mid(12, 2);
}

QString ProcessTextDisplay(const QString& trimmedIdentification)
{
    return processPiece(trimmedIdentification.mid(14, 6), 6) + QLatin1Char('/')
           + processPiece(trimmedIdentification.mid(20, 4), 4);
}

QString UnitDisplay(const QString& trimmedUnit)
{
    if (trimmedUnit.isEmpty())
        return {};
    return (QLatin1Char(' ') + trimmedUnit).right(2);
}

QString UnitPriceDisplay(const QString& trimmedUnitPrice)
{
    if (trimmedUnitPrice.isEmpty())
        return {};
    const QChar first = trimmedUnitPrice.front();
    if (first < QLatin1Char('0') || first > QLatin1Char('9'))
        return FormatAmount(Amount(), CellPattern);
    return FormatRegional(trimmedUnitPrice, CellPattern).value_or(FormatAmount(Amount(), CellPattern));
}

QString AnswerIdentification(const QString& quotationIdentification, bool legalEntity,
                             const QString& documentDigits)
{
    return AnswerIdentificationOfKey(TrimBlanks(quotationIdentification), legalEntity, documentDigits);
}

QString AnswerIdentificationOfKey(const QString& key, bool legalEntity, const QString& documentDigits)
{
    return key.left(24) + (legalEntity ? QLatin1Char('1') : QLatin1Char('0'))
           + answerDocument(legalEntity, documentDigits);
}

} // namespace zelt
