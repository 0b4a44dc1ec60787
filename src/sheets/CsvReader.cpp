// A CSV sheet: its encoding and its field separator found from the file itself, quoted fields
// that hold separators, quotes and line breaks.
#include "quotation/Windows1252.h"
#include "sheets/SheetLimits.h"
#include "sheets/SheetReaders.h"

#include <QStringDecoder>

namespace zelt {

namespace {

// UTF-8 when the bytes are UTF-8 (or carry a mark), else Windows-1252, which reads any bytes.
QString decoded(const QByteArray& bytes)
{
    // A UTF-8 byte order mark is dropped before decoding, so the three mark bytes never reach the
    // first cell.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    // Either UTF-16 byte order mark sends the whole text to a UTF-16 decoder; no other byte
    // pattern selects UTF-16.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(QStringDecoder::Utf16);
        return utf16(bytes);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    // A single invalid UTF-8 sequence anywhere makes the whole file be read again as Windows-1252,
    // not just that part.
    if (!utf8.hasError())
        return text;
    return fromWindows1252(bytes);
}

// ';' as a Brazilian spreadsheet writes, unless the first lines hold far more ',' (or only tabs).
QChar separatorOf(const QString& text)
{
    qsizetype semicolons = 0, commas = 0, tabs = 0;
    int lines = 0;
    bool quoted = false;
    // Counting stops after HeaderSearchRows line breaks. A doubled quote toggles the state twice
    // and leaves it unchanged, so escaped quotes need no special case. Separators inside quotes
    // are not counted.
    for (qsizetype i = 0; i < text.size() && lines < HeaderSearchRows; ++i) {
        const QChar c = text.at(i);
        if (c == u'"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == u';')
            ++semicolons;
        else if (c == u',')
            ++commas;
        else if (c == u'\t')
            ++tabs;
        else if (c == u'\n')
            ++lines;
    }
    // Example: 10 ';' and 20 ',' gives ';' (20 >= 20); 10 ';' and 21 ',' gives ','. With none of
    // the three, ';' is used.
    if (semicolons > 0 && semicolons * 2 >= commas)
        return u';';
    if (commas > 0)
        return u',';
    return tabs > 0 ? QChar(u'\t') : QChar(u';');
}

// Reads the decoded text one character at a time into lines of text cells. The text is held by
// reference and must outlive the parser.
class CsvParser {
public:
    CsvParser(const QString& text, QChar separator) : m_text(text), m_separator(separator) {}

    SheetRead read()
    {
        SheetLine line{1, {}};
        QString field;
        bool quoted = false;
        bool wasQuoted = false;
        for (qsizetype i = 0; i < m_text.size(); ++i) {
            const QChar c = m_text.at(i);
            if (quoted) {
                // Inside quotes, a doubled quote adds one quote and skips its twin. A lone quote
                // only ends the quoting: the field stays open, and anything after it is added as
                // plain text.
                if (c == u'"' && i + 1 < m_text.size() && m_text.at(i + 1) == u'"') {
                    field += c;
                    ++i;
                } else if (c == u'"') {
                    quoted = false;
                } else {
                    field += c;
                }
            } else if (c == u'"' && field.isEmpty() && !wasQuoted) {
                quoted = wasQuoted = true;
            } else if (c == m_separator) {
                if (!endField(line, field))
                    return SheetRead::refused(m_refusal);
                wasQuoted = false;
            } else if (c == u'\n' || c == u'\r') {
                // CR LF counts as one break, and a lone CR also ends a line.
                if (c == u'\r' && i + 1 < m_text.size() && m_text.at(i + 1) == u'\n')
                    ++i;
                if (!endField(line, field) || !endLine(line))
                    return SheetRead::refused(m_refusal);
                wasQuoted = false;
            } else {
                field += c;
            }
            // Checked after every character, so a field is refused as soon as it passes the limit.
            // The place is the line number and the index the cell would take.
            if (field.size() > MaxCellCharacters)
                return SheetRead::refused(QStringLiteral("A planilha não foi lida: a célula da %1 tem mais de %2 caracteres.")
                                              .arg(CellPlace(line.number, static_cast<int>(line.cells.size())),
                                                   GroupedCount(MaxCellCharacters)));
        }
        // Flushes a last line that has no trailing break. A text that ends in a break leaves
        // nothing pending here, so no empty line is added.
        if (!field.isEmpty() || !line.cells.isEmpty() || wasQuoted) {
            if (!endField(line, field) || !endLine(line))
                return SheetRead::refused(m_refusal);
        }
        if (m_rowsWithContent > MaxSheetRows)
            return SheetRead::refused(TooManyRowsText(m_rowsWithContent));
        return {std::move(m_table), QString()};
    }

private:
    // Cells past MaxSheetColumns are not stored, nor are any cells once MaxSheetRows rows with
    // content have been counted. A non-empty dropped cell still marks the line as having content,
    // so the row count stays true.
    bool endField(SheetLine& line, QString& field)
    {
        if (line.cells.size() < MaxSheetColumns && m_rowsWithContent < MaxSheetRows)
            line.cells << SheetCell::textCell(field);
        else if (!field.isEmpty())
            m_lineHasContent = true;
        field.clear();
        return true;
    }

    // A line whose cells are all blank is not stored, but its number still advances, so stored
    // lines keep their line numbers in the file. Rows beyond MaxSheetRows are counted but not
    // kept, and read() then refuses with that count.
    bool endLine(SheetLine& line)
    {
        bool content = m_lineHasContent;
        for (const SheetCell& cell : line.cells)
            content = content || !cell.text.trimmed().isEmpty();
        if (content) {
            ++m_rowsWithContent;
            if (m_rowsWithContent <= MaxSheetRows)
                m_table.lines << line;
        }
        line.number += 1;
        line.cells.clear();
        m_lineHasContent = false;
        return true;
    }

    const QString& m_text;
    QChar m_separator;
    SheetTable m_table;
    QString m_refusal;
    long long m_rowsWithContent = 0;
    bool m_lineHasContent = false;
};

} // namespace

SheetRead ReadCsvSheet(const QByteArray& bytes)
{
    const QString text = decoded(bytes);
    SheetRead read = CsvParser(text, separatorOf(text)).read();
    if (read.table)
        read.table->textDecimals = SheetTable::TextDecimals::Detect;
    return read;
}

} // namespace zelt
