#include "forms/widgets/GridView.h"
#include "forms/widgets/Binding.h"
#include "quotation/Windows1252.h"
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace zelt {

namespace {

// A cell that shows a hint (Grid::HintRole) draws it grey and italic in place of its own empty
// or zero text: a suggestion, not a value.
class HintDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString hint = index.data(Grid::HintRole).toString();
        if (hint.isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem muted = option;
        initStyleOption(&muted, index);
        muted.text = hint;
        muted.font.setItalic(true);
        const QColor grey = muted.palette.color(QPalette::PlaceholderText);
        muted.palette.setColor(QPalette::Text, grey);
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &muted, painter, widget);
    }
};

} // namespace

GridView::GridView(Grid& grid, QWidget* parent) : QTableView(parent), m_grid(grid)
{
    setObjectName(grid.name());
    setAccessibleName(grid.label());
    setModel(&grid);
    setItemDelegate(new HintDelegate(this));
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
    // A double click on the header row works on the current row, as anywhere in the grid.
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this] {
        if (m_handlers.dblClick)
            m_handlers.dblClick();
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
            fitColumnToHeader(col, pixels(width));
    }
    // The grid fills its panel up to the size the window gives it.
    if (m_grid.width() > 0 && m_grid.height() > 0)
        setMaximumSize(pixels(m_grid.width()), pixels(m_grid.height()));
}

// A column is never narrower than its header's text in the grid's font.
void GridView::fitColumnToHeader(int col, int width)
{
    const QString header = m_grid.text(0, col);
    const int needed = horizontalHeader()->fontMetrics().horizontalAdvance(header) + 12;
    setColumnWidth(col, header.isEmpty() ? width : std::max(width, needed));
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

QList<int> GridView::textAscii(const QString& text)
{
    QList<int> codes;
    for (QChar c : text) {
        if (c.category() == QChar::Other_Control || !InWindows1252(c))
            continue;
        codes << static_cast<unsigned char>(toWindows1252(QString(c)).at(0));
    }
    return codes;
}

QList<int> GridView::keyAscii(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Backspace: return {8};
    case Qt::Key_Return:
    case Qt::Key_Enter: return {13};
    case Qt::Key_Escape: return {27};
    default: break;
    }
    if (event.modifiers() & Qt::ControlModifier)
        return {};
    return textAscii(event.text());
}

void GridView::type(const QList<int>& codes)
{
    for (int code : codes) {
        if (m_handlers.keyPress)
            m_handlers.keyPress(code);
    }
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        const QString pasted = QGuiApplication::clipboard()->text();
        if (pasted.size() == 1) // one character, as if typed; longer texts are not pasted
            type(textAscii(pasted));
        event->accept();
        return;
    }
    const QList<int> codes = keyAscii(*event);
    if (codes.isEmpty()) {
        QTableView::keyPressEvent(event); // navigation keys move the current cell
        return;
    }
    type(codes);
    event->accept();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier && m_grid.row() >= 1 && m_enterMovesDown.contains(m_grid.col())) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QTableView::keyPressEvent(&down);
    }
}

void GridView::moveAsClick(int row, int col)
{
    const QModelIndex target = m_grid.index(row - 1, col);
    if (!target.isValid())
        return;
    scrollTo(target);
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
}

// The cells are not editable for the item view, which would take input-method text away from a
// grid that types into its cells itself: dead keys and compose sequences arrive as that text.
void GridView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    setAttribute(Qt::WA_InputMethodEnabled);
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    setAttribute(Qt::WA_InputMethodEnabled);
}

QVariant GridView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled)
        return isEnabled();
    return QTableView::inputMethodQuery(query);
}

void GridView::inputMethodEvent(QInputMethodEvent* event)
{
    type(textAscii(event->commitString()));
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
