/*
 * Keeps AnswerDirectory, the answer's folder, and the drive and folder lists that show it.
 * makeAnswerFolder sets it beside the program, show fills and points the lists, chooseDrive moves
 * the folder list to a drive's folder, and takeChosenFolder takes the folder list's path back.
 */
#include "proposal/AnswerFolder.h"

#include <QDir>
#include <QFileInfo>

namespace zelt {

AnswerFolder::AnswerFolder(QObject* parent)
    : QObject(parent),
      Frame_Diretorio(QStringLiteral("Frame_Diretorio"), QString::fromUtf8("Local onde será gerado o arquivo")),
      Drive1(QStringLiteral("Drive1"), QStringLiteral("Unidade")),
      Dir1(QStringLiteral("Dir1"), QStringLiteral("Pasta")),
      Cmd_FecharDiretorio(QStringLiteral("Cmd_FecharDiretorio"), QStringLiteral("Fechar diretorio"))
{
    Frame_Diretorio.setCaption(Frame_Diretorio.label());
    Cmd_FecharDiretorio.setCaption(QStringLiteral("X"));
    Cmd_FecharDiretorio.setToolTip(QStringLiteral("Fechar diretorio"));
}

void AnswerFolder::makeAnswerFolder(const QString& applicationFolder)
{
    const QDir application(applicationFolder);
    const QString folder = application.filePath(QStringLiteral("Arquivos"));
    // A file named Arquivos blocks the folder, yet AnswerDirectory still names it, and show then
    // falls back to the program's folder.
    if (!QFileInfo(folder).isFile())
        application.mkdir(QStringLiteral("Arquivos")); // already there, or not possible: no message
    AnswerDirectory = folder;
}

void AnswerFolder::show(const QStringList& drives, const QString& applicationFolder)
{
    Drive1.setDrives(drives);
    Drive1.setDrive(driveOf(applicationFolder));
    Dir1.setPath(QFileInfo(AnswerDirectory).isDir() ? AnswerDirectory : applicationFolder);
}

QString AnswerFolder::driveOf(const QString& folder) const
{
    QString best;
    for (const QString& drive : Drive1.drives()) {
        if (folder.startsWith(drive) && drive.size() > best.size())
            best = drive;
    }
    return best;
}

Platform::DriveState AnswerFolder::chooseDrive(Platform& platform)
{
    QString folder;
    const Platform::DriveState state = platform.driveFolder(Drive1.drive(), &folder);
    // Any other state leaves the folder list on the folder it showed.
    if (state == Platform::DriveState::Ready)
        Dir1.setPath(folder);
    return state;
}

const QString& AnswerFolder::takeChosenFolder()
{
    AnswerDirectory = Dir1.path();
    return AnswerDirectory;
}

} // namespace zelt
