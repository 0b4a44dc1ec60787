// The proposal window with its real widgets, offscreen: every control has its widget, and what
// a person types and clicks reaches the controls and the window's handlers.
#include "forms/widgets/Binding.h"
#include "forms/widgets/GridView.h"
#include "proposal/frm_Recebimento_Proposta.h"
#include "proposal/widgets/ProposalFormView.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPlatform.h"
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace zelt;

namespace {

class FakeHost : public ProposalHost {
public:
    void setToolbarButtonEnabled(int, bool) override {}
    void EnableMenus(bool) override {}
    int clientWidth() const override { return 0; }
    int clientHeight() const override { return 0; }
};

// The proposal window loaded, shown and active, as the main window leaves it.
struct Window {
    ScriptedDialogs dialogs;
    ScriptedPlatform platform;
    FakeHost host;
    SupplierIdentity identity{QStringLiteral("Papelaria Boa Vista Ltda"), QStringLiteral("1"),
                              QStringLiteral("11.222.333/0001-81")};
    ProposalFormMemory memory;
    frm_Recebimento_Proposta form{host, dialogs, platform, identity, memory};
    ProposalFormView view{form};

    Window()
    {
        form.Form_Load();
        view.show();
        QApplication::setActiveWindow(&view);
    }

    template <typename W> W* widget(const QString& name) const { return view.findChild<W*>(name); }

    // Every control of the window that has a widget.
    QList<Control*> controls()
    {
        frm_Recebimento_Proposta& f = form;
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
    Control* control(const QString& name)
    {
        for (Control* c : controls())
            if (c->name() == name)
                return c;
        return nullptr;
    }

    void click(const char* button) const
    {
        auto* widget = view.findChild<QPushButton*>(QString::fromLatin1(button));
        QVERIFY(widget);
        QTest::mouseClick(widget, Qt::LeftButton);
    }
    // Types characters one by one, accented ones included.
    static void typeKeys(QWidget* widget, const QString& keys)
    {
        for (QChar c : keys)
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
    // Types into a field from its first position, as after tabbing into it.
    static void typeInto(QLineEdit* field, const QString& keys)
    {
        field->setFocus(Qt::TabFocusReason);
        field->setCursorPosition(0);
        QTest::keyClicks(field, keys);
    }
};

} // namespace

class ProposalViewTest : public QObject {
    Q_OBJECT

private slots:
    void everyControlHasItsNamedLabelledWidget();
    void supplierPanelOpensWithInformarAndClosesWithEscape();
    void typingIntoFieldsKeepsLimitsAndMasks_data();
    void typingIntoFieldsKeepsLimitsAndMasks();
    void keysTypedIntoTheItemGridReachItsHandler_data();
    void keysTypedIntoTheItemGridReachItsHandler();
    void menuShortcutsWorkOnlyForShownItems_data();
    void menuShortcutsWorkOnlyForShownItems();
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
        if (!frame || !frame->title().isEmpty())
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(control->name()));
        QCOMPARE(widget->accessibleName(), plainLabel(control->label()));
        QVERIFY2(widget->isHidden() != control->visible(), qPrintable(control->name()));
    }
    for (Grid* grid : {&w.form.Grid_DadosArq, &w.form.Grid_Atualizacao, &w.form.Gasparzinho}) {
        auto* view = w.widget<GridView>(grid->name());
        QVERIFY2(view, qPrintable(grid->name()));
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
    QCOMPARE(panel->pos(), QPoint(pixels(w.form.Frame_Dados.left()), pixels(w.form.Frame_Dados.top())));
    QCOMPARE(panel->size(), QSize(pixels(w.form.Frame_Dados.width()), pixels(w.form.Frame_Dados.height())));
    Window::typeInto(name, QStringLiteral("Maria Souza"));
    QTest::keyClick(name, Qt::Key_Escape);
    QVERIFY(!panel->isVisible());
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
    QTest::newRow("issuer stops at 23") << QStringLiteral("Txt_OrgaoExp") << letters.left(24) << letters.left(23);
    QTest::newRow("state registration stops at 25") << QStringLiteral("Txt_IncEstadual") << letters << letters.left(25);
    QTest::newRow("validity date") << QStringLiteral("Msk_VldProp") << QStringLiteral("15032024")
                                   << QStringLiteral("15/03/2024");
    QTest::newRow("telephone") << QStringLiteral("Msk_TelFrn") << QStringLiteral("6132224455")
                               << QStringLiteral("(61) 3222-4455");
    QTest::newRow("part of a CPF keeps the prompt") << QStringLiteral("Msk_CpfRep") << QStringLiteral("123")
                                                    << QStringLiteral("123.___.___-__");
}

void ProposalViewTest::typingIntoFieldsKeepsLimitsAndMasks()
{
    QFETCH(QString, field);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    Window w;
    w.click("Cmd_CadDados");
    auto* edit = w.widget<QLineEdit>(field);
    QVERIFY(edit);

    Window::typeInto(edit, keys);

    Control* control = w.control(field);
    if (auto* masked = qobject_cast<MaskedField*>(control))
        QCOMPARE(masked->text(), text);
    else
        QCOMPARE(qobject_cast<TextField*>(control)->text(), text);
}

void ProposalViewTest::keysTypedIntoTheItemGridReachItsHandler_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");

    QTest::newRow("unit price replaces the entered cell") << int(ColUnitPrice) << QStringLiteral("12,5")
                                                          << QStringLiteral("12,5");
    QTest::newRow("unit price swallows the point") << int(ColUnitPrice) << QStringLiteral("1.5") << QStringLiteral("15");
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
    QCOMPARE(grid.row(), 1);
    QCOMPARE(grid.col(), col);
    Window::typeKeys(view, keys);

    QCOMPARE(grid.text(1, col), text);
    QCOMPARE(grid.text(2, col), col == ColBrand ? QStringLiteral("Marca") : QStringLiteral("5,0000"));
}

void ProposalViewTest::menuShortcutsWorkOnlyForShownItems_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("triggered");

    QTest::newRow("F2 Salvar") << QKeySequence(Qt::Key_F2) << QStringLiteral("Arquivo(1)");
    QTest::newRow("F3 hidden Excluir") << QKeySequence(Qt::Key_F3) << QString();
    QTest::newRow("F4 Cancelar") << QKeySequence(Qt::Key_F4) << QStringLiteral("Arquivo(3)");
    QTest::newRow("Ctrl+P hidden Imprimir") << QKeySequence(Qt::CTRL | Qt::Key_P) << QString();
    QTest::newRow("F5 Sair") << QKeySequence(Qt::Key_F5) << QStringLiteral("Arquivo(7)");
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
    QCOMPARE(actions.size(), 6);
    QVERIFY(actions[4]->isSeparator());
    QSignalSpy closing(&w.form, &frm_Recebimento_Proposta::unloadRequested);
    QStringList fired;
    for (QAction* action : actions)
        connect(action, &QAction::triggered, &w.view, [&fired, action] { fired << action->objectName(); });
    auto* field = w.widget<QLineEdit>(QStringLiteral("Msk_VldProp"));
    QVERIFY(field);
    field->setFocus(Qt::TabFocusReason);

    QTest::keySequence(field, key);

    QCOMPARE(fired, triggered.isEmpty() ? QStringList() : QStringList{triggered});
    QCOMPARE(closing.count(), triggered == QStringLiteral("Arquivo(7)") ? 1 : 0);
}

QTEST_MAIN(ProposalViewTest)
#include "tst_proposal_view.moc"
