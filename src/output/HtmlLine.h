#pragma once
// One line of HTML built piece by piece, written as the Windows-1252 bytes of the document as it
// goes: fixed pieces go in as they stand, values taken from the quotation or typed by the supplier
// go in with the characters that HTML gives meaning to written as character references, so that
// they can neither add markup nor break the page. A character that Windows-1252 cannot hold is
// written as toWindows1252 writes it.
#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

namespace zelt {

// Where the bytes of a line go, a piece at a time and in order, when the line is not kept whole.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual void write(QByteArrayView bytes) = 0;
};

class HtmlLine {
public:
    // A line kept whole, or one whose bytes go to sink as they pile up, a chunk at a time.
    explicit HtmlLine(ByteSink* sink = nullptr) : m_sink(sink) {}

    void reserve(qsizetype bytes) { room(bytes); }

    // A fixed piece, separated from the one before by a blank.
    HtmlLine& piece(QStringView fixed);
    // A fixed piece right after the one before, with nothing between them.
    HtmlLine& glue(QStringView fixed);
    // Fixed pieces already written as bytes by a line of their own, right after the one before.
    HtmlLine& glue(QByteArrayView written);
    // A value right after the piece before, escaped.
    HtmlLine& value(QStringView text);
    // A value already in Windows-1252, right after the piece before, escaped.
    HtmlLine& value(QByteArrayView windows1252);
    // A value separated from the piece before by a blank, escaped.
    HtmlLine& spacedValue(QStringView text) { return piece(u"").value(text); }

    // The line; the HtmlLine is empty afterwards. With a sink, what is left of the line goes to
    // it, and the line returned is empty.
    QByteArray take();

    // The bytes a line with a sink holds before they go to it: small enough to stay in the
    // processor's cache.
    static constexpr qsizetype SinkChunk = 128 * 1024;

private:
    // Where the next bytes go, with room for at least that many of them.
    char* room(qsizetype bytes);

    void flush();

    ByteSink* m_sink;
    QByteArray m_bytes; // the line (or, with a sink, its part not yet given to it) in its first
                        // m_size bytes, then room for more
    qsizetype m_size = 0;
};

} // namespace zelt
