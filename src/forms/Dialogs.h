#pragma once
// Everything modal goes through this seam: the program passes the Qt dialogs, tests pass
// scripted ones that record each message and answer from a queue.
#include <QList>
#include <QString>
#include <optional>

namespace zelt {

inline constexpr const char* ApplicationTitle = "ZELT";

enum class MessageIcon { None, Information, Error };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

struct FileFilter {
    QString description; // "Arqs. Textos(*.LCT)"
    QString pattern;     // "*.LCT"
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
    // The file-save dialog, offering the name given in the start folder; nothing when cancelled.
    // The first filter is the one selected.
    virtual std::optional<SaveTarget> saveFile(const QString& title, const QString& startFolder,
                                               const QString& name, const QList<FileFilter>& filters) = 0;
};

// The error box: "ERRO " and the text, OK only, no icon, the application's title.
inline void ShowError(Dialogs& dialogs, const QString& text)
{
    dialogs.message(MessageIcon::None, QString::fromLatin1(ApplicationTitle), QStringLiteral("ERRO ") + text);
}

} // namespace zelt
