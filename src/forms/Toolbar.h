#pragma once
// A docked toolbar whose buttons carry a description, a tooltip and a picture, addressed by
// their index from 1.
#include "forms/Control.h"
#include <QList>

namespace zelt {

struct ToolbarButton {
    QString description; // what a click is dispatched by
    QString toolTip;
    int picture = 0;     // index into the toolbar's pictures, from 1; 0 for none
    bool separator = false;
    bool enabled = true;
};

class Toolbar : public Control {
    Q_OBJECT
public:
    Toolbar(const QString& name, QList<ToolbarButton> buttons, QObject* parent = nullptr);
    int count() const { return static_cast<int>(m_buttons.size()); }
    const ToolbarButton& button(int index) const { return m_buttons.at(index - 1); }
    void setButtonEnabled(int index, bool enabled);

private:
    QList<ToolbarButton> m_buttons;
};

} // namespace zelt
