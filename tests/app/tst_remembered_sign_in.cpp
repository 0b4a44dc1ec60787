// The sign-in with what the program remembers: the last identity filled in at the start, those
// used before listed most recent first, the check digits checked as typed ones are, "Esquecer",
// the switch, and a store that fails.
#include "app/FrmExercicio.h"
#include "app/MDIPrincipal.h"
#include "support/MemorySupplierMemory.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPlatform.h"
#include <QTest>

using namespace zelt;

namespace {

const RememberedIdentity Andrade{QStringLiteral("Comercial Andrade Ltda"), QStringLiteral("1"), QStringLiteral("11.222.333/0001-81")};
// The blanks around this name are deliberate. The test below checks that they are kept as typed
// when signing in.
const RememberedIdentity Maria{QStringLiteral(" Maria Souza "), QStringLiteral("2"), QStringLiteral("123.456.789-09")};

// The members are built in declaration order: the recall needs memory and dialogs, and the form
// needs main and identity, so this order must be kept.
struct SignIn {
    ScriptedDialogs dialogs;
    ScriptedPlatform platform;
    SupplierIdentity identity;
    MemorySupplierMemory memory;
    SupplierRecall recall{memory, dialogs};
    MDIPrincipal main{dialogs, platform};
    FrmExercicio form{main, dialogs, identity};

    // With remembering false the form gets no recall and behaves as a sign-in without memory.
    explicit SignIn(const QList<RememberedIdentity>& known = {}, bool remembering = true)
    {
        memory.known = known;
        if (remembering)
            form.setRecall(&recall);
    }
    void load() { form.Form_Load(); }
};

} // namespace

// The declaration lets QFETCH carry a QList<RememberedIdentity>.
Q_DECLARE_METATYPE(zelt::RememberedIdentity)

class RememberedSignInTest : public QObject {
    Q_OBJECT

private slots:
    void lastIdentityFilledIn_data()
    {
        QTest::addColumn<QList<RememberedIdentity>>("known");
        QTest::addColumn<bool>("remembering");
        QTest::newRow("a CNPJ last") << QList<RememberedIdentity>{Andrade, Maria} << true;
        QTest::newRow("a CPF last") << QList<RememberedIdentity>{Maria, Andrade} << true;
        QTest::newRow("none") << QList<RememberedIdentity>{} << true;
        QTest::newRow("not remembering") << QList<RememberedIdentity>{Andrade} << false;
    }

    void lastIdentityFilledIn()
    {
        QFETCH(QList<RememberedIdentity>, known);
        QFETCH(bool, remembering);
        SignIn s(known, remembering);
        s.load();
        // The form is filled only when it has a recall and something is known. The first entry is
        // the most recently used.
        const bool filled = remembering && !known.isEmpty();
        const RememberedIdentity last = filled ? known.first() : RememberedIdentity{};
        QCOMPARE(s.form.Text1.text(), last.name);
        const bool cpf = filled && last.kind == QLatin1String("2");
        QCOMPARE(s.form.opt_Fisica.value(), cpf);
        QCOMPARE(s.form.msk_CPF.visible(), cpf);
        // An empty mask shows its placeholder pattern rather than an empty string.
        QCOMPARE(s.form.msk_CGC.text(), filled && !cpf ? last.document : QStringLiteral("__.___.___/____-__"));
        QCOMPARE(s.form.msk_CPF.text(), cpf ? last.document : QStringLiteral("___.___.___-__"));
        // With a recall the list holds every known identity, including none; without one it stays
        // empty.
        QCOMPARE(s.form.Cmb_RazaoSocial.items().size(), remembering ? known.size() : 0);
        QCOMPARE(s.form.Cmd_Esquecer.visible(), filled);
        QVERIFY(s.dialogs.messages.isEmpty());
    }

    void chosenFromTheListAndSignedIn()
    {
        SignIn s({Andrade, Maria});
        s.load();
        // Each entry reads "name — document". The untrimmed name leaves two blanks before the
        // dash.
        QCOMPARE(s.form.Cmb_RazaoSocial.items(),
                 (QStringList{QStringLiteral("Comercial Andrade Ltda — 11.222.333/0001-81"), QStringLiteral(" Maria Souza  — 123.456.789-09")}));
        s.form.Cmb_RazaoSocial_Click(1);
        s.form.Cmd_Confirma_Click();
        QCOMPARE(s.identity.SupplierName, Maria.name); // as typed, blanks kept
        QCOMPARE(s.identity.SupplierKind, QStringLiteral("2"));
        QCOMPARE(s.identity.SupplierDocument, Maria.document);
        // The identity just used moves to the front, and the list gains no duplicate.
        QCOMPARE(s.memory.known, (QList<RememberedIdentity>{Maria, Andrade}));
    }

    // A document kept with wrong check digits is refused as a typed one is, and not kept again.
    void checkDigitsCheckedAsTyped()
    {
        // This document differs from the first identity's only in its last digit, which is enough
        // to fail the check.
        const RememberedIdentity wrong{QStringLiteral("Errada"), QStringLiteral("1"), QStringLiteral("11.222.333/0001-82")};
        SignIn s({wrong});
        s.load();
        s.form.Cmd_Confirma_Click();
        // The same refusal as for a typed document: one message, the mask cleared and no identity
        // set.
        QCOMPARE(s.dialogs.texts(), QStringList{QStringLiteral("CNPJ Inválido.")});
        QCOMPARE(s.form.msk_CGC.text(), QStringLiteral("__.___.___/____-__"));
        QVERIFY(s.identity.SupplierDocument.isEmpty());
        // The refused identity is not written to the memory again.
        QCOMPARE(s.memory.writes, 0);
    }

    void forgotten()
    {
        SignIn s({Andrade, Maria});
        s.load();
        s.form.Cmd_Esquecer_Click(); // the one shown: the last used
        QCOMPARE(s.memory.known, QList<RememberedIdentity>{Maria});
        QCOMPARE(s.form.Cmb_RazaoSocial.items().size(), 1);
        // After forgetting, the name and document fields are cleared, not refilled with the next
        // identity.
        QVERIFY(s.form.Text1.text().isEmpty());
        QCOMPARE(s.form.msk_CGC.text(), QStringLiteral("__.___.___/____-__"));
        // Selecting the one remaining identity and forgetting it empties the memory and hides the
        // button.
        s.form.Cmb_RazaoSocial_Click(0);
        s.form.Cmd_Esquecer_Click();
        QVERIFY(s.memory.known.isEmpty());
        QVERIFY(!s.form.Cmd_Esquecer.visible());
    }

    void typedIdentityRemembered_data()
    {
        QTest::addColumn<bool>("switchedOff");
        QTest::newRow("on") << false;
        QTest::newRow("switched off") << true;
    }

    void typedIdentityRemembered()
    {
        QFETCH(bool, switchedOff);
        SignIn s({Maria});
        if (switchedOff)
            s.memory.setOn(MemoryKind::SignIn, false);
        s.load();
        QCOMPARE(s.form.Text1.text(), switchedOff ? QString() : Maria.name);
        // Chooses the company kind so that the CNPJ mask is the field in use before the document
        // is typed into it.
        s.form.opt_Juridica_Click();
        s.form.msk_CGC.setText(Andrade.document);
        s.form.Text1.setText(Andrade.name);
        s.form.Cmd_Confirma_Click();
        QCOMPARE(s.identity.SupplierDocument, Andrade.document);
        // When on, the new identity goes first, ahead of the one already known.
        QCOMPARE(s.memory.known, (switchedOff ? QList<RememberedIdentity>{Maria} : QList<RememberedIdentity>{Andrade, Maria}));
    }

    void failingStoreSaidOnce()
    {
        SignIn s({Andrade});
        // The failing flag is set before loading, so the read fails and the fields stay empty.
        s.memory.failing = true;
        s.load();
        QVERIFY(s.form.Text1.text().isEmpty());
        s.form.opt_Juridica_Click();
        s.form.msk_CGC.setText(Andrade.document);
        s.form.Text1.setText(Andrade.name);
        s.form.Cmd_Confirma_Click();
        QCOMPARE(s.identity.SupplierName, Andrade.name); // signed in all the same
        // Both the failed read and the failed write on confirming lead to a single message.
        QCOMPARE(s.dialogs.messages.size(), 1);
        QVERIFY(s.dialogs.texts().first().startsWith(QStringLiteral("Não foi possível ler ou guardar os dados do fornecedor")));
    }
};

QTEST_GUILESS_MAIN(RememberedSignInTest)
#include "tst_remembered_sign_in.moc"
