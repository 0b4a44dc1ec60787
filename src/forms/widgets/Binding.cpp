#include "forms/widgets/Binding.h"
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace zelt {

QString plainLabel(const QString& label)
{
    QString plain = label;
    plain.replace(QLatin1String("&&"), QLatin1String("\x01"));
    plain.remove(QLatin1Char('&'));
    plain.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return plain;
}

void bindControl(Control& control, QWidget* widget)
{
    widget->setObjectName(control.name());
    widget->setAccessibleName(plainLabel(control.label()));
    auto follow = [&control, widget] {
        widget->setEnabled(control.enabled());
        widget->setToolTip(control.toolTip());
        if (control.width() > 0 && control.height() > 0)
            widget->setFixedSize(pixels(control.width()), pixels(control.height()));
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

void bindFrame(Control& frame, QGroupBox* widget)
{
    bindControl(frame, widget);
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
    QObject::connect(widget, &QRadioButton::clicked, widget, [&option, onClick = std::move(onClick)] {
        option.setValue(true);
        onClick();
    });
}

void bindText(TextField& field, QLineEdit* widget)
{
    bindControl(field, widget);
    if (field.maxLength() > 0)
        widget->setMaxLength(field.maxLength());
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

QString qtInputMask(const QString& mask)
{
    static const QString meta = QStringLiteral("AaNnXx90Dd#HhBb><!\\[]{}");
    QString qt;
    for (QChar c : mask) {
        if (c == QLatin1Char('#'))
            qt += QLatin1Char('0');
        else {
            if (meta.contains(c))
                qt += QLatin1Char('\\');
            qt += c;
        }
    }
    return qt + QStringLiteral(";_");
}

void bindMasked(MaskedField& field, QLineEdit* widget)
{
    bindControl(field, widget);
    widget->setInputMask(qtInputMask(field.mask()));
    auto follow = [&field, widget] {
        if (widget->displayText() != field.text()) {
            const QSignalBlocker block(widget);
            widget->setText(field.text());
        }
    };
    follow();
    QObject::connect(&field, &Control::changed, widget, follow);
    QObject::connect(widget, &QLineEdit::textEdited, widget, [&field, widget] { field.setText(widget->displayText()); });
}

} // namespace zelt
