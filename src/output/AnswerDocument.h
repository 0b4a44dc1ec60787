#pragma once
// The supplier's document as an answer carries it: the kind of person and the digits.
#include "quotation/SupplierIdentity.h"
#include <QString>

namespace zelt {

// A legal entity (CNPJ) unless the identity names a natural person (kind 2).
bool IsLegalEntity(const SupplierIdentity& supplier);
// The digits 0 to 9 of a text in order: a document without its punctuation or prompt characters.
QString DigitsOf(const QString& text);
// The supplier's document without its punctuation or prompt characters: a CPF's digits, a
// CNPJ's digits and letters (in capitals, for the Receita Federal's alphanumeric CNPJ).
QString DocumentCharacters(bool legalEntity, const QString& text);

// Whether the digits make a document an answer can carry: a whole CNPJ of 14 characters that
// CheckCGC accepts, or a CPF that CheckCPF accepts. The 8-digit root of a CNPJ, which the
// sign-in takes, is refused: written with 14 digits it would be a number that is no CNPJ.
bool IsAnswerDocument(bool legalEntity, const QString& digits);

// The messages with which an answer refuses the supplier's document.
QString MissingDocumentMessage(bool legalEntity); // "Favor informar o CNPJ"
QString InvalidDocumentMessage(bool legalEntity); // "CNPJ inválido, favor informar um CNPJ válido."

} // namespace zelt
