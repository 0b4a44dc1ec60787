/*
 * Implements Dialogs with Qt Widgets: message boxes, Qt's own file dialogs with Portuguese type
 * names, a check list of a proposal's gaps, a progress window and the PDF print preview. Each
 * dialog is parented to m_owner when one is set, else to the application's active window. The
 * modal dialogs block in exec until the user answers. The answers are mapped back to the program's
 * own types (Answer, CheckChoice, SaveTarget), so callers never see Qt's button codes.
 */
#include "forms/widgets/QtDialogs.h"
#include "forms/widgets/PdfPrinting.h"
#include "forms/widgets/QtProgress.h"
#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMessageBox>

namespace zelt {

namespace {

// The kinds of file in the dialog's detail view, in Portuguese as the rest of the dialog.
class FileKinds : public QFileIconProvider {
public:
    // Overrides only the Type text; icons stay Qt's own. For example, report.lct gives "Arquivo
    // LCT", and a file without a suffix gives "Arquivo".
    QString type(const QFileInfo& info) const override
    {
        if (info.isDir())
            return QStringLiteral("Pasta");
        const QString suffix = info.suffix();
        return suffix.isEmpty() ? QStringLiteral("Arquivo") : QStringLiteral("Arquivo %1").arg(suffix.toUpper());
    }
};

// None, and any value not listed, falls through to NoIcon.
QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// Ok, and any other code, maps to Answer::Ok; an Ok-only box also returns Ok on Escape, since Ok
// is its escape button.
Answer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default: return Answer::Ok;
    }
}

// The list of what a proposal lacks: Enter or a double click on a line goes to it.
class CheckListDialog : public QDialog {
public:
    CheckListDialog(const QString& title, const QStringList& lines, bool beforeSending, QWidget* owner)
        : QDialog(owner)
    {
        setObjectName(QStringLiteral("ConferirProposta"));
        setWindowTitle(title);
        setAccessibleName(title);
        auto* intro = new QLabel(lines.isEmpty() ? QStringLiteral("Nada falta na proposta.")
                                                 : QStringLiteral("O que o órgão comprador pode recusar ou questionar "
                                                                  "(Enter ou duplo clique vai ao item):"),
                                 this);
        intro->setWordWrap(true);
        m_list = new QListWidget(this);
        m_list->setObjectName(QStringLiteral("ListaConferencia"));
        m_list->setAccessibleName(QStringLiteral("Pendências da proposta"));
        m_list->addItems(lines);
        // With no lines, setCurrentRow(0) leaves no current row, so currentRow stays -1.
        m_list->setCurrentRow(0);
        // The dialog watches the list's keys itself; see eventFilter.
        m_list->installEventFilter(this);
        intro->setBuddy(m_list);
        // itemActivated covers a double click and any other platform activation; the row is read
        // at that moment.
        connect(m_list, &QListWidget::itemActivated, this, [this] { choose({CheckAnswer::GoTo, m_list->currentRow()}); });
        auto* buttons = new QDialogButtonBox(this);
        if (beforeSending) {
            QPushButton* send = buttons->addButton(QStringLiteral("&Gerar assim mesmo"), QDialogButtonBox::AcceptRole);
            send->setObjectName(QStringLiteral("GerarAssimMesmo"));
            connect(send, &QPushButton::clicked, this, [this] { choose({CheckAnswer::SendAnyway, -1}); });
            QPushButton* back = buttons->addButton(QStringLiteral("&Voltar e corrigir"), QDialogButtonBox::RejectRole);
            back->setObjectName(QStringLiteral("VoltarECorrigir"));
            connect(back, &QPushButton::clicked, this, [this] { choose({CheckAnswer::GoBack, -1}); });
            // Before sending, Escape or closing the window answers GoBack.
            m_escape = {CheckAnswer::GoBack, -1};
        } else {
            QPushButton* close = buttons->addButton(QStringLiteral("&Fechar"), QDialogButtonBox::RejectRole);
            close->setObjectName(QStringLiteral("FecharConferencia"));
            connect(close, &QPushButton::clicked, this, [this] { choose({CheckAnswer::Close, -1}); });
        }
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(intro);
        layout->addWidget(m_list, 1);
        layout->addWidget(buttons);
        resize(640, 360);
        m_list->setFocus();
    }

    CheckChoice choice() const { return m_choice; }

protected:
    void reject() override
    {
        // Reached by Escape or by closing the window, not by the buttons, which call choose. The
        // answer becomes m_escape.
        m_choice = m_escape;
        QDialog::reject();
    }

    // Enter on a line goes to it, also where the list would leave Enter to a default button.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_list && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // With no current row (an empty list), Enter is passed on, so the default button
            // handles it.
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_list->currentRow() >= 0) {
                choose({CheckAnswer::GoTo, m_list->currentRow()});
                // Returning true consumes the key, so QDialog does not also press its default
                // button.
                return true;
            }
        }
        return QDialog::eventFilter(watched, event);
    }

private:
    void choose(CheckChoice choice)
    {
        m_choice = choice;
        // The result is always Accepted: the answer travels in m_choice, and checkList ignores
        // what exec returns.
        done(QDialog::Accepted);
    }

    QListWidget* m_list;
    CheckChoice m_choice;
    CheckChoice m_escape;
};

} // namespace

CheckChoice QtDialogs::checkList(const QString& title, const QStringList& lines, bool beforeSending)
{
    // The dialog lives on the stack; its choice is read after exec returns.
    CheckListDialog dialog(title, lines, beforeSending, m_owner ? m_owner : QApplication::activeWindow());
    dialog.exec();
    return dialog.choice();
}

Answer QtDialogs::message(MessageIcon icon, const QString& title, const QString& text, MessageButtons buttons)
{
    QMessageBox::StandardButtons qtButtons = QMessageBox::Ok;
    // The escape button decides what Escape or closing the box returns: Ok for an Ok box, Cancel
    // with three buttons, No with two.
    QMessageBox::StandardButton escape = QMessageBox::Ok;
    if (buttons == MessageButtons::YesNoCancel) {
        qtButtons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        escape = QMessageBox::Cancel;
    } else if (buttons == MessageButtons::YesNo) {
        qtButtons = QMessageBox::Yes | QMessageBox::No;
        escape = QMessageBox::No;
    }
    QWidget* owner = m_owner ? m_owner : QApplication::activeWindow();
    // An empty title falls back to the application's title.
    QMessageBox box(qtIcon(icon), title.isEmpty() ? QString::fromLatin1(ApplicationTitle) : title, text, qtButtons, owner);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setEscapeButton(escape);
    return answerOf(box.exec());
}

QStringList QtDialogs::nameFilters(const QList<FileFilter>& filters)
{
    QStringList lines;
    for (const FileFilter& filter : filters) {
        // For example, "Propostas (*.LCT)" with pattern "*.LCT" becomes "Propostas (*.LCT *.lct)";
        // a pattern already in lower case is left alone.
        QString patterns = filter.pattern;
        const QString lower = filter.pattern.toLower();
        if (lower != filter.pattern)
            patterns += QLatin1Char(' ') + lower;
        // Replaces whatever was built above, so "*.*" never gets a lower-case pair.
        if (filter.pattern == QLatin1String("*.*"))
            patterns = QStringLiteral("*"); // every file, also those without an extension
        QString description = filter.description;
        // Only a description that holds "(pattern)" literally is changed; any other description is
        // passed on as given.
        description.replace(QLatin1String("(") + filter.pattern + QLatin1String(")"),
                            QLatin1String("(") + patterns + QLatin1String(")"));
        lines << description;
    }
    return lines;
}

namespace {

// Qt's own file dialog, named, in the given mode, its filters offered with the first selected;
// the filter lines shown.
QStringList setUpFileDialog(QFileDialog& dialog, const QString& name, QFileDialog::FileMode mode,
                            QFileDialog::AcceptMode accept, const QList<FileFilter>& filters)
{
    dialog.setObjectName(name);
    // Qt's own dialog is forced, so that the object name and the icon provider set here take
    // effect.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(mode);
    dialog.setAcceptMode(accept);
    const QStringList lines = QtDialogs::nameFilters(filters);
    dialog.setNameFilters(lines);
    if (!lines.isEmpty())
        dialog.selectNameFilter(lines.first());
    return lines;
}

// The file chosen in the dialog shown, or nothing when it was cancelled.
std::optional<QString> chosenFile(QFileDialog& dialog)
{
    // An accepted dialog with no selection also counts as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

} // namespace

// Resolved on each call, so that without an owner the window active at that moment is used.
QWidget* QtDialogs::dialogOwner() const { return m_owner ? m_owner : QApplication::activeWindow(); }

std::optional<QString> QtDialogs::openFile(const QString& title, const QString& startFolder,
                                           const QList<FileFilter>& filters)
{
    FileKinds kinds; // outlives the dialog that shows them
    QFileDialog dialog(dialogOwner(), title, startFolder);
    dialog.setIconProvider(&kinds);
    setUpFileDialog(dialog, QStringLiteral("CommonDialog1"), QFileDialog::ExistingFile, QFileDialog::AcceptOpen, filters);
    return chosenFile(dialog);
}

std::optional<QString> QtDialogs::saveFile(const QString& title, const QString& proposed,
                                           const QList<FileFilter>& filters)
{
    // Splits the proposed path: its folder opens the dialog, its name is pre-selected, and its
    // suffix is added to a typed name that lacks one. For example, /home/a/prop.pdf opens in
    // /home/a, and typing "novo" saves novo.pdf.
    const QFileInfo file(proposed);
    FileKinds kinds; // outlives the dialog that shows them
    QFileDialog dialog(dialogOwner(), title, file.absolutePath());
    dialog.setIconProvider(&kinds);
    setUpFileDialog(dialog, QStringLiteral("SalvarArquivo"), QFileDialog::AnyFile, QFileDialog::AcceptSave, filters);
    if (!file.suffix().isEmpty())
        dialog.setDefaultSuffix(file.suffix());
    dialog.selectFile(file.fileName());
    return chosenFile(dialog);
}

// A name typed that exists already is confirmed by the dialog before it is returned.
std::optional<SaveTarget> QtDialogs::saveFileAs(const QString& title, const QString& startFolder, const QString& name,
                                                const QList<FileFilter>& filters)
{
    QFileDialog dialog(dialogOwner(), title, startFolder);
    const QStringList lines =
        setUpFileDialog(dialog, QStringLiteral("CommonDialogSave"), QFileDialog::AnyFile, QFileDialog::AcceptSave, filters);
    dialog.selectFile(name);
    const auto chosen = chosenFile(dialog);
    if (!chosen)
        return std::nullopt;
    // The lines are built one for one from filters, so the line's index is the filter's index; a
    // filter not found (-1) becomes 0.
    return SaveTarget{*chosen, static_cast<int>(std::max<qsizetype>(lines.indexOf(dialog.selectedNameFilter()), 0))};
}

std::unique_ptr<Progress> QtDialogs::progress(const QString& title, const QString& text)
{
    // The caller owns the progress window, which is parented to the same owner as the dialogs.
    return std::make_unique<QtProgress>(dialogOwner(), title, text);
}

PrintResult QtDialogs::printPdf(const QString& pdf, const QString& title)
{
    return PrintPdfWithPreview(pdf, title, dialogOwner());
}

} // namespace zelt
