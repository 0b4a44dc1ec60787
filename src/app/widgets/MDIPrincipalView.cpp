/*
 * Builds the main window around an MDI workspace, with a toolbar and a menu that mirror
 * MDIPrincipal's controls and send their clicks back to it. start() loads the main form, opens the
 * sign-in child and shows the window maximised. The proposal form opens on request, one at a time,
 * and its sub-window, form and menu pointers are kept until that sub-window is destroyed. An event
 * filter passes the workspace's size to MDIPrincipal in twips and turns the proposal window's
 * close into the form's unload, while the active child decides which menu the menu bar shows.
 */
#include "app/widgets/MDIPrincipalView.h"
#include "app/FrmExercicio.h"
#include "app/MDIPrincipal.h"
#include "app/widgets/FrmExercicioView.h"
#include "app/widgets/MainToolBar.h"
#include "forms/widgets/Pictures.h"
#include "forms/widgets/Binding.h"
#include "forms/widgets/GridView.h"
#include "proposal/widgets/MemoryMenu.h"
#include "proposal/widgets/ProposalFormView.h"
#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>

namespace zelt {

MDIPrincipalView::MDIPrincipalView(MDIPrincipal& main, Dialogs& dialogs, Platform& platform, DraftStore& drafts,
                                   SupplierIdentity& identity, ProposalSession& session, QWidget* parent)
    : QMainWindow(parent), m_main(main), m_dialogs(dialogs), m_platform(platform), m_drafts(drafts),
      m_identity(identity), m_session(session)
{
    setObjectName(main.objectName());
    m_workspace = new QMdiArea(this);
    m_workspace->setObjectName(QStringLiteral("MDIClient"));
    m_workspace->setBackground(QColor(0xAB, 0xAB, 0xAB));
    // A child bigger than the workspace (a small screen, a window not maximised) can be
    // scrolled to, so that every control stays in reach.
    m_workspace->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_workspace->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The filter lets eventFilter see the workspace's resizes and pass the new client size on.
    m_workspace->installEventFilter(this);
    setCentralWidget(m_workspace);
    buildToolbar();
    buildMenu();

    connect(&main, &MDIPrincipal::captionChanged, this, [this] {
        setWindowTitle(m_main.caption());
        setAccessibleName(m_main.caption());
    });
    connect(&main, &MDIPrincipal::proposalFormRequested, this, &MDIPrincipalView::showProposalForm);
    // Queued, so the window closes only after the MDIPrincipal call that asked for it has
    // returned.
    connect(&main, &MDIPrincipal::closeRequested, this, &QWidget::close, Qt::QueuedConnection);
    connect(m_workspace, &QMdiArea::subWindowActivated, this, &MDIPrincipalView::followActiveChild);
}

MDIPrincipalView::~MDIPrincipalView()
{
    // The child windows go with this one: nothing of theirs reaches the half-destroyed window.
    disconnect(m_workspace, nullptr, this, nullptr);
    m_workspace->removeEventFilter(this);
    // m_proposal is already null once its window is destroyed, so only a live proposal window is
    // detached here.
    if (m_proposal) {
        m_proposal->removeEventFilter(this);
        disconnect(m_proposal, nullptr, this, nullptr);
    }
}

void MDIPrincipalView::buildToolbar()
{
    m_toolbar = new MainToolBar(this);
    addToolBar(m_toolbar);
    m_toolbar->setObjectName(m_main.Toolbar1.name());
    m_toolbar->setAccessibleName(QStringLiteral("Barra de ferramentas"));
    m_toolbar->setMovable(false);
    m_toolbar->toggleViewAction()->setVisible(false); // docked for good: no menu entry hides it
    m_toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Toolbar1's buttons are numbered from 1, and separators take an action slot too, so the i-th
    // action stays the i-th button; followToolbar relies on this.
    for (int i = 1; i <= m_main.Toolbar1.count(); ++i) {
        const ToolbarButton& button = m_main.Toolbar1.button(i);
        QAction* action = button.separator ? m_toolbar->addSeparator()
                                           : m_toolbar->addAction(ToolbarPicture(button.picture), button.description);
        action->setObjectName(QStringLiteral("Toolbar1_Button%1").arg(i));
        action->setToolTip(button.toolTip);
        // The description is looked up at click time rather than captured, so a changed
        // description still reaches Toolbar1_ButtonClick.
        connect(action, &QAction::triggered, this, [this, i] {
            m_main.Toolbar1_ButtonClick(m_main.Toolbar1.button(i).description);
        });
    }
    followToolbar();
    connect(&m_main.Toolbar1, &Control::changed, this, &MDIPrincipalView::followToolbar);
}

void MDIPrincipalView::followToolbar()
{
    const QList<QAction*> actions = m_toolbar->actions();
    // Both bounds are checked, so a toolbar with fewer actions than buttons is never indexed past
    // its end. Actions count from 0 while buttons count from 1.
    for (int i = 1; i <= m_main.Toolbar1.count() && i <= actions.size(); ++i)
        actions[i - 1]->setEnabled(m_main.Toolbar1.button(i).enabled);
}

void MDIPrincipalView::buildMenu()
{
    m_mnuMov = menuBar()->addMenu(m_main.MnuMov.caption());
    m_mnuMov->setObjectName(m_main.MnuMov.name());
    m_mnuMov->setAccessibleName(plainLabel(m_main.MnuMov.caption()));
    // The menu's title action follows MnuMov's enabled state now and again on every change.
    auto followMenu = [this] { m_mnuMov->menuAction()->setEnabled(m_main.MnuMov.enabled()); };
    followMenu();
    connect(&m_main.MnuMov, &Control::changed, this, followMenu);
    for (int index : {0, 1}) {
        MenuItem& item = m_main.Emissao(index);
        QAction* action = m_mnuMov->addAction(item.caption());
        action->setObjectName(item.name());
        // Each item's visibility and enabled state are copied to its action now and on every
        // change. The action is the connection's context, so the connection ends with it.
        auto follow = [&item, action] {
            action->setVisible(item.visible());
            action->setEnabled(item.enabled());
        };
        follow();
        connect(&item, &Control::changed, action, follow);
        connect(action, &QAction::triggered, this, [this, index] { m_main.Emissao_Click(index); });
    }
}

void MDIPrincipalView::start()
{
    // MDIForm_Load runs before the sign-in opens. The size check comes before showMaximized so
    // that a resize still applies to the first, un-maximised geometry.
    m_main.MDIForm_Load();
    holdOnSmallScreen(openSignIn());
    showMaximized();
}

// The window is first laid out at the toolkit's size for it, two thirds of the screen, and only
// then maximised. Where that size would not hold the sign-in (a screen under about 1,150 pixels
// wide), the workspace would make and draw scroll bars for nothing in the first frame: there the
// window starts at the screen's size, and un-maximised it keeps the sign-in in view.
void MDIPrincipalView::holdOnSmallScreen(const QWidget* signIn)
{
    // Example: for an available screen of 1366×768 with bars 60 pixels high, 2732/3 rounds to 911
    // and 1536/3 is 512, so first is 911×452. A sign-in whose frame reaches right 950 or bottom
    // 460 then sets the window to 1366×768.
    const QSize screenSize = screen()->availableSize();
    const QSize bars(0, menuBar()->sizeHint().height() + m_toolbar->sizeHint().height());
    const QSize first = screenSize * 2 / 3 - bars;
    // The sub-window's frame geometry is in the workspace's coordinates, so its right and bottom
    // edges are measured from the workspace's corner.
    const QRect needed = signIn->frameGeometry();
    if (needed.right() >= first.width() || needed.bottom() >= first.height())
        resize(screenSize);
}

QWidget* MDIPrincipalView::openSignIn()
{
    // The form and view start without a parent. The form then becomes the view's child, so it goes
    // with the view, and the view goes with its sub-window, which deletes itself on close.
    auto* form = new FrmExercicio(m_main, m_dialogs, m_identity);
    form->setRecall(m_recall);
    auto* view = new FrmExercicioView(*form);
    form->setParent(view);
    // Loaded before it is put in the workspace, so that its sizes are worked out once, on what it shows.
    form->Form_Load();
    // Frameless, so the sign-in has no title bar or close button of its own.
    auto* window = m_workspace->addSubWindow(view, Qt::SubWindow | Qt::FramelessWindowHint);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(QStringLiteral("FrmExercicioWindow"));
    // The window first takes its content's size and is then placed at Me's left and top, converted
    // to pixels.
    window->adjustSize();
    window->move(pixels(form->Me.left()), pixels(form->Me.top()));
    // Queued, so the window closes only after the form's call that asked to unload has returned.
    connect(form, &FrmExercicio::unloadRequested, window, &QWidget::close, Qt::QueuedConnection);
    window->show();
    return window;
}

void MDIPrincipalView::showProposalForm()
{
    // Only one proposal form exists at a time; a second request just brings the existing one
    // forward.
    if (m_proposal) {
        m_workspace->setActiveSubWindow(m_proposal);
        return;
    }
    auto* form = new frm_Recebimento_Proposta(m_main, m_dialogs, m_platform, m_drafts, m_identity, m_session);
    form->setRecall(m_recall);
    auto* view = new ProposalFormView(*form);
    form->setParent(view);
    // The memory menu is added only when a recall was given. It needs the view to hold a GridView
    // named after Grid_DadosArq.
    if (m_recall)
        AddMemoryMenu(view->menu(), view, *form, *view->findChild<GridView*>(form->Grid_DadosArq.name()), *m_recall);
    m_proposalForm = form;
    m_proposalMenu = view->menu();
    m_proposal = m_workspace->addSubWindow(
        view, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    m_proposal->setAttribute(Qt::WA_DeleteOnClose);
    m_proposal->setObjectName(QStringLiteral("frm_Recebimento_PropostaWindow"));
    m_proposal->setWindowTitle(form->Me.caption());
    m_proposal->installEventFilter(this);
    connect(form, &frm_Recebimento_Proposta::unloadRequested, m_proposal, &QWidget::close, Qt::QueuedConnection);
    // The three pointers are cleared together when the sub-window goes. This lets a later request
    // open a fresh form, and it keeps the checks here, in followActiveChild and in eventFilter
    // meaningful.
    connect(m_proposal, &QObject::destroyed, this, [this] {
        m_proposal = nullptr;
        m_proposalForm = nullptr;
        m_proposalMenu = nullptr;
    });
    followPlacement(form->Me, m_proposal);
    form->Form_Load();
    m_proposal->show();
    m_workspace->setActiveSubWindow(m_proposal);
}

void MDIPrincipalView::openQuotationFile(const QString& path)
{
    raise();
    activateWindow();
    showProposalForm();
    // Checked because the pointer is cleared whenever the proposal window is destroyed.
    if (m_proposalForm)
        m_proposalForm->openQuotationFile(path);
}

// While the proposal form is the active child, its menu stands in the menu bar in place of the
// main window's, and the toolbar's commands go to it.
void MDIPrincipalView::followActiveChild(QMdiSubWindow* active)
{
    // A null active window, meaning no child is active, counts as not the proposal.
    const bool proposal = active && active == m_proposal;
    m_main.setActiveChild(proposal ? m_proposalForm : nullptr);
    m_mnuMov->menuAction()->setVisible(!proposal);
    if (m_proposalMenu) {
        // The proposal menu is added to the menu bar only once, the first time it exists; after
        // that it is only shown or hidden.
        if (!menuBar()->actions().contains(m_proposalMenu->menuAction()))
            menuBar()->addMenu(m_proposalMenu);
        m_proposalMenu->menuAction()->setVisible(proposal);
    }
}

void MDIPrincipalView::closeEvent(QCloseEvent* event)
{
    // The children are closed first, so the proposal's close passes through eventFilter and that
    // form unloads before the main form does.
    m_workspace->closeAllSubWindows();
    m_main.MDIForm_Unload();
    event->accept();
}

void MDIPrincipalView::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // MDIForm_Activate runs on the first show only, not on later shows such as a restore from
    // minimised.
    if (!m_activated) {
        m_activated = true;
        m_main.MDIForm_Activate();
    }
}

bool MDIPrincipalView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_workspace && event->type() == QEvent::Resize)
        m_main.setClientSize(twips(m_workspace->width()), twips(m_workspace->height()));
    // The active child is cleared before the form unloads, and the form pointer is checked because
    // it is nulled once the window is destroyed.
    if (watched == m_proposal && event->type() == QEvent::Close && m_proposalForm) {
        m_main.setActiveChild(nullptr);
        m_proposalForm->Form_Unload();
    }
    // The event is never consumed here; the workspace and the proposal window still handle it.
    return QMainWindow::eventFilter(watched, event);
}

} // namespace zelt
