#include "forms/widgets/QtPlatform.h"
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QUrl>

namespace zelt {

QDate QtPlatform::today() const { return QDate::currentDate(); }

QString QtPlatform::applicationFolder() const
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (QFileInfo(programFolder).isWritable())
        return programFolder;
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(userFolder);
    return userFolder;
}

bool QtPlatform::openInBrowser(const QString& path)
{
    // The desktop's own opener starts the default browser in a window of its own; without it,
    // whatever Qt knows of the desktop.
    if (QProcess::startDetached(QStringLiteral("xdg-open"), {path}))
        return true;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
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
