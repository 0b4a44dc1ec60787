#pragma once

#include <QToolBar>

namespace zelt {

// The main window's toolbar. It looks as the style draws any main-window toolbar, but its
// background is drawn in narrow bands (see paintEvent) so that its first frame costs less.
class MainToolBar : public QToolBar {
public:
    using QToolBar::QToolBar;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zelt
