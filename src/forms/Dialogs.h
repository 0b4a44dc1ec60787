#pragma once
// Everything modal goes through this seam: the program passes the Qt dialogs, tests pass
// scripted ones that record each message and answer from a queue.
#include <QList>
#include <QString>
#include <QStringList>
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
};

// The error box: "ERRO " and the text, OK only, no icon, the application's title.
inline void ShowError(Dialogs& dialogs, const QString& text)
{
    dialogs.message(MessageIcon::None, QString::fromLatin1(ApplicationTitle), QStringLiteral("ERRO ") + text);
}

} // namespace zelt
