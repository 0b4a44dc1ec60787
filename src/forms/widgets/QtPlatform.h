#pragma once
#include "forms/Platform.h"

namespace zelt {

// The machine as Qt sees it: the clock, the program's folder, the browser, the volumes.
class QtPlatform : public Platform {
public:
    QDate today() const override;
    QString applicationFolder() const override;
    bool openInBrowser(const QString& path) override;
    void helpContents() override {}
    void helpQuit() override {}
    QStringList drives() const override;
    DriveState driveFolder(const QString& drive, QString* folder) const override;
};

} // namespace zelt
