#pragma once
// PDF printing (Qt PDF, Qt Print Support) and the spreadsheet files (libxlsxwriter, minizip and
// the libraries they bring) live in a module of their own, opened the first time the supplier
// prints or exchanges a spreadsheet, so that a start does not load them. A module that cannot be
// opened is told in Portuguese where it was needed; nothing else changes.
#include "forms/Dialogs.h"
#include "sheets/SheetExport.h"
#include "sheets/SheetTable.h"

#include <QLibrary>
#include <QStringList>

class QWidget;

namespace zelt {

class OnDemandModule {
public:
    // folders: where the module is looked for, in order.
    explicit OnDemandModule(QStringList folders);
    OnDemandModule(const OnDemandModule&) = delete;
    OnDemandModule& operator=(const OnDemandModule&) = delete;

    // The program's own: beside its libraries when installed, else in its own folder (a build).
    static OnDemandModule& Program();
    static QStringList ProgramFolders();

    PrintResult printPdfWithPreview(const QString& pdf, const QString& title, QWidget* owner);
    QString exportSheet(const QString& path, const SheetRows& rows, SheetFormat format);
    SheetRead readSheetFile(const QString& path);

    // Why the module could not be used, in Portuguese; empty while it can be (or was not tried).
    const QString& problem() const { return m_problem; }

private:
    QFunctionPointer entry(const char* name);
    bool open();

    QStringList m_folders;
    QLibrary m_library;
    bool m_tried = false;
    QString m_problem;
};

} // namespace zelt
