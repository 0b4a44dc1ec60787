#pragma once
// Text at every file boundary is Windows-1252, one byte a character.
#include <QByteArray>
#include <QString>
#include <QStringView>

namespace zelt {

// Decodes size bytes of Windows-1252 text. The five undefined bytes (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) decode to the control character of the same code, so nothing is lost.
QString fromWindows1252(const char* data, qsizetype size);
inline QString fromWindows1252(const QByteArray& bytes)
{
    return fromWindows1252(bytes.constData(), bytes.size());
}

// True when Windows-1252 holds every character of the text (none would be written as '?').
bool HeldByWindows1252(const QString& text);

// Encodes text as Windows-1252; a character that Windows-1252 cannot hold is written as '?'.
QByteArray toWindows1252(const QString& text);
// Writes the text at out encoded as toWindows1252 encodes it, text.size() bytes at most, and
// returns the end of what it wrote.
char* WriteWindows1252(QStringView text, char* out);

// True when Windows-1252 holds the character (a surrogate half, one of a character outside the
// Basic Multilingual Plane, is not held).
bool InWindows1252(QChar c);
// The text without the characters that Windows-1252 cannot hold.
QString KeepWindows1252(const QString& text);

} // namespace zelt
