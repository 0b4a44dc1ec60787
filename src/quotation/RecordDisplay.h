#pragma once
// How the fields of a quotation record are shown in the proposal window, and the identification
// that an answer record carries.
#include <QString>

namespace zelt {

// Characters 1-14 of the trimmed Identification as "##.###.###/####-##"; a buying body with an
// alphanumeric CNPJ has its letters shown, a lower-case one as its capital.
QString ClientCnpjDisplay(const QString& trimmedIdentification);
// "000123/2014": characters 15-20 as six digits, '/', characters 21-24 as four digits; a piece
// that does not read as a number is shown unchanged.
QString ProcessTextDisplay(const QString& trimmedIdentification);
// The last two characters of a blank followed by the trimmed unit; empty for an empty unit.
QString UnitDisplay(const QString& trimmedUnit);
// Empty for an empty price; a price beginning with a digit rounded to four decimals in the
// cell format; anything else "0,0000".
QString UnitPriceDisplay(const QString& trimmedUnitPrice);

// The Identification of an answer record: the first 24 characters of the quotation's trimmed
// Identification, the kind of person ("1" CNPJ, "0" CPF) and the document's digits written
// with 14 (CNPJ) or 11 (CPF) digits and leading zeros; a CNPJ with letters as its 14 characters
// in capitals.
QString AnswerIdentification(const QString& quotationIdentification, bool legalEntity,
                             const QString& documentDigits);
// The same from the key an item row keeps (the first 24 characters of the trimmed
// identification, taken at load): its first 24 characters as they stand, not trimmed again, so
// a blank inside the key keeps its place.
QString AnswerIdentificationOfKey(const QString& key, bool legalEntity, const QString& documentDigits);

} // namespace zelt
