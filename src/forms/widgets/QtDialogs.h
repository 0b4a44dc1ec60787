#pragma once
#include "forms/Dialogs.h"

class QWidget;

namespace zelt {

// Message boxes and the file dialogs of Qt Widgets, modal over the given window.
class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* owner = nullptr) : m_owner(owner) {}
    void setOwner(QWidget* owner) { m_owner = owner; }

    Answer message(MessageIcon icon, const QString& title, const QString& text, MessageButtons buttons) override;
    std::optional<QString> openFile(const QString& title, const QString& startFolder,
                                    const QList<FileFilter>& filters) override;
    CheckChoice checkList(const QString& title, const QStringList& lines, bool beforeSending) override;
    std::optional<QString> saveFile(const QString& title, const QString& proposed,
                                    const QList<FileFilter>& filters) override;
    std::unique_ptr<Progress> progress(const QString& title, const QString& text) override;
    // The preview and the print dialog of Qt Print Support (PrintPdfWithPreview).
    PrintResult printPdf(const QString& pdf, const QString& title) override;
    std::optional<SaveTarget> saveFileAs(const QString& title, const QString& startFolder, const QString& name,
                                       const QList<FileFilter>& filters) override;

    // The dialog's filter lines; a "*.LCT" pattern also lists its lower-case form, so that
    // the program's files match whatever the case of their names, and "*.*" lists every file.
    static QStringList nameFilters(const QList<FileFilter>& filters);

private:
    QWidget* dialogOwner() const;

    QWidget* m_owner;
};

} // namespace zelt
