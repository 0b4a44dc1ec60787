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

void appendEscaped(QByteArray& out, QStringView text)
{
    qsizetype plain = 0; // start of the run of characters written as they stand
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char* reference = referenceOf(text[at].unicode());
        if (reference == nullptr)
            continue;
        AppendWindows1252(out, text.mid(plain, at - plain));
        out.append(reference);
        plain = at + 1;
    }
    AppendWindows1252(out, text.mid(plain));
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
