#pragma once
#include "forms/Platform.h"

#include <QString>

namespace zelt {

// The folder the program keeps its files in: programFolder when a new file can be made there,
// else userFolder, made when missing (an installed program in a read-only folder).
QString ApplicationFolderOf(const QString& programFolder, const QString& userFolder);

// The machine as Qt sees it: the clock, the program's folder, the browser, the volumes.
class QtPlatform : public Platform {
public:
    QDate today() const override;
    QString applicationFolder() const override;
    bool openInBrowser(const QString& path) override;
    // Through the installed Chromium, without a window (HeadlessChromium).
    PdfResult printToPdf(const QString& page, const QString& pdf, const std::function<bool()>& keepGoing) override;
    void helpContents() override {}
    void helpQuit() override {}
    QStringList drives() const override;
    DriveState driveFolder(const QString& drive, QString* folder) const override;
};

} // namespace zelt
