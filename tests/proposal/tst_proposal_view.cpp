// The proposal window with its real widgets, offscreen: every control has its widget, and what
// a person types and clicks reaches the controls and the window's handlers.
#include "forms/widgets/Binding.h"
#include "forms/widgets/GridView.h"
#include "proposal/frm_Recebimento_Proposta.h"
#include "proposal/widgets/ProposalFormView.h"
#include "support/QuotationFixture.h"
#include "support/MemoryDraftStore.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPlatform.h"
#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace zelt;

namespace {

// Stands in for the main window: requests to enable toolbar buttons or menus are dropped, and the
// client area is reported as 0 by 0.
class FakeHost : public ProposalHost {
public:
    void setToolbarButtonEnabled(int, bool) override {}
    void EnableMenus(bool) override {}
    int clientWidth() const override { return 0; }
    int clientHeight() const override { return 0; }
};

// The proposal window loaded, shown and active, as the main window leaves it.
struct Window {
    // The form takes references to the host, dialogs, platform, drafts, identity and session, so
    // all of these are declared before it. Members are built in declaration order, so moving form
    // above any of them would hand it an object not yet constructed. The view and the model
    // testers point at the form and must come after it.
    ScriptedDialogs dialogs;
    ScriptedPlatform platform;
    FakeHost host;
    MemoryDraftStore drafts;
    SupplierIdentity identity{QStringLiteral("Papelaria Boa Vista Ltda"), QStringLiteral("1"),
                              QStringLiteral("11.222.333/0001-81")};
    ProposalSession session;
    frm_Recebimento_Proposta form{host, dialogs, platform, drafts, identity, session};
    ProposalFormView view{form};
    // Every change the three grids make to their models, checked against what Qt's views rely on.
    QAbstractItemModelTester itemsTester{&form.Grid_DadosArq, QAbstractItemModelTester::FailureReportingMode::QtTest};
    // Each tester watches one grid for the whole life of the Window, so a bad model change made by
    // any test fails that test through QtTest.
    QAbstractItemModelTester lotsTester{&form.Grid_Atualizacao, QAbstractItemModelTester::FailureReportingMode::QtTest};
    QAbstractItemModelTester allItemsTester{&form.Gasparzinho, QAbstractItemModelTester::FailureReportingMode::QtTest};

    // The form is loaded before the view is shown. The view is then made the active window, so the
    // key events and shortcuts the tests send are handled as they are in a window a person is
    // using.
    Window()
    {
        form.Form_Load();
        view.show();
        QApplication::setActiveWindow(&view);
    }

    // Looks up by object name through the whole widget tree, and returns null when no widget of
    // that type has the name. The tests rely on each widget carrying the name of its control.
    template <typename W> W* widget(const QString& name) const { return view.findChild<W*>(name); }

    // Every control of the window that has a widget.
    QList<Control*> controls()
    {
        frm_Recebimento_Proposta& f = form;
        // One hand-kept list of the window's controls, with the supplier's detail fields appended
        // from the form. A control missing here is not covered by the label and visibility checks.
        QList<Control*> all{
            &f.Frame4, &f.Frame5, &f.Label_RazaoSocial, &f.Frame2, &f.Msk_CnpjCliente, &f.Txt_PrsLct,
            &f.Msk_DatMovimento, &f.Msk_VldProp, &f.Label28, &f.Label29, &f.Label8, &f.Frame3, &f.Opt_Cnpj,
            &f.Msk_CnpjFrn, &f.Opt_Cpf, &f.Msk_CpfFrn, &f.Frame1, &f.Cmd_LocalizarArq, &f.Cmd_GerarArq,
            &f.Cmb_lote, &f.Frame_Diretorio, &f.Drive1, &f.Dir1, &f.Cmd_FecharDiretorio, &f.Frame_Nome,
            &f.Txt_Nome, &f.Frame7, &f.Cmd_CadDados, &f.Frame6, &f.Label3, &f.Label_Total, &f.Frm_lote,
            &f.Label30, &f.Frame8, &f.Cmd_Voltar, &f.Frame9, &f.Label32, &f.Label_Total_Gasparzinho,
            &f.FrameDescricao, &f.Label6, &f.TextDescricao, &f.Command1, &f.Frame10, &f.ProgressBar1,
            &f.Label31, &f.Frame_Dados, &f.Command2};
        all += f.supplierDetailFields();
        return all;
    }
    // A linear search over controls(). It returns nullptr when no control has the name, so callers
    // must pass a name that exists.
    Control* control(const QString& name)
    {
        for (Control* c : controls())
            if (c->name() == name)
                return c;
        return nullptr;
    }

    // A missing button records a failure and leaves this helper without clicking.
    void click(const char* button) const
    {
        auto* widget = view.findChild<QPushButton*>(QString::fromLatin1(button));
        QVERIFY(widget);
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    // Types characters one by one, accented ones included.
    static void typeKeys(QWidget* widget, const QString& keys)
    {
        // The key code is the code point of the upper-case letter and the text is the character as
        // typed. For 'é' that is key 0xC9 (Qt::Key_Eacute) with text "é", the same pair a keyboard
        // with that key sends.
        for (QChar c : keys)
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
    // The item grid with two priced rows, the brand cell of row 1 entered by a click.
    GridView* enterBrandCell()
    {
        Grid& grid = form.Grid_DadosArq;
        // Three grid rows: row 0 holds the headings and rows 1 and 2 the items, coded 101 and 102.
        // Model row 0 is therefore grid row 1.
        grid.setRows(3);
        for (int row = 1; row <= 2; ++row) {
            grid.setText(row, ColCode, QStringLiteral("10%1").arg(row));
            grid.setText(row, ColDescription, QStringLiteral("Descrição do item %1").arg(row));
            grid.setText(row, ColBrand, QStringLiteral("Marca"));
        }
        auto* gridView = widget<GridView>(QStringLiteral("Grid_DadosArq"));
        const QModelIndex cell = grid.index(0, ColBrand);
        gridView->scrollTo(cell);
        // The cell is scrolled into the viewport first so that the centre of its visual rectangle
        // is a point the click can actually hit.
        QTest::mouseClick(gridView->viewport(), Qt::LeftButton, {}, gridView->visualRect(cell).center());
        return gridView;
    }
    // Types into a field from its first position, as after tabbing into it.
    static void typeInto(QLineEdit* field, const QString& keys)
    {
        // Gives the field focus the way tabbing does. The cursor then goes to 0 so the keys fill
        // the field from its start, whatever text or mask prompt it already shows.
        field->setFocus(Qt::TabFocusReason);
        field->setCursorPosition(0);
        QTest::keyClicks(field, keys);
    }
};

} // namespace

// Every test builds its own Window, so no form state, queued answer or clipboard-driven edit
// carries from one test into the next.
class ProposalViewTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlHasItsNamedLabelledWidget();
    void supplierPanelOpensWithInformarAndClosesWithEscape();
    void typingIntoFieldsKeepsLimitsAndMasks_data();
    void typingIntoFieldsKeepsLimitsAndMasks();
    void aPasteIntoAFieldKeepsWhatWindows1252Holds();
    void keysTypedIntoTheItemGridReachItsHandler_data();
    void keysTypedIntoTheItemGridReachItsHandler();
    void menuShortcutsWorkOnlyForShownItems_data();
    void menuShortcutsWorkOnlyForShownItems();
    void everyWayOfTypingACharacterReachesTheBrand_data();
    void everyWayOfTypingACharacterReachesTheBrand();
    void doubleClickOnTheHeaderRowOpensTheCurrentRowsDescription();
    void textsPutByTheProgramAreShownWhole();
    void headersAndMasksAreNeverClipped();
    void choosingTheSameDriveKeepsTheFolder();
    void doubleClickOnALotOpensItAndTheBackButtonStoresIt();
};

void ProposalViewTest::everyControlHasItsNamedLabelledWidget()
{
    Window w;
    QCOMPARE(w.view.objectName(), QStringLiteral("frm_Recebimento_Proposta"));
    for (Control* control : w.controls()) {
        QWidget* widget = w.widget<QWidget>(control->name());
        QVERIFY2(widget, qPrintable(control->name()));
        // Only a frame that shows no title is a bare container with nothing to announce.
        auto* frame = qobject_cast<QGroupBox*>(widget);
        // A group box whose title is empty may keep an empty accessible name. Every other widget
        // must have one.
        if (!frame || !frame->title().isEmpty())
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(control->name()));
        // The accessible name must equal the control's label passed through plainLabel, which also
        // holds for untitled frames.
        QCOMPARE(widget->accessibleName(), plainLabel(control->label()));
        // isHidden reflects the widget's own hidden flag rather than its parents', so a visible
        // control must map to a widget that was not hidden.
        QVERIFY2(widget->isHidden() != control->visible(), qPrintable(control->name()));
    }
    for (Grid* grid : {&w.form.Grid_DadosArq, &w.form.Grid_Atualizacao, &w.form.Gasparzinho}) {
        auto* view = w.widget<GridView>(grid->name());
        QVERIFY2(view, qPrintable(grid->name()));
        // The view's model is the Grid object itself, so a change to the grid shows up in its
        // view.
        QCOMPARE(view->model(), grid);
        QVERIFY(!view->accessibleName().isEmpty());
    }
}

void ProposalViewTest::supplierPanelOpensWithInformarAndClosesWithEscape()
{
    Window w;
    auto* panel = w.widget<QGroupBox>(QStringLiteral("Frame_Dados"));
    auto* name = w.widget<QLineEdit>(QStringLiteral("Txt_NomRep"));
    QVERIFY(panel && name);
    QVERIFY(!panel->isVisible());

    w.click("Cmd_CadDados");
    QVERIFY(panel->isVisible());
    // Once shown, the panel sits where the control's own left, top, width and height put it, after
    // conversion through pixels().
    QCOMPARE(panel->pos(), QPoint(pixels(w.form.Frame_Dados.left()), pixels(w.form.Frame_Dados.top())));
    QCOMPARE(panel->size(), QSize(pixels(w.form.Frame_Dados.width()), pixels(w.form.Frame_Dados.height())));
    Window::typeInto(name, QStringLiteral("Maria Souza"));
    QTest::keyClick(name, Qt::Key_Escape);
    QVERIFY(!panel->isVisible());
    // Escape hides both the widget and the control. The text typed before it stays in the control
    // and is shown again when the panel reopens.
    QVERIFY(!w.form.Frame_Dados.visible());

    w.click("Cmd_CadDados");
    QVERIFY(panel->isVisible());
    QCOMPARE(w.form.Txt_NomRep.text(), QStringLiteral("Maria Souza"));
    QCOMPARE(name->text(), QStringLiteral("Maria Souza"));
}

void ProposalViewTest::typingIntoFieldsKeepsLimitsAndMasks_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");

    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    // letters has 30 characters. Typing 24 of them keeps 23, and typing all 30 into the state
    // registration keeps 25.
    QTest::newRow("issuer stops at 23") << QStringLiteral("Txt_OrgaoExp") << letters.left(24) << letters.left(23);
    QTest::newRow("state registration stops at 25") << QStringLiteral("Txt_IncEstadual") << letters << letters.left(25);
    QTest::newRow("validity date") << QStringLiteral("Msk_VldProp") << QStringLiteral("15032024")
                                   << QStringLiteral("15/03/2024");
    // With ten digits the telephone mask groups as four and four; with eleven it switches to five
    // and four.
    QTest::newRow("telephone") << QStringLiteral("Msk_TelFrn") << QStringLiteral("6132224455")
                               << QStringLiteral("(61) 3222-4455");
    QTest::newRow("part of a CPF keeps the prompt") << QStringLiteral("Msk_CpfRep") << QStringLiteral("123")
                                                    << QStringLiteral("123.___.___-__");
    QTest::newRow("mobile of nine digits") << QStringLiteral("Msk_TelFrn") << QStringLiteral("61999884455")
                                           << QStringLiteral("(61) 99988-4455");
    QTest::newRow("fax of nine digits") << QStringLiteral("Msk_FaxFrn") << QStringLiteral("11987654321")
                                        << QStringLiteral("(11) 98765-4321");
    // keyClicks turns '\b' into a Backspace. Removing the eleventh digit leaves 6199988445, which
    // flows back into the ten-digit layout as "(61) 9998-8445".
    QTest::newRow("a ninth digit taken back") << QStringLiteral("Msk_TelFrn") << QStringLiteral("61999884455\b")
                                              << QStringLiteral("(61) 9998-8445");
    // Once eleven digits are in, a twelfth is refused and the mobile layout stays as it was.
    QTest::newRow("no tenth digit after the area code") << QStringLiteral("Msk_TelFrn")
                                                        << QStringLiteral("619998844557") << QStringLiteral("(61) 99988-4455");
}

void ProposalViewTest::typingIntoFieldsKeepsLimitsAndMasks()
{
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    Window w;
    // The supplier fields live in Frame_Dados, which stays hidden until Informar is clicked. A
    // hidden widget cannot take focus or keys.
    w.click("Cmd_CadDados");
    auto* edit = w.widget<QLineEdit>(field);
    QVERIFY(edit);

    Window::typeInto(edit, keys);

    Control* control = w.control(field);
    // The expected text is checked on the control rather than on the widget, which shows that the
    // keys reached the form's model. Each field named in the data is either a MaskedField or a
    // TextField.
    if (auto* masked = qobject_cast<MaskedField*>(control))
        QCOMPARE(masked->text(), text);
    else
        QCOMPARE(qobject_cast<TextField*>(control)->text(), text);
}

void ProposalViewTest::aPasteIntoAFieldKeepsWhatWindows1252Holds()
{
    Window w;
    w.click("Cmd_CadDados");
    auto* edit = w.widget<QLineEdit>(QStringLiteral("Txt_Endereco"));
    QVERIFY(edit);
    Window::typeInto(edit, QStringLiteral("Rua "));
    // Typed one by one: what Windows-1252 holds goes in, the rest is refused.
    for (const QString& typed : {QStringLiteral("\u2192"), QStringLiteral("€"), QStringLiteral("\u0141"), QStringLiteral("é")}) {
        // A key code of 0 with text only is how a character arrives when it has no Qt key of its
        // own.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(edit, &press);
    }
    QCOMPARE(w.form.Txt_Endereco.text(), QStringLiteral("Rua €é"));

    // The paste drops Ł, the arrow and the emoji but keeps everything between them, including the
    // space before the emoji.
    QGuiApplication::clipboard()->setText(QStringLiteral("\u0141\u2192 das Flores, 100 \U0001F600"));
    QTest::keySequence(edit, QKeySequence::Paste);

    QCOMPARE(w.form.Txt_Endereco.text(), QStringLiteral("Rua €é das Flores, 100 "));
    // After the paste the cursor sits at the end of the field's text.
    QCOMPARE(edit->cursorPosition(), edit->text().size());
}

void ProposalViewTest::keysTypedIntoTheItemGridReachItsHandler_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");

    QTest::newRow("unit price replaces the entered cell") << int(ColUnitPrice) << QStringLiteral("12,5")
                                                          << QStringLiteral("12,5");
    // The point is read as the decimal comma, and the second point is refused because a comma is
    // already there: "1.5." becomes "1,5".
    QTest::newRow("unit price takes the point as the comma") << int(ColUnitPrice) << QStringLiteral("1.5.")
                                                             << QStringLiteral("1,5");
    QTest::newRow("brand") << int(ColBrand) << QStringLiteral("Acme é") << QStringLiteral("Acme é");
}

void ProposalViewTest::keysTypedIntoTheItemGridReachItsHandler()
{
    QFETCH(int, col);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    Window w;
    Grid& grid = w.form.Grid_DadosArq;
    grid.setRows(3);
    for (int row = 1; row <= 2; ++row) {
        grid.setText(row, ColQuantity, QStringLiteral("2"));
        grid.setText(row, ColUnitPrice, QStringLiteral("5,0000"));
        grid.setText(row, ColBrand, QStringLiteral("Marca"));
    }
    auto* view = w.widget<GridView>(QStringLiteral("Grid_DadosArq"));
    QVERIFY(view);

    const QModelIndex cell = grid.index(0, col);
    view->scrollTo(cell);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    // Clicking model row 0 makes grid row 1 current, because grid row 0 holds the headings.
    QCOMPARE(grid.row(), 1);
    QCOMPARE(grid.col(), col);
    Window::typeKeys(view, keys);

    QCOMPARE(grid.text(1, col), text);
    // Only the entered cell changes; row 2 keeps the value set above.
    QCOMPARE(grid.text(2, col), col == ColBrand ? QStringLiteral("Marca") : QStringLiteral("5,0000"));
}

void ProposalViewTest::menuShortcutsWorkOnlyForShownItems_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("triggered");

    QTest::newRow("F2 Salvar") << QKeySequence(Qt::Key_F2) << QStringLiteral("Arquivo(1)");
    // Excluir and Imprimir are hidden menu items, so their shortcuts must trigger nothing at all.
    QTest::newRow("F3 hidden Excluir") << QKeySequence(Qt::Key_F3) << QString();
    QTest::newRow("F4 Cancelar") << QKeySequence(Qt::Key_F4) << QStringLiteral("Arquivo(3)");
    QTest::newRow("Ctrl+P hidden Imprimir") << QKeySequence(Qt::CTRL | Qt::Key_P) << QString();
    QTest::newRow("F5 Sair") << QKeySequence(Qt::Key_F5) << QStringLiteral("Arquivo(7)");
    QTest::newRow("Ctrl+Shift+S Salvar proposta em PDF") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)
                                                        << QStringLiteral("mnu_SalvarPdf");
    QTest::newRow("Ctrl+Shift+P Imprimir proposta") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)
                                                   << QStringLiteral("mnu_ImprimirProposta");
    QTest::newRow("Ctrl+E Exportar planilha") << QKeySequence(Qt::CTRL | Qt::Key_E) << QStringLiteral("Arquivo(9)");
    QTest::newRow("Ctrl+I Importar planilha") << QKeySequence(Qt::CTRL | Qt::Key_I) << QStringLiteral("Arquivo(10)");
}

void ProposalViewTest::menuShortcutsWorkOnlyForShownItems()
{
    QFETCH(QKeySequence, key);
    QFETCH(QString, triggered);
    Window w;
    QMenu* menu = w.view.menu();
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("&Arquivos"));
    QList<QAction*> actions = menu->actions();
    // The six items of the form's own menu, the three of the spreadsheets (a separator, export,
    // import), then apart the proposal as PDF and on paper, then apart finding an item and the
    // check of the proposal.
    QCOMPARE(actions.size(), 15);
    QVERIFY(actions[4]->isSeparator());
    QVERIFY(actions[6]->isSeparator());
    QSignalSpy closing(&w.form, &frm_Recebimento_Proposta::unloadRequested);
    QStringList fired;
    for (QAction* action : actions)
        connect(action, &QAction::triggered, &w.view, [&fired, action] { fired << action->objectName(); });
    auto* field = w.widget<QLineEdit>(QStringLiteral("Msk_VldProp"));
    QVERIFY(field);
    // Focus is put in a line edit so that each shortcut has to reach the menu past a focused field
    // that takes keys of its own.
    field->setFocus(Qt::TabFocusReason);

    QTest::keySequence(field, key);

    QCOMPARE(fired, triggered.isEmpty() ? QStringList() : QStringList{triggered});
    // Only Sair asks for the window to be closed, once.
    QCOMPARE(closing.count(), triggered == QStringLiteral("Arquivo(7)") ? 1 : 0);
}

// The three ways a character can arrive. The data columns carry the value as an int, which
// Typing(way) turns back into this type.
enum class Typing { Key, InputMethod, Paste };

void ProposalViewTest::everyWayOfTypingACharacterReachesTheBrand_data()
{
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("brand");

    const QString unchanged = QStringLiteral("Marca");
    // Dead keys and compose sequences reach the widget as an input-method commit of the finished
    // character.
    QTest::newRow("dead key é") << int(Typing::InputMethod) << QStringLiteral("é") << QStringLiteral("é");
    QTest::newRow("dead key ã") << int(Typing::InputMethod) << QStringLiteral("ã") << QStringLiteral("ã");
    QTest::newRow("compose ç") << int(Typing::InputMethod) << QStringLiteral("ç") << QStringLiteral("ç");
    QTest::newRow("input method word") << int(Typing::InputMethod) << QStringLiteral("União") << QStringLiteral("União");
    QTest::newRow("paste of one character") << int(Typing::Paste) << QStringLiteral("ú") << QStringLiteral("ú");
    // A paste goes in only when it is a single character. "Acme" leaves the brand as it was.
    QTest::newRow("paste of a longer text") << int(Typing::Paste) << QStringLiteral("Acme") << unchanged;
    QTest::newRow("Delete") << int(Typing::Key) << QStringLiteral("\x7f") << unchanged;
    QTest::newRow("C1 control code") << int(Typing::Key) << QStringLiteral("\u0085") << unchanged;
    QTest::newRow("tab") << int(Typing::Key) << QStringLiteral("\t") << unchanged;
    QTest::newRow("a character Windows-1252 lacks") << int(Typing::InputMethod) << QStringLiteral("\u2192") << unchanged;
    QTest::newRow("paste of a character Windows-1252 lacks") << int(Typing::Paste) << QStringLiteral("\u0142")
                                                              << unchanged;
    // An input-method commit is filtered character by character: the arrow is dropped and "A" and
    // "B" are kept.
    QTest::newRow("input method word keeps the rest") << int(Typing::InputMethod) << QStringLiteral("A\u2192B")
                                                      << QStringLiteral("AB");
}

void ProposalViewTest::everyWayOfTypingACharacterReachesTheBrand()
{
    QFETCH(int, way);
    QFETCH(QString, typed);
    QFETCH(QString, brand);
    Window w;
    GridView* view = w.enterBrandCell();
    QCOMPARE(w.form.Grid_DadosArq.col(), int(ColBrand));

    switch (Typing(way)) {
    case Typing::InputMethod: {
        // Without WA_InputMethodEnabled and a true ImEnabled answer, input methods would send no
        // commit events to the view.
        QVERIFY(view->testAttribute(Qt::WA_InputMethodEnabled));
        QVERIFY(view->inputMethodQuery(Qt::ImEnabled).toBool());
        QInputMethodEvent commit;
        commit.setCommitString(typed);
        QCoreApplication::sendEvent(view, &commit);
        break;
    }
    case Typing::Paste:
        QGuiApplication::clipboard()->setText(typed);
        QTest::keySequence(view, QKeySequence::Paste);
        break;
    case Typing::Key: {
        // Delete carries its own key code along with text 0x7f. The other keys arrive as text
        // alone.
        const int key = typed == QStringLiteral("\x7f") ? Qt::Key_Delete : 0;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QCoreApplication::sendEvent(view, &press);
        break;
    }
    }

    QCOMPARE(w.form.Grid_DadosArq.text(1, ColBrand), brand);
    QCOMPARE(w.form.Grid_DadosArq.text(2, ColBrand), QStringLiteral("Marca"));
    // Refused characters are dropped without a message dialog.
    QVERIFY(w.dialogs.messages.isEmpty());
}

void ProposalViewTest::doubleClickOnTheHeaderRowOpensTheCurrentRowsDescription()
{
    Window w;
    GridView* view = w.enterBrandCell();
    // Makes grid row 2 current, whose code is 102, so the panel must show that row rather than the
    // clicked cell's row.
    w.form.Grid_DadosArq.setCurrent(2, ColBrand);
    QHeaderView* header = view->horizontalHeader();
    // The middle of the description column's section, in header viewport coordinates, so the
    // double click lands on that heading.
    const int x = header->sectionViewportPosition(ColDescription) + header->sectionSize(ColDescription) / 2;

    QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));

    QVERIFY(w.form.FrameDescricao.visible());
    QCOMPARE(w.form.Label6.caption(), QStringLiteral("DESCRIÇÃO COMPLETA DO ITEM: 102"));
    QCOMPARE(w.form.TextDescricao.text(), QStringLiteral("Descrição do item 2"));
}

void ProposalViewTest::textsPutByTheProgramAreShownWhole()
{
    Window w;
    auto* process = w.widget<QLineEdit>(QStringLiteral("Txt_PrsLct"));
    auto* issuer = w.widget<QLineEdit>(QStringLiteral("Txt_OrgaoExp"));
    // The program's own setText goes past the field's 23-character limit and keeps the text whole.
    const QString longIssuer = QStringLiteral("Secretaria de Segurança Pública"); // 31 characters, limit 23

    w.form.Txt_PrsLct.setText(QStringLiteral("0001234/2014"));
    w.form.Txt_OrgaoExp.setText(longIssuer);

    QCOMPARE(process->text(), QStringLiteral("0001234/2014"));
    QCOMPARE(issuer->text(), longIssuer);
    // The limit still holds for typing: the text can shrink, never grow past the limit.
    w.click("Cmd_CadDados");
    issuer->setFocus(Qt::TabFocusReason);
    // Moves the cursor to the end without selecting, so the next key appends rather than replaces.
    issuer->end(false);
    // Typing at the end of a text already over the limit is refused, while Backspace still
    // shortens it by one character.
    QTest::keyClick(issuer, Qt::Key_X);
    QCOMPARE(w.form.Txt_OrgaoExp.text(), longIssuer);
    QTest::keyClick(issuer, Qt::Key_Backspace);
    QCOMPARE(w.form.Txt_OrgaoExp.text(), longIssuer.chopped(1));
}

void ProposalViewTest::headersAndMasksAreNeverClipped()
{
    Window w;
    auto* view = w.widget<GridView>(QStringLiteral("Grid_DadosArq"));
    const QFontMetrics header = view->horizontalHeader()->fontMetrics();
    for (int col = 0; col < w.form.Grid_DadosArq.cols(); ++col) {
        if (view->isColumnHidden(col))
            continue;
        // Grid row 0 holds the heading texts. Each visible column must be wider than its heading.
        const QString text = w.form.Grid_DadosArq.text(0, col);
        QVERIFY2(view->columnWidth(col) > header.horizontalAdvance(text), qPrintable(text));
    }
    for (const char* name : {"Msk_CnpjCliente", "Msk_DatMovimento", "Msk_VldProp"}) {
        auto* field = w.widget<QLineEdit>(QString::fromLatin1(name));
        // displayText includes the mask's separators and prompt characters, so the field must be
        // wide enough for the full mask even when empty.
        QVERIFY2(field->width() > field->fontMetrics().horizontalAdvance(field->displayText()), name);
    }
}

void ProposalViewTest::choosingTheSameDriveKeepsTheFolder()
{
    Window w;
    const QString drive = QDir::rootPath();
    // Records where a change to this drive would move Dir1. The check below makes sure the current
    // folder differs, so a wrong change would be seen.
    w.platform.driveFolders[drive] = QDir::tempPath(); // where a change to this drive would go
    w.form.Drive1.setDrives({drive});
    w.form.Drive1.setDrive(drive);
    const QString folder = w.form.Dir1.path();
    QVERIFY(folder != QDir::tempPath());
    auto* drives = w.widget<QComboBox>(QStringLiteral("Drive1"));
    QVERIFY(drives && drives->currentIndex() >= 0);

    // Emitting activated is what a person choosing an entry in the combo box does, here the drive
    // already chosen.
    emit drives->activated(drives->currentIndex());

    QCOMPARE(w.form.Dir1.path(), folder);
    QVERIFY(w.dialogs.messages.isEmpty());
}

void ProposalViewTest::doubleClickOnALotOpensItAndTheBackButtonStoresIt()
{
    fixture::QuotationFixture files;
    Window w;
    // Four items in lots 1, 2, 1 and 2, so each lot holds two. The queued file is what the
    // Localizar dialog returns.
    w.dialogs.chosenFiles.enqueue(files.write(QStringLiteral("lotes.LCT"), fixture::itemsOfLots({"1", "2", "1", "2"})));
    w.click("Cmd_LocalizarArq");
    // Drops the messages raised while opening the file, so the check below sees only the lot
    // confirmation.
    w.dialogs.messages.clear();
    auto* lots = w.widget<GridView>(QStringLiteral("Grid_Atualizacao"));
    auto* items = w.widget<GridView>(QStringLiteral("Grid_DadosArq"));
    QVERIFY(lots->isVisible());
    QVERIFY(!items->isVisible());

    // Model row 1 of the lots grid is the second lot.
    const QRect lot2 = lots->visualRect(w.form.Grid_Atualizacao.index(1, 0));
    QTest::mouseDClick(lots->viewport(), Qt::LeftButton, {}, lot2.center());

    QCOMPARE(w.form.CurrentLot, 2);
    QVERIFY(!lots->isVisible());
    QVERIFY(items->isVisible());
    QVERIFY(w.widget<QPushButton>(QStringLiteral("Cmd_Voltar"))->isVisible());
    QCOMPARE(w.widget<QLabel>(QStringLiteral("Label29"))->text(), QStringLiteral("0002"));
    QCOMPARE(items->model()->rowCount(), 2);
    // The lot's item grid shows only its two items; the second row's code reads L2-4.
    QCOMPARE(items->model()->index(1, ColCode).data().toString(), QStringLiteral("L2-4"));

    // A price typed into the lot's first item, then the back button, answered Yes.
    const QModelIndex price = w.form.Grid_DadosArq.index(0, ColUnitPrice);
    items->scrollTo(price);
    QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, items->visualRect(price).center());
    Window::typeKeys(items, QStringLiteral("12"));
    // The answer is queued before the click because the confirmation is asked during the click
    // itself.
    w.dialogs.answers.enqueue(Answer::Yes);
    w.click("Cmd_Voltar");

    QCOMPARE(w.dialogs.texts(), QStringList{QStringLiteral("Confirma Valor do Lote?   12,0000")});
    QVERIFY(lots->isVisible());
    QVERIFY(!items->isVisible());
    QCOMPARE(lots->model()->index(1, 1).data().toString(), QStringLiteral("12,0000"));
    // Gasparzinho holds every item, with grid row n for item n. Item 2 is lot 2's first item, so
    // its row 2 receives the price.
    QCOMPARE(w.form.Gasparzinho.text(2, ColUnitPrice), QStringLiteral("12,0000"));
}

// QTEST_MAIN creates the application the widgets need. The moc include is required because the
// test class with Q_OBJECT is declared in this file.
QTEST_MAIN(ProposalViewTest)
#include "tst_proposal_view.moc"
