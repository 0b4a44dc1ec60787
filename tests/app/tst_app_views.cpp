// The main window and the sign-in with their real widgets, offscreen: the bindings between the
// controls of the window logic and what a person sees and types.
#include "app/FrmExercicio.h"
#include "app/widgets/Translations.h"
#include "forms/WindowTexts.h"
#include "forms/widgets/Binding.h"
#include "proposal/frm_Recebimento_Proposta.h"
#include "support/RecordingChild.h"
#include "support/RunningProgram.h"
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

using namespace zelt;

namespace {

// The program as main() starts it, and what these tests do with it.
struct Program : RunningProgram {
    // Scans the workspace's sub-windows in order and returns the first whose title matches
    // exactly, or nullptr when there is none.
    QMdiSubWindow* subWindowTitled(const QString& title) const
    {
        for (QMdiSubWindow* window : view.workspace()->subWindowList())
            if (window->windowTitle() == title)
                return window;
        return nullptr;
    }
    // The sign-in panel under the main window, or nullptr once it has closed and been removed.
    FrmExercicio* signIn() const { return view.findChild<FrmExercicio*>(); }

    // Clicks into a field at a fraction of its width and types there, as a person does.
    static void typeInto(QLineEdit* field, const QString& keys, double at = 0.9)
    {
        // The click lands at the given fraction of the width, halfway down: on a 200-pixel field,
        // at 0.9 clicks at x = 180.
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(int(field->width() * at), field->height() / 2));
        QTest::keyClicks(field, keys);
    }
};

} // namespace

// Each test builds its own Program, so nothing a test types, clicks or signs in carries over to
// the next one.
class AppViewsTest : public QObject {
    Q_OBJECT

private slots:
    void mainWindowStartsMaximisedWithGreyedToolbarAndMenu();
    void firstFrameShowsTheSignInWithoutScrollBars();
    void toolbarActionsCarryDescriptionsAndTooltips_data();
    void toolbarActionsCarryDescriptionsAndTooltips();
    void toolbarFollowsTheControlAndDispatches();
    void signInWidgetsCarryNamesAndLabels_data();
    void signInWidgetsCarryNamesAndLabels();
    void signInOpensInsideTheWorkspaceWithTheCnpjField();
    void typingIntoTheMaskedFieldKeepsThePrompt();
    void typingStartsAtTheFirstEmptyPositionWhereverClicked_data();
    void typingStartsAtTheFirstEmptyPositionWhereverClicked();
    void alphanumericCnpjIsTypedAndSignsIn_data();
    void alphanumericCnpjIsTypedAndSignsIn();
    void clickingCpfShowsTheCpfField();
    void enterSignsIn_data();
    void enterSignsIn();
    void refusedDocumentEmptiesTheWidget();
    void correctedDocumentCanBeTypedAfterARefusal();
    void givingUpClosesTheProgram();
    void qtTextsAreInBrazilianPortuguese();
    void optionsRunTheirHandlerHoweverSelected_data();
    void optionsRunTheirHandlerHoweverSelected();
    void companyNameIsTypedInThePlainFont();
    void everyControlOfTheProposalWindowIsInReach_data();
    void everyControlOfTheProposalWindowIsInReach();
};

void AppViewsTest::mainWindowStartsMaximisedWithGreyedToolbarAndMenu()
{
    Program p;

    QVERIFY(p.view.isVisible());
    QVERIFY(p.view.windowState() & Qt::WindowMaximized);
    QVERIFY(p.view.windowTitle().startsWith(QStringLiteral("ZELT - Sistema de Cotação de Preço - Vs: ")));
    // The visible title is exactly the caption the window logic reports.
    QCOMPARE(p.view.windowTitle(), p.main.caption());

    auto* menu = p.widget<QMenu>("MnuMov");
    QVERIFY(menu);
    // Before sign-in the movement menu is greyed out as a whole, through its menu action.
    QVERIFY(!menu->menuAction()->isEnabled());
    QCOMPARE(menu->menuAction()->text(), QStringLiteral("&Movimentação"));
    auto* emissao1 = p.widget<QAction>("Emissao(1)");
    auto* emissao0 = p.widget<QAction>("Emissao(0)");
    QVERIFY(emissao1 && emissao0);
    QVERIFY(!emissao1->isEnabled());
    QCOMPARE(emissao1->text(), QStringLiteral("&Emissão de Proposta"));
    // Emissao(0) exists but is never shown; only Emissao(1) appears in the menu.
    QVERIFY(!emissao0->isVisible());
}

// The sign-in fits the maximised workspace: the workspace's first paint already has it so, with
// no scroll bar made for a smaller size the window had before.
void AppViewsTest::firstFrameShowsTheSignInWithoutScrollBars()
{
    // Records the scroll bar state once, at the viewport's first paint. It returns false so the
    // paint still goes through.
    struct FirstPaint : QObject {
        QMdiArea* workspace = nullptr;
        bool painted = false;
        bool scrollBarShown = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && !painted) {
                painted = true;
                scrollBarShown = workspace->horizontalScrollBar()->isVisible()
                    || workspace->verticalScrollBar()->isVisible();
            }
            return false;
        }
    } first;
    // first is declared before p, so it is destroyed after the program and the viewport never
    // keeps a filter that is gone.
    Program p;
    first.workspace = p.view.workspace();
    // Installed before the event loop runs, so the very first paint of the viewport is the one
    // recorded.
    first.workspace->viewport()->installEventFilter(&first);

    QVERIFY(QTest::qWaitForWindowExposed(&p.view));
    QTRY_VERIFY(first.painted);
    QVERIFY(!first.scrollBarShown);
    QMdiSubWindow* signIn = p.subWindowTitled(p.signIn()->Me.caption());
    QVERIFY(signIn);
    // The whole sign-in sub-window lies inside the visible viewport, not just its corner.
    QVERIFY(first.workspace->viewport()->rect().contains(signIn->geometry()));
}

// Indexes count from one; index 4 is left out because the fourth slot is a separator.
void AppViewsTest::toolbarActionsCarryDescriptionsAndTooltips_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("1") << 1 << QStringLiteral("Salvar") << QStringLiteral("Salvar (F2)");
    QTest::newRow("2") << 2 << QStringLiteral("Excluir") << QStringLiteral("Excluir (F3)");
    QTest::newRow("3") << 3 << QStringLiteral("Cancelar") << QStringLiteral("Cancelar (F4)");
    QTest::newRow("5") << 5 << QStringLiteral("Imprimir") << QStringLiteral("Imprimir (Ctrl + P)");
}

void AppViewsTest::toolbarActionsCarryDescriptionsAndTooltips()
{
    QFETCH(int, index);
    QFETCH(QString, description);
    QFETCH(QString, toolTip);
    Program p;

    auto* toolbar = p.widget<QToolBar>("Toolbar1");
    QVERIFY(toolbar);
    QVERIFY(toolbar->isVisible());
    const QList<QAction*> actions = toolbar->actions();
    // Four buttons and one separator, the separator fourth.
    QCOMPARE(actions.size(), 5);
    QVERIFY(actions[3]->isSeparator());
    // The data's one-based index turns into the list's zero-based position.
    QAction* action = actions[index - 1];
    QVERIFY(!action->isSeparator());
    QCOMPARE(action->text(), description);
    QCOMPARE(action->toolTip(), toolTip);
    QVERIFY(!action->icon().isNull());
    // No child window is active yet, so every button starts greyed.
    QVERIFY(!action->isEnabled());
}

void AppViewsTest::toolbarFollowsTheControlAndDispatches()
{
    // The recording child stands in as the active child and keeps the name of each toolbar command
    // it receives.
    RecordingChild child;
    Program p;
    p.main.setActiveChild(&child);
    auto* toolbar = p.widget<QToolBar>("Toolbar1");
    QVERIFY(toolbar);
    const QList<QAction*> actions = toolbar->actions();

    // As the proposal form's load leaves it: Salvar and Imprimir on.
    p.main.SetToolbarButtons(true, false, false, true);
    QVERIFY(actions[0]->isEnabled());
    QVERIFY(!actions[1]->isEnabled());
    QVERIFY(!actions[2]->isEnabled());
    QVERIFY(actions[4]->isEnabled());

    // A click on the toolbar's buttons, a disabled one included.
    for (int i : {0, 1, 4}) {
        QWidget* button = toolbar->widgetForAction(actions[i]);
        QVERIFY(button);
        // Excluir, the second button clicked, is disabled, so its click must not reach the child.
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Only the two enabled buttons dispatched, in the order they were clicked.
    QCOMPARE(child.calls, (QStringList{QStringLiteral("Salvar"), QStringLiteral("Imprimir")}));
    // The main logic is left with no active child before the recording child goes out of scope.
    p.main.setActiveChild(nullptr);
}

void AppViewsTest::signInWidgetsCarryNamesAndLabels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QString>("toolTip");

    // Entry fields carry no tooltip; only the two command buttons have one.
    QTest::newRow("Text1") << QStringLiteral("Text1") << QStringLiteral("Razão Social") << QString();
    QTest::newRow("msk_CGC") << QStringLiteral("msk_CGC") << QStringLiteral("C.N.P.J.") << QString();
    QTest::newRow("msk_CPF") << QStringLiteral("msk_CPF") << QStringLiteral("C.P.F.") << QString();
    QTest::newRow("opt_Juridica") << QStringLiteral("opt_Juridica") << QStringLiteral("C.N.P.J.") << QString();
    QTest::newRow("opt_Fisica") << QStringLiteral("opt_Fisica") << QStringLiteral("C.P.F.") << QString();
    QTest::newRow("Frame4") << QStringLiteral("Frame4") << QStringLiteral("Documento Obrigatório") << QString();
    QTest::newRow("Cmd_Confirma") << QStringLiteral("Cmd_Confirma") << QStringLiteral("Iniciar")
                                  << QStringLiteral("Confirmar/Entrar");
    QTest::newRow("Cmd_Sair") << QStringLiteral("Cmd_Sair") << QStringLiteral("Desistir") << QStringLiteral("Sair/Desistir");
}

void AppViewsTest::signInWidgetsCarryNamesAndLabels()
{
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    QFETCH(QString, toolTip);
    Program p;

    QWidget* widget = p.view.findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(widget->accessibleName(), accessibleName);
    QCOMPARE(widget->toolTip(), toolTip);
    // For buttons and options, the visible text is the same as the accessible name.
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        QCOMPARE(button->text(), accessibleName);
}

void AppViewsTest::signInOpensInsideTheWorkspaceWithTheCnpjField()
{
    Program p;

    QWidget* panel = p.view.workspace()->findChild<QWidget*>(QStringLiteral("FrmExercicio"));
    QVERIFY(panel);
    QVERIFY(panel->isVisible());
    auto* window = qobject_cast<QMdiSubWindow*>(panel->parentWidget());
    QVERIFY(window);
    QVERIFY(p.view.workspace()->subWindowList().contains(window));
    // The sign-in sub-window has no frame or title bar of its own.
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    // 3000 × 2500 twips at 15 twips to the pixel.
    QCOMPARE(window->pos(), QPoint(200, 167)); // 3000 x 2500 twips

    auto* cgc = p.widget<QLineEdit>("msk_CGC");
    auto* cpf = p.widget<QLineEdit>("msk_CPF");
    QVERIFY(cgc && cpf);
    QVERIFY(cgc->isVisible());
    QVERIFY(!cpf->isVisible());
    // Both masked fields start as their empty prompt text, the hidden CPF field too.
    QCOMPARE(cgc->displayText(), EmptyCnpjText);
    QCOMPARE(cpf->displayText(), EmptyCpfText);
    QCOMPARE(p.widget<QGroupBox>("Frame6")->title(), QStringLiteral("C.N.P.J."));
    QCOMPARE(p.widget<QGroupBox>("Frame1")->title(), QStringLiteral("Razão Social"));
    QVERIFY(p.widget<QRadioButton>("opt_Juridica")->isChecked());
    QVERIFY(!p.widget<QRadioButton>("opt_Fisica")->isChecked());
}

void AppViewsTest::typingIntoTheMaskedFieldKeepsThePrompt()
{
    Program p;
    auto* cgc = p.widget<QLineEdit>("msk_CGC");
    QVERIFY(cgc);

    // What is neither a digit nor a letter is refused by the mask; the digits go to the digit
    // positions.
    Program::typeInto(cgc, QStringLiteral("11*222"));

    // The asterisk is dropped and the five digits fill the first five digit positions, leaving the
    // prompt in the rest.
    QCOMPARE(cgc->displayText(), QStringLiteral("11.222.___/____-__"));
    QCOMPARE(p.signIn()->msk_CGC.text(), QStringLiteral("11.222.___/____-__"));
    // digits() drops the punctuation and prompt characters and keeps what was typed.
    QCOMPARE(p.signIn()->msk_CGC.digits(), QStringLiteral("11222"));

    // And the other way: the control's text reaches the widget.
    p.signIn()->msk_CGC.setText(QStringLiteral("11.222.333/0001-81"));
    // A text set on the control is shown by the widget at once.
    QCOMPARE(cgc->displayText(), QStringLiteral("11.222.333/0001-81"));
}

void AppViewsTest::typingStartsAtTheFirstEmptyPositionWhereverClicked_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("at");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");

    // Wherever the click lands, typing fills the mask from its first empty position: left edge,
    // middle, and right of the prompt all give the same text.
    QTest::newRow("CNPJ, left edge") << QStringLiteral("msk_CGC") << 0.01 << QStringLiteral("11222333000181")
                                     << QStringLiteral("11.222.333/0001-81");
    QTest::newRow("CNPJ, middle") << QStringLiteral("msk_CGC") << 0.5 << QStringLiteral("11222333000181")
                                  << QStringLiteral("11.222.333/0001-81");
    // Four digits clicked in far to the right still land in the first four digit positions, not at
    // the click.
    QTest::newRow("CNPJ, right of the text") << QStringLiteral("msk_CGC") << 0.98 << QStringLiteral("1122")
                                             << QStringLiteral("11.22_.___/____-__");
    QTest::newRow("CPF, right of the text") << QStringLiteral("msk_CPF") << 0.98 << QStringLiteral("12345678909")
                                            << QStringLiteral("123.456.789-09");
}

void AppViewsTest::typingStartsAtTheFirstEmptyPositionWhereverClicked()
{
    QFETCH(QString, field);
    QFETCH(double, at);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    Program p;
    // The CPF field is hidden until the individual option is chosen, so it is clicked first.
    if (field == QLatin1String("msk_CPF"))
        QTest::mouseClick(p.widget<QRadioButton>("opt_Fisica"), Qt::LeftButton);
    auto* edit = p.view.findChild<QLineEdit*>(field);
    QVERIFY(edit && edit->isVisible());

    Program::typeInto(edit, keys, at);

    QCOMPARE(edit->displayText(), shown);
    // The window logic's control must agree with the widget, not only the widget's own display.
    const MaskedField& control = field == QLatin1String("msk_CPF") ? p.signIn()->msk_CPF : p.signIn()->msk_CGC;
    QCOMPARE(control.text(), shown);
}

void AppViewsTest::alphanumericCnpjIsTypedAndSignsIn_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("capitals") << QStringLiteral("12ABC34501DE35") << QStringLiteral("12.ABC.345/01DE-35");
    // Lower-case letters are turned to capitals as they are typed.
    QTest::newRow("lower case shown in capitals") << QStringLiteral("12abc34501de35") << QStringLiteral("12.ABC.345/01DE-35");
    // The last two positions take digits only, so x and y are dropped and 3 and 5 fill them.
    QTest::newRow("letters refused in the check digits") << QStringLiteral("12ABC34501DEx3y5")
                                                        << QStringLiteral("12.ABC.345/01DE-35");
    QTest::newRow("beginning with letters") << QStringLiteral("ab000000000081") << QStringLiteral("AB.000.000/0000-81");
}

// A supplier with one of the Receita Federal's alphanumeric CNPJs types it into the real field
// and signs in; the proposal window's CNPJ field shows it as typed.
void AppViewsTest::alphanumericCnpjIsTypedAndSignsIn()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    Program p;
    auto* cgc = p.widget<QLineEdit>("msk_CGC");
    QVERIFY(cgc);

    // The click at the left edge starts typing at the first position.
    Program::typeInto(cgc, keys, 0.01);
    QCOMPARE(cgc->displayText(), shown);
    QCOMPARE(p.signIn()->msk_CGC.text(), shown);
    Program::typeInto(p.widget<QLineEdit>("Text1"), QStringLiteral("Comercial Nova Ltda"));
    QTest::mouseClick(p.widget<QPushButton>("Cmd_Confirma"), Qt::LeftButton);
    // Runs pending events so the sign-in's handling and the opening of the proposal window finish
    // before the checks.
    Program::settle();

    // Any message shown fails the test, and the failure lists the message texts joined by bars.
    QVERIFY2(p.dialogs.messages.isEmpty(), qPrintable(p.dialogs.texts().join(QLatin1Char('|'))));
    QCOMPARE(p.identity.SupplierDocument, shown);
    // A sign-in with a CNPJ records the kind as "1".
    QCOMPARE(p.identity.SupplierKind, QStringLiteral("1"));
    QVERIFY(p.subWindowTitled(QStringLiteral("Recebimento de Proposta")));
    auto* supplierCnpj = p.widget<QLineEdit>("Msk_CnpjFrn");
    QVERIFY(supplierCnpj);
    // The proposal window's supplier CNPJ field gets the document exactly as the sign-in showed
    // it.
    QCOMPARE(supplierCnpj->displayText(), shown);
}

void AppViewsTest::clickingCpfShowsTheCpfField()
{
    Program p;
    auto* cgc = p.widget<QLineEdit>("msk_CGC");
    auto* cpf = p.widget<QLineEdit>("msk_CPF");
    Program::typeInto(cgc, QStringLiteral("1122"));

    // Choosing the individual option after typing into the CNPJ field swaps the fields and empties
    // the CNPJ field.
    QTest::mouseClick(p.widget<QRadioButton>("opt_Fisica"), Qt::LeftButton);

    QVERIFY(cpf->isVisible());
    QVERIFY(!cgc->isVisible());
    QVERIFY(p.widget<QRadioButton>("opt_Fisica")->isChecked());
    QVERIFY(!p.widget<QRadioButton>("opt_Juridica")->isChecked());
    QCOMPARE(p.widget<QGroupBox>("Frame6")->title(), QStringLiteral("C.P.F."));
    QCOMPARE(cgc->displayText(), EmptyCnpjText);
    // The control in the window logic follows the widget's checked state.
    QVERIFY(p.signIn()->opt_Fisica.value());

    // Choosing the company option again brings the CNPJ field and its frame title back.
    QTest::mouseClick(p.widget<QRadioButton>("opt_Juridica"), Qt::LeftButton);
    QVERIFY(cgc->isVisible());
    QVERIFY(!cpf->isVisible());
    QCOMPARE(p.widget<QGroupBox>("Frame6")->title(), QStringLiteral("C.N.P.J."));
}

void AppViewsTest::enterSignsIn_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    QTest::newRow("Return in the company name") << QStringLiteral("Text1") << int(Qt::Key_Return) << 0;
    // The keypad's Enter arrives with the keypad modifier, as a real keyboard sends it.
    QTest::newRow("keypad Enter in the company name") << QStringLiteral("Text1") << int(Qt::Key_Enter)
                                                      << int(Qt::KeypadModifier);
    QTest::newRow("Return in the CNPJ") << QStringLiteral("msk_CGC") << int(Qt::Key_Return) << 0;
    // Return on a focused radio option signs in as well, not only Return in the entry fields.
    QTest::newRow("Return on the C.N.P.J. option") << QStringLiteral("opt_Juridica") << int(Qt::Key_Return) << 0;
}

void AppViewsTest::enterSignsIn()
{
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Program p;
    // Counts how many times the main logic asks for the proposal window.
    QSignalSpy proposalRequests(&p.main, &MDIPrincipal::proposalFormRequested);
    auto* cgc = p.widget<QLineEdit>("msk_CGC");
    auto* name = p.widget<QLineEdit>("Text1");
    QVERIFY(cgc && name);

    Program::typeInto(cgc, QStringLiteral("11222333000181"));
    Program::typeInto(name, QStringLiteral("Comercial Andrade Ltda"));
    QWidget* target = p.view.findChild<QWidget*>(focused);
    // Focus is given as if by Tab, so the key goes to the widget a keyboard user would be in.
    target->setFocus(Qt::TabFocusReason);
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    Program::settle();

    QVERIFY2(p.dialogs.messages.isEmpty(), qPrintable(p.dialogs.texts().join(QLatin1Char('|'))));
    QCOMPARE(p.identity.SupplierDocument, QStringLiteral("11.222.333/0001-81"));
    QCOMPARE(p.identity.SupplierName, QStringLiteral("Comercial Andrade Ltda"));
    QCOMPARE(p.identity.SupplierKind, QStringLiteral("1"));
    // Exactly one request: one keypress must not open the proposal window twice.
    QCOMPARE(proposalRequests.count(), 1);
    QVERIFY(p.subWindowTitled(QStringLiteral("Recebimento de Proposta")));
    // The sign-in has closed and the main window stays usable.
    QVERIFY(!p.view.findChild<QWidget*>(QStringLiteral("FrmExercicio")));
    // The proposal window is the only sub-window left.
    QCOMPARE(p.view.workspace()->subWindowList().size(), 1);
    QVERIFY(p.view.isEnabled());
    QVERIFY(p.view.isVisible());
}

void AppViewsTest::refusedDocumentEmptiesTheWidget()
{
    Program p;
    auto* cgc = p.widget<QLineEdit>("msk_CGC");
    // This document differs from the accepted one only in its last digit, and it is refused.
    Program::typeInto(cgc, QStringLiteral("11222333000182"));
    auto* name = p.widget<QLineEdit>("Text1");
    // No click first: keys go straight into the name field.
    QTest::keyClicks(name, QStringLiteral("Comercial"));

    QTest::mouseClick(p.widget<QPushButton>("Cmd_Confirma"), Qt::LeftButton);
    Program::settle();

    // Exactly one message, with this text.
    QCOMPARE(p.dialogs.texts(), QStringList{QStringLiteral("CNPJ Inválido.")});
    // The refused document is wiped back to the empty prompt.
    QCOMPARE(cgc->displayText(), EmptyCnpjText);
    QVERIFY(cgc->isVisible());
    QVERIFY(p.identity.SupplierDocument.isEmpty());
    QVERIFY(!p.subWindowTitled(QStringLiteral("Recebimento de Proposta")));
    // The sign-in stays open for another try.
    QVERIFY(p.view.findChild<QWidget*>(QStringLiteral("FrmExercicio")));
}

void AppViewsTest::correctedDocumentCanBeTypedAfterARefusal()
{
    Program p;
    auto* cgc = p.widget<QLineEdit>("msk_CGC");
    Program::typeInto(p.widget<QLineEdit>("Text1"), QStringLiteral("Comercial"));
    // Another document the sign-in refuses, ending in 0.
    Program::typeInto(cgc, QStringLiteral("11222333000180"));
    QTest::keyClick(cgc, Qt::Key_Return);
    Program::settle();
    QCOMPARE(p.dialogs.texts(), QStringList{QStringLiteral("CNPJ Inválido.")});
    // After the message, focus is back in the CNPJ field, so the next keys go there.
    QVERIFY(cgc->hasFocus());

    // The field was emptied under the cursor: the next digits go in from its start.
    QTest::keyClicks(cgc, QStringLiteral("11222333000181"));
    QCOMPARE(cgc->displayText(), QStringLiteral("11.222.333/0001-81"));
    QTest::keyClick(cgc, Qt::Key_Return);
    Program::settle();

    // Still just the one earlier refusal: the accepted document adds no message.
    QCOMPARE(p.dialogs.messages.size(), 1);
    QCOMPARE(p.identity.SupplierDocument, QStringLiteral("11.222.333/0001-81"));
}

void AppViewsTest::givingUpClosesTheProgram()
{
    Program p;

    // Desistir closes the program.
    QTest::mouseClick(p.widget<QPushButton>("Cmd_Sair"), Qt::LeftButton);
    Program::settle();

    QVERIFY(!p.view.isVisible());
    QVERIFY(p.view.workspace()->subWindowList().isEmpty());
    // The platform's help-quit is called exactly once, and no message asks first.
    QCOMPARE(p.platform.helpQuitCalls, 1);
    QVERIFY(p.dialogs.messages.isEmpty());
}

void AppViewsTest::qtTextsAreInBrazilianPortuguese()
{
    // Installs the Brazilian Portuguese texts and number formats on the running application.
    UseBrazilianPortuguese(*QCoreApplication::instance());

    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes | QDialogButtonBox::No);
    // The mnemonic ampersand is removed before comparing, wherever the translation places it.
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Cancelar"));
    QCOMPARE(box.button(QDialogButtonBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Sim"));
    QCOMPARE(box.button(QDialogButtonBox::No)->text().remove(QLatin1Char('&')), QStringLiteral("Não"));
    // Brazilian number formats whatever the machine's locale.
    QCOMPARE(QLocale().toString(1234.5, 'f', 4), QStringLiteral("1.234,5000"));
}

// The four ways a person can select a radio option: mouse, arrow key, space bar, or an assistive
// tool's toggle action.
enum class Selecting { Click, ArrowKey, Space, AccessibleToggle };

void AppViewsTest::optionsRunTheirHandlerHoweverSelected_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("mouse click") << int(Selecting::Click);
    QTest::newRow("arrow key from C.N.P.J.") << int(Selecting::ArrowKey);
    QTest::newRow("space") << int(Selecting::Space);
    QTest::newRow("screen reader's toggle") << int(Selecting::AccessibleToggle);
}

void AppViewsTest::optionsRunTheirHandlerHoweverSelected()
{
    QFETCH(int, way);
    Program p;
    auto* juridica = p.widget<QRadioButton>("opt_Juridica");
    auto* fisica = p.widget<QRadioButton>("opt_Fisica");
    auto* cgc = p.widget<QLineEdit>("msk_CGC");
    Program::typeInto(cgc, QStringLiteral("1122"));
    // Digits are typed first, so the emptied CNPJ field checked at the end shows that the option's
    // handler ran.
    QCOMPARE(p.signIn()->msk_CGC.text(), QStringLiteral("11.22_.___/____-__"));

    switch (Selecting(way)) {
    case Selecting::Click:
        QTest::mouseClick(fisica, Qt::LeftButton);
        break;
    case Selecting::ArrowKey:
        juridica->setFocus(Qt::TabFocusReason);
        // From the company option, the Right arrow moves to the next option in the group and
        // checks it.
        QTest::keyClick(juridica, Qt::Key_Right);
        break;
    case Selecting::Space:
        fisica->setFocus(Qt::TabFocusReason);
        QTest::keyClick(fisica, Qt::Key_Space);
        break;
    case Selecting::AccessibleToggle: {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(fisica);
        QVERIFY(accessible && accessible->actionInterface());
        // The toggle action of the accessibility interface, the one a screen reader performs.
        accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        break;
    }
    }
    // Runs pending events so the handler has run however the option was selected.
    Program::settle();

    QVERIFY(fisica->isChecked());
    QVERIFY(p.signIn()->opt_Fisica.value());
    // The window logic's options agree: the individual option is set and the company option
    // cleared.
    QVERIFY(!p.signIn()->opt_Juridica.value());
    // What the option's handler does: the CPF field in place of the CNPJ, both emptied.
    QCOMPARE(p.signIn()->Frame6.caption(), QStringLiteral("C.P.F."));
    QVERIFY(p.widget<QLineEdit>("msk_CPF")->isVisible());
    QVERIFY(!cgc->isVisible());
    QCOMPARE(p.signIn()->msk_CGC.text(), EmptyCnpjText);
}

void AppViewsTest::companyNameIsTypedInThePlainFont()
{
    Program p;
    auto* frame = p.widget<QGroupBox>("Frame1");
    auto* name = p.widget<QLineEdit>("Text1");
    QVERIFY(frame && name);
    // The frame's caption is bold at 12 points, but the name field inside it is not.
    QVERIFY(frame->font().bold());
    QCOMPARE(frame->font().pointSize(), 12);
    QVERIFY(!name->font().bold());
    // The name field uses the main window's font size, not the frame's larger one.
    QCOMPARE(name->font().pointSize(), p.view.font().pointSize());
}

void AppViewsTest::everyControlOfTheProposalWindowIsInReach_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("laptop 1366x768") << QSize(1366, 768);
    QTest::newRow("full HD 1920x1080") << QSize(1920, 1080);
    QTest::newRow("small window 800x500") << QSize(800, 500);
}

// The proposal window is as big as its load makes it, and what lies beyond the workspace can be
// scrolled to: every control a supplier needs stays in reach.
void AppViewsTest::everyControlOfTheProposalWindowIsInReach()
{
    QFETCH(QSize, screen);
    Program p;
    // A maximised window ignores resize, so it is returned to its normal state first.
    p.view.setWindowState(Qt::WindowNoState);
    p.view.resize(screen);
    Program::settle();
    // The identity is set directly and the request emitted, opening the proposal window without
    // going through sign-in.
    p.identity = {QStringLiteral("Comercial Andrade Ltda"), QStringLiteral("1"), QStringLiteral("11.222.333/0001-81")};
    emit p.main.proposalFormRequested();
    Program::settle();
    QMdiSubWindow* window = p.subWindowTitled(QStringLiteral("Recebimento de Proposta"));
    auto* form = p.view.findChild<frm_Recebimento_Proposta*>();
    QVERIFY(window && form);

    // The sub-window is the form's outer size, grown to the workspace when that is bigger.
    QCOMPARE(window->size(), QSize(pixels(form->Me.width()), pixels(form->Me.height())));
    QMdiArea* workspace = p.view.workspace();
    // When the workspace is wider than the design width, the form takes the workspace's width less
    // 400 twips: a workspace 30,000 twips wide gives a form 29,600 twips wide.
    if (twips(workspace->width()) > frm_Recebimento_Proposta::DesignWidth)
        QCOMPARE(form->Me.width(), twips(workspace->width()) - 400);
    // Beyond the workspace's view, its scroll bars reach the whole window.
    const QRect shown = workspace->viewport()->rect();
    const QRect placed = window->geometry();
    // The part of the window right of and below the viewport is no larger than the scroll bars'
    // range, so scrolling reaches its far edges.
    QVERIFY(placed.right() - shown.right() <= workspace->horizontalScrollBar()->maximum());
    QVERIFY(placed.bottom() - shown.bottom() <= workspace->verticalScrollBar()->maximum());

    const QRect inside = window->contentsRect();
    // Checks that a named widget is visible and lies wholly within the sub-window's contents,
    // mapped into window coordinates. On failure the message gives its position and size and the
    // contents' size.
    auto expectInside = [&](const char* name) {
        auto* widget = window->findChild<QWidget*>(QString::fromLatin1(name));
        QVERIFY2(widget && widget->isVisible(), name);
        const QRect rect(widget->mapTo(window, QPoint(0, 0)), widget->size());
        QVERIFY2(inside.contains(rect), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 outside %6x%7")
                                                      .arg(QString::fromLatin1(name))
                                                      .arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height())
                                                      .arg(inside.width()).arg(inside.height())));
    };
    form->Frame8.show(); // the back button of an open lot
    Program::settle();
    // The add-data button, the total, the data grid and the back button's frame must all lie
    // within the window.
    for (const char* name : {"Cmd_CadDados", "Label_Total", "Grid_DadosArq", "Frame8"})
        expectInside(name);
    form->Grid_DadosArq_DblClick(); // the full-description panel and its "Fechar"
    Program::settle();
    // The close button of the description panel must be within the window as well.
    expectInside("Command1");
}

// Builds the application object and runs the slots in the order they are declared.
QTEST_MAIN(AppViewsTest)
#include "tst_app_views.moc"
