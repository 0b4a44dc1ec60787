/*
 * Keeps the list controls' state and emits changed when a view would show something new.
 */
#include "forms/ListControls.h"

namespace zelt {

void ComboBox::addItem(const QString& item)
{
    m_items.append(item);
    emit changed();
}

void ComboBox::clear()
{
    if (m_items.isEmpty())
        return;
    m_items.clear();
    emit changed();
}

void DriveList::setDrives(const QStringList& drives) { assign(m_drives, drives); }

void ProgressBar::setValue(int value)
{
    // A maximum of 1000 gives a step of 10: moving from 15 to 19 stays in step 1 and emits
    // nothing; 0 and the maximum always emit.
    const int step = std::max(m_max / 100, 1);
    const bool visible = value == 0 || value == m_max || value / step != m_value / step;
    m_value = value;
    if (visible)
        emit changed();
}

} // namespace zelt
