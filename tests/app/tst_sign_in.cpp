// The sign-in window's logic, driven through its controls and the scripted seams.
#include "app/FrmExercicio.h"
#include "app/MDIPrincipal.h"
#include "forms/WindowTexts.h"
#include "quotation/SupplierIdentity.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPlatform.h"
#include <QSignalSpy>
#include <QTest>

using namespace zelt;

namespace {

// Picks one of the two documents a row uses: Cnpj goes with opt_Juridica and msk_CGC, and Cpf goes
// with opt_Fisica and msk_CPF, as choose and field below map them.
enum class Option { Cnpj, Cpf };

// A loaded sign-in inside its main window, with spies on what it asks of the main window.
struct SignIn {
    // Members are built in the order they are declared, so the scripted seams and identity exist
    // before main and form take references to them. They are destroyed in reverse, so form goes
    // first, then main, then the seams.
    ScriptedDialogs dialogs;
    ScriptedPlatform platform;
    SupplierIdentity identity;
    MDIPrincipal main{dialogs, platform};
    FrmExercicio form{main, dialogs, identity};
    // The spies come after main and form so the objects they watch already exist. proposalRequests
    // and closeRequests watch the main window, and unloadRequests watches the form itself.
    QSignalSpy proposalRequests{&main, &MDIPrincipal::proposalFormRequested};
    QSignalSpy closeRequests{&main, &MDIPrincipal::closeRequested};
    QSignalSpy unloadRequests{&form, &FrmExercicio::unloadRequested};
    // Counts the focus requests on Text1, the company-name control. Only the refusal of a missing
    // name should raise one.
    QSignalSpy nameFocus{&form.Text1, &Control::focusRequested};

    // Every SignIn starts loaded, so each test begins with the CNPJ option applied, as
    // loadAppliesTheCnpjOption checks.
    SignIn() { form.Form_Load(); }

    // Goes through the option click handlers rather than setting values, so the form's own
    // reaction runs: emptying the fields, switching which one is visible, and changing the frame
    // caption.
    void choose(Option option)
    {
        if (option == Option::Cnpj)
            form.opt_Juridica_Click();
        else
            form.opt_Fisica_Click();
    }
    // Gives the field that the chosen option types into, so a test can read back the document it
    // typed.
    MaskedField& field(Option option) { return option == Option::Cnpj ? form.msk_CGC : form.msk_CPF; }
    // Chooses the option, types the document into its field and the company name, confirms.
    void confirm(Option option, const QString& document, const QString& name)
    {
        // The option must be chosen first, because choosing empties both fields and would wipe a
        // document typed before it.
        choose(option);
        field(option).setText(document);
        form.Text1.setText(name);
        form.Cmd_Confirma_Click();
    }
    // True only when name, kind and document are all empty. The tests use it to show that no
    // sign-in was taken.
    bool nothingStored() const
    {
        return identity.SupplierName.isEmpty() && identity.SupplierKind.isEmpty()
            && identity.SupplierDocument.isEmpty();
    }
};

} // namespace

// Registers Option with the meta-type system so QTest::addColumn and QFETCH can carry it in data
// rows. The macro sits outside the namespace because it specialises a template at global scope.
Q_DECLARE_METATYPE(Option)

class SignInTest : public QObject {
    Q_OBJECT

private slots:
    void loadAppliesTheCnpjOption();
    void choosingAnOptionEmptiesBothFields_data();
    void choosingAnOptionEmptiesBothFields();

    // Each _data slot fills the rows its namesake reads with QFETCH, and QtTest runs the namesake
    // once per row.
    void wrongDocumentIsRefused_data();
    void wrongDocumentIsRefused();
    void missingCompanyNameIsRefused_data();
    void missingCompanyNameIsRefused();
    void validSignInStoresTheIdentityAndOpensTheProposalForm_data();
    void validSignInStoresTheIdentityAndOpensTheProposalForm();
    void aLaterSignInReplacesTheIdentity();

    void givingUpClosesTheMainWindow();
};

// Builds its parts by hand instead of using SignIn, because SignIn loads at construction and this
// test must put text into the fields before the load.
void SignInTest::loadAppliesTheCnpjOption()
{
    ScriptedDialogs dialogs;
    ScriptedPlatform platform;
    SupplierIdentity identity;
    MDIPrincipal main(dialogs, platform);
    FrmExercicio form(main, dialogs, identity);
    // Whatever the fields held before, the load leaves them empty.
    form.msk_CGC.setText(QStringLiteral("11.222.333/0001-81"));
    form.msk_CPF.setText(QStringLiteral("123.456.789-09"));
    // Made before the load so that a focus request during the load would be counted. None is
    // expected.
    QSignalSpy nameFocus(&form.Text1, &Control::focusRequested);

    form.Form_Load();

    QCOMPARE(form.msk_CGC.text(), EmptyCnpjText);
    QCOMPARE(form.msk_CPF.text(), EmptyCpfText);
    QVERIFY(form.msk_CGC.visible());
    QVERIFY(!form.msk_CPF.visible());
    QCOMPARE(form.Frame6.caption(), QStringLiteral("C.N.P.J."));
    QVERIFY(form.opt_Juridica.value());
    QVERIFY(!form.opt_Fisica.value());
    // 3000 × 2500 twips from the top left of the workspace.
    QCOMPARE(form.Me.left(), 3000);
    QCOMPARE(form.Me.top(), 2500);
    QCOMPARE(nameFocus.count(), 0);
    QVERIFY(dialogs.messages.isEmpty());
}

void SignInTest::choosingAnOptionEmptiesBothFields_data()
{
    QTest::addColumn<Option>("before");
    QTest::addColumn<Option>("chosen");
    QTest::addColumn<QString>("frameCaption");

    QTest::newRow("CNPJ to CPF") << Option::Cnpj << Option::Cpf << QStringLiteral("C.P.F.");
    QTest::newRow("CPF to CNPJ") << Option::Cpf << Option::Cnpj << QStringLiteral("C.N.P.J.");
    // Choosing the option already chosen still empties both fields.
    QTest::newRow("CNPJ again") << Option::Cnpj << Option::Cnpj << QStringLiteral("C.N.P.J.");
    QTest::newRow("CPF again") << Option::Cpf << Option::Cpf << QStringLiteral("C.P.F.");
}

void SignInTest::choosingAnOptionEmptiesBothFields()
{
    QFETCH(Option, before);
    QFETCH(Option, chosen);
    QFETCH(QString, frameCaption);
    SignIn s;
    s.choose(before);
    // Both fields get text, the hidden one too, so the test shows the choice empties each whatever
    // its visibility. The underscores in the CPF stand for positions not yet typed.
    s.form.msk_CGC.setText(QStringLiteral("11.222.333/0001-81"));
    s.form.msk_CPF.setText(QStringLiteral("123.456.7__-__"));

    s.choose(chosen);

    QCOMPARE(s.form.msk_CGC.text(), EmptyCnpjText);
    QCOMPARE(s.form.msk_CPF.text(), EmptyCpfText);
    const bool cnpj = chosen == Option::Cnpj;
    QCOMPARE(s.form.msk_CGC.visible(), cnpj);
    QCOMPARE(s.form.msk_CPF.visible(), !cnpj);
    QCOMPARE(s.form.opt_Juridica.value(), cnpj);
    QCOMPARE(s.form.opt_Fisica.value(), !cnpj);
    QCOMPARE(s.form.Frame6.caption(), frameCaption);
    QCOMPARE(s.nameFocus.count(), 0);
}

void SignInTest::wrongDocumentIsRefused_data()
{
    QTest::addColumn<Option>("option");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");

    const QString name = QStringLiteral("Comercial Andrade Ltda");
    const QString cnpjMessage = QStringLiteral("CNPJ Inválido.");
    const QString cpfMessage = QStringLiteral("CPF Inválido.");
    QTest::newRow("CNPJ, wrong last digit") << Option::Cnpj << QStringLiteral("11.222.333/0001-82") << name << cnpjMessage;
    QTest::newRow("CNPJ, wrong first check digit") << Option::Cnpj << QStringLiteral("11.222.333/0001-91") << name << cnpjMessage;
    // EmptyCnpjText is the field's text with no digits typed, the same text the load leaves.
    QTest::newRow("CNPJ, nothing typed") << Option::Cnpj << EmptyCnpjText << name << cnpjMessage;
    // Refused, while the valid rows accept an all-zero CPF, so the two checks differ on this
    // input.
    QTest::newRow("CNPJ, fourteen zeros") << Option::Cnpj << QStringLiteral("00.000.000/0000-00") << name << cnpjMessage;
    // Unfilled positions are left out of the digits, so a partly typed CNPJ is too short...
    QTest::newRow("CNPJ, partly typed") << Option::Cnpj << QStringLiteral("11.222.333/000_-__") << name << cnpjMessage;
    // ...and one whose first eight digits are typed is judged as a CNPJ root.
    QTest::newRow("CNPJ, root with wrong digit") << Option::Cnpj << QStringLiteral("11.222.339/____-__") << name << cnpjMessage;
    // The valid rows accept this same text ending in 35, so only the last check digit separates
    // accepted from refused.
    QTest::newRow("alphanumeric CNPJ, wrong check digit") << Option::Cnpj << QStringLiteral("12.ABC.345/01DE-36") << name << cnpjMessage;
    // A root with letters is refused, even one that would check with its letters read as zeros.
    QTest::newRow("alphanumeric CNPJ root") << Option::Cnpj << QStringLiteral("11.ABC.334/____-__") << name << cnpjMessage;
    // A wrong document with an empty or blank name still gets only the document message, so the
    // document is judged before the name.
    QTest::newRow("CNPJ wrong, name empty") << Option::Cnpj << QStringLiteral("11.222.333/0001-80") << QString() << cnpjMessage;
    QTest::newRow("CNPJ wrong, name blank") << Option::Cnpj << QStringLiteral("11.222.333/0001-80") << QStringLiteral("   ") << cnpjMessage;

    // The valid CPF is 123.456.789-09. These rows change its last check digit, its first check
    // digit, or leave a position unfilled.
    QTest::newRow("CPF, wrong last digit") << Option::Cpf << QStringLiteral("123.456.789-08") << name << cpfMessage;
    QTest::newRow("CPF, wrong first check digit") << Option::Cpf << QStringLiteral("123.456.789-19") << name << cpfMessage;
    QTest::newRow("CPF, nothing typed") << Option::Cpf << EmptyCpfText << name << cpfMessage;
    QTest::newRow("CPF, partly typed") << Option::Cpf << QStringLiteral("123.456.789-0_") << name << cpfMessage;
    QTest::newRow("CPF wrong, name empty") << Option::Cpf << QStringLiteral("111.111.111-12") << QString() << cpfMessage;
}

void SignInTest::wrongDocumentIsRefused()
{
    QFETCH(Option, option);
    QFETCH(QString, document);
    QFETCH(QString, name);
    QFETCH(QString, message);
    SignIn s;

    s.confirm(option, document, name);

    // Only the document is reported, whatever the company name.
    QCOMPARE(s.dialogs.messages.size(), 1);
    // The title is AttentionTitle here, while a missing name shows a different title, so the two
    // refusals can be told apart.
    const RecordedMessage& shown = s.dialogs.messages.first();
    QCOMPARE(shown.text, message);
    QCOMPARE(shown.title, AttentionTitle);
    QCOMPARE(shown.icon, MessageIcon::Information);
    QCOMPARE(shown.buttons, MessageButtons::Ok);

    // Both fields empty, the chosen option still applied, the name left as typed.
    const bool cnpj = option == Option::Cnpj;
    // Both fields are emptied after the refusal, the one typed into as well as the hidden one.
    QCOMPARE(s.form.msk_CGC.text(), EmptyCnpjText);
    QCOMPARE(s.form.msk_CPF.text(), EmptyCpfText);
    QCOMPARE(s.form.msk_CGC.visible(), cnpj);
    QCOMPARE(s.form.msk_CPF.visible(), !cnpj);
    QCOMPARE(s.form.opt_Juridica.value(), cnpj);
    QCOMPARE(s.form.Frame6.caption(), cnpj ? QStringLiteral("C.N.P.J.") : QStringLiteral("C.P.F."));
    QCOMPARE(s.form.Text1.text(), name);

    QVERIFY(s.nothingStored());
    // No proposal request and no unload request: a refused sign-in leaves the form open for
    // another try.
    QCOMPARE(s.proposalRequests.count(), 0);
    QCOMPARE(s.unloadRequests.count(), 0);
}

void SignInTest::missingCompanyNameIsRefused_data()
{
    QTest::addColumn<Option>("option");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("name");

    // Each row has a document that passes, so the name is the only thing that fails.
    QTest::newRow("CNPJ, empty") << Option::Cnpj << QStringLiteral("11.222.333/0001-81") << QString();
    QTest::newRow("CNPJ, one blank") << Option::Cnpj << QStringLiteral("11.222.333/0001-81") << QStringLiteral(" ");
    QTest::newRow("CNPJ, blanks") << Option::Cnpj << QStringLiteral("11.222.333/0001-81") << QStringLiteral("      ");
    QTest::newRow("CPF, empty") << Option::Cpf << QStringLiteral("123.456.789-09") << QString();
    QTest::newRow("CPF, blanks") << Option::Cpf << QStringLiteral("123.456.789-09") << QStringLiteral("   ");
}

void SignInTest::missingCompanyNameIsRefused()
{
    QFETCH(Option, option);
    QFETCH(QString, document);
    QFETCH(QString, name);
    SignIn s;

    s.confirm(option, document, name);

    QCOMPARE(s.dialogs.messages.size(), 1);
    const RecordedMessage& shown = s.dialogs.messages.first();
    QCOMPARE(shown.text, QStringLiteral("A razão social deve ser informada!"));
    // This title is the literal "Informe os dados", not AttentionTitle.
    QCOMPARE(shown.title, QStringLiteral("Informe os dados"));
    QCOMPARE(shown.icon, MessageIcon::Information);
    QCOMPARE(shown.buttons, MessageButtons::Ok);
    // Exactly one focus request, so the refusal sends the user back to the name control.
    QCOMPARE(s.nameFocus.count(), 1);
    // The document passed and stays as typed.
    QCOMPARE(s.field(option).text(), document);

    QVERIFY(s.nothingStored());
    QCOMPARE(s.proposalRequests.count(), 0);
    QCOMPARE(s.unloadRequests.count(), 0);
}

void SignInTest::validSignInStoresTheIdentityAndOpensTheProposalForm_data()
{
    QTest::addColumn<Option>("option");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");

    // The stored kind is "1" for a CNPJ and "2" for a CPF.
    QTest::newRow("CNPJ") << Option::Cnpj << QStringLiteral("11.222.333/0001-81") << QStringLiteral("Comercial Andrade Ltda")
                          << QStringLiteral("1");
    QTest::newRow("CPF") << Option::Cpf << QStringLiteral("123.456.789-09") << QStringLiteral("José da Silva")
                         << QStringLiteral("2");
    QTest::newRow("alphanumeric CNPJ") << Option::Cnpj << QStringLiteral("12.ABC.345/01DE-35")
                                       << QStringLiteral("Comercial Nova Ltda") << QStringLiteral("1");
    // The stored name keeps its surrounding blanks, even though a name of blanks alone is refused.
    QTest::newRow("name with surrounding blanks") << Option::Cnpj << QStringLiteral("11.444.777/0001-61")
                                                  << QStringLiteral("  Papelaria Ré  ") << QStringLiteral("1");
    QTest::newRow("name of one letter") << Option::Cpf << QStringLiteral("000.000.000-00") << QStringLiteral("X")
                                        << QStringLiteral("2");
    // The first eight digits of a CNPJ are a root that checks; the rest is still the prompt.
    QTest::newRow("CNPJ root only") << Option::Cnpj << QStringLiteral("11.222.338/____-__") << QStringLiteral("Root S.A.")
                                    << QStringLiteral("1");
}

void SignInTest::validSignInStoresTheIdentityAndOpensTheProposalForm()
{
    QFETCH(Option, option);
    QFETCH(QString, document);
    QFETCH(QString, name);
    QFETCH(QString, kind);
    SignIn s;
    // The proposal form reads the identity at its load: it must be complete when it is asked for.
    SupplierIdentity seenByProposalForm;
    // Both objects live in the test's thread, so the connection is direct and the lambda copies
    // the identity at the moment the signal is emitted.
    QObject::connect(&s.main, &MDIPrincipal::proposalFormRequested, &s.main,
                     [&] { seenByProposalForm = s.identity; });
    bool unloadAfterProposal = false;
    // At unload time the spy has already counted any proposal request, so this records whether the
    // request came before the unload.
    QObject::connect(&s.form, &FrmExercicio::unloadRequested, &s.form,
                     [&] { unloadAfterProposal = s.proposalRequests.count() == 1; });

    s.confirm(option, document, name);

    // On failure, prints every message shown, joined by '|', so the reason for the refusal is
    // visible.
    QVERIFY2(s.dialogs.messages.isEmpty(), qPrintable(s.dialogs.texts().join(QLatin1Char('|'))));
    QCOMPARE(s.identity.SupplierName, name);
    QCOMPARE(s.identity.SupplierKind, kind);
    QCOMPARE(s.identity.SupplierDocument, document);
    // The stored document keeps its mask: "11.222.333/0001-81" is 18 characters and
    // "123.456.789-09" is 14.
    QCOMPARE(s.identity.SupplierDocument.size(), option == Option::Cnpj ? 18 : 14);
    QCOMPARE(seenByProposalForm.SupplierName, name);
    QCOMPARE(seenByProposalForm.SupplierKind, kind);
    QCOMPARE(seenByProposalForm.SupplierDocument, document);
    QCOMPARE(s.proposalRequests.count(), 1);
    QCOMPARE(s.unloadRequests.count(), 1);
    QVERIFY(unloadAfterProposal);
    QCOMPARE(s.closeRequests.count(), 0);
}

void SignInTest::aLaterSignInReplacesTheIdentity()
{
    SignIn s;
    // The same form is used again after an accepted sign-in, because nothing here acts on
    // unloadRequested.
    s.confirm(Option::Cnpj, QStringLiteral("11.222.333/0001-81"), QStringLiteral("Primeira Ltda"));
    s.confirm(Option::Cpf, QStringLiteral("123.456.789-09"), QStringLiteral("Segundo"));

    QCOMPARE(s.identity.SupplierName, QStringLiteral("Segundo"));
    QCOMPARE(s.identity.SupplierKind, QStringLiteral("2"));
    QCOMPARE(s.identity.SupplierDocument, QStringLiteral("123.456.789-09"));

    // A refused attempt leaves the stored identity alone.
    s.confirm(Option::Cnpj, QStringLiteral("11.222.333/0001-82"), QStringLiteral("Terceira"));
    QCOMPARE(s.identity.SupplierName, QStringLiteral("Segundo"));
    QCOMPARE(s.identity.SupplierDocument, QStringLiteral("123.456.789-09"));
    // Two, one for each accepted sign-in. The refused third attempt asks for nothing.
    QCOMPARE(s.proposalRequests.count(), 2);
}

void SignInTest::givingUpClosesTheMainWindow()
{
    SignIn s;
    // Data that would pass is typed in, to show that giving up ignores it.
    s.form.Text1.setText(QStringLiteral("Comercial Andrade Ltda"));
    s.form.msk_CGC.setText(QStringLiteral("11.222.333/0001-81"));

    s.form.Cmd_Sair_Click();

    // Exactly one close request and no message, so leaving is not confirmed with the user.
    QCOMPARE(s.closeRequests.count(), 1);
    QVERIFY(s.dialogs.messages.isEmpty());
    QVERIFY(s.nothingStored());
    QCOMPARE(s.proposalRequests.count(), 0);
}

// Builds a QCoreApplication rather than a GUI one, so these tests need no display.
QTEST_GUILESS_MAIN(SignInTest)
#include "tst_sign_in.moc"
