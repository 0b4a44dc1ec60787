#include "quotation/Windows1252.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace zelt {

namespace {

// What Windows-1252 puts at 0x80-0x9F; every other byte is the Latin-1 character of the same
// code. The five codes the code page leaves undefined keep their control character.
constexpr std::array<char16_t, 32> HighControlRange{{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80-0x87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88-0x8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90-0x97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98-0x9F
}};

constexpr bool inHighControlRange(unsigned char byte) { return (byte & 0xE0u) == 0x80u; }

// The byte that holds the character, or '?' when Windows-1252 has none for it.
char encodeChar(char16_t unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return static_cast<char>(unit);
    for (std::size_t i = 0; i < HighControlRange.size(); ++i) {
        if (HighControlRange[i] == unit)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

// Characters below 0x80 are their own bytes; text is taken in blocks of this many characters so
// that a block of them is tested and copied by a few vector instructions.
constexpr qsizetype Block = 16;

bool asciiBlock(const char16_t* in)
{
    char16_t any = 0;
    for (qsizetype k = 0; k < Block; ++k)
        any |= in[k];
    return any < 0x80;
}

char* copyAsciiBlock(const char16_t* in, char* out)
{
    char bytes[Block]; // not the output itself, which the compiler could not tell apart from the input
    for (qsizetype k = 0; k < Block; ++k)
        bytes[k] = static_cast<char>(in[k]);
    std::memcpy(out, bytes, Block);
    return out + Block;
}

} // namespace

QString fromWindows1252(const char* data, qsizetype size)
{
    QString text = QString::fromLatin1(data, size);
    QChar* out = nullptr;
    for (qsizetype i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        if (!inHighControlRange(byte))
            continue;
        if (out == nullptr)
            out = text.data();
        out[i] = QChar(HighControlRange[byte - 0x80u]);
    }
    return text;
}

bool HeldByWindows1252(const QString& text)
{
    for (const QChar ch : text) {
        if (ch != u'?' && encodeChar(ch.unicode()) == '?')
            return false;
    }
    return true;
}

QByteArray toWindows1252(const QString& text)
{
    QByteArray bytes;
    AppendWindows1252(bytes, text);
    return bytes;
}

void AppendWindows1252(QByteArray& bytes, QStringView text)
{
    const qsizetype start = bytes.size();
    bytes.resize(start + text.size());
    char* const first = bytes.data() + start;
    char* out = first;
    const char16_t* in = text.utf16();
    const char16_t* const end = in + text.size();
    while (in != end) {
        if (end - in >= Block && asciiBlock(in)) {
            out = copyAsciiBlock(in, out);
            in += Block;
            continue;
        }
        const char16_t* const blockEnd = in + std::min<qsizetype>(end - in, Block);
        while (in < blockEnd) {
            const char16_t unit = *in++;
            // A character outside the Basic Multilingual Plane is one character, one '?'.
            if (QChar::isHighSurrogate(unit) && in != end && QChar::isLowSurrogate(*in))
                ++in;
            *out++ = encodeChar(unit);
        }
    }
    bytes.truncate(start + (out - first));
}

bool InWindows1252(QChar c) { return c == QLatin1Char('?') || (!c.isSurrogate() && encodeChar(c.unicode()) != '?'); }

QString KeepWindows1252(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (InWindows1252(c))
            kept += c;
    }
    return kept;
}

} // namespace zelt
