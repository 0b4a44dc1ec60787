#include "app/widgets/MainToolBar.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionToolBar>

namespace zelt {

namespace {

// The style edges the bar with lines as long as the window is wide. The toolkit splits a line of
// about a hundred pixels or more into parts for other threads and waits for them, which on the
// first frame means starting those threads. In bands narrower than that, each piece is drawn
// on the spot, to the same pixels.
constexpr int BandWidth = 64;

} // namespace

void MainToolBar::paintEvent(QPaintEvent* event)
{
    // Floating, or with buttons beyond its edge (which the extension button shows or spreads
    // over the window): drawn by the toolkit's own steps for those cases.
    const auto* extension = findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"), Qt::FindDirectChildrenOnly);
    if (isWindow() || !extension || extension->isVisible()) {
        QToolBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionToolBar option;
    initStyleOption(&option);
    const QRect area = event->rect();
    for (int left = area.left(); left <= area.right(); left += BandWidth) {
        painter.setClipRect(QRect(left, area.top(), BandWidth, area.height()));
        style()->drawControl(QStyle::CE_ToolBar, &option, &painter, this);
    }
    painter.setClipping(false);
    option.rect = style()->subElementRect(QStyle::SE_ToolBarHandle, &option, this);
    if (option.rect.isValid())
        style()->drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &option, &painter, this);
}

} // namespace zelt
