#pragma once
// The sign-in window: the supplier gives its company name and its CNPJ or CPF before anything
// else is possible.
#include "forms/Control.h"
#include "forms/Dialogs.h"
#include "forms/ListControls.h"
#include "output/SupplierIdentity.h"
#include "proposal/SupplierRecall.h"
#include <QObject>

namespace zelt {

class MDIPrincipal;

class FrmExercicio : public QObject {
    Q_OBJECT
public:
    FrmExercicio(MDIPrincipal& main, Dialogs& dialogs, SupplierIdentity& identity, QObject* parent = nullptr);

    // The window itself: caption and place in the main window, in twips.
    Control Me;
    Frame Frame1;
    TextField Text1;
    Frame Frame4;
    OptionButton opt_Juridica;
    OptionButton opt_Fisica;
    Frame Frame6;
    MaskedField msk_CGC;
    MaskedField msk_CPF;
    Button Cmd_Confirma;
    Button Cmd_Sair;
    // The identities signed in with before, most recent first, offered in the company-name
    // field; "Esquecer" removes the one shown.
    ComboBox Cmb_RazaoSocial;
    Button Cmd_Esquecer;

    void Form_Load();
    void opt_Juridica_Click();
    void opt_Fisica_Click();
    // Also Enter anywhere on the window.
    void Cmd_Confirma_Click();
    void Cmd_Sair_Click();

    // What the program remembers; none unless given before the load.
    void setRecall(SupplierRecall* recall) { m_recall = recall; }
    // The identity at index of Cmb_RazaoSocial into the fields, as if typed.
    void Cmb_RazaoSocial_Click(int index);
    void Cmd_Esquecer_Click();

signals:
    void unloadRequested();

private:
    void applyDocumentOption(bool cnpj);
    bool checkDocument();

    void recallIdentities();
    void showIdentity(const RememberedIdentity& identity);
    void rememberIdentity();

    MDIPrincipal& m_main;
    Dialogs& m_dialogs;
    SupplierIdentity& m_identity;
    SupplierRecall* m_recall = nullptr;
    QList<RememberedIdentity> m_known; // as Cmb_RazaoSocial lists them
};

} // namespace zelt
