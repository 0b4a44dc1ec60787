#pragma once
// Everything modal goes through this seam: the program passes the Qt dialogs, tests pass
// scripted ones that record each message and answer from a queue.
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace zelt {

inline constexpr const char* ApplicationTitle = "ZELT";

enum class MessageIcon { None, Information, Error };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

// What the supplier does with the list of what a proposal still lacks: closes it, sends as it is,
// goes back to correct, or goes to the thing one of its lines names.
enum class CheckAnswer { Close, SendAnyway, GoBack, GoTo };
struct CheckChoice {
    CheckAnswer answer = CheckAnswer::Close;
    int line = -1; // with GoTo: the line chosen, from 0
};

struct FileFilter {
    QString description; // "Arqs. Textos(*.LCT)"
    QString pattern;     // "*.LCT"
};

// A long piece of work shown while it runs, which the person can cancel.
class Progress {
public:
    virtual ~Progress() = default;
    virtual void setText(const QString& text) = 0;
    // steps 0: the work's length is not known; it is shown as busy.
    virtual void setSteps(int steps) = 0;
    virtual void setStep(int step) = 0;
    // Whether the person asked to stop. Lets the window answer meanwhile.
    virtual bool cancelled() = 0;
};

enum class PrintResult {
    Printed,
    Cancelled,  // the person closed the preview or the print dialog, or stopped the printing
    Unreadable, // the PDF could not be read
    Failed,     // the printer could not be started or refused the pages
    Unavailable, // the part of the program that prints could not be loaded
};

// A file chosen to be written: its full path as typed, and which filter was chosen (an index
// into the filters offered).
struct SaveTarget {
    QString path;
    int filter = 0;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A box without a title shows the application's title.
    virtual Answer message(MessageIcon icon, const QString& title, const QString& text,
                           MessageButtons buttons = MessageButtons::Ok) = 0;
    // The chosen file's full path, or nothing when the dialog was cancelled. The first
    // filter is the one selected.
    virtual std::optional<QString> openFile(const QString& title, const QString& startFolder,
                                            const QList<FileFilter>& filters) = 0;
    // The list of what the proposal still lacks, one line each; a line chosen (double click or
    // Enter) is a GoTo. Before sending, the list also offers "Gerar assim mesmo" (SendAnyway)
    // and "Voltar e corrigir" (GoBack); otherwise it is only closed.
    virtual CheckChoice checkList(const QString& title, const QStringList& lines, bool beforeSending) = 0;
    // The path a file is to be saved to, or nothing when the dialog was cancelled. proposed is
    // the file the dialog offers (its folder and name); a file chosen that exists was agreed to
    // be replaced.
    virtual std::optional<QString> saveFile(const QString& title, const QString& proposed,
                                            const QList<FileFilter>& filters) = 0;
    // Shows the work while the object lives.
    virtual std::unique_ptr<Progress> progress(const QString& title, const QString& text) = 0;
    // The PDF's pages in a preview, from which the system's print dialog prints them.
    virtual PrintResult printPdf(const QString& pdf, const QString& title) = 0;
    // The file-save dialog that tells the filter chosen too, offering the name given in the start folder; nothing when cancelled.
    // The first filter is the one selected.
    virtual std::optional<SaveTarget> saveFileAs(const QString& title, const QString& startFolder,
                                               const QString& name, const QList<FileFilter>& filters) = 0;
};

// The error box: "ERRO " and the text, OK only, no icon, the application's title.
inline void ShowError(Dialogs& dialogs, const QString& text)
{
    dialogs.message(MessageIcon::None, QString::fromLatin1(ApplicationTitle), QStringLiteral("ERRO ") + text);
}

} // namespace zelt
