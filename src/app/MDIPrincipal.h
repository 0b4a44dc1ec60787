#pragma once
// The main window: holds every other window as a child, carries the toolbar and the menu and
// decides what the toolbar does.
#include "forms/ChildCommands.h"
#include "forms/Control.h"
#include "forms/Dialogs.h"
#include "forms/Platform.h"
#include "forms/Toolbar.h"
#include "proposal/ProposalHost.h"
#include <QList>
#include <QObject>

namespace zelt {

inline constexpr const char* MainTitle = "ZELT - Sistema de Cotação de Preço";

class MDIPrincipal : public QObject, public ProposalHost {
    Q_OBJECT
public:
    MDIPrincipal(Dialogs& dialogs, Platform& platform, QObject* parent = nullptr);

    // The caption: the title, " - Vs: " and the version as major.minor.revision.
    static QString Caption(int major, int minor, int revision);
    const QString& caption() const { return m_caption; }

    Toolbar Toolbar1;
    MenuItem MnuMov;
    MenuItem& Emissao(int index) { return index == 0 ? m_emissao0 : m_emissao1; }
    // Every menu control of the window.
    QList<MenuItem*> menus() { return {&MnuMov, &m_emissao0, &m_emissao1}; }

    void MDIForm_Load();
    void MDIForm_Activate();
    // Closing the main window: the help viewer is told to quit.
    void MDIForm_Unload();

    // Enables toolbar buttons 1, 2, 3 and 5; the separator (4) is not touched.
    void SetToolbarButtons(bool salvar, bool excluir, bool cancelar, bool imprimir);
    void EnableMenus(bool enabled) override;
    void setToolbarButtonEnabled(int index, bool enabled) override { Toolbar1.setButtonEnabled(index, enabled); }
    void ShowError(const QString& text) { zelt::ShowError(m_dialogs, text); }

    void Toolbar1_ButtonClick(const QString& description);
    void Emissao_Click(int index);

    // The child window that the toolbar's commands go to; none while no such child is active.
    void setActiveChild(ChildCommands* child) { m_activeChild = child; }
    ChildCommands* activeChild() const { return m_activeChild; }

    // The client area that holds the child windows, in twips.
    int clientWidth() const override { return m_clientWidth; }
    int clientHeight() const override { return m_clientHeight; }
    void setClientSize(int width, int height);

    void ShowProposalForm() { emit proposalFormRequested(); }
    void Close() { emit closeRequested(); }

signals:
    void captionChanged();
    void proposalFormRequested();
    void closeRequested();

private:
    Dialogs& m_dialogs;
    Platform& m_platform;
    MenuItem m_emissao0;
    MenuItem m_emissao1;
    QString m_caption;
    ChildCommands* m_activeChild = nullptr;
    int m_clientWidth = 0;
    int m_clientHeight = 0;
};

} // namespace zelt
