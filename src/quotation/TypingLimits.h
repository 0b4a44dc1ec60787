#pragma once
// What the item grid lets a supplier type into a unit price and a brand. Typing keeps these
// limits key by key; a value that comes in whole (from a spreadsheet) is held to the same.
#include <QString>

namespace zelt {

// The number before the comma of a unit price, as LeadingNumber reads it, is at most this.
inline constexpr double LargestTypedPrice = 999999999;
// A brand longer than this takes no more characters, so a brand holds at most one more.
inline constexpr int BrandTypingStop = 26;
inline constexpr int LongestTypedBrand = BrandTypingStop + 1;

// The keys a unit price takes: the digits and the comma.
inline bool IsPriceCharacter(QChar c) { return (c >= u'0' && c <= u'9') || c == u','; }

} // namespace zelt
