#pragma once
// One line of HTML built piece by piece: fixed pieces go in as they stand, values taken from the
// quotation or typed by the supplier go in with the characters that HTML gives meaning to written
// as character references, so that they can neither add markup nor break the page.
#include <QString>
#include <QStringView>

namespace zelt {

// The text with & < > " and ' written as character references; everything else unchanged.
QString EscapeHtml(QStringView text);

class HtmlLine {
public:
    void reserve(qsizetype characters) { m_text.reserve(characters); }

    // A fixed piece, separated from the one before by a blank (the first piece by nothing).
    HtmlLine& piece(QStringView fixed);
    // A fixed piece right after the one before, with nothing between them.
    HtmlLine& glue(QStringView fixed);
    // A value right after the piece before, escaped.
    HtmlLine& value(QStringView text);
    // A value separated from the piece before by a blank, escaped.
    HtmlLine& spacedValue(QStringView text) { return piece(u"").value(text); }

    const QString& text() const { return m_text; }
    QString take() { return std::move(m_text); }

private:
    QString m_text;
};

} // namespace zelt
