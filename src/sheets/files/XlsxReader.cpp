// The first sheet of an XLSX workbook: shared strings, inline strings, the cached values of
// formula cells (never evaluated), numbers, and merged ranges.
#include "sheets/SheetLimits.h"
#include "sheets/SheetReaders.h"
#include "sheets/SheetZip.h"

#include <QXmlStreamReader>

namespace zelt {

namespace {

const QString Malformed = QStringLiteral("A planilha não foi lida: o conteúdo da pasta de trabalho está danificado.");

QString attribute(const QXmlStreamReader& xml, QLatin1StringView name)
{
    return xml.attributes().value(name).toString();
}

// The text of the <t> elements inside the current element (a shared string or an inline
// string), phonetic runs left out; the reader ends on the element's end.
QString runText(QXmlStreamReader& xml)
{
    QString text;
    int depth = 1;
    bool inPhonetic = false;
    while (depth > 0 && !xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (xml.name() == QLatin1String("rPh"))
                inPhonetic = true;
            else if (xml.name() == QLatin1String("t") && !inPhonetic) {
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
                --depth;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
            if (xml.name() == QLatin1String("rPh"))
                inPhonetic = false;
        }
    }
    return text;
}

// The workbook's shared strings; nothing when there are more than any item sheet uses.
std::optional<QStringList> sharedStrings(const QByteArray& bytes)
{
    constexpr int MaxSharedStrings = 2000000;
    QStringList strings;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("si")) {
            if (strings.size() >= MaxSharedStrings)
                return std::nullopt;
            strings << runText(xml);
        }
    }
    return strings;
}

// Column (from 0) and row (from 1) of a reference such as "AB12"; -1 where missing.
std::pair<int, int> cellReference(QStringView ref)
{
    qsizetype i = 0;
    long long column = 0;
    for (; i < ref.size() && ref[i].isLetter(); ++i) {
        column = column * 26 + (ref[i].toUpper().unicode() - u'A' + 1);
        if (column > 1 << 20)
            return {-1, -1};
    }
    bool ok = false;
    const long long row = ref.mid(i).toLongLong(&ok);
    return {i == 0 ? -1 : static_cast<int>(column - 1), ok && row > 0 && row < (1LL << 31) ? static_cast<int>(row) : -1};
}

std::optional<SheetMerge> mergeOf(QStringView ref)
{
    const qsizetype colon = ref.indexOf(u':');
    if (colon < 0)
        return std::nullopt;
    const auto [firstColumn, firstRow] = cellReference(ref.left(colon));
    const auto [lastColumn, lastRow] = cellReference(ref.mid(colon + 1));
    if (firstColumn < 0 || firstRow < 0 || lastColumn < firstColumn || lastRow < firstRow)
        return std::nullopt;
    return SheetMerge{firstRow, lastRow, firstColumn, lastColumn};
}

// The first sheet's part name, through the workbook and its relationships.
QString firstSheetPart(SheetZip& zip)
{
    const QString fallback = QStringLiteral("xl/worksheets/sheet1.xml");
    QString refusal;
    const auto workbook = zip.read(QStringLiteral("xl/workbook.xml"), &refusal);
    const auto relations = zip.read(QStringLiteral("xl/_rels/workbook.xml.rels"), &refusal);
    if (!workbook || !relations)
        return fallback;
    QString id;
    QXmlStreamReader book(*workbook);
    while (!book.atEnd() && id.isEmpty()) {
        if (book.readNext() == QXmlStreamReader::StartElement && book.name() == QLatin1String("sheet")) {
            for (const QXmlStreamAttribute& a : book.attributes()) {
                if (a.name() == QLatin1String("id"))
                    id = a.value().toString();
            }
        }
    }
    QXmlStreamReader rels(*relations);
    while (!rels.atEnd()) {
        if (rels.readNext() == QXmlStreamReader::StartElement && rels.name() == QLatin1String("Relationship")
            && attribute(rels, QLatin1StringView("Id")) == id) {
            const QString target = attribute(rels, QLatin1StringView("Target"));
            return target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
        }
    }
    return fallback;
}

class SheetXmlReader {
public:
    SheetXmlReader(const QByteArray& bytes, const QStringList& shared) : m_xml(bytes), m_shared(shared) {}

    SheetRead read()
    {
        QList<SheetMerge> merges;
        while (!m_xml.atEnd()) {
            if (m_xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QStringView name = m_xml.name();
            if (name == QLatin1String("dimension")) {
                const auto merge = mergeOf(attribute(m_xml, QLatin1StringView("ref")));
                if (merge && merge->lastRow > MaxSheetRows)
                    return SheetRead::refused(TooManyRowsText(merge->lastRow));
            } else if (name == QLatin1String("row")) {
                if (!readRow())
                    return SheetRead::refused(m_refusal);
            } else if (name == QLatin1String("mergeCell")) {
                if (const auto merge = mergeOf(attribute(m_xml, QLatin1StringView("ref"))))
                    merges << *merge;
            }
        }
        if (m_xml.hasError())
            return SheetRead::refused(Malformed);
        if (m_rowsWithContent > MaxSheetRows)
            return SheetRead::refused(TooManyRowsText(m_rowsWithContent));
        if (!m_table.applyMerges(merges))
            return SheetRead::refused(QStringLiteral("A planilha não foi lida: tem células mescladas demais."));
        return {std::move(m_table), QString()};
    }

private:
    bool readRow()
    {
        const QString r = attribute(m_xml, QLatin1StringView("r"));
        const int number = r.isEmpty() ? m_lastRow + 1 : r.toInt();
        if (number <= 0)
            return refuse(Malformed);
        m_lastRow = number;
        SheetLine line{number, {}};
        bool hasContent = false;
        int nextColumn = 0;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1String("c")) {
                m_xml.skipCurrentElement();
                continue;
            }
            const QString ref = attribute(m_xml, QLatin1StringView("r"));
            const int column = ref.isEmpty() ? nextColumn : cellReference(ref).first;
            if (column < 0)
                return refuse(Malformed);
            nextColumn = column + 1;
            const SheetCell cell = readCell();
            if (!m_refusal.isEmpty())
                return false;
            if (cell.isEmpty() || column >= MaxSheetColumns)
                continue;
            hasContent = true;
            if (m_rowsWithContent >= MaxSheetRows)
                continue; // only counted from here on
            if (cell.text.size() > MaxCellCharacters)
                return refuse(QStringLiteral("A planilha não foi lida: a célula da %1 tem %2 caracteres; uma célula tem no máximo %3.")
                                  .arg(CellPlace(number, column), GroupedCount(cell.text.size()), GroupedCount(MaxCellCharacters)));
            if (line.cells.size() <= column)
                line.cells.resize(column + 1);
            line.cells[column] = cell;
        }
        if (m_xml.hasError())
            return refuse(Malformed);
        if (number > MaxSheetRows)
            return refuse(TooManyRowsText(number));
        if (hasContent) {
            ++m_rowsWithContent;
            if (m_rowsWithContent <= MaxSheetRows)
                m_table.lines << std::move(line);
        }
        return true;
    }

    // The cell element at hand, up to its end.
    SheetCell readCell()
    {
        const QString type = attribute(m_xml, QLatin1StringView("t"));
        QString value;
        QString inlineText;
        bool hasInline = false;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("v")) {
                value = m_xml.readElementText();
            } else if (m_xml.name() == QLatin1String("is")) {
                inlineText = runText(m_xml);
                hasInline = true;
            } else {
                m_xml.skipCurrentElement(); // the formula: its cached value is what counts
            }
        }
        if (type == QLatin1String("s")) {
            bool ok = false;
            const int index = value.toInt(&ok);
            if (!ok || index < 0 || index >= m_shared.size()) {
                refuse(Malformed);
                return {};
            }
            return SheetCell::textCell(m_shared[index]);
        }
        if (type == QLatin1String("inlineStr"))
            return SheetCell::textCell(hasInline ? inlineText : value);
        if (type == QLatin1String("str"))
            return SheetCell::textCell(value);
        if (type == QLatin1String("b") || type == QLatin1String("e") || type == QLatin1String("d"))
            return value.isEmpty() ? SheetCell{} : SheetCell{SheetCell::Kind::Other, value, false};
        return value.trimmed().isEmpty() ? SheetCell{} : SheetCell::numberCell(value.trimmed());
    }

    bool refuse(const QString& reason)
    {
        if (m_refusal.isEmpty())
            m_refusal = reason;
        return false;
    }

    QXmlStreamReader m_xml;
    const QStringList& m_shared;
    SheetTable m_table;
    QString m_refusal;
    int m_lastRow = 0;
    int m_rowsWithContent = 0;
};

} // namespace

SheetRead ReadXlsxSheet(const QString& path)
{
    SheetZip zip(path);
    if (const QString refusal = zip.open(); !refusal.isEmpty())
        return SheetRead::refused(refusal);
    QString refusal;
    QStringList shared;
    if (zip.has(QStringLiteral("xl/sharedStrings.xml"))) {
        const auto bytes = zip.read(QStringLiteral("xl/sharedStrings.xml"), &refusal);
        if (!bytes)
            return SheetRead::refused(refusal);
        auto strings = sharedStrings(*bytes);
        if (!strings)
            return SheetRead::refused(QStringLiteral("A planilha não foi lida: tem textos demais."));
        shared = std::move(*strings);
    }
    const auto sheet = zip.read(firstSheetPart(zip), &refusal);
    if (!sheet)
        return SheetRead::refused(refusal);
    return SheetXmlReader(*sheet, shared).read();
}

} // namespace zelt
