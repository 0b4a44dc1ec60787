#pragma once
// Check digits of the Brazilian taxpayer numbers. The argument is the document's digits as
// taken from a masked field, without punctuation; it is not changed.
#include <QString>

namespace zelt {

// CPF of a natural person: 11 characters once trimmed, two check digits modulo 11.
bool CheckCPF(const QString& text);
// CNPJ of a legal entity: 14 characters with two check digits modulo 11, or its 8-digit root
// with one check digit; any other length, or a leading number not above zero, is refused.
// The Receita Federal's alphanumeric CNPJ is taken too: twelve characters from 0-9 and A-Z (a
// lower-case letter read as its capital) and two check digits, each character worth its code
// minus 48 ("A" is 17). A text with a letter is judged by that rule alone; a root with letters,
// or letters in the check digits, are refused.
bool CheckCGC(const QString& text);

// Whether the text holds a letter A-Z or a-z: a CNPJ of the alphanumeric kind.
bool HasCnpjLetter(const QString& text);
// The digits and the letters of a CNPJ in order, the letters in capitals: the CNPJ without its
// punctuation or prompt characters.
QString CnpjCharacters(const QString& text);

} // namespace zelt
