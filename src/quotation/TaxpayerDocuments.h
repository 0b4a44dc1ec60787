#pragma once
// Check digits of the Brazilian taxpayer numbers. The argument is the document's digits as
// taken from a masked field, without punctuation; it is not changed.
#include <QString>

namespace zelt {

// CPF of a natural person: 11 characters once trimmed, two check digits modulo 11.
bool CheckCPF(const QString& text);
// CNPJ of a legal entity: 14 characters with two check digits modulo 11, or its 8-digit root
// with one check digit; any other length, or a leading number not above zero, is refused.
bool CheckCGC(const QString& text);

} // namespace zelt
