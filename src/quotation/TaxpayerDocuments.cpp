#include "quotation/TaxpayerDocuments.h"

#include "quotation/Numbers.h"
#include "quotation/TextForms.h"

#include <algorithm>
#include <array>

namespace zelt {

namespace {

// The value of the character at position (1-based): its digit, or 0 for anything else.
int digitAt(const QString& text, int position)
{
    const QChar ch = text.at(position - 1);
    return (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) ? ch.unicode() - '0' : 0;
}

bool isDigit(QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); }

// A letter of an alphanumeric CNPJ, in either case.
bool isLetter(QChar ch)
{
    return (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) || (ch >= QLatin1Char('a') && ch <= QLatin1Char('z'));
}

QChar capital(QChar ch) { return ch >= QLatin1Char('a') && ch <= QLatin1Char('z') ? QChar(ch.unicode() - 32) : ch; }

// The value of a CNPJ character at position (1-based): a digit's value, a letter's code (as a
// capital) minus 48, 0 for anything else. For the digits it is digitAt.
int cnpjValueAt(const QString& text, int position)
{
    const QChar ch = text.at(position - 1);
    return isLetter(ch) ? capital(ch).unicode() - '0' : digitAt(text, position);
}

// The sum of the first count positions weighted from firstWeight down to 2 (CPF).
int descendingSum(const QString& text, int count, int firstWeight)
{
    int sum = 0;
    for (int position = 1; position <= count; ++position)
        sum += digitAt(text, position) * (firstWeight - position + 1);
    return sum;
}

int cpfCheckDigit(int sum)
{
    const int digit = 11 - sum % 11;
    return digit >= 10 ? 0 : digit;
}

// The sum of the first count positions with the CNPJ weights: from firstWeight down to 2,
// then on from 9.
int cnpjSum(const QString& text, int count, int firstWeight)
{
    int sum = 0;
    int weight = firstWeight;
    for (int position = 1; position <= count; ++position) {
        sum += cnpjValueAt(text, position) * weight;
        weight = weight > 2 ? weight - 1 : 9;
    }
    return sum;
}

int cnpjCheckDigit(int sum)
{
    const int remainder = sum % 11;
    return remainder > 1 ? 11 - remainder : 0;
}

// The 8-digit root: odd digit values are doubled and their digits summed, modulo 10.
bool checkCnpjRoot(const QString& text)
{
    int sum = 0;
    for (int position = 1; position <= 7; ++position) {
        int value = digitAt(text, position);
        if (value % 2 != 0)
            value *= 2;
        sum += value > 9 ? value / 10 + value % 10 : value;
    }
    const int digit = sum % 10 != 0 ? 10 - sum % 10 : 0;
    return digit == digitAt(text, 8);
}

bool checkFullCnpj(const QString& text)
{
    const int first = cnpjCheckDigit(cnpjSum(text, 12, 5));
    const int second = cnpjCheckDigit(cnpjSum(text, 13, 6));
    return digitAt(text, 13) == first && digitAt(text, 14) == second;
}

// An alphanumeric CNPJ: only whole, twelve digits or letters and then two digits.
bool checkAlphanumericCnpj(const QString& text)
{
    if (text.size() != 14)
        return false;
    for (qsizetype i = 0; i < 12; ++i) {
        if (!isDigit(text[i]) && !isLetter(text[i]))
            return false;
    }
    return isDigit(text[12]) && isDigit(text[13]) && checkFullCnpj(text);
}

} // namespace

bool CheckCPF(const QString& text)
{
    if (TrimBlanks(text).size() != 11)
        return false;
    if (cpfCheckDigit(descendingSum(text, 9, 10)) != digitAt(text, 10))
        return false;
    return cpfCheckDigit(descendingSum(text, 10, 11)) == digitAt(text, 11);
}

bool CheckCGC(const QString& text)
{
    if (HasCnpjLetter(text))
        return checkAlphanumericCnpj(text);
    if (LeadingNumber(text) <= 0)
        return false;
    if (text.size() == 8)
        return checkCnpjRoot(text);
    if (text.size() == 14)
        return checkFullCnpj(text);
    return false;
}

bool HasCnpjLetter(const QString& text)
{
    return std::any_of(text.begin(), text.end(), isLetter);
}

QString CnpjCharacters(const QString& text)
{
    QString characters;
    for (const QChar ch : text) {
        if (isDigit(ch) || isLetter(ch))
            characters += capital(ch);
    }
    return characters;
}

} // namespace zelt
