/*
 * Drives the sign-in window. Loading selects the CNPJ option, recalls the remembered identities
 * and shows the first. Confirming checks the chosen document, then the company name, copies both
 * into the shared SupplierIdentity, remembers them and opens the proposal form. The option
 * handlers keep the two buttons exclusive and, through applyDocumentOption, clear both masked
 * fields and show only the matching one.
 */
#include "app/FrmExercicio.h"
#include "app/MDIPrincipal.h"
#include "forms/WindowTexts.h"
#include "quotation/TaxpayerDocuments.h"
#include "quotation/TextForms.h"

namespace zelt {

FrmExercicio::FrmExercicio(MDIPrincipal& main, Dialogs& dialogs, SupplierIdentity& identity, QObject* parent)
    : QObject(parent),
      Me(QStringLiteral("FrmExercicio"), QStringLiteral("Sistema Lumeria de cotação de preço")),
      Frame1(QStringLiteral("Frame1"), QStringLiteral("Razão Social")),
      Text1(QStringLiteral("Text1"), QStringLiteral("Razão Social")),
      Frame4(QStringLiteral("Frame4"), QStringLiteral("Documento Obrigatório")),
      opt_Juridica(QStringLiteral("opt_Juridica"), QStringLiteral("C.N.P.J.")),
      opt_Fisica(QStringLiteral("opt_Fisica"), QStringLiteral("C.P.F.")),
      Frame6(QStringLiteral("Frame6"), QStringLiteral("C.N.P.J.")),
      msk_CGC(QStringLiteral("msk_CGC"), QStringLiteral("C.N.P.J."), CnpjMask),
      msk_CPF(QStringLiteral("msk_CPF"), QStringLiteral("C.P.F."), CpfMask),
      Cmd_Confirma(QStringLiteral("Cmd_Confirma"), QStringLiteral("Iniciar")),
      Cmd_Sair(QStringLiteral("Cmd_Sair"), QStringLiteral("Desistir")),
      Cmb_RazaoSocial(QStringLiteral("Cmb_RazaoSocial"), QStringLiteral("Razões sociais usadas antes")),
      Cmd_Esquecer(QStringLiteral("Cmd_Esquecer"), QStringLiteral("Esquecer")),
      m_main(main),
      m_dialogs(dialogs),
      m_identity(identity)
{
    Me.setCaption(Me.label());
    Me.resize(8265, 1740);
    // These seven controls take their label as caption; Text1, the masked fields and the combo box
    // are not given one here.
    for (Control* captioned : std::initializer_list<Control*>{&Frame1, &Frame4, &opt_Juridica, &opt_Fisica, &Frame6, &Cmd_Confirma, &Cmd_Sair})
        captioned->setCaption(captioned->label());
    Cmd_Confirma.setToolTip(QStringLiteral("Confirmar/Entrar"));
    Cmd_Sair.setToolTip(QStringLiteral("Sair/Desistir"));
    Cmd_Esquecer.setCaption(Cmd_Esquecer.label());
    Cmd_Esquecer.setToolTip(QStringLiteral("Esquecer a razão social e o documento mostrados"));
    // The forget button starts hidden.
    Cmd_Esquecer.hide();
    opt_Juridica.setValue(true);
}

void FrmExercicio::Form_Load()
{
    Me.move(3000, 2500);
    // The option is applied before recalling, so its clearing of the fields cannot wipe an
    // identity shown afterwards.
    opt_Juridica_Click();
    recallIdentities();
    if (!m_known.isEmpty())
        showIdentity(m_known.first()); // the last one signed in with
}

void FrmExercicio::opt_Juridica_Click()
{
    opt_Juridica.setValue(true);
    opt_Fisica.setValue(false);
    applyDocumentOption(true);
}

void FrmExercicio::opt_Fisica_Click()
{
    opt_Fisica.setValue(true);
    opt_Juridica.setValue(false);
    applyDocumentOption(false);
}

void FrmExercicio::applyDocumentOption(bool cnpj)
{
    // Both fields are cleared on every switch, so a document typed under one option never carries
    // over to the other.
    msk_CGC.clear();
    msk_CPF.clear();
    msk_CGC.setVisible(cnpj);
    msk_CPF.setVisible(!cnpj);
    Frame6.setCaption(cnpj ? QStringLiteral("C.N.P.J.") : QStringLiteral("C.P.F."));
}

bool FrmExercicio::checkDocument()
{
    // The selected option decides which field is checked: with CNPJ chosen only msk_CGC's digits
    // are tested and msk_CPF is ignored.
    if (opt_Juridica.value()) {
        if (CheckCGC(msk_CGC.digits()))
            return true;
        m_dialogs.message(MessageIcon::Information, AttentionTitle, QStringLiteral("CNPJ Inválido."));
        msk_CGC.clear();
        // Applying the same option again after an invalid document keeps it selected with both
        // fields empty.
        opt_Juridica_Click();
        return false;
    }
    if (CheckCPF(msk_CPF.digits()))
        return true;
    m_dialogs.message(MessageIcon::Information, AttentionTitle, QStringLiteral("CPF Inválido."));
    msk_CPF.clear();
    opt_Fisica_Click();
    return false;
}

void FrmExercicio::Cmd_Confirma_Click()
{
    if (!checkDocument())
        return;
    // The name is checked after the document, so a bad document is reported first; a name of
    // blanks alone counts as empty.
    if (TrimBlanks(Text1.text()).isEmpty()) {
        m_dialogs.message(MessageIcon::Information, QStringLiteral("Informe os dados"),
                          QStringLiteral("A razão social deve ser informada!"));
        Text1.setFocus();
        return;
    }
    const bool cnpj = opt_Juridica.value();
    // The name is stored as typed, not trimmed. The kind is "1" for CNPJ and "2" for CPF, and the
    // document is the masked text, not its digits.
    m_identity.SupplierName = Text1.text();
    m_identity.SupplierKind = cnpj ? QStringLiteral("1") : QStringLiteral("2");
    m_identity.SupplierDocument = cnpj ? msk_CGC.text() : msk_CPF.text();
    // The identity is remembered before the proposal form opens, and the unload signal comes last.
    rememberIdentity();
    m_main.ShowProposalForm();
    emit unloadRequested();
}

void FrmExercicio::Cmd_Sair_Click() { m_main.Close(); }

} // namespace zelt
