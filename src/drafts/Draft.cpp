#include "drafts/Draft.h"
#include "quotation/ContentKey.h"

namespace zelt {

namespace {

using Particular = QString SupplierParticulars::*;

constexpr Particular PanelOrder[] = {
    &SupplierParticulars::Txt_IncEstadual, &SupplierParticulars::Txt_Endereco,
    &SupplierParticulars::Txt_CidFrn,      &SupplierParticulars::Txt_Estado,
    &SupplierParticulars::Msk_TelFrn,      &SupplierParticulars::Msk_FaxFrn,
    &SupplierParticulars::Txt_Email,       &SupplierParticulars::Txt_Banco,
    &SupplierParticulars::Txt_Agencia,     &SupplierParticulars::Txt_Conta,
    &SupplierParticulars::Txt_NomRep,      &SupplierParticulars::Txt_RgRep,
    &SupplierParticulars::Txt_OrgaoExp,    &SupplierParticulars::Txt_EstadoCivil,
    &SupplierParticulars::Txt_Nacionalidade, &SupplierParticulars::Msk_CpfRep,
    &SupplierParticulars::Txt_EmailRep,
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
