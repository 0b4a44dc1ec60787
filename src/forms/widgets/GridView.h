#pragma once
// Shows a Grid without per-cell widgets or editors. Navigation by the user moves the grid's
// current cell and is reported to the window's handlers; moves made by the code are shown but
// not reported. Every character typed, however it is typed (a key, a dead key or compose
// sequence, an input method, a paste of one character), reaches the key-press handler as its
// Windows-1252 code; keys that are not characters never do.
#include "forms/Grid.h"
#include <QTableView>
#include <functional>

namespace zelt {

class GridView : public QTableView {
    Q_OBJECT
public:
    struct Handlers {
        std::function<void(int& keyAscii)> keyPress;
        std::function<void()> rowColChange; // the current cell changed
        std::function<void()> selChange;    // the current cell or the selected range changed
        std::function<void()> lostFocus;
        std::function<void()> dblClick;
    };

    GridView(Grid& grid, QWidget* parent = nullptr);
    void setHandlers(Handlers handlers) { m_handlers = std::move(handlers); }
    // Columns in which Enter, once the key-press handler has had it, goes to the same column of
    // the next row as the arrow key does.
    void setEnterMovesDown(QList<int> columns) { m_enterMovesDown = std::move(columns); }
    // Makes a data row's cell current as a click on it does: the move is reported to the handlers.
    void moveAsClick(int row, int col);

    // The Windows-1252 character codes that a key types, in order: backspace, Enter and Escape
    // as 8, 13 and 27, nothing for a key that types no character (Delete, arrows, Ctrl+key).
    static QList<int> keyAscii(const QKeyEvent& event);
    // The codes of typed text; control characters are left out.
    static QList<int> textAscii(const QString& text);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyboardSearch(const QString&) override {}

private:
    void applyLayoutSettings();
    void showCurrentCell();
    void userMovedTo(const QModelIndex& current);
    void scheduleRangeReport();
    void type(const QList<int>& codes);
    void fitColumnToHeader(int col, int width);

    Grid& m_grid;
    Handlers m_handlers;
    bool m_syncing = false;
    bool m_rangeReportScheduled = false;
    QList<int> m_enterMovesDown;
};

} // namespace zelt
