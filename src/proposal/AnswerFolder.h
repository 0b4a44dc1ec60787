#pragma once
// The answer folder of the proposal form: the drive and folder lists in their frame, and the
// folder the answer goes into.
#include "forms/Control.h"
#include "forms/ListControls.h"
#include "forms/Platform.h"

#include <QObject>
#include <QString>

namespace zelt {

class AnswerFolder : public QObject {
    Q_OBJECT
public:
    explicit AnswerFolder(QObject* parent = nullptr);

    Frame Frame_Diretorio;
    DriveList Drive1;
    DirectoryList Dir1;
    Button Cmd_FecharDiretorio;
    QString AnswerDirectory; // where the last answer went, or the "Arquivos" folder

    // The "Arquivos" folder beside the program, made when it is not there, becomes the answer's.
    void makeAnswerFolder(const QString& applicationFolder);
    // The machine's drives, the one that holds the program chosen, and the answer's folder shown.
    void show(const QStringList& drives, const QString& applicationFolder);
    // The folder of the drive chosen; what the platform said of it.
    Platform::DriveState chooseDrive(Platform& platform);
    // The answer goes into the folder chosen.
    const QString& takeChosenFolder();

private:
    QString driveOf(const QString& folder) const;
};

} // namespace zelt
