/*
 * Binds model controls to Qt widgets. Each bind function calls bindControl, then defines a follow
 * lambda that copies the control's state into the widget. follow runs once at once and again on
 * every Control::changed. Updates that follow makes are guarded, by a QSignalBlocker or a shared
 * flag, so they do not echo back into the control. Only the drive list and the folder tree write
 * the user's choices back. The lambdas hold the controls by reference, so a control must outlive
 * its widget's connections.
 */
#include "forms/widgets/ListControlViews.h"
#include "forms/widgets/Binding.h"
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeView>
#include <memory>

namespace zelt {

namespace {

QStringList itemsOf(const QComboBox* widget)
{
    QStringList items;
    for (int i = 0; i < widget->count(); ++i)
        items << widget->itemText(i);
    return items;
}

void showItems(QComboBox* widget, const QStringList& items)
{
    // Skips the rebuild when the lists already match, so the current index survives a changed
    // signal that left the items alone.
    if (itemsOf(widget) == items)
        return;
    widget->clear();
    widget->addItems(items);
}

} // namespace

void bindCombo(ComboBox& combo, QComboBox* widget)
{
    bindControl(combo, widget);
    auto follow = [&combo, widget] {
        // Blocks the combo's signals so that clear and addItems send no index changes while the
        // list is rebuilt.
        const QSignalBlocker block(widget);
        showItems(widget, combo.items());
    };
    follow();
    QObject::connect(&combo, &Control::changed, widget, follow);
}

void bindDriveList(DriveList& drives, QComboBox* widget, std::function<void()> onChange)
{
    bindControl(drives, widget);
    auto follow = [&drives, widget] {
        const QSignalBlocker block(widget);
        showItems(widget, drives.drives());
        // findText gives -1 for a drive that is not listed, which leaves the combo with no
        // selection.
        widget->setCurrentIndex(widget->findText(drives.drive()));
    };
    follow();
    QObject::connect(&drives, &Control::changed, widget, follow);
    // activated fires only on the user's choice, not on setCurrentIndex, so updates from follow
    // never run onChange.
    QObject::connect(widget, &QComboBox::activated, widget,
                     [&drives, widget, onChange = std::move(onChange)](int index) {
                         if (widget->itemText(index) == drives.drive())
                             return; // the same drive again: the folder chosen stays
                         drives.setDrive(widget->itemText(index));
                         onChange();
                     });
}

void bindDirectoryList(DirectoryList& directory, QTreeView* widget)
{
    bindControl(directory, widget);
    auto* model = new QFileSystemModel(widget);
    // Only directories and drive roots are listed; files, "." and ".." are hidden.
    model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model->setReadOnly(true);
    // Makes the model load from the file system root, so index() can reach any path below it once
    // that path is read.
    model->setRootPath(QDir::rootPath());
    widget->setModel(model);
    widget->setHeaderHidden(true);
    // Keeps only the name column; the size, type and date columns start at 1.
    for (int col = 1; col < model->columnCount(); ++col)
        widget->hideColumn(col);

    // Shared by follow and the currentChanged handler. It is true while follow itself moves the
    // current index, so that move is not written back to the control as a user's choice.
    auto following = std::make_shared<bool>(false);
    // The folders are read and sorted in the background: the list is scrolled to its current
    // folder once they have settled.
    auto* settle = new QTimer(widget);
    settle->setSingleShot(true);
    // Each start restarts the 150 ms countdown, so a burst of directoryLoaded signals gives one
    // scroll, after the last of them.
    settle->setInterval(150);
    QObject::connect(settle, &QTimer::timeout, widget,
                     [widget] { widget->scrollTo(widget->currentIndex(), QAbstractItemView::PositionAtCenter); });
    // Makes the list's current folder the control's path, with the folders on the way open.
    auto follow = [&directory, widget, model, following, settle] {
        const QModelIndex target = model->index(directory.path());
        // The path may not be loaded yet; directoryLoaded calls follow again as more folders
        // arrive.
        if (!target.isValid())
            return;
        if (widget->currentIndex() != target) {
            *following = true;
            widget->setCurrentIndex(target);
            *following = false;
        }
        for (QModelIndex folder = target.parent(); folder.isValid(); folder = folder.parent())
            widget->expand(folder);
        settle->start();
    };
    follow();
    QObject::connect(&directory, &Control::changed, widget, follow);
    // The model reads folders asynchronously, so model->index stays invalid until the folder
    // holding the path has been read; each load retries.
    QObject::connect(model, &QFileSystemModel::directoryLoaded, widget, follow);
    QObject::connect(widget->selectionModel(), &QItemSelectionModel::currentChanged, widget,
                     [&directory, model, following](const QModelIndex& current) {
                         if (!*following && current.isValid())
                             directory.setPath(QDir::toNativeSeparators(model->filePath(current)));
                     });
}

void bindProgress(ProgressBar& progress, QProgressBar* widget)
{
    bindControl(progress, widget);
    auto follow = [&progress, widget] {
        // A negative maximum is clamped to 0; a 0..0 range makes QProgressBar show a busy
        // indicator.
        widget->setRange(0, std::max(progress.maximum(), 0));
        widget->setValue(progress.value());
        if (widget->isVisible())
            widget->repaint(); // long loops run inside one event: show the step now
    };
    follow();
    QObject::connect(&progress, &Control::changed, widget, follow);
}

// The supplier may type into the box, but what is typed is not kept: the box shows the
// control's text again whenever the program sets it.
void bindDisplayText(TextField& field, QPlainTextEdit* widget)
{
    bindControl(field, widget);
    auto follow = [&field, widget] {
        // Compares first, because setPlainText resets the cursor and the undo history; an
        // unchanged text keeps the user's place.
        if (widget->toPlainText() != field.text())
            widget->setPlainText(field.text());
    };
    follow();
    QObject::connect(&field, &Control::changed, widget, follow);
}

void bindOverlay(Control& panel, QWidget* widget)
{
    bindControl(panel, widget);
    widget->setAutoFillBackground(true);
    auto place = [&panel, widget] {
        // Where the control gives no positive width or height, the widget is sized to its
        // contents.
        if (panel.width() <= 0 || panel.height() <= 0)
            widget->adjustSize();
        // pixels turns the control's left and top from twips into widget coordinates.
        widget->move(pixels(panel.left()), pixels(panel.top()));
        if (panel.visible())
            widget->raise();
    };
    place();
    QObject::connect(&panel, &Control::changed, widget, place);
}

} // namespace zelt
