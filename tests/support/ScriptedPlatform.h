#pragma once
// The machine for tests: a fixed date, a temporary application folder, recorded requests.
#include "forms/Platform.h"
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

namespace zelt {

class ScriptedPlatform : public Platform {
    QTemporaryDir m_dir; // first, so that the folder below names it

public:
    ScriptedPlatform() : date(2024, 3, 15), folder(m_dir.path()) {}

    QDate today() const override { return date; }
    QString applicationFolder() const override { return folder; }
    bool openInBrowser(const QString& path) override
    {
        if (!browserStarts)
            return false;
        opened << path;
        return true;
    }
    // Records the page as it reads when handed over, asks keepGoing once, and writes a stand-in
    // PDF; or gives pdfResult; or hands the work to pdfPrinter (a real browser) when one is set.
    PdfResult printToPdf(const QString& page, const QString& pdf, const std::function<bool()>& keepGoing) override
    {
        QFile copy(page);
        printCopies << (copy.open(QIODevice::ReadOnly) ? copy.readAll() : QByteArray());
        if (pdfPrinter)
            return pdfPrinter(page, pdf, keepGoing);
        if (!keepGoing())
            return PdfResult::Cancelled;
        if (pdfResult != PdfResult::Written)
            return pdfResult;
        QFile out(pdf);
        if (!out.open(QIODevice::WriteOnly) || out.write(StandInPdf) < 0)
            return PdfResult::Failed;
        return PdfResult::Written;
    }
    void helpContents() override { ++helpContentsCalls; }
    void helpQuit() override { ++helpQuitCalls; }
    QStringList drives() const override { return driveFolders.keys(); }
    DriveState driveFolder(const QString& drive, QString* result) const override
    {
        if (!driveFolders.contains(drive))
            return DriveState::Unavailable;
        const QString value = driveFolders.value(drive);
        if (value.isEmpty())
            return DriveState::Failed;
        *result = value;
        return DriveState::Ready;
    }

    QDate date;
    QString folder;
    QStringList opened;     // the files shown in the browser, in order
    bool browserStarts = true; // false: no browser can be started
    QList<QByteArray> printCopies; // the pages printed to PDF, as they read when handed over
    PdfResult pdfResult = PdfResult::Written;
    std::function<PdfResult(const QString&, const QString&, const std::function<bool()>&)> pdfPrinter;
    static constexpr const char* StandInPdf = "%PDF-1.4\n% stand-in\n";
    int helpContentsCalls = 0;
    int helpQuitCalls = 0;
    // A drive mapped to its folder; mapped to an empty folder it fails without being unavailable.
    QMap<QString, QString> driveFolders;
};

} // namespace zelt
