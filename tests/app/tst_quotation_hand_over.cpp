// A quotation file handed to the program waits for the sign-in and for open dialogs, then is
// asked to open once; a later file replaces one still waiting.
#include "app/MDIPrincipal.h"
#include "app/QuotationHandOver.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPlatform.h"
#include <QSignalSpy>
#include <QTest>

using namespace zelt;

namespace {

struct HandOver {
    ScriptedDialogs dialogs;
    ScriptedPlatform platform;
    MDIPrincipal main{dialogs, platform};
    bool dialogOpen = false;
    QuotationHandOver handOver{main, [this] { return !dialogOpen; }};
    QSignalSpy opened{&handOver, &QuotationHandOver::openRequested};

    void signIn() { main.ShowProposalForm(); } // what a confirmed sign-in asks of the main window
    QStringList openedFiles() const
    {
        QStringList files;
        for (const QList<QVariant>& call : opened)
            files << call.at(0).toString();
        return files;
    }
};

// Lets the hand-over's timer run for a while.
void waitAWhile() { QTest::qWait(300); }

} // namespace

class QuotationHandOverTest : public QObject {
    Q_OBJECT

private slots:
    void filesOpenAfterSignIn_data()
    {
        QTest::addColumn<QStringList>("beforeSignIn");
        QTest::addColumn<QStringList>("afterSignIn");
        QTest::addColumn<QStringList>("opened");
        const QString a = QStringLiteral("/c/A.LCT");
        const QString b = QStringLiteral("/c/B.LCT");
        QTest::newRow("none") << QStringList{} << QStringList{} << QStringList{};
        QTest::newRow("named at start") << QStringList{a} << QStringList{} << QStringList{a};
        QTest::newRow("the later of two waiting") << QStringList{a, b} << QStringList{} << QStringList{b};
        QTest::newRow("handed over when signed in") << QStringList{} << QStringList{a} << QStringList{a};
        QTest::newRow("one waiting, one later") << QStringList{a} << QStringList{b} << QStringList{a, b};
        QTest::newRow("an empty path is nothing") << QStringList{QString()} << QStringList{QString()} << QStringList{};
    }
    void filesOpenAfterSignIn()
    {
        QFETCH(QStringList, beforeSignIn);
        QFETCH(QStringList, afterSignIn);
        QFETCH(QStringList, opened);
        HandOver h;
        for (const QString& file : beforeSignIn)
            h.handOver.receive(file);
        waitAWhile();
        QCOMPARE(h.opened.size(), 0); // nothing opens before the sign-in
        QCOMPARE(h.handOver.waiting(), beforeSignIn.isEmpty() ? QString() : beforeSignIn.last());

        h.signIn();
        QCOMPARE(h.opened.size(), 0); // not inside the sign-in's own handler
        waitAWhile();
        for (const QString& file : afterSignIn) {
            h.handOver.receive(file);
            waitAWhile();
        }
        QCOMPARE(h.openedFiles(), opened);
        QVERIFY(h.handOver.waiting().isEmpty());
        h.main.ShowProposalForm(); // the menu opens the form again: nothing opens twice
        waitAWhile();
        QCOMPARE(h.openedFiles(), opened);
    }

    void aFileWaitsWhileADialogIsOpen()
    {
        HandOver h;
        h.signIn();
        h.dialogOpen = true;
        h.handOver.receive(QStringLiteral("/c/A.LCT"));
        waitAWhile();
        QCOMPARE(h.opened.size(), 0);
        QCOMPARE(h.handOver.waiting(), QStringLiteral("/c/A.LCT"));
        h.dialogOpen = false;
        QTRY_COMPARE(h.openedFiles(), QStringList{QStringLiteral("/c/A.LCT")});
    }

    void noDialogOpenIsTheProgramsOwnLoop()
    {
        QVERIFY(QuotationHandOver::NoDialogOpen());
        bool insideADialog = true;
        QTimer::singleShot(0, [&] {
            QEventLoop dialog; // what a modal dialog runs inside the program's loop
            QTimer::singleShot(0, &dialog, [&] {
                insideADialog = QuotationHandOver::NoDialogOpen();
                dialog.quit();
            });
            dialog.exec();
        });
        QEventLoop program;
        QTimer::singleShot(50, &program, &QEventLoop::quit);
        program.exec();
        QVERIFY(!insideADialog);
    }
};

QTEST_GUILESS_MAIN(QuotationHandOverTest)
#include "tst_quotation_hand_over.moc"
