#include "output/HtmlLine.h"

#include "quotation/Windows1252.h"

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

void appendEscaped(QByteArray& out, QStringView text)
{
    qsizetype plain = 0; // start of the run of characters written as they stand
    for (qsizetype at = nextMarkup(text, 0); at < text.size(); at = nextMarkup(text, plain)) {
        AppendWindows1252(out, text.sliced(plain, at - plain));
        out.append(referenceOf(text[at].unicode()));
        plain = at + 1;
    }
    AppendWindows1252(out, text.sliced(plain));
}

} // namespace

HtmlLine& HtmlLine::piece(QStringView fixed)
{
    m_bytes.append(' ');
    AppendWindows1252(m_bytes, fixed);
    return *this;
}

HtmlLine& HtmlLine::glue(QStringView fixed)
{
    AppendWindows1252(m_bytes, fixed);
    return *this;
}

HtmlLine& HtmlLine::glue(QByteArrayView written)
{
    m_bytes.append(written);
    return *this;
}

HtmlLine& HtmlLine::value(QStringView text)
{
    appendEscaped(m_bytes, text);
    return *this;
}

} // namespace zelt
