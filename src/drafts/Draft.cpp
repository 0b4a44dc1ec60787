/*
 * Turns supplier particulars into a list of strings in the panel's field order and back, and gives
 * a draft's key from its file's content.
 */
#include "drafts/Draft.h"
#include "quotation/ContentKey.h"

namespace zelt {

namespace {

using Particular = QString SupplierParticulars::*;

// Both functions walk this one table, so the field order is set only here, and a field added here
// joins both directions.
constexpr Particular PanelOrder[] = {
    &SupplierParticulars::stateRegistration,
    &SupplierParticulars::address,
    &SupplierParticulars::city,
    &SupplierParticulars::state,
    &SupplierParticulars::phone,
    &SupplierParticulars::fax,
    &SupplierParticulars::email,
    &SupplierParticulars::bank,
    &SupplierParticulars::branch,
    &SupplierParticulars::account,
    &SupplierParticulars::representativeName,
    &SupplierParticulars::representativeIdentity,
    &SupplierParticulars::identityIssuer,
    &SupplierParticulars::representativeMaritalStatus,
    &SupplierParticulars::representativeNationality,
    &SupplierParticulars::representativeCpf,
    &SupplierParticulars::representativeEmail,
};

} // namespace

QStringList ParticularsFields(const SupplierParticulars& particulars)
{
    QStringList fields;
    for (const Particular field : PanelOrder)
        fields << particulars.*field;
    return fields;
}

SupplierParticulars ParticularsFrom(const QStringList& fields)
{
    SupplierParticulars particulars;
    int index = 0;
    for (const Particular field : PanelOrder)
        particulars.*field = fields.value(index++);
    return particulars;
}

QString DraftKeyOf(const QByteArray& content)
{
    return ContentKeyOf(content);
}

} // namespace zelt
