#pragma once
// Dialogs for tests: every message is recorded, answers and chosen files come from queues.
#include "forms/Dialogs.h"
#include <QList>
#include <QQueue>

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
        return buttons == MessageButtons::Ok ? Answer::Ok : Answer::Cancel;
    }

    std::optional<QString> openFile(const QString& title, const QString& startFolder,
                                    const QList<FileFilter>& filters) override
    {
        fileDialogs.append({title, startFolder, filters});
        if (chosenFiles.isEmpty())
            return std::nullopt;
        return chosenFiles.dequeue();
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

    QList<RecordedMessage> messages;
    QQueue<Answer> answers;
    QList<FileDialog> fileDialogs;
    QQueue<std::optional<QString>> chosenFiles;
};

} // namespace zelt
