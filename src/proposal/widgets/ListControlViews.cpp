/*
 * Ties the form's list-like controls (combo, drive list, directory tree, progress bar, read-only
 * text and a floating panel) to Qt widgets. Each bind function calls bindControl, then builds a
 * follow lambda that copies the control's state into the widget, runs it once and reruns it on
 * Control::changed. Where the widget also writes back, the drive list listens only to activated
 * and the directory tree checks a shared flag, so a value copied in is not sent back to the
 * control.
 */
#include "proposal/widgets/ListControlViews.h"
#include "forms/widgets/Binding.h"
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalBlocker>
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

// Unchanged items are left alone, since clear() would also drop the current index.
void showItems(QComboBox* widget, const QStringList& items)
{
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
        // Blocked, the widget's signals from the refill reach no handler.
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
        // findText gives -1 for a drive not in the list, which leaves no item current.
        widget->setCurrentIndex(widget->findText(drives.drive()));
    };
    follow();
    QObject::connect(&drives, &Control::changed, widget, follow);
    // activated fires only on a choice the user makes, not on follow's setCurrentIndex, so the
    // control is set once per choice and onChange runs after it.
    QObject::connect(widget, &QComboBox::activated, widget,
                     [&drives, widget, onChange = std::move(onChange)](int index) {
                         drives.setDrive(widget->itemText(index));
                         onChange();
                     });
}

void bindDirectoryList(DirectoryList& directory, QTreeView* widget)
{
    bindControl(directory, widget);
    auto* model = new QFileSystemModel(widget);
    // Directories and drives only, without the . and .. entries.
    model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model->setReadOnly(true);
    model->setRootPath(QDir::rootPath());
    widget->setModel(model);
    widget->setHeaderHidden(true);
    // Only the name column is left.
    for (int col = 1; col < model->columnCount(); ++col)
        widget->hideColumn(col);

    // Shared by both lambdas: true while follow moves the current index, so the currentChanged
    // handler does not write that same path back.
    auto following = std::make_shared<bool>(false);
    auto follow = [&directory, widget, model, following] {
        const QModelIndex target = model->index(directory.path());
        // A path the model has no index for, or an index already current, changes nothing.
        if (!target.isValid() || widget->currentIndex() == target)
            return;
        *following = true;
        widget->setCurrentIndex(target);
        *following = false;
        widget->expand(target);
        widget->scrollTo(target);
    };
    follow();
    QObject::connect(&directory, &Control::changed, widget, follow);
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
        // A negative maximum is clamped: maximum -5 gives the range 0 to 0.
        widget->setRange(0, std::max(progress.maximum(), 0));
        widget->setValue(progress.value());
        if (widget->isVisible())
            widget->repaint(); // long loops run inside one event: show the step now
    };
    follow();
    QObject::connect(&progress, &Control::changed, widget, follow);
}

void bindDisplayText(TextField& field, QPlainTextEdit* widget)
{
    bindControl(field, widget);
    widget->setReadOnly(true);
    widget->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto follow = [&field, widget] {
        // Compared first, since setPlainText would also reset the reader's selection and scroll.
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
        // A panel with no width or height takes the widget's own preferred size.
        if (panel.width() <= 0 || panel.height() <= 0)
            widget->adjustSize();
        widget->move(pixels(panel.left()), pixels(panel.top()));
        if (panel.visible())
            widget->raise();
    };
    place();
    QObject::connect(&panel, &Control::changed, widget, place);
}

} // namespace zelt
