// The dialogs the tests script: a notice needs no answer, a question takes the next scripted
// answer, and a question that no test scripted fails the test that asked it.
#include "support/ScriptedDialogs.h"

#include <QtTest>

using namespace zelt;

namespace {

Answer ask(ScriptedDialogs& dialogs, const QString& question)
{
    return dialogs.message(MessageIcon::None, QString(), question, MessageButtons::YesNoCancel);
}

} // namespace

class ScriptedDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void noticeIsAnsweredOk()
    {
        ScriptedDialogs dialogs;
        QCOMPARE(dialogs.message(MessageIcon::Information, QStringLiteral("Aviso"), QStringLiteral("Pronto."),
                                 MessageButtons::Ok),
                 Answer::Ok);
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Pronto.")});
    }

    void questionsTakeTheScriptedAnswersInOrder()
    {
        ScriptedDialogs dialogs;
        dialogs.answers << Answer::No << Answer::Yes << Answer::Cancel;
        QCOMPARE(ask(dialogs, QStringLiteral("Primeira?")), Answer::No);
        QCOMPARE(ask(dialogs, QStringLiteral("Segunda?")), Answer::Yes);
        QCOMPARE(ask(dialogs, QStringLiteral("Terceira?")), Answer::Cancel);
        QVERIFY(dialogs.answers.isEmpty());
        QCOMPARE(dialogs.messages.size(), 3);
        QCOMPARE(dialogs.messages.first().title, QString::fromLatin1(ApplicationTitle));
        QCOMPARE(dialogs.messages.first().buttons, MessageButtons::YesNoCancel);
    }

    // The failure of the question is the expected one; without it the next check would pass
    // while a failure is expected, and that fails the test.
    void unscriptedQuestionFailsTheTest()
    {
        ScriptedDialogs dialogs;
        QEXPECT_FAIL("", "a question that the test did not script fails it", Continue);
        const Answer answer = ask(dialogs, QStringLiteral("Deseja salvar?"));
        QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Deseja salvar?")});
        QCOMPARE(answer, Answer::Cancel);
    }
};

QTEST_APPLESS_MAIN(ScriptedDialogsTest)
#include "tst_scripted_dialogs.moc"
