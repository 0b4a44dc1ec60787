#include "output/HtmlLine.h"

namespace zelt {

namespace {

// The character reference of a character that HTML gives meaning to, or nothing.
QStringView referenceOf(QChar ch)
{
    switch (ch.unicode()) {
    case u'&': return u"&amp;";
    case u'<': return u"&lt;";
    case u'>': return u"&gt;";
    case u'"': return u"&quot;";
    case u'\'': return u"&#39;";
    default: return {};
    }
}

void appendEscaped(QString& out, QStringView text)
{
    qsizetype plain = 0; // start of the run of characters written as they stand
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QStringView reference = referenceOf(text[at]);
        if (reference.isEmpty())
            continue;
        out.append(text.mid(plain, at - plain));
        out.append(reference);
        plain = at + 1;
    }
    out.append(text.mid(plain));
}

} // namespace

QString EscapeHtml(QStringView text)
{
    QString out;
    out.reserve(text.size());
    appendEscaped(out, text);
    return out;
}

HtmlLine& HtmlLine::piece(QStringView fixed)
{
    if (!m_text.isEmpty())
        m_text.append(QLatin1Char(' '));
    m_text.append(fixed);
    return *this;
}

HtmlLine& HtmlLine::glue(QStringView fixed)
{
    m_text.append(fixed);
    return *this;
}

HtmlLine& HtmlLine::value(QStringView text)
{
    appendEscaped(m_text, text);
    return *this;
}

} // namespace zelt
