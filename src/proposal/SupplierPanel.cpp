/*
 * Keeps the supplier panel's controls: seventeen detail fields that match SupplierParticulars one
 * to one, and the kind-of-person options with the CNPJ and CPF fields. The fields are read and
 * filled by position, so fields(), particulars() and setParticulars() must list them in the same
 * order. A change in any detail field is passed on as the panel's single changed signal.
 * showIdentity() sets the kind and document from the signed-in supplier, and identityOn() and
 * documentRefusal() read back whichever field the chosen option points at.
 */
#include "proposal/SupplierPanel.h"

#include "forms/WindowTexts.h"
#include "output/AnswerDocument.h"
#include "output/ProposalDocument.h"
#include "quotation/Numbers.h"

namespace zelt {

namespace {

// A telephone of eight digits after the area code, or a mobile of nine.
const QString PhoneMask = QStringLiteral("(##) ####-####");
const QString MobileMask = QStringLiteral("(##) #####-####");

// Builds the QString from UTF-8, so accented captions such as "Endereço:" keep their characters.
QString s(const char* text) { return QString::fromUtf8(text); }

void setFieldText(Control* field, const QString& text)
{
    // Only text and masked fields take the text; any other control is left as it was.
    if (auto* textField = qobject_cast<TextField*>(field))
        textField->setText(text);
    else if (auto* masked = qobject_cast<MaskedField*>(field))
        masked->setText(text);
}

} // namespace

SupplierPanel::SupplierPanel(QObject* parent)
    : QObject(parent),
      Frame_Dados(s("Frame_Dados"), s("Dados pessoais do fornecedor")),
      Txt_IncEstadual(s("Txt_IncEstadual"), s("Insc. Estadual:"), 25),
      Txt_Endereco(s("Txt_Endereco"), s("Endereço:"), 60),
      Txt_CidFrn(s("Txt_CidFrn"), s("Cidade:"), 60),
      Txt_Estado(s("Txt_Estado"), s("Estado:"), 36),
      Msk_TelFrn(s("Msk_TelFrn"), s("Telefone:"), PhoneMask, MobileMask),
      Msk_FaxFrn(s("Msk_FaxFrn"), s("Fax:"), PhoneMask, MobileMask),
      Txt_Email(s("Txt_Email"), s("e - mail:"), 36),
      Txt_Banco(s("Txt_Banco"), s("Banco:"), 26),
      Txt_Agencia(s("Txt_Agencia"), s("Agência:"), 26),
      Txt_Conta(s("Txt_Conta"), s("Conta:"), 26),
      Txt_NomRep(s("Txt_NomRep"), s("Nome:"), 60),
      Txt_RgRep(s("Txt_RgRep"), s("Identidade:"), 60),
      Txt_OrgaoExp(s("Txt_OrgaoExp"), s("Orgão Expedidor:"), 23),
      Txt_EstadoCivil(s("Txt_EstadoCivil"), s("Estado Civil"), 60),
      Txt_Nacionalidade(s("Txt_Nacionalidade"), s("Nacionalidade:"), 26),
      Msk_CpfRep(s("Msk_CpfRep"), s("CPF:"), CpfMask),
      Txt_EmailRep(s("Txt_EmailRep"), s("e-mail:"), 36),
      Command2(s("Command2"), s("Fechar")),
      Frame3(s("Frame3"), s("Dados do fornecedor")),
      Opt_Cnpj(s("Opt_Cnpj"), s("Pessoa juridica")),
      Msk_CnpjFrn(s("Msk_CnpjFrn"), s("C.N.P.J. do fornecedor"), CnpjMask),
      Opt_Cpf(s("Opt_Cpf"), s("Pessoa física")),
      Msk_CpfFrn(s("Msk_CpfFrn"), s("C.P.F. do fornecedor"), CpfMask)
{
    // Frames, options and the close button show their label as their caption; the detail fields
    // get no caption here.
    for (Control* captioned : std::initializer_list<Control*>{&Frame3, &Opt_Cnpj, &Opt_Cpf, &Frame_Dados, &Command2})
        captioned->setCaption(captioned->label());
    // A new panel starts on the legal entity option, with both frames hidden.
    Opt_Cnpj.setValue(true);
    Frame3.hide();
    Frame_Dados.hide();
    Frame_Dados.resize(11175, 5145);
    // Each detail field's change re-emits changed(), so a listener connects once to the panel
    // rather than to seventeen fields.
    for (Control* field : fields())
        connect(field, &Control::changed, this, &SupplierPanel::changed);
}

QList<Control*> SupplierPanel::fields()
{
    return {&Txt_IncEstadual, &Txt_Endereco, &Txt_CidFrn, &Txt_Estado, &Msk_TelFrn, &Msk_FaxFrn,
            &Txt_Email, &Txt_Banco, &Txt_Agencia, &Txt_Conta, &Txt_NomRep, &Txt_RgRep, &Txt_OrgaoExp,
            &Txt_EstadoCivil, &Txt_Nacionalidade, &Msk_CpfRep, &Txt_EmailRep};
}

// The values are filled in by position, so this order must follow the members of
// SupplierParticulars, as setParticulars() names them.
SupplierParticulars SupplierPanel::particulars() const
{
    return {Txt_IncEstadual.text(), Txt_Endereco.text(), Txt_CidFrn.text(),  Txt_Estado.text(),
            Msk_TelFrn.text(),      Msk_FaxFrn.text(),   Txt_Email.text(),   Txt_Banco.text(),
            Txt_Agencia.text(),     Txt_Conta.text(),    Txt_NomRep.text(),  Txt_RgRep.text(),
            Txt_OrgaoExp.text(),    Txt_EstadoCivil.text(), Txt_Nacionalidade.text(), Msk_CpfRep.text(),
            Txt_EmailRep.text()};
}

void SupplierPanel::setParticulars(const SupplierParticulars& particulars)
{
    const QStringList values{particulars.stateRegistration,   particulars.address,
                             particulars.city,                particulars.state,
                             particulars.phone,               particulars.fax,
                             particulars.email,               particulars.bank,
                             particulars.branch,              particulars.account,
                             particulars.representativeName,  particulars.representativeIdentity,
                             particulars.identityIssuer,      particulars.representativeMaritalStatus,
                             particulars.representativeNationality, particulars.representativeCpf,
                             particulars.representativeEmail};
    // values.value(i) yields an empty string past the end of the list, so a field without a
    // matching value is emptied rather than skipped.
    const QList<Control*> panelFields = fields();
    for (qsizetype i = 0; i < panelFields.size(); ++i)
        setFieldText(panelFields[i], values.value(i));
}

void SupplierPanel::open()
{
    Frame_Dados.move(0, 90);
    Frame_Dados.show();
}

// Emptying the CPF field means that a document of the other kind cannot stay behind the disabled
// field; chooseNaturalPerson() does the same for the CNPJ field.
void SupplierPanel::chooseLegalEntity()
{
    Msk_CpfFrn.clear();
    Msk_CpfFrn.setEnabled(false);
    Msk_CnpjFrn.setEnabled(true);
}

void SupplierPanel::chooseNaturalPerson()
{
    Msk_CnpjFrn.clear();
    Msk_CnpjFrn.setEnabled(false);
    Msk_CpfFrn.setEnabled(true);
}

void SupplierPanel::showIdentity(const SupplierIdentity& identity)
{
    // Only a kind whose leading number is 2 is a natural person, so "2" goes to the CPF field and
    // "1" or any other result goes to the CNPJ field.
    const bool naturalPerson = LeadingNumber(identity.SupplierKind) == 2;
    if (!naturalPerson) {
        Opt_Cnpj.setValue(true);
        Opt_Cpf.setValue(false);
        chooseLegalEntity();
        // The choose call has already emptied the other field, so only the supplier's own document
        // remains.
        Msk_CnpjFrn.setText(identity.SupplierDocument);
    } else {
        Opt_Cpf.setValue(true);
        Opt_Cnpj.setValue(false);
        chooseNaturalPerson();
        Msk_CpfFrn.setText(identity.SupplierDocument);
    }
    // Disabling the frame keeps the signed-in kind and document from being changed in this panel.
    Frame3.setEnabled(false);
}

SupplierIdentity SupplierPanel::identityOn(const SupplierIdentity& signedIn) const
{
    // All members except the kind and document come from the signed-in supplier; kind "1" stands
    // for CNPJ and "2" for CPF, which matches what showIdentity() reads.
    SupplierIdentity supplier = signedIn;
    supplier.SupplierKind = Opt_Cnpj.value() ? QStringLiteral("1") : QStringLiteral("2");
    supplier.SupplierDocument = Opt_Cnpj.value() ? Msk_CnpjFrn.text() : Msk_CpfFrn.text();
    return supplier;
}

QString SupplierPanel::documentText() const { return SupplierDocumentText(Msk_CpfFrn.text(), Msk_CnpjFrn.text()); }

QString SupplierPanel::documentRefusal() const
{
    const bool legalEntity = Opt_Cnpj.value();
    const MaskedField& field = legalEntity ? Msk_CnpjFrn : Msk_CpfFrn;
    // An empty field is reported before its digits are checked, so only one message applies; an
    // empty return means the document may go into an answer.
    if (field.isEmpty())
        return MissingDocumentMessage(legalEntity);
    if (!IsAnswerDocument(legalEntity, field.digits()))
        return InvalidDocumentMessage(legalEntity);
    return QString();
}

} // namespace zelt
