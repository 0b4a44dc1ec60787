#pragma once
#include "proposal/frm_Recebimento_Proposta.h"
#include <QMainWindow>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace zelt {

class Dialogs;
class DraftStore;
class MDIPrincipal;
class Platform;
struct SupplierIdentity;

// The main window: the workspace that holds the child windows, the toolbar and the menu, bound
// to MDIPrincipal.
class MDIPrincipalView : public QMainWindow {
    Q_OBJECT
public:
    MDIPrincipalView(MDIPrincipal& main, Dialogs& dialogs, Platform& platform, DraftStore& drafts,
                     SupplierIdentity& identity, ProposalSession& session, QWidget* parent = nullptr);
    ~MDIPrincipalView() override;

    // What the program remembers of its supplier, for the windows it opens; given before start().
    void setRecall(SupplierRecall* recall) { m_recall = recall; }
    // Loads the main window and the sign-in inside it, and shows it maximised.
    void start();
    QMdiArea* workspace() const { return m_workspace; }
    // A quotation file handed over from outside: the window comes to the front and the proposal
    // form (opened when it is not) opens the file as if chosen in its dialog.
    void openQuotationFile(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    void buildMenu();
    void followToolbar();
    QWidget* openSignIn();
    void holdOnSmallScreen(const QWidget* signIn);
    void showProposalForm();
    void followActiveChild(QMdiSubWindow* active);

    MDIPrincipal& m_main;
    Dialogs& m_dialogs;
    Platform& m_platform;
    DraftStore& m_drafts;
    SupplierIdentity& m_identity;
    ProposalSession& m_session;
    QMdiArea* m_workspace = nullptr;
    QToolBar* m_toolbar = nullptr;
    QMenu* m_mnuMov = nullptr;
    QMdiSubWindow* m_proposal = nullptr;
    frm_Recebimento_Proposta* m_proposalForm = nullptr;
    QMenu* m_proposalMenu = nullptr;
    bool m_activated = false;
    SupplierRecall* m_recall = nullptr;
};

} // namespace zelt
