#pragma once
// Binds the proposal window's list-like controls, its progress bar and its panels laid over the
// rest of the window to their widgets, in the manner of forms/widgets/Binding.h.
#include "forms/Control.h"
#include "forms/ListControls.h"
#include <functional>

class QComboBox;
class QPlainTextEdit;
class QProgressBar;
class QTreeView;
class QWidget;

namespace zelt {

// The combo box shows the control's items.
void bindCombo(ComboBox& combo, QComboBox* widget);
// The combo box shows the drives and the current drive; a drive chosen by the user becomes the
// control's drive, then onChange runs.
void bindDriveList(DriveList& drives, QComboBox* widget, std::function<void()> onChange);
// A tree of folders whose current folder is the control's path, both ways.
void bindDirectoryList(DirectoryList& directory, QTreeView* widget);
void bindProgress(ProgressBar& progress, QProgressBar* widget);
// A multi-line box that shows the control's text; what is typed into it is not kept.
void bindDisplayText(TextField& field, QPlainTextEdit* widget);
// A panel laid over the window: placed at the control's left and top (twips), sized by the
// control or by its own contents, and raised above the rest when shown.
void bindOverlay(Control& panel, QWidget* widget);

} // namespace zelt
