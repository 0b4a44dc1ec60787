#pragma once
// The proposal as a PDF: its print copy written into a temporary folder, printed into a PDF
// there by the browser while a cancellable progress is shown, then saved where the supplier
// asked or handed to the print preview. Each failure is told in a message of its own; nothing
// of the form changes, and a file saved over is replaced only by a whole new one.
#include "forms/Dialogs.h"
#include "forms/Platform.h"
#include "output/PrintCopy.h"

#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace zelt {

class ProposalPdf {
public:
    ProposalPdf(Dialogs& dialogs, Platform& platform);

    // The PDF in the temporary folder, which lives as long as this object; nothing when it could
    // not be made (the supplier was told why) or the supplier stopped it.
    std::optional<QString> make(const PrintCopy& copy);
    // Copies the PDF made to path and tells the supplier where it went, or why it could not.
    bool saveAs(const QString& pdf, const QString& path);
    // The PDF made, in the print preview and on paper; a failure is told.
    void print(const QString& pdf, const QString& title);

private:
    void tell(const QString& text);
    void tellPdfFailure(Platform::PdfResult result);

    Dialogs& m_dialogs;
    Platform& m_platform;
    QTemporaryDir m_folder;
};

} // namespace zelt
