#pragma once
// The supplier panel of the proposal form: the seventeen detail fields of the supplier's
// particulars in their frame, and the hidden frame with the kind of person and the document
// that an answer carries.
#include "forms/Control.h"
#include "quotation/SupplierIdentity.h"
#include "quotation/SupplierParticulars.h"

#include <QList>
#include <QObject>

namespace zelt {

class SupplierPanel : public QObject {
    Q_OBJECT
public:
    explicit SupplierPanel(QObject* parent = nullptr);

    // ---- The particulars
    Frame Frame_Dados;
    TextField Txt_IncEstadual;
    TextField Txt_Endereco;
    TextField Txt_CidFrn;
    TextField Txt_Estado;
    MaskedField Msk_TelFrn;
    MaskedField Msk_FaxFrn;
    TextField Txt_Email;
    TextField Txt_Banco;
    TextField Txt_Agencia;
    TextField Txt_Conta;
    TextField Txt_NomRep;
    TextField Txt_RgRep;
    TextField Txt_OrgaoExp;
    TextField Txt_EstadoCivil;
    TextField Txt_Nacionalidade;
    MaskedField Msk_CpfRep;
    TextField Txt_EmailRep;
    Button Command2;

    // ---- The supplier's document
    Frame Frame3;
    OptionButton Opt_Cnpj;
    MaskedField Msk_CnpjFrn;
    OptionButton Opt_Cpf;
    MaskedField Msk_CpfFrn;

    // The detail fields in the order of the panel's rows, and what they hold.
    QList<Control*> fields();
    SupplierParticulars particulars() const;
    void setParticulars(const SupplierParticulars& particulars);

    void open();
    void close() { Frame_Dados.hide(); }
    bool isOpen() const { return Frame_Dados.visible(); }

    // The kind of person chosen: a legal entity (CNPJ) enables its field and empties the other.
    void chooseLegalEntity();
    void chooseNaturalPerson();
    // Shows the signed-in supplier's kind of person and document, which cannot be changed here.
    void showIdentity(const SupplierIdentity& identity);
    // The identity an answer carries: the signed-in supplier with the chosen kind and its field.
    SupplierIdentity identityOn(const SupplierIdentity& signedIn) const;
    // The document as the proposal documents print it.
    QString documentText() const;
    // Why the chosen document cannot go into an answer (empty when it can), and its field.
    QString documentRefusal() const;
    MaskedField& documentField() { return Opt_Cnpj.value() ? Msk_CnpjFrn : Msk_CpfFrn; }

signals:
    // A detail field changed.
    void changed();
};

} // namespace zelt
