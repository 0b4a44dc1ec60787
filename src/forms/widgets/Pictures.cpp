#include "forms/widgets/Pictures.h"
#include <QApplication>
#include <QHash>
#include <QStyle>

namespace zelt {

QIcon Picture(const QString& label)
{
    static const QHash<QString, QStyle::StandardPixmap> pictures{
        {QStringLiteral("salvar"), QStyle::SP_DialogSaveButton},
        {QStringLiteral("excluir"), QStyle::SP_TrashIcon},
        {QStringLiteral("cancelar"), QStyle::SP_DialogCancelButton},
        {QStringLiteral("imprimir"), QStyle::SP_FileDialogDetailedView},
        {QStringLiteral("ajuda"), QStyle::SP_DialogHelpButton},
        {QStringLiteral("lt"), QStyle::SP_FileDialogContentsView},
        {QStringLiteral("iniciar"), QStyle::SP_DialogOkButton},
        {QStringLiteral("desistir"), QStyle::SP_DialogCloseButton},
        {QStringLiteral("localizar"), QStyle::SP_DialogOpenButton},
        {QStringLiteral("gerar"), QStyle::SP_DriveFDIcon},
        {QStringLiteral("voltar"), QStyle::SP_ArrowBack},
    };
    const auto found = pictures.constFind(label);
    return found == pictures.constEnd() ? QIcon() : QApplication::style()->standardIcon(*found);
}

QIcon ToolbarPicture(int index)
{
    static const char* const labels[] = {"salvar", "excluir", "cancelar", "imprimir", "ajuda", "lt"};
    if (index < 1 || index > 6)
        return {};
    return Picture(QString::fromLatin1(labels[index - 1]));
}

} // namespace zelt
