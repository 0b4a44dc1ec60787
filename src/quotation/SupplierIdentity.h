#pragma once
// Who answers the quotation, as the sign-in left it; set by every successful sign-in and never
// cleared while the program runs.
#include <QString>

namespace zelt {

struct SupplierIdentity {
    QString SupplierName;     // the company name exactly as typed
    QString SupplierKind;     // "1" legal entity (CNPJ), "2" natural person (CPF)
    QString SupplierDocument; // the document with its punctuation
};

} // namespace zelt
