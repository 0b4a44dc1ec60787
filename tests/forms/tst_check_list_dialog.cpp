// The list of what a proposal lacks as the program shows it, driven by keys: Enter on a line goes
// to it, "Gerar assim mesmo" and "Voltar e corrigir" before sending, Escape.
#include "forms/widgets/QtDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace zelt;

namespace {

const QStringList Lines{QStringLiteral("Item 101 (Arroz): sem preço"), QStringLiteral("Item 102 (Feijão): sem preço"),
                        QStringLiteral("Validade da Proposta não informada")};

// Shows the list and, once it is up, acts on it by keys.
CheckChoice answerWith(bool beforeSending, std::function<void(QDialog*, QListWidget*)> keys)
{
    QTimer::singleShot(0, [keys] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QApplication::setActiveWindow(dialog);
        auto* list = dialog->findChild<QListWidget*>(QStringLiteral("ListaConferencia"));
        if (list)
            keys(dialog, list);
        if (dialog->isVisible())
            dialog->done(QDialog::Rejected); // a key that did nothing: the list answers Close, and the test fails rather than hangs
        QVERIFY(list);
    });
    QtDialogs dialogs;
    return dialogs.checkList(QStringLiteral("Conferir proposta"), Lines, beforeSending);
}

void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(widget, key, modifiers);
}

} // namespace

class CheckListDialogTest : public QObject {
    Q_OBJECT

private slots:
    void keysChoose_data()
    {
        QTest::addColumn<bool>("beforeSending");
        QTest::addColumn<int>("action");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("line");
        // action: 0 Down and Enter, 1 Escape, 2 and 3 Tab to "Gerar assim mesmo" or "Voltar e corrigir", Space
        QTest::newRow("Enter on the second line") << true << 0 << int(CheckAnswer::GoTo) << 1;
        QTest::newRow("Escape before sending goes back") << true << 1 << int(CheckAnswer::GoBack) << -1;
        QTest::newRow("Gerar assim mesmo") << true << 2 << int(CheckAnswer::SendAnyway) << -1;
        QTest::newRow("Voltar e corrigir") << true << 3 << int(CheckAnswer::GoBack) << -1;
        QTest::newRow("from the menu, Enter on a line") << false << 0 << int(CheckAnswer::GoTo) << 1;
        QTest::newRow("from the menu, Escape closes") << false << 1 << int(CheckAnswer::Close) << -1;
    }

    void keysChoose()
    {
        QFETCH(bool, beforeSending);
        QFETCH(int, action);
        QFETCH(int, answer);
        QFETCH(int, line);
        const CheckChoice choice = answerWith(beforeSending, [action](QDialog*, QListWidget* list) {
            const bool listHasFocus = QApplication::focusWidget() == list;
            const int count = list->count();
            switch (action) {
            case 0:
                press(list, Qt::Key_Down);
                press(list, Qt::Key_Return);
                break;
            case 1: press(list, Qt::Key_Escape); break;
            default: { // Tab to the button, Space
                const QString wanted = action == 2 ? QStringLiteral("GerarAssimMesmo") : QStringLiteral("VoltarECorrigir");
                for (int tabs = 0; tabs < 4 && QApplication::focusWidget()->objectName() != wanted; ++tabs)
                    press(QApplication::focusWidget(), Qt::Key_Tab);
                press(QApplication::focusWidget(), Qt::Key_Space);
                break;
            }
            }
            QVERIFY(listHasFocus);
            QCOMPARE(count, Lines.size());
        });
        QCOMPARE(int(choice.answer), answer);
        QCOMPARE(choice.line, line);
    }

    void itsPartsAreNamedForScreenReaders()
    {
        answerWith(true, [](QDialog* dialog, QListWidget* list) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Conferir proposta"));
            QCOMPARE(list->accessibleName(), QStringLiteral("Pendências da proposta"));
            QCOMPARE(list->item(2)->text(), Lines[2]);
            auto* send = dialog->findChild<QPushButton*>(QStringLiteral("GerarAssimMesmo"));
            auto* back = dialog->findChild<QPushButton*>(QStringLiteral("VoltarECorrigir"));
            QVERIFY(send && back);
            QCOMPARE(send->text(), QStringLiteral("&Gerar assim mesmo"));
            QCOMPARE(back->text(), QStringLiteral("&Voltar e corrigir"));
        });
    }
};

QTEST_MAIN(CheckListDialogTest)
#include "tst_check_list_dialog.moc"
