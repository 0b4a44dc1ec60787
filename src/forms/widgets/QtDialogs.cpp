#include "forms/widgets/QtDialogs.h"
#include "forms/widgets/PdfPrinting.h"
#include "forms/widgets/QtProgress.h"
#include <QApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMessageBox>

namespace zelt {

namespace {

// The kinds of file in the dialog's detail view, in Portuguese as the rest of the dialog.
class FileKinds : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override
    {
        if (info.isDir())
            return QStringLiteral("Pasta");
        const QString suffix = info.suffix();
        return suffix.isEmpty() ? QStringLiteral("Arquivo") : QStringLiteral("Arquivo %1").arg(suffix.toUpper());
    }
};

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

Answer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: return Answer::Ok;
    }
}

} // namespace

Answer QtDialogs::message(MessageIcon icon, const QString& title, const QString& text, MessageButtons buttons)
{
    QMessageBox::StandardButtons qtButtons = QMessageBox::Ok;
    QMessageBox::StandardButton escape = QMessageBox::Ok;
    if (buttons == MessageButtons::YesNoCancel) {
        qtButtons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        escape = QMessageBox::Cancel;
    } else if (buttons == MessageButtons::YesNo) {
        qtButtons = QMessageBox::Yes | QMessageBox::No;
        escape = QMessageBox::No;
    }
    QWidget* owner = m_owner ? m_owner : QApplication::activeWindow();
    QMessageBox box(qtIcon(icon), title.isEmpty() ? QString::fromLatin1(ApplicationTitle) : title, text, qtButtons, owner);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setEscapeButton(escape);
    return answerOf(box.exec());
}

QStringList QtDialogs::nameFilters(const QList<FileFilter>& filters)
{
    QStringList lines;
    for (const FileFilter& filter : filters) {
        QString patterns = filter.pattern;
        const QString lower = filter.pattern.toLower();
        if (lower != filter.pattern)
            patterns += QLatin1Char(' ') + lower;
        if (filter.pattern == QLatin1String("*.*"))
            patterns = QStringLiteral("*"); // every file, also those without an extension
        QString description = filter.description;
        description.replace(QLatin1String("(") + filter.pattern + QLatin1String(")"),
                            QLatin1String("(") + patterns + QLatin1String(")"));
        lines << description;
    }
    return lines;
}

std::optional<QString> QtDialogs::openFile(const QString& title, const QString& startFolder,
                                           const QList<FileFilter>& filters)
{
    QWidget* owner = m_owner ? m_owner : QApplication::activeWindow();
    FileKinds kinds; // outlives the dialog that shows them
    QFileDialog dialog(owner, title, startFolder);
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&kinds);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const QStringList lines = nameFilters(filters);
    dialog.setNameFilters(lines);
    if (!lines.isEmpty())
        dialog.selectNameFilter(lines.first());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

QWidget* QtDialogs::dialogOwner() const { return m_owner ? m_owner : QApplication::activeWindow(); }

std::optional<QString> QtDialogs::saveFile(const QString& title, const QString& proposed,
                                           const QList<FileFilter>& filters)
{
    const QFileInfo file(proposed);
    FileKinds kinds; // outlives the dialog that shows them
    QFileDialog dialog(dialogOwner(), title, file.absolutePath());
    dialog.setObjectName(QStringLiteral("SalvarArquivo"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&kinds);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList lines = nameFilters(filters);
    dialog.setNameFilters(lines);
    if (!lines.isEmpty())
        dialog.selectNameFilter(lines.first());
    if (!file.suffix().isEmpty())
        dialog.setDefaultSuffix(file.suffix());
    dialog.selectFile(file.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

// A name typed that exists already is confirmed by the dialog before it is returned.
std::optional<SaveTarget> QtDialogs::saveFileAs(const QString& title, const QString& startFolder, const QString& name,
                                                const QList<FileFilter>& filters)
{
    QFileDialog dialog(dialogOwner(), title, startFolder);
    dialog.setObjectName(QStringLiteral("CommonDialogSave"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList lines = nameFilters(filters);
    dialog.setNameFilters(lines);
    if (!lines.isEmpty())
        dialog.selectNameFilter(lines.first());
    dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return SaveTarget{dialog.selectedFiles().first(), static_cast<int>(std::max<qsizetype>(lines.indexOf(dialog.selectedNameFilter()), 0))};
}

std::unique_ptr<Progress> QtDialogs::progress(const QString& title, const QString& text)
{
    return std::make_unique<QtProgress>(dialogOwner(), title, text);
}

PrintResult QtDialogs::printPdf(const QString& pdf, const QString& title)
{
    return PrintPdfWithPreview(pdf, title, dialogOwner());
}

} // namespace zelt
