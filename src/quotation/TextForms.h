#pragma once
// Small text rules shared by the windows: blanks, masked fields and dates.
#include <QDate>
#include <QString>

namespace zelt {

// Leading and trailing blanks (spaces only) removed.
QString TrimBlanks(const QString& text);

// A mask's characters: '#' a digit position, 'A' a position for a digit or a capital letter
// (the alphanumeric CNPJ), anything else a literal. Both kinds of position are the mask's
// "digit positions" below.
bool IsMaskPosition(QChar maskCharacter);
// The text of an empty masked field: every digit position shown as the prompt '_'.
QString EmptyMaskText(const QString& mask);
// A masked field is empty when its text equals its empty mask text.
bool IsMaskEmpty(const QString& mask, const QString& text);
// The characters of the digit positions, in order, without the literals: the digits 0 to 9,
// and at an 'A' position also the letters A to Z, a lower-case letter as its capital.
// Positions still showing the prompt (or anything else) are left out.
QString MaskDigits(const QString& mask, const QString& text);
// Places digits into the mask's digit positions (other characters of digits, and letters
// except at an 'A' position, are skipped); unfilled positions show the prompt.
QString ApplyMask(const QString& mask, const QString& digits);

// True when text is a valid day/month/year date "DD/MM/YYYY" (also D/M/YYYY).
bool IsValidDate(const QString& text);
QDate ParseDate(const QString& text);
QString FormatDate(const QDate& date); // "DD/MM/YYYY"

} // namespace zelt
