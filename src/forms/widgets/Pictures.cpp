#include "forms/widgets/Pictures.h"
#include "forms/widgets/SizedPictureEngine.h"
#include <QApplication>
#include <QFile>
#include <QStyle>

namespace zelt {

namespace {

// Each picture is one of the style's standard pictures. Where no icon theme of the desktop draws
// it, Qt's Fusion style draws it from its own files, which the program then reads one size at a
// time (the same pixels, without reading the sizes not shown).
struct StandardPicture {
    const char* label;
    QStyle::StandardPixmap standard;
    const char* themeName; // the icon theme's name the style asks for first; none when it asks for none
    const char* file;      // Fusion's files: <file>-<size>.png
    QList<int> sizes;
};

const StandardPicture Pictures[] = {
    {"salvar", QStyle::SP_DialogSaveButton, "document-save", "standardbutton-save", {16, 32, 128}},
    {"excluir", QStyle::SP_TrashIcon, "user-trash", "trash", {16, 32, 128}},
    {"cancelar", QStyle::SP_DialogCancelButton, "dialog-cancel", "standardbutton-cancel", {16, 32, 128}},
    {"imprimir", QStyle::SP_FileDialogDetailedView, "view-list-details", "viewdetailed", {16, 32, 128}},
    {"ajuda", QStyle::SP_DialogHelpButton, "help-contents", "standardbutton-help", {16, 32, 128}},
    {"lt", QStyle::SP_FileDialogContentsView, nullptr, "filecontents", {16, 32, 128}},
    {"iniciar", QStyle::SP_DialogOkButton, "dialog-ok", "standardbutton-ok", {16, 32, 128}},
    {"desistir", QStyle::SP_DialogCloseButton, "window-close", "standardbutton-close", {16, 32, 128}},
    {"localizar", QStyle::SP_DialogOpenButton, "folder-open", "standardbutton-open", {16, 32, 128}},
    {"gerar", QStyle::SP_DriveFDIcon, "media-floppy", "floppy", {16}},
    {"voltar", QStyle::SP_ArrowBack, "go-previous", "left", {16, 32, 128}},
};

const StandardPicture* pictureLabelled(const QString& label)
{
    for (const StandardPicture& picture : Pictures) {
        if (label == QLatin1String(picture.label))
            return &picture;
    }
    return nullptr;
}

QString fusionFile(const StandardPicture& picture, int size)
{
    return QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png")
        .arg(QLatin1String(picture.file))
        .arg(size);
}

// Drawn from Fusion's files: the style is Fusion, the desktop's icon theme has no picture of that
// name, and the files are where this Qt keeps them.
bool drawnFromFusionFiles(const StandardPicture& picture)
{
    if (QApplication::style()->name() != QLatin1String("fusion"))
        return false;
    if (picture.themeName && !QIcon::themeName().isEmpty() && QIcon::hasThemeIcon(QLatin1String(picture.themeName)))
        return false;
    for (int size : picture.sizes) {
        if (!QFile::exists(fusionFile(picture, size)))
            return false;
    }
    return true;
}

} // namespace

QIcon Picture(const QString& label)
{
    const StandardPicture* picture = pictureLabelled(label);
    if (!picture)
        return QIcon();
    if (!drawnFromFusionFiles(*picture))
        return QApplication::style()->standardIcon(picture->standard);
    QList<SizedPictureFile> files;
    for (int size : picture->sizes)
        files.append({size, fusionFile(*picture, size)});
    return QIcon(new SizedPictureEngine(std::move(files)));
}

QIcon ToolbarPicture(int index)
{
    static const char* const labels[] = {"salvar", "excluir", "cancelar", "imprimir", "ajuda", "lt"};
    if (index < 1 || index > 6)
        return {};
    return Picture(QString::fromLatin1(labels[index - 1]));
}

} // namespace zelt
