#include "quotation/Windows1252.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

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

// The characters of 0x80-0x9F with their bytes, in the characters' order, for the encoder to search.
constexpr auto EncodedHighControlRange = [] {
    std::array<std::pair<char16_t, char>, HighControlRange.size()> encoded{};
    for (std::size_t i = 0; i < encoded.size(); ++i)
        encoded[i] = {HighControlRange[i], static_cast<char>(0x80 + i)};
    std::sort(encoded.begin(), encoded.end());
    return encoded;
}();

// True when the character's byte is its own code: below 0x80 and from 0xA0 to 0xFF.
constexpr bool ownByte(char16_t unit) { return unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF); }

// The byte that holds the character, or '?' when Windows-1252 has none for it.
char encodeChar(char16_t unit)
{
    if (ownByte(unit))
        return static_cast<char>(unit);
    const auto* const at = std::lower_bound(EncodedHighControlRange.begin(), EncodedHighControlRange.end(), unit,
                                            [](const auto& encoded, char16_t u) { return encoded.first < u; });
    return at != EncodedHighControlRange.end() && at->first == unit ? at->second : '?';
}

// Text is taken in blocks of this many characters, so that a block of characters that are their
// own bytes is tested and copied by a few vector instructions.
constexpr qsizetype Block = 16;

bool ownBytesBlock(const char16_t* in)
{
    char16_t others = 0; // any character above 0xFF or from 0x80 to 0x9F
    for (qsizetype k = 0; k < Block; ++k)
        others |= static_cast<char16_t>(-(in[k] > 0xFF) | -((in[k] >> 5) == (0x80 >> 5)));
    return others == 0;
}

char* copyOwnBytesBlock(const char16_t* in, char* out)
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
    QByteArray bytes(text.size(), Qt::Uninitialized);
    bytes.truncate(WriteWindows1252(text, bytes.data()) - bytes.constData());
    return bytes;
}

char* WriteWindows1252(QStringView text, char* out)
{
    const char16_t* in = text.utf16();
    const char16_t* const end = in + text.size();
    while (in != end) {
        if (end - in >= Block && ownBytesBlock(in)) {
            out = copyOwnBytesBlock(in, out);
            in += Block;
            continue;
        }
        // One by one up to the first character that is not its own byte, that one, then blocks again.
        const char16_t* const blockEnd = in + std::min<qsizetype>(end - in, Block);
        while (in != blockEnd && ownByte(*in))
            *out++ = static_cast<char>(*in++);
        if (in == blockEnd)
            continue;
        const char16_t unit = *in++;
        // A character outside the Basic Multilingual Plane is one character, one '?'.
        if (QChar::isHighSurrogate(unit) && in != end && QChar::isLowSurrogate(*in))
            ++in;
        *out++ = encodeChar(unit);
    }
    return out;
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
