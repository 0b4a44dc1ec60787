#pragma once
// The supplier's particulars that the proposal documents print, in the order the supplier
// details panel asks for them. A masked field keeps its punctuation and, when left empty, its
// prompt characters.
#include <QString>

namespace zelt {

struct SupplierParticulars {
    QString stateRegistration;
    QString address;
    QString city;
    QString state;
    QString phone;
    QString fax;
    QString email;
    QString bank;
    QString branch;
    QString account;
    QString representativeName;
    QString representativeIdentity;
    QString identityIssuer;
    QString representativeMaritalStatus;
    QString representativeNationality;
    QString representativeCpf;
    QString representativeEmail;
};

} // namespace zelt
