#include "forms/widgets/QtPlatform.h"
#include "forms/widgets/HeadlessChromium.h"
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <QUrl>

namespace zelt {

namespace {

// True when a new file can be made in folder: its permissions say so and the file system agrees
// (a read-only mount or an immutable folder refuses even root, whose permissions always pass).
bool takesNewFiles(const QString& folder)
{
    if (!QFileInfo(folder).isWritable())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".zelt-XXXXXX")));
    return probe.open();
}

} // namespace

QDate QtPlatform::today() const { return QDate::currentDate(); }

QString ApplicationFolderOf(const QString& programFolder, const QString& userFolder)
{
    if (takesNewFiles(programFolder))
        return programFolder;
    QDir().mkpath(userFolder);
    return userFolder;
}

QString QtPlatform::applicationFolder() const
{
    return ApplicationFolderOf(QCoreApplication::applicationDirPath(),
                               QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

bool QtPlatform::openInBrowser(const QString& path)
{
    // The desktop's own opener starts the default browser in a window of its own; without it,
    // whatever Qt knows of the desktop.
    if (QProcess::startDetached(QStringLiteral("xdg-open"), {path}))
        return true;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

Platform::PdfResult QtPlatform::printToPdf(const QString& page, const QString& pdf,
                                           const std::function<bool()>& keepGoing)
{
    return HeadlessChromium().print(page, pdf, keepGoing);
}

QStringList QtPlatform::drives() const
{
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        roots << volume.rootPath();
    roots.removeDuplicates();
    roots.sort();
    return roots;
}

Platform::DriveState QtPlatform::driveFolder(const QString& drive, QString* folder) const
{
    const QStorageInfo volume(drive);
    if (!volume.isValid() || !volume.isReady())
        return DriveState::Unavailable;
    if (!QFileInfo(volume.rootPath()).isReadable())
        return DriveState::Failed;
    *folder = volume.rootPath();
    return DriveState::Ready;
}

} // namespace zelt
