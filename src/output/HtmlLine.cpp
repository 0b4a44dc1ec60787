#include "output/HtmlLine.h"

#include "quotation/Windows1252.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace zelt {

namespace {

// The character reference of a character that HTML gives meaning to, or null.
const char* referenceOf(char16_t unit)
{
    switch (unit) {
    case u'&': return "&amp;";
    case u'<': return "&lt;";
    case u'>': return "&gt;";
    case u'"': return "&quot;";
    case u'\'': return "&#39;";
    default: return nullptr;
    }
}

constexpr qsizetype LongestReference = 6; // "&quot;"

// Writes the character reference of a character that HTML gives meaning to at out; returns the end.
char* writeReference(char16_t unit, char* out)
{
    const char* reference = referenceOf(unit);
    return std::copy(reference, reference + std::strlen(reference), out);
}

// Text is searched for those characters in blocks of this many, each tested by a few vector
// instructions.
constexpr qsizetype Block = 16;

bool markupIn(const char16_t* block)
{
    char16_t found = 0;
    for (qsizetype k = 0; k < Block; ++k) {
        const char16_t unit = block[k];
        found |= static_cast<char16_t>(-(unit == u'&') | -(unit == u'<') | -(unit == u'>') | -(unit == u'"') |
                                       -(unit == u'\''));
    }
    return found != 0;
}

// Where the first character at or after from that HTML gives meaning to stands; the text's size
// when there is none.
qsizetype nextMarkup(QStringView text, qsizetype from)
{
    const char16_t* units = text.utf16();
    qsizetype at = from;
    while (text.size() - at >= Block && !markupIn(units + at))
        at += Block;
    for (; at < text.size(); ++at) {
        if (referenceOf(units[at]) != nullptr)
            return at;
    }
    return text.size();
}

// Writes the text escaped at out, LongestReference bytes a character at most; returns the end.
char* writeEscaped(QStringView text, char* out)
{
    qsizetype plain = 0; // start of the run of characters written as they stand
    for (qsizetype at = nextMarkup(text, 0); at < text.size(); at = nextMarkup(text, plain)) {
        out = WriteWindows1252(text.sliced(plain, at - plain), out);
        out = writeReference(text[at].unicode(), out);
        plain = at + 1;
    }
    return WriteWindows1252(text.sliced(plain), out);
}

// Whether HTML gives the byte a meaning: '"', '&', '\'', '<' and '>' all stand between 0x20 and
// 0x3F, each marked by its bit in a word.
bool isMarkupByte(char byte)
{
    constexpr std::uint32_t Marked = 1u << ('"' - 0x20) | 1u << ('&' - 0x20) | 1u << ('\'' - 0x20) |
                                     1u << ('<' - 0x20) | 1u << ('>' - 0x20);
    const auto code = static_cast<unsigned char>(byte);
    return (code & 0xE0) == 0x20 && ((Marked >> (code & 0x1F)) & 1u) != 0;
}

// Where the first byte from at on that HTML gives meaning to stands; end when there is none.
// Sixteen bytes are tested at a time while that many remain.
const char* nextMarkupByte(const char* at, const char* end)
{
#ifdef __SSE2__
    const __m128i ampersand = _mm_set1_epi8('&');
    const __m128i less = _mm_set1_epi8('<');
    const __m128i greater = _mm_set1_epi8('>');
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i apostrophe = _mm_set1_epi8('\'');
    for (; end - at >= 16; at += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i found = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(block, ampersand), _mm_cmpeq_epi8(block, less)),
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, greater), _mm_cmpeq_epi8(block, quote)),
                         _mm_cmpeq_epi8(block, apostrophe)));
        if (const int mask = _mm_movemask_epi8(found))
            return at + __builtin_ctz(static_cast<unsigned>(mask));
    }
#endif
    return std::find_if(at, end, isMarkupByte);
}

// Writes Windows-1252 bytes escaped at out, LongestReference bytes a byte at most; returns the end.
char* writeEscaped(QByteArrayView bytes, char* out)
{
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    while (at != end) {
        const char* markup = nextMarkupByte(at, end);
        out = std::copy(at, markup, out);
        if (markup == end)
            break;
        out = writeReference(static_cast<unsigned char>(*markup), out);
        at = markup + 1;
    }
    return out;
}

} // namespace

char* HtmlLine::room(qsizetype bytes)
{
    if (m_sink != nullptr && m_size + bytes > std::max(m_bytes.size(), SinkChunk))
        flush();
    if (m_bytes.size() - m_size < bytes)
        m_bytes.resize(std::max(m_bytes.size() * 2, m_size + bytes));
    return m_bytes.data() + m_size;
}

void HtmlLine::flush()
{
    if (m_size > 0)
        m_sink->write({m_bytes.constData(), m_size});
    m_size = 0;
}

HtmlLine& HtmlLine::piece(QStringView fixed)
{
    char* out = room(1 + fixed.size());
    *out++ = ' ';
    m_size = WriteWindows1252(fixed, out) - m_bytes.constData();
    return *this;
}

HtmlLine& HtmlLine::glue(QStringView fixed)
{
    m_size = WriteWindows1252(fixed, room(fixed.size())) - m_bytes.constData();
    return *this;
}

HtmlLine& HtmlLine::glue(QByteArrayView written)
{
    std::memcpy(room(written.size()), written.data(), static_cast<std::size_t>(written.size()));
    m_size += written.size();
    return *this;
}

HtmlLine& HtmlLine::value(QStringView text)
{
    m_size = writeEscaped(text, room(text.size() * LongestReference)) - m_bytes.constData();
    return *this;
}

HtmlLine& HtmlLine::value(QByteArrayView windows1252)
{
    m_size = writeEscaped(windows1252, room(windows1252.size() * LongestReference)) - m_bytes.constData();
    return *this;
}

QByteArray HtmlLine::take()
{
    if (m_sink != nullptr) {
        flush();
        return {};
    }
    m_bytes.truncate(m_size);
    m_size = 0;
    return std::move(m_bytes);
}

} // namespace zelt
