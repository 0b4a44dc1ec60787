/*
 * Works out the supplier's kind and checks its document for an answer. IsLegalEntity picks CNPJ or
 * CPF from the supplier kind, DocumentCharacters reduces the typed text to what is checked, and
 * IsAnswerDocument validates it with the check for that kind. The two message functions give the
 * Portuguese refusal for each kind.
 */
#include "output/AnswerDocument.h"

#include "quotation/Numbers.h"
#include "quotation/TaxpayerDocuments.h"

namespace zelt {

bool IsLegalEntity(const SupplierIdentity& supplier)
{
    return LeadingNumber(supplier.SupplierKind) != 2;
}

QString DigitsOf(const QString& text)
{
    QString digits;
    for (const QChar ch : text) {
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            digits += ch;
    }
    return digits;
}

QString DocumentCharacters(bool legalEntity, const QString& text)
{
    // A CPF keeps digits only, so any letter typed into it is dropped.
    return legalEntity ? CnpjCharacters(text) : DigitsOf(text);
}

bool IsAnswerDocument(bool legalEntity, const QString& digits)
{
    if (legalEntity)
        return digits.size() == 14 && CheckCGC(digits);
    return CheckCPF(digits);
}

QString MissingDocumentMessage(bool legalEntity)
{
    return legalEntity ? QStringLiteral("Favor informar o CNPJ") : QStringLiteral("Favor informar o CPF");
}

QString InvalidDocumentMessage(bool legalEntity)
{
    return legalEntity ? QStringLiteral("CNPJ inválido, favor informar um CNPJ válido.")
                       : QStringLiteral("CPF inválido, favor informar um CPF válido.");
}

} // namespace zelt
