#pragma once
// Dialogs for tests: every message is recorded, answers and chosen files come from queues. A
// question (a box with more than OK) that no test scripted an answer for fails the test.
#include "forms/Dialogs.h"
#include <QFile>
#include <QList>
#include <QQueue>
#include <QTest>
#include <functional>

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

    std::optional<QString> saveFile(const QString& title, const QString& proposed,
                                    const QList<FileFilter>& filters) override
    {
        saveDialogs.append({title, proposed, filters});
        if (savedFiles.isEmpty())
            return std::nullopt;
        return savedFiles.dequeue();
    }

    // Counts the questions whether to stop; the person stops at the one numbered cancelAtCheck.
    class ScriptedProgress : public Progress {
    public:
        explicit ScriptedProgress(ScriptedDialogs& dialogs) : m_dialogs(dialogs) { ++m_dialogs.progressShown; }
        ~ScriptedProgress() override { ++m_dialogs.progressClosed; }
        void setText(const QString& text) override { m_dialogs.progressTexts << text; }
        void setSteps(int) override {}
        void setStep(int) override {}
        bool cancelled() override { return m_dialogs.progressChecks++ == m_dialogs.cancelAtCheck; }

    private:
        ScriptedDialogs& m_dialogs;
    };

    std::unique_ptr<Progress> progress(const QString& title, const QString& text) override
    {
        progressTexts << title + QStringLiteral(": ") + text;
        return std::make_unique<ScriptedProgress>(*this);
    }

    // Records the PDF's bytes; printer, when set, prints it (onto a PDF printer, say).
    PrintResult printPdf(const QString& pdf, const QString& title) override
    {
        QFile file(pdf);
        printedPdfs << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        printTitles << title;
        return printer ? printer(pdf) : printResult;
    }

    std::optional<SaveTarget> saveFileAs(const QString& title, const QString& startFolder, const QString& name,
                                       const QList<FileFilter>& filters) override
    {
        sheetSaveDialogs.append({title, startFolder, name, filters});
        if (chosenSaves.isEmpty())
            return std::nullopt;
        return chosenSaves.dequeue();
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
    struct SheetSaveDialog {
        QString title;
        QString startFolder;
        QString name;
        QList<FileFilter> filters;
    };
    QList<SheetSaveDialog> sheetSaveDialogs;
    QQueue<std::optional<SaveTarget>> chosenSaves; // the path typed and the filter chosen

    struct SaveDialog {
        QString title;
        QString proposed;
        QList<FileFilter> filters;
    };
    QList<SaveDialog> saveDialogs;
    QQueue<std::optional<QString>> savedFiles;

    QStringList progressTexts; // title and text of each progress shown, and its texts after
    int progressShown = 0;
    int progressClosed = 0;
    int progressChecks = 0;
    int cancelAtCheck = -1; // -1: the person never stops the work

    QList<QByteArray> printedPdfs;
    QStringList printTitles;
    PrintResult printResult = PrintResult::Printed;
    std::function<PrintResult(const QString&)> printer;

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
