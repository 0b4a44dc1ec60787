#pragma once
// The plain objects that window logic holds, one per control of a window. Each holds what the
// code reads and writes; the bound widget follows the `changed` signal.
#include <QObject>
#include <QString>

namespace zelt {

class Control : public QObject {
    Q_OBJECT
public:
    // name: the control's name (`Cmd_Confirma`); label: what a person reads beside it.
    Control(const QString& name, const QString& label, QObject* parent = nullptr);

    QString name() const { return objectName(); }
    const QString& label() const { return m_label; }

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption);
    const QString& toolTip() const { return m_toolTip; }
    void setToolTip(const QString& toolTip);

    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // Placement in twips, relative to the container; a size of 0 leaves the layout's own.
    int left() const { return m_left; }
    int top() const { return m_top; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    void move(int left, int top);
    void resize(int width, int height);

    void setFocus() { emit focusRequested(); }

signals:
    void changed();
    void focusRequested();

protected:
    template <typename T> void assign(T& member, const T& value)
    {
        if (member == value)
            return;
        member = value;
        emit changed();
    }

private:
    QString m_label;
    QString m_caption;
    QString m_toolTip;
    bool m_visible = true;
    bool m_enabled = true;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
};

// A frame, a label or a button: a control with a caption.
using Frame = Control;
using Label = Control;
using Button = Control;

class TextField : public Control {
    Q_OBJECT
public:
    TextField(const QString& name, const QString& label, int maxLength = 0, QObject* parent = nullptr);
    const QString& text() const { return m_text; }
    void setText(const QString& text) { assign(m_text, text); }
    // 0: no limit. The limit holds for typing; the code may set any text.
    int maxLength() const { return m_maxLength; }

private:
    QString m_text;
    int m_maxLength;
};

// A masked field: '#' a digit position, 'A' a position for a digit or a capital letter,
// anything else a literal, '_' the prompt. Its text carries the prompt characters ("__/__/____"
// when empty).
class MaskedField : public Control {
    Q_OBJECT
public:
    MaskedField(const QString& name, const QString& label, const QString& mask, QObject* parent = nullptr);
    // A field whose mask has a longer form as well (a telephone of eight or nine digits). It
    // starts empty in the shorter form; its text is in the longer form when it has that length.
    MaskedField(const QString& name, const QString& label, const QString& mask, const QString& longerMask,
                QObject* parent = nullptr);
    // The form of the mask that the text is in.
    const QString& mask() const;
    // The shorter and the longer form; without a longer form, both are the mask.
    const QString& shorterMask() const { return m_mask; }
    const QString& longerMask() const { return m_longerMask; }
    const QString& text() const { return m_text; }
    void setText(const QString& text) { assign(m_text, text); }
    void clear();
    bool isEmpty() const;
    // The characters typed into the digit positions, without the literals (MaskDigits).
    QString digits() const;

private:
    QString m_mask;
    QString m_longerMask;
    QString m_text;
};

class OptionButton : public Control {
    Q_OBJECT
public:
    using Control::Control;
    bool value() const { return m_value; }
    void setValue(bool value) { assign(m_value, value); }

private:
    bool m_value = false;
};

// An item of a menu; a separator has the caption "-".
class MenuItem : public Control {
    Q_OBJECT
public:
    MenuItem(const QString& name, const QString& caption, const QString& shortcut, QObject* parent = nullptr);
    const QString& shortcut() const { return m_shortcut; }
    bool isSeparator() const { return caption() == QLatin1String("-"); }

private:
    QString m_shortcut;
};

} // namespace zelt
