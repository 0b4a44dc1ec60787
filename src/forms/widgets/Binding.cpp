#include "forms/widgets/Binding.h"
#include "quotation/TextForms.h"
#include "quotation/Windows1252.h"
#include <QAbstractButton>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QValidator>
#include <algorithm>
#include <memory>

namespace zelt {

QString plainLabel(const QString& label)
{
    QString plain = label;
    plain.replace(QLatin1String("&&"), QLatin1String("\x01"));
    plain.remove(QLatin1Char('&'));
    plain.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return plain;
}

namespace {

void applySize(const Control& control, QWidget* widget, Sizing sizing)
{
    if (control.width() <= 0 || control.height() <= 0)
        return;
    const QSize size(pixels(control.width()), pixels(control.height()));
    if (sizing == Sizing::Fixed)
        widget->setFixedSize(size);
    else
        widget->setMaximumSize(size);
}

} // namespace

void bindControl(Control& control, QWidget* widget, Sizing sizing)
{
    widget->setObjectName(control.name());
    widget->setAccessibleName(plainLabel(control.label()));
    auto follow = [&control, widget, sizing] {
        widget->setEnabled(control.enabled());
        widget->setToolTip(control.toolTip());
        applySize(control, widget, sizing);
        if (widget->isHidden() == control.visible())
            widget->setVisible(control.visible());
    };
    follow();
    QObject::connect(&control, &Control::changed, widget, follow);
    QObject::connect(&control, &Control::focusRequested, widget, [widget] { widget->setFocus(Qt::OtherFocusReason); });
}

void bindLabel(Control& label, QLabel* widget)
{
    bindControl(label, widget);
    auto follow = [&label, widget] { widget->setText(label.caption()); };
    follow();
    QObject::connect(&label, &Control::changed, widget, follow);
}

void bindFrame(Control& frame, QGroupBox* widget, Sizing sizing)
{
    bindControl(frame, widget, sizing);
    auto follow = [&frame, widget] { widget->setTitle(frame.caption()); };
    follow();
    QObject::connect(&frame, &Control::changed, widget, follow);
}

void bindButton(Control& button, QAbstractButton* widget, std::function<void()> onClick)
{
    bindControl(button, widget);
    auto follow = [&button, widget] { widget->setText(button.caption()); };
    follow();
    QObject::connect(&button, &Control::changed, widget, follow);
    QObject::connect(widget, &QAbstractButton::clicked, widget, [onClick = std::move(onClick)] { onClick(); });
}

// The option's handler runs however the option becomes selected: a click, the arrow keys or
// Space, or an assistive technology's toggle action; a click on the option already selected
// runs it too. A change made by the program runs nothing.
void bindOption(OptionButton& option, QRadioButton* widget, std::function<void()> onClick)
{
    bindControl(option, widget);
    auto follow = [&option, widget] {
        widget->setText(option.caption());
        const QSignalBlocker block(widget);
        widget->setChecked(option.value());
    };
    follow();
    QObject::connect(&option, &Control::changed, widget, follow);
    auto handle = std::make_shared<std::function<void()>>(std::move(onClick));
    auto justSelected = std::make_shared<bool>(false);
    QObject::connect(widget, &QRadioButton::toggled, widget, [&option, handle, justSelected, widget](bool checked) {
        option.setValue(checked);
        if (!checked)
            return;
        // A click that selects the option reports itself right after: it is the same action.
        *justSelected = true;
        QMetaObject::invokeMethod(widget, [justSelected] { *justSelected = false; }, Qt::QueuedConnection);
        (*handle)();
    });
    QObject::connect(widget, &QRadioButton::clicked, widget, [&option, handle, justSelected] {
        if (*justSelected) {
            *justSelected = false;
            return;
        }
        option.setValue(true);
        (*handle)();
    });
}

namespace {

// What typing may put into a text field. A character that Windows-1252 cannot hold, which no
// document or answer could carry, is refused: typed, the field keeps what it had; pasted with
// other text, the rest goes in. A field's maximum length limits typing only: a longer text that
// the program put there is shown whole, and the supplier may shorten it, but nothing typed makes
// a text longer than the limit.
class TypingRules : public QValidator {
public:
    TypingRules(const TextField& field, QObject* parent) : QValidator(parent), m_field(field) {}

    State validate(QString& input, int& position) const override
    {
        const QString kept = KeepWindows1252(input);
        if (kept.size() != input.size()) {
            position = static_cast<int>(KeepWindows1252(input.left(position)).size());
            input = kept;
        }
        if (m_field.maxLength() <= 0)
            return Acceptable;
        const qsizetype limit = std::max<qsizetype>(m_field.maxLength(), m_field.text().size());
        return input.size() <= limit ? Acceptable : Invalid;
    }

private:
    const TextField& m_field;
};

} // namespace

void bindText(TextField& field, QLineEdit* widget)
{
    bindControl(field, widget);
    widget->setValidator(new TypingRules(field, widget));
    auto follow = [&field, widget] {
        if (widget->text() != field.text()) {
            const QSignalBlocker block(widget);
            widget->setText(field.text());
        }
    };
    follow();
    QObject::connect(&field, &Control::changed, widget, follow);
    QObject::connect(widget, &QLineEdit::textEdited, widget, [&field](const QString& text) { field.setText(text); });
}

void followPlacement(Control& window, QWidget* widget)
{
    auto follow = [&window, widget] {
        widget->move(pixels(window.left()), pixels(window.top()));
        applySize(window, widget, Sizing::Fixed);
    };
    follow();
    QObject::connect(&window, &Control::changed, widget, follow);
}

QString qtInputMask(const QString& mask)
{
    static const QString meta = QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{}");
    // A letter typed in lower case is shown, and kept, as its capital.
    QString qt = mask.contains(QLatin1Char('A')) ? QStringLiteral(">") : QString();
    for (QChar c : mask) {
        if (c == QLatin1Char('#'))
            qt += QLatin1Char('0');
        else if (c == QLatin1Char('A'))
            qt += QLatin1Char('n');
        else {
            if (meta.contains(c))
                qt += QLatin1Char('\\');
            qt += c;
        }
    }
    return qt + QStringLiteral(";_");
}

namespace {

// Keeps the cursor of a masked field where typing can go on: never past the first position that
// still shows the prompt. Without it, a click to the right of an empty field, or a field emptied
// by the program, leaves the cursor at the end, where every typed digit is refused.
// A field with a longer form of its mask (a mobile's ninth digit) grows into it when a digit is
// typed into the full shorter form, and goes back when a digit is taken away.
class MaskedCursor : public QObject {
public:
    MaskedCursor(MaskedField& field, QLineEdit* widget) : QObject(widget), m_field(field), m_widget(widget)
    {
        widget->installEventFilter(this);
    }

    void keepInReach()
    {
        const int reach = firstUnfilled();
        if (!m_widget->hasSelectedText() && m_widget->cursorPosition() > reach)
            m_widget->setCursorPosition(reach);
    }

    // The field's text from what the widget shows, in the form its digits need.
    void takeEdit()
    {
        const QString shown = m_widget->displayText();
        if (m_field.mask() == m_field.shorterMask()) {
            m_field.setText(shown);
            return;
        }
        const QString digits = MaskDigits(m_field.longerMask(), shown);
        if (digits.size() < positions(m_field.longerMask()))
            placeDigits(digits, m_field.shorterMask(), digitsBefore(m_widget->cursorPosition()));
        else
            m_field.setText(shown);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_widget)
            return false;
        if (event->type() == QEvent::MouseButtonRelease)
            keepInReach();
        if (event->type() == QEvent::KeyPress)
            return growIntoLongerForm(static_cast<const QKeyEvent&>(*event));
        return false;
    }

private:
    static qsizetype positions(const QString& mask) { return std::count_if(mask.begin(), mask.end(), IsMaskPosition); }

    // A digit typed into the full shorter form: the text goes into the longer form with it.
    bool growIntoLongerForm(const QKeyEvent& key)
    {
        const QString& longer = m_field.longerMask();
        const QString& shorter = m_field.shorterMask();
        const QString digits = MaskDigits(shorter, m_widget->displayText());
        if (m_field.mask() != shorter || longer == shorter || m_widget->hasSelectedText()
            || key.text().size() != 1 || !key.text().at(0).isDigit() || key.text().at(0).unicode() > '9'
            || digits.size() < positions(shorter))
            return false;
        const qsizetype at = digitsBefore(m_widget->cursorPosition());
        placeDigits(digits.left(at) + key.text() + digits.mid(at), longer, at + 1);
        return true;
    }

    // How many digits the widget shows before a cursor position.
    qsizetype digitsBefore(int position) const
    {
        return MaskDigits(m_field.mask(), m_widget->displayText().left(position)).size();
    }

    // The digits in the given form of the mask, the cursor after the count-th of them.
    void placeDigits(const QString& digits, const QString& mask, qsizetype count)
    {
        m_field.setText(ApplyMask(mask, digits));
        int position = 0;
        for (qsizetype seen = 0; position < mask.size() && seen < count; ++position)
            seen += IsMaskPosition(mask[position]) ? 1 : 0;
        m_widget->setCursorPosition(position);
    }

    // The first digit position still showing the prompt; the end when every one is filled.
    int firstUnfilled() const
    {
        const QString& mask = m_field.mask();
        const QString text = m_widget->displayText();
        for (qsizetype i = 0; i < mask.size() && i < text.size(); ++i) {
            if (IsMaskPosition(mask[i]) && text[i] == QLatin1Char('_'))
                return static_cast<int>(i);
        }
        return static_cast<int>(text.size());
    }

    MaskedField& m_field;
    QLineEdit* m_widget;
};

} // namespace

void bindMasked(MaskedField& field, QLineEdit* widget)
{
    bindControl(field, widget);
    // Wide enough for the whole mask in the field's font, whatever room the layout offers.
    QString widest = field.longerMask();
    widest.replace(QLatin1Char('#'), QLatin1Char('0')).replace(QLatin1Char('A'), QLatin1Char('M'));
    widget->setMinimumWidth(widget->fontMetrics().horizontalAdvance(widest + QLatin1String("00")) + 8);
    auto* cursor = new MaskedCursor(field, widget);
    auto follow = [&field, widget, cursor] {
        const QString inputMask = qtInputMask(field.mask());
        if (widget->inputMask() != inputMask || widget->displayText() != field.text()) {
            const QSignalBlocker block(widget);
            if (widget->inputMask() != inputMask)
                widget->setInputMask(inputMask);
            widget->setText(field.text());
            cursor->keepInReach();
        }
    };
    follow();
    QObject::connect(&field, &Control::changed, widget, follow);
    QObject::connect(widget, &QLineEdit::textEdited, widget, [cursor] { cursor->takeEdit(); });
}

} // namespace zelt
