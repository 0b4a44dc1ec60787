#pragma once
// Binds the controls of window logic to their widgets: each widget takes the control's name as
// its object name and the label a person reads as its accessible name, and follows the control.
#include "forms/Control.h"
#include <functional>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace zelt {

inline constexpr int TwipsPerPixel = 15;
inline int pixels(int twips) { return (twips + TwipsPerPixel / 2) / TwipsPerPixel; }
inline int twips(int pixels) { return pixels * TwipsPerPixel; }

// How a widget takes the size its control gives: exactly (a panel laid over the window), or as
// the most it may have (a part of the window's layout, which fills what room there is).
enum class Sizing { Fixed, UpTo };

// Name, accessible name, visibility, enabled state, tooltip, size and focus requests.
void bindControl(Control& control, QWidget* widget, Sizing sizing = Sizing::Fixed);
void bindLabel(Control& label, QLabel* widget);
void bindFrame(Control& frame, QGroupBox* widget, Sizing sizing = Sizing::Fixed);
void bindButton(Control& button, QAbstractButton* widget, std::function<void()> onClick);
void bindOption(OptionButton& option, QRadioButton* widget, std::function<void()> onClick);
void bindText(TextField& field, QLineEdit* widget);
void bindMasked(MaskedField& field, QLineEdit* widget);
// A window of fixed border placed and sized (outer size, title bar included) as its control says,
// whenever the control changes.
void followPlacement(Control& window, QWidget* widget);

// The Qt input mask for one of the program's masks ('#' a digit, 'A' a digit or a letter shown
// in capitals, prompt '_').
QString qtInputMask(const QString& mask);
// The label without its '&' accelerator markers.
QString plainLabel(const QString& label);

} // namespace zelt
