#pragma once
// Small text rules shared by the windows: blanks, masked fields and dates.
#include <QDate>
#include <QString>

namespace zelt {

// Leading and trailing blanks (spaces only) removed.
QString TrimBlanks(const QString& text);

// A mask's characters: '#' a digit position, anything else a literal.
// The text of an empty masked field: every digit position shown as the prompt '_'.
QString EmptyMaskText(const QString& mask);
// A masked field is empty when its text equals its empty mask text.
bool IsMaskEmpty(const QString& mask, const QString& text);
// The digits 0 to 9 of the digit positions, in order, without the literals; positions still
// showing the prompt (or anything but such a digit) are left out.
QString MaskDigits(const QString& mask, const QString& text);
// Places digits into the mask's digit positions (other characters of digits are skipped);
// unfilled positions show the prompt.
QString ApplyMask(const QString& mask, const QString& digits);

// True when text is a valid day/month/year date "DD/MM/YYYY" (also D/M/YYYY).
bool IsValidDate(const QString& text);
QDate ParseDate(const QString& text);
QString FormatDate(const QDate& date); // "DD/MM/YYYY"

} // namespace zelt
