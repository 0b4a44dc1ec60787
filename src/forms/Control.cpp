/*
 * Holds the constructors and setters of the plain controls that window logic works on. Each setter
 * stores its value through assign, or compares both coordinates in move and resize, and emits
 * changed only when something differs, so a bound widget hears only of real changes. A MaskedField
 * keeps its text with the prompt characters in place and chooses which form of its mask applies by
 * that text's length.
 */
#include "forms/Control.h"
#include "quotation/TextForms.h"

namespace zelt {

Control::Control(const QString& name, const QString& label, QObject* parent)
    : QObject(parent), m_label(label)
{
    setObjectName(name);
}

void Control::setCaption(const QString& caption) { assign(m_caption, caption); }
void Control::setToolTip(const QString& toolTip) { assign(m_toolTip, toolTip); }
void Control::setVisible(bool visible) { assign(m_visible, visible); }
void Control::setEnabled(bool enabled) { assign(m_enabled, enabled); }

void Control::move(int left, int top)
{
    if (m_left == left && m_top == top)
        return;
    m_left = left;
    m_top = top;
    emit changed();
}

void Control::resize(int width, int height)
{
    if (m_width == width && m_height == height)
        return;
    m_width = width;
    m_height = height;
    emit changed();
}

TextField::TextField(const QString& name, const QString& label, int maxLength, QObject* parent)
    : Control(name, label, parent), m_maxLength(maxLength)
{
}

MaskedField::MaskedField(const QString& name, const QString& label, const QString& mask, QObject* parent)
    : MaskedField(name, label, mask, mask, parent)
{
}

MaskedField::MaskedField(const QString& name, const QString& label, const QString& mask, const QString& longerMask,
                         QObject* parent)
    : Control(name, label, parent), m_mask(mask), m_longerMask(longerMask), m_text(EmptyMaskText(mask))
{
}

// The longer form applies only when the text has exactly its length. With "####-####" and
// "#####-####", a ten-character text reads in the longer form and any other length in the shorter
// one.
const QString& MaskedField::mask() const { return m_text.size() == m_longerMask.size() ? m_longerMask : m_mask; }
// Clearing always goes back to the shorter form's empty text, as the field starts.
void MaskedField::clear() { setText(EmptyMaskText(m_mask)); }
bool MaskedField::isEmpty() const { return IsMaskEmpty(mask(), m_text); }
QString MaskedField::digits() const { return MaskDigits(mask(), m_text); }

MenuItem::MenuItem(const QString& name, const QString& caption, const QString& shortcut, QObject* parent)
    : Control(name, caption, parent), m_shortcut(shortcut)
{
    // The caption is passed to the base as the label, and the base leaves the caption empty, so it
    // has to be set here as well.
    setCaption(caption);
}

} // namespace zelt
