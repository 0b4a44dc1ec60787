#pragma once
// The proposal window: its widgets bound to the controls of frm_Recebimento_Proposta, and its
// menu "&Arquivos" for the main window's menu bar.
#include "forms/widgets/Binding.h"
#include <QWidget>
#include <functional>

class QBoxLayout;
class QGroupBox;
class QLabel;
class QMenu;

namespace zelt {

class Control;
class FindBar;
class MenuItem;
class frm_Recebimento_Proposta;

class ProposalFormView : public QWidget {
    Q_OBJECT
public:
    explicit ProposalFormView(frm_Recebimento_Proposta& form, QWidget* parent = nullptr);

    // The form's menu; its shortcuts also work while the focus is inside this window.
    QMenu* menu() const { return m_menu; }

private:
    // The window's rows, top to bottom.
    QBoxLayout* buildTopBand();
    QBoxLayout* buildStrip();
    QBoxLayout* buildItemArea();
    // The header panel Frame4 and its parts.
    QGroupBox* buildHeader();
    QGroupBox* buildRazaoSocial();
    QGroupBox* buildInformation();
    QGroupBox* buildSupplierDocument();
    QGroupBox* buildFiles();
    QGroupBox* buildDirectoryChooser();
    // The item, lot and all-items panels.
    QGroupBox* buildItems();
    QGroupBox* buildLots();
    QGroupBox* buildAllItems();
    QGroupBox* buildBackButton();
    QGroupBox* buildProgress();
    // The panels laid over the rest of the window.
    void buildDescriptionPanel();
    void buildSupplierPanel();
    QBoxLayout* buildSupplierPanelTop(QGroupBox* panel);
    QLabel* heading(const QString& text, QWidget* parent);
    // The window itself, its form-level keys and its menu.
    void bindWindow();
    void buildMenu();
    void addMenuItem(MenuItem& item, const std::function<void()>& click);
    // The keyboard's road through the window, the find bar and the menu's later commands.
    void bindKeyboardRoad();
    FindBar* buildFindBar();

    QGroupBox* frame(Control& control, QWidget* parent, Sizing sizing = Sizing::Fixed);
    QLabel* label(Control& control, QWidget* parent);
    QLabel* captionFor(Control& control, QWidget* field, QWidget* parent);

    frm_Recebimento_Proposta& m_form;
    QMenu* m_menu = nullptr;
    FindBar* m_findBar = nullptr;
};

} // namespace zelt
