#pragma once
// Shows a Grid without per-cell widgets or editors. Navigation by the user moves the grid's
// current cell and is reported to the window's handlers; moves made by the code are shown but
// not reported. Character keys reach the key-press handler as a Windows-1252 code.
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

    // The Windows-1252 character code of a key, or 0 for a key that is not a character.
    static int keyAscii(const QKeyEvent& event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyboardSearch(const QString&) override {}

private:
    void applyLayoutSettings();
    void showCurrentCell();
    void userMovedTo(const QModelIndex& current);
    void scheduleRangeReport();

    Grid& m_grid;
    Handlers m_handlers;
    bool m_syncing = false;
    bool m_rangeReportScheduled = false;
};

} // namespace zelt
