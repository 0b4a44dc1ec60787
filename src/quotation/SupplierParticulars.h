#pragma once
// The supplier's particulars as typed into the supplier details panel, named as the panel's
// fields are: the proposal documents print them. A masked field keeps its punctuation and, when
// left empty, its prompt characters.
#include <QString>

namespace zelt {

struct SupplierParticulars {
    QString Txt_IncEstadual;
    QString Txt_Endereco;
    QString Txt_CidFrn;
    QString Txt_Estado;
    QString Msk_TelFrn;
    QString Msk_FaxFrn;
    QString Txt_Email;
    QString Txt_Banco;
    QString Txt_Agencia;
    QString Txt_Conta;
    QString Txt_NomRep;
    QString Txt_RgRep;
    QString Txt_OrgaoExp;
    QString Txt_EstadoCivil;
    QString Txt_Nacionalidade;
    QString Msk_CpfRep;
    QString Txt_EmailRep;
};

} // namespace zelt
