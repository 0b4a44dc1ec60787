#include "forms/widgets/GridView.h"
#include "forms/widgets/Binding.h"
#include "quotation/Windows1252.h"
#include <QHeaderView>
#include <QScrollBar>
#include <QKeyEvent>

namespace zelt {

GridView::GridView(Grid& grid, QWidget* parent) : QTableView(parent), m_grid(grid)
{
    setObjectName(grid.name());
    setAccessibleName(grid.label());
    setModel(&grid);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setWordWrap(false);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);

    applyLayoutSettings();
    connect(&grid, &Grid::layoutSettingsChanged, this, &GridView::applyLayoutSettings);
    connect(&grid, &Grid::currentChanged, this, &GridView::showCurrentCell);
    connect(&grid, &QAbstractItemModel::modelReset, this, &GridView::showCurrentCell);
    connect(&grid, &Grid::focusRequested, this, [this] { setFocus(Qt::OtherFocusReason); });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { userMovedTo(current); });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_syncing)
            scheduleRangeReport();
    });
}

void GridView::applyLayoutSettings()
{
    QFont font = this->font();
    font.setBold(m_grid.bold());
    setFont(font);
    horizontalHeader()->setFont(font);
    for (int col = 0; col < m_grid.cols(); ++col) {
        const int width = m_grid.colWidth(col);
        setColumnHidden(col, width == 0);
        if (width > 0)
            setColumnWidth(col, pixels(width));
    }
    if (m_grid.width() > 0 && m_grid.height() > 0)
        setFixedSize(pixels(m_grid.width()), pixels(m_grid.height()));
}

void GridView::showCurrentCell()
{
    m_syncing = true;
    const QModelIndex target = m_grid.row() > 0 ? m_grid.index(m_grid.row() - 1, m_grid.col()) : QModelIndex();
    if (selectionModel()->currentIndex() != target) {
        // A current cell in a hidden column (the key column) is not scrolled to sideways.
        const int sideways = horizontalScrollBar()->value();
        if (target.isValid())
            selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
        else
            selectionModel()->clear();
        if (target.isValid() && isColumnHidden(target.column()))
            horizontalScrollBar()->setValue(sideways);
    }
    m_syncing = false;
}

void GridView::userMovedTo(const QModelIndex& current)
{
    if (m_syncing || !current.isValid())
        return;
    m_syncing = true;
    m_grid.setCurrent(current.row() + 1, current.column());
    m_syncing = false;
    if (m_handlers.rowColChange)
        m_handlers.rowColChange();
    if (m_handlers.selChange)
        m_handlers.selChange();
    showCurrentCell(); // a handler may have moved the current cell itself
}

// A move of the current cell also selects that cell, before or after the move is reported: only
// a selected range wider than the current cell is a change of its own, reported once when the
// action that made it is over.
void GridView::scheduleRangeReport()
{
    if (m_rangeReportScheduled)
        return;
    m_rangeReportScheduled = true;
    QMetaObject::invokeMethod(this, [this] {
        m_rangeReportScheduled = false;
        const QItemSelection selection = selectionModel()->selection();
        const bool currentCellOnly = selection.isEmpty()
            || (selection.size() == 1 && selection.first().width() == 1 && selection.first().height() == 1);
        if (!currentCellOnly && m_handlers.selChange)
            m_handlers.selChange();
    }, Qt::QueuedConnection);
}

int GridView::keyAscii(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    const QString text = event.text();
    if (text.size() != 1 || text.at(0).unicode() < 32 || (event.modifiers() & Qt::ControlModifier))
        return 0;
    return static_cast<unsigned char>(toWindows1252(text).at(0));
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    int code = keyAscii(*event);
    if (code == 0) {
        QTableView::keyPressEvent(event); // navigation keys move the current cell
        return;
    }
    if (m_handlers.keyPress)
        m_handlers.keyPress(code);
    event->accept();
}

void GridView::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    // A message box or a menu taking the keyboard for a moment is not a loss of focus.
    const bool away = event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    if (!away && m_handlers.lostFocus)
        m_handlers.lostFocus();
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (m_handlers.dblClick)
        m_handlers.dblClick();
}

} // namespace zelt
