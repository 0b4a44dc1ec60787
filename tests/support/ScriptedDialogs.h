#pragma once
// Dialogs for tests: every message is recorded, answers and chosen files come from queues. A
// question (a box with more than OK) that no test scripted an answer for fails the test.
#include "forms/Dialogs.h"
#include <QList>
#include <QQueue>
#include <QTest>

namespace zelt {

struct RecordedMessage {
    MessageIcon icon;
    QString title;
    QString text;
    MessageButtons buttons;
};

class ScriptedDialogs : public Dialogs {
public:
    Answer message(MessageIcon icon, const QString& title, const QString& text, MessageButtons buttons) override
    {
        messages.append({icon, title.isEmpty() ? QString::fromLatin1(ApplicationTitle) : title, text, buttons});
        if (!answers.isEmpty())
            return answers.dequeue();
        if (buttons != MessageButtons::Ok)
            return unscripted(text);
        return Answer::Ok;
    }

    std::optional<QString> openFile(const QString& title, const QString& startFolder,
                                    const QList<FileFilter>& filters) override
    {
        fileDialogs.append({title, startFolder, filters});
        if (chosenFiles.isEmpty())
            return std::nullopt;
        return chosenFiles.dequeue();
    }

    // Each list of what the proposal lacks is recorded apart from the messages. Without a
    // scripted choice, a list shown before sending is answered "Gerar assim mesmo" and one opened
    // from the menu is closed.
    CheckChoice checkList(const QString& title, const QStringList& lines, bool beforeSending) override
    {
        checks.append({title, lines, beforeSending});
        if (!checkChoices.isEmpty())
            return checkChoices.dequeue();
        return {beforeSending ? CheckAnswer::SendAnyway : CheckAnswer::Close, -1};
    }

    // The texts of the messages shown, in order.
    QStringList texts() const
    {
        QStringList all;
        for (const RecordedMessage& m : messages)
            all << m.text;
        return all;
    }

    struct FileDialog {
        QString title;
        QString startFolder;
        QList<FileFilter> filters;
    };

    struct CheckList {
        QString title;
        QStringList lines;
        bool beforeSending;
    };

    QList<RecordedMessage> messages;
    QList<CheckList> checks;
    QQueue<CheckChoice> checkChoices;
    // The answers to the questions, in order; a question asked when none is left fails the test.
    QQueue<Answer> answers;
    QList<FileDialog> fileDialogs;
    QQueue<std::optional<QString>> chosenFiles;

private:
    // The failure is recorded and the test runs on, so the question gets the answer that
    // changes nothing.
    static Answer unscripted(const QString& question)
    {
        const QByteArray failure = "a question that the test did not script: " + question.toUtf8();
        QTest::qFail(failure.constData(), __FILE__, __LINE__);
        return Answer::Cancel;
    }
};

} // namespace zelt
