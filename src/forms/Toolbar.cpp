/*
 * Holds a toolbar's buttons, addressed from 1, and emits changed only when a button's enabled
 * state changes.
 */
#include "forms/Toolbar.h"

namespace zelt {

Toolbar::Toolbar(const QString& name, QList<ToolbarButton> buttons, QObject* parent)
    : Control(name, name, parent), m_buttons(std::move(buttons))
{
}

void Toolbar::setButtonEnabled(int index, bool enabled)
{
    // An index outside 1..count, or an unchanged state, does nothing.
    if (index < 1 || index > count() || m_buttons[index - 1].enabled == enabled)
        return;
    m_buttons[index - 1].enabled = enabled;
    emit changed();
}

} // namespace zelt
