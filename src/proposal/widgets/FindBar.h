#pragma once
// The bar that finds an item in the grid that is showing: a field, the count of what it finds,
// and the steps to the next and previous find. Enter and F3 go to the next, Shift+F3 to the
// previous, round past either end; Escape closes the bar and gives the grid the focus back.
// Its keys act only while the focus is in the bar.
#include "proposal/ItemFinder.h"
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zelt {

class GridView;

class FindBar : public QWidget {
    Q_OBJECT
public:
    explicit FindBar(QWidget* parent = nullptr);

    // A grid the bar can search while showing() says it is shown; a found row's cell becomes
    // current in the grid's current column, or in column when that one is hidden.
    void addGrid(GridView* view, Grid& grid, ItemFinder::Columns columns, int column, std::function<bool()> showing);

    void open();
    void close();
    // Goes to the next (forward) or previous find, as a click on it would.
    void step(bool forward);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Target {
        GridView* view;
        Grid* grid;
        ItemFinder* finder;
        int column;
        std::function<bool()> showing;
    };
    Target* showingTarget();
    void search();
    void goTo(int row);
    void showCount();

    QLineEdit* m_field;
    QLabel* m_count;
    QList<Target> m_targets;
    Target* m_target = nullptr;
    QList<int> m_found;
};

} // namespace zelt
