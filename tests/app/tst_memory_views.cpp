// What the program remembers, through the real widgets: the company-name field lists the
// identities used before, the form's menu keeps its own items first and then offers the prices,
// the switches and the erasing, and Ctrl+Enter takes the hinted prices of the selected rows.
#include "app/FrmExercicio.h"
#include "forms/widgets/GridView.h"
#include "support/QuotationFixture.h"
#include "support/RunningProgram.h"
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace zelt;
using namespace zelt::fixture;

namespace {

// Two identities of kinds "1" and "2". The second one's document goes in the CPF field and the
// first one's in the CNPJ field.
const RememberedIdentity Andrade{QStringLiteral("Comercial Andrade Ltda"), QStringLiteral("1"), QStringLiteral("11.222.333/0001-81")};
const RememberedIdentity Maria{QStringLiteral("Maria Souza"), QStringLiteral("2"), QStringLiteral("123.456.789-09")};

// Seeds the memory: the identities with the first as the one shown at start, and one offered price
// of "12,5000" keyed by item code "10" and unit "UN".
void remember(MemorySupplierMemory& memory)
{
    memory.known = {Andrade, Maria};
    memory.offered.insert(OfferedPriceKey(QStringLiteral("10"), QStringLiteral("UN")),
                          {QStringLiteral("10"), QStringLiteral("UN"), QStringLiteral("Caneta"), QStringLiteral("12,5000"),
                           QStringLiteral("ACME"), QStringLiteral("CLIENTE"), QStringLiteral("000123/2026"), QDate(2026, 11, 13)});
}

// Confirms the sign-in with whatever identity is already filled in. settle() lets the window
// change happen, and the result is the proposal form, or null if it did not open.
frm_Recebimento_Proposta* signIn(RunningProgram& p)
{
    FrmExercicio* form = p.view.findChild<FrmExercicio*>();
    form->Cmd_Confirma_Click();
    RunningProgram::settle();
    return p.view.findChild<frm_Recebimento_Proposta*>();
}

} // namespace

class MemoryViewsTest : public QObject {
    Q_OBJECT

private slots:
    void companyNameFieldListsIdentities()
    {
        // Unlike the default-constructed program in the next test, this one is built with true and
        // the seeding function, so the sign-in starts with remembered identities.
        RunningProgram p(true, remember);
        auto* names = p.widget<QComboBox>("Cmb_RazaoSocial");
        QVERIFY(names);
        QCOMPARE(names->accessibleName(), QStringLiteral("Razões sociais usadas antes"));
        // The list has one entry per identity.
        QCOMPARE(names->count(), 2);
        auto* text1 = p.widget<QLineEdit>("Text1");
        QCOMPARE(text1->accessibleName(), QStringLiteral("Razão Social"));
        // The first identity is filled in, with its document in the CNPJ mask.
        QCOMPARE(text1->text(), Andrade.name);
        QCOMPARE(p.widget<QLineEdit>("msk_CGC")->text(), Andrade.document);
        names->setCurrentIndex(1);
        // setCurrentIndex alone does not emit activated, which Qt sends only on user interaction,
        // so the signal is emitted by hand to run the form's handler.
        emit names->activated(1);
        QCOMPARE(text1->text(), Maria.name);
        QCOMPARE(p.widget<QLineEdit>("msk_CPF")->text(), Maria.document);
        // Choosing a kind "2" identity shows the CPF field.
        QVERIFY(p.widget<QLineEdit>("msk_CPF")->isVisible());
        auto* forget = p.widget<QPushButton>("Cmd_Esquecer");
        QCOMPARE(forget->accessibleName(), QStringLiteral("Esquecer"));
        // Forget removes the identity shown, now the second one, from both the list and the
        // memory.
        QTest::mouseClick(forget, Qt::LeftButton);
        QCOMPARE(names->count(), 1);
        QCOMPARE(p.memory.known, QList<RememberedIdentity>{Andrade});
    }

    void withoutMemoryTheSignInIsAsBefore()
    {
        RunningProgram p;
        QVERIFY(p.widget<QLineEdit>("Text1")->text().isEmpty());
        QCOMPARE(p.widget<QComboBox>("Cmb_RazaoSocial")->count(), 0);
        // isHidden checks the button's own hidden state, so the result does not depend on whether
        // the window is shown.
        QVERIFY(p.widget<QPushButton>("Cmd_Esquecer")->isHidden());
    }

    void menuKeepsItsItemsThenOffersMemory()
    {
        RunningProgram p(true, remember);
        frm_Recebimento_Proposta* form = signIn(p);
        QVERIFY(form);
        auto* menu = p.widget<QMenu>("mnu_Arquivo");
        const QList<QAction*> actions = menu->actions();
        QStringList names;
        for (QAction* action : actions)
            names << action->objectName();
        // The form's own items keep the first six places. There is no "Arquivo(4)" among them.
        QCOMPARE(names.mid(0, 6), (QStringList{"Arquivo(1)", "Arquivo(2)", "Arquivo(3)", "Arquivo(5)", "Arquivo(6)", "Arquivo(7)"}));
        // Each memory action must come after those six. indexOf returns -1 for a missing action,
        // so a missing action also fails here.
        for (const char* name : {"UsarPrecosAnteriores", "UsarTodosPrecosAnteriores", "Lembrar_Identidade", "Lembrar_Dados",
                                 "Lembrar_Pastas", "Lembrar_Precos", "ApagarDadosGuardados"})
            QVERIFY2(names.indexOf(QString::fromLatin1(name)) > 5, name);

        auto* prices = p.widget<QAction>("Lembrar_Precos");
        QVERIFY(prices->isChecked());
        // Triggering the checkable action unchecks it, and the memory records prices as switched
        // off.
        prices->trigger();
        QVERIFY(p.memory.off.contains(MemoryKind::Prices));

        // The answer is queued before the trigger, so the yes/no question asked by the erase
        // action is answered yes.
        p.dialogs.answers.enqueue(Answer::Yes);
        p.widget<QAction>("ApagarDadosGuardados")->trigger();
        QCOMPARE(p.dialogs.messages.last().buttons, MessageButtons::YesNo);
        // Erasing empties both the remembered identities and the offered prices.
        QVERIFY(p.memory.known.isEmpty());
        QVERIFY(p.memory.offered.isEmpty());
    }

    void ctrlEnterTakesTheHintOfTheSelectedRow()
    {
        RunningProgram p(true, remember);
        frm_Recebimento_Proposta* form = signIn(p);
        QuotationFixture files;
        Item item;
        item.itemCode = QStringLiteral("10");
        item.unit = QStringLiteral("UN");
        item.quantity = QStringLiteral("2");
        // Two identical items with code "10" and unit "UN", so both rows carry the remembered
        // hint.
        p.dialogs.chosenFiles.enqueue(files.write(QStringLiteral("c.LCT"), {item, item}));
        form->Cmd_LocalizarArq_Click();
        auto* grid = p.widget<GridView>("Grid_DadosArq");
        // grab() renders the grid, which runs its painting of the hints.
        QVERIFY(!grid->grab().isNull()); // the muted hints are painted
        QCOMPARE(grid->model()->index(1, ColUnitPrice).data(Grid::HintRole).toString(), QStringLiteral("12,5000"));
        grid->setFocus();
        // setCurrent counts rows from 1, so this selects the second row, the same one as model row
        // 1 above. The first row stays unpriced.
        form->Grid_DadosArq.setCurrent(2, ColUnitPrice);
        QTest::keyClick(grid, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(form->Grid_DadosArq.text(2, ColUnitPrice), QStringLiteral("12,5000"));
        // Taking the hint fills in the remembered brand as well as the price.
        QCOMPARE(form->Grid_DadosArq.text(2, ColBrand), QStringLiteral("ACME"));
        QCOMPARE(form->Grid_DadosArq.text(1, ColUnitPrice), QStringLiteral("0,0000"));
        // The total is only the taken row: 2 × 12,5000 = 25,0000, and the other row adds 0.
        QCOMPARE(form->Label_Total.caption(), QStringLiteral("25,0000"));
    }
};

QTEST_MAIN(MemoryViewsTest)
#include "tst_memory_views.moc"
