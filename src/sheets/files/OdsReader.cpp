// The first table of an OpenDocument spreadsheet: repeated rows and cells, the cached values of
// formula cells (never evaluated), spanned (merged) cells, and an encrypted document refused.
#include "sheets/SheetLimits.h"
#include "sheets/SheetReaders.h"
#include "sheets/SheetZip.h"

#include <QXmlStreamReader>

namespace zelt {

namespace {

const QString Malformed = QStringLiteral("A planilha não foi lida: o conteúdo da planilha está danificado.");
const QString TableNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString OfficeNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString TextNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");

constexpr int MaxRepeat = 1 << 24;

int repeatCount(const QXmlStreamReader& xml, const QString& name)
{
    const QString value = xml.attributes().value(TableNs, name).toString();
    if (value.isEmpty())
        return 1;
    bool ok = false;
    const long long count = value.toLongLong(&ok);
    return ok && count >= 1 ? static_cast<int>(std::min<long long>(count, MaxRepeat)) : 1;
}

bool manifestEncrypted(const QByteArray& manifest)
{
    QXmlStreamReader xml(manifest);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("encryption-data"))
            return true;
    }
    return false;
}

class ContentReader {
public:
    explicit ContentReader(const QByteArray& bytes) : m_xml(bytes) {}

    SheetRead read()
    {
        // Down to the first table of the spreadsheet.
        while (!m_xml.atEnd()) {
            if (m_xml.readNext() == QXmlStreamReader::StartElement && m_xml.name() == QLatin1String("table")
                && m_xml.namespaceUri() == TableNs)
                break;
        }
        if (m_xml.atEnd())
            return SheetRead::refused(m_xml.hasError() ? Malformed : QStringLiteral("A planilha está vazia."));
        if (!readTable())
            return SheetRead::refused(m_refusal);
        if (m_rowsWithContent > MaxSheetRows)
            return SheetRead::refused(TooManyRowsText(m_rowsWithContent));
        if (!m_table.applyMerges(m_merges))
            return SheetRead::refused(QStringLiteral("A planilha não foi lida: tem células mescladas demais."));
        return {std::move(m_table), QString()};
    }

private:
    // Rows may sit inside header-row and row-group elements; the table's end ends the reading.
    bool readTable()
    {
        int depth = 1;
        while (depth > 0 && !m_xml.atEnd()) {
            const auto token = m_xml.readNext();
            if (token == QXmlStreamReader::StartElement) {
                if (m_xml.name() == QLatin1String("table-row")) {
                    if (!readRow())
                        return false;
                } else if (m_xml.name() == QLatin1String("table-header-rows") || m_xml.name() == QLatin1String("table-rows")
                           || m_xml.name() == QLatin1String("table-row-group")) {
                    ++depth;
                } else {
                    m_xml.skipCurrentElement();
                }
            } else if (token == QXmlStreamReader::EndElement) {
                --depth;
            }
        }
        if (m_xml.hasError())
            return refuse(Malformed);
        return true;
    }

    bool readRow()
    {
        const int repeat = repeatCount(m_xml, QStringLiteral("number-rows-repeated"));
        const int number = m_nextRow;
        SheetLine line{number, {}};
        int column = 0;
        while (m_xml.readNextStartElement()) {
            const bool covered = m_xml.name() == QLatin1String("covered-table-cell");
            if (!covered && m_xml.name() != QLatin1String("table-cell")) {
                m_xml.skipCurrentElement();
                continue;
            }
            const int columns = repeatCount(m_xml, QStringLiteral("number-columns-repeated"));
            noteSpan(number, column);
            const SheetCell cell = covered ? (m_xml.skipCurrentElement(), SheetCell{}) : readCell();
            if (!m_refusal.isEmpty())
                return false;
            if (!cell.isEmpty()) {
                if (cell.text.size() > MaxCellCharacters)
                    return refuse(QStringLiteral("A planilha não foi lida: a célula da %1 tem %2 caracteres; uma célula tem no máximo %3.")
                                      .arg(CellPlace(number, column), GroupedCount(cell.text.size()), GroupedCount(MaxCellCharacters)));
                for (int c = column; c < std::min(column + columns, MaxSheetColumns); ++c) {
                    if (line.cells.size() <= c)
                        line.cells.resize(c + 1);
                    line.cells[c] = cell;
                }
            }
            column = static_cast<int>(std::min<long long>(static_cast<long long>(column) + columns, MaxRepeat));
        }
        if (m_xml.hasError())
            return refuse(Malformed);
        m_nextRow = static_cast<int>(std::min<long long>(static_cast<long long>(m_nextRow) + repeat, MaxRepeat));
        if (line.cells.isEmpty())
            return true; // empty rows, however many, only move the row number on
        if (m_rowsWithContent + static_cast<long long>(repeat) > MaxSheetRows)
            return refuse(TooManyRowsText(m_rowsWithContent + static_cast<long long>(repeat)));
        for (int copy = 0; copy < repeat; ++copy) {
            line.number = number + copy;
            m_table.lines << line;
        }
        m_rowsWithContent += repeat;
        return true;
    }

    // A cell spanning more than itself is a merged range.
    void noteSpan(int row, int column)
    {
        const int rows = repeatCount(m_xml, QStringLiteral("number-rows-spanned"));
        const int columns = repeatCount(m_xml, QStringLiteral("number-columns-spanned"));
        if ((rows > 1 || columns > 1) && m_merges.size() < MaxSheetRows)
            m_merges << SheetMerge{row, row + rows - 1, column, column + columns - 1};
    }

    SheetCell readCell()
    {
        const QXmlStreamAttributes attributes = m_xml.attributes();
        const QString type = attributes.value(OfficeNs, QStringLiteral("value-type")).toString();
        QString text;
        int paragraphs = 0;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("p") && m_xml.namespaceUri() == TextNs) {
                if (paragraphs++ > 0)
                    text += u'\n';
                text += paragraphText();
                if (text.size() > MaxCellCharacters)
                    text.resize(MaxCellCharacters + 1); // enough to be refused, no more kept
            } else {
                m_xml.skipCurrentElement(); // annotations and the like
            }
        }
        if (type == QLatin1String("float") || type == QLatin1String("percentage") || type == QLatin1String("currency")) {
            const QString value = attributes.value(OfficeNs, QStringLiteral("value")).toString().trimmed();
            return value.isEmpty() ? SheetCell{} : SheetCell::numberCell(value);
        }
        if (type == QLatin1String("boolean") || type == QLatin1String("date") || type == QLatin1String("time"))
            return text.isEmpty() ? SheetCell{} : SheetCell{SheetCell::Kind::Other, text, false};
        return SheetCell::textCell(text);
    }

    // The text of a paragraph: spans and links read through, marks of blanks, tabs and breaks
    // taken as the characters they stand for.
    QString paragraphText()
    {
        QString text;
        int depth = 1;
        while (depth > 0 && !m_xml.atEnd()) {
            const auto token = m_xml.readNext();
            if (token == QXmlStreamReader::Characters) {
                if (text.size() <= MaxCellCharacters)
                    text += m_xml.text();
            } else if (token == QXmlStreamReader::StartElement) {
                const QStringView name = m_xml.name();
                if (name == QLatin1String("s")) {
                    const QString c = m_xml.attributes().value(TextNs, QStringLiteral("c")).toString();
                    const int blanks = c.isEmpty() ? 1 : std::clamp(c.toInt(), 1, MaxCellCharacters + 1);
                    if (text.size() <= MaxCellCharacters)
                        text += QString(blanks, u' ');
                    m_xml.skipCurrentElement();
                } else if (name == QLatin1String("tab")) {
                    text += u'\t';
                    m_xml.skipCurrentElement();
                } else if (name == QLatin1String("line-break")) {
                    text += u'\n';
                    m_xml.skipCurrentElement();
                } else if (name == QLatin1String("note") || name == QLatin1String("annotation")) {
                    m_xml.skipCurrentElement();
                } else {
                    ++depth;
                }
            } else if (token == QXmlStreamReader::EndElement) {
                --depth;
            }
        }
        return text;
    }

    bool refuse(const QString& reason)
    {
        if (m_refusal.isEmpty())
            m_refusal = reason;
        return false;
    }

    QXmlStreamReader m_xml;
    SheetTable m_table;
    QList<SheetMerge> m_merges;
    QString m_refusal;
    int m_nextRow = 1;
    long long m_rowsWithContent = 0;
};

} // namespace

SheetRead ReadOdsSheet(const QString& path)
{
    SheetZip zip(path);
    if (const QString refusal = zip.open(); !refusal.isEmpty())
        return SheetRead::refused(refusal);
    QString refusal;
    if (zip.has(QStringLiteral("META-INF/manifest.xml"))) {
        const auto manifest = zip.read(QStringLiteral("META-INF/manifest.xml"), &refusal);
        if (!manifest)
            return SheetRead::refused(refusal);
        if (manifestEncrypted(*manifest))
            return SheetRead::refused(PasswordProtectedText());
    }
    const auto content = zip.read(QStringLiteral("content.xml"), &refusal);
    if (!content)
        return SheetRead::refused(refusal);
    return ContentReader(*content).read();
}

} // namespace zelt
