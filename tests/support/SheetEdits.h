/*
 * Changes an exported sheet the way a supplier would in a spreadsheet program, once for each of
 * the three formats. XLSX and ODS are changed by text substitution on their XML part, which
 * rewritePart takes out of the archive and puts back. CSV is parsed into records, changed, and
 * written out again with quoting. In every format the keys of SheetEdits count data rows from 1,
 * with the header counted as 0.
 */
#pragma once
// Changes made to an exported sheet the way a supplier makes them in a spreadsheet program: a
// price typed as a number or as a text, a brand typed, in the file's own format.
#include "sheets/SheetExport.h"
#include "support/SheetFiles.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

namespace zelt::sheetfiles {

// Each field left empty leaves its cell untouched, so one edit can change only the price, only the
// brand, or both.
struct SheetEdit {
    QString price;            // empty: the price cell is left as it is
    bool priceAsText = false; // the price typed as a text cell ("1.234,5"), else a number ("15.75")
    QString brand;            // empty: the brand cell is left as it is
};

// The edits by the data row they change (1 = the first row under the header); every such row
// already holds a price and a brand cell.
using SheetEdits = QMap<int, SheetEdit>;

// Column 6 is G and column 7 is H in XLSX cell references, which is why editedXlsxSheet uses those
// letters.
inline constexpr int PriceColumn = 6; // from 0, as exported
inline constexpr int BrandColumn = 7;

inline QString xmlEscaped(const QString& text) { return text.toHtmlEscaped(); }

inline QByteArray editedXlsxSheet(QByteArray xml, const SheetEdits& edits)
{
    QString text = QString::fromUtf8(xml);
    for (auto edit = edits.cbegin(); edit != edits.cend(); ++edit) {
        // XLSX rows are 1-based and row 1 is the header, so data row 1 is sheet row 2, giving
        // references such as G2 and H2.
        const QString row = QString::number(edit.key() + 1);
        auto replaceCell = [&text, &row](char column, const QString& cell) {
            // Matches the whole cell, either self-closed or up to its first closing tag. The lazy
            // match stops it from running into the next cell, and the attribute class keeps "G2"
            // from matching "G20".
            const QRegularExpression existing(QStringLiteral("<c r=\"%1%2\"[^>]*?(/>|>.*?</c>)").arg(QChar::fromLatin1(column), row),
                                              QRegularExpression::DotMatchesEverythingOption);
            text.replace(existing, cell);
        };
        const QString priceRef = QStringLiteral("G") + row;
        if (!edit->price.isEmpty())
            replaceCell('G', edit->priceAsText
                                 ? QStringLiteral("<c r=\"%1\" t=\"inlineStr\"><is><t>%2</t></is></c>").arg(priceRef, xmlEscaped(edit->price))
                                 : QStringLiteral("<c r=\"%1\"><v>%2</v></c>").arg(priceRef, edit->price));
        if (!edit->brand.isEmpty())
            replaceCell('H', QStringLiteral("<c r=\"H%1\" t=\"inlineStr\"><is><t>%2</t></is></c>").arg(row, xmlEscaped(edit->brand)));
    }
    return text.toUtf8();
}

// Rows and cells are matched in order, and all text between them is copied unchanged. Cells are
// counted by position, so the price is the seventh cell of the row.
inline QByteArray editedOdsContent(QByteArray xml, const SheetEdits& edits)
{
    QString text = QString::fromUtf8(xml);
    const QRegularExpression rowPattern(QStringLiteral("<table:table-row[ >].*?</table:table-row>"), QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression cellPattern(QStringLiteral("<table:table-cell[^>]*?(/>|>.*?</table:table-cell>)"), QRegularExpression::DotMatchesEverythingOption);
    QString out;
    qsizetype at = 0;
    // Starting at -1 makes the first matched row the header with index 0, so a key of 1 is the
    // first data row.
    int dataRow = -1; // the header row is row 0
    for (auto rowMatch = rowPattern.globalMatch(text); rowMatch.hasNext();) {
        const auto row = rowMatch.next();
        ++dataRow;
        // Copies everything between the previous row and this one, such as column definitions,
        // before the row itself.
        out += text.mid(at, row.capturedStart() - at);
        at = row.capturedEnd();
        QString rowText = row.captured();
        if (edits.contains(dataRow)) {
            const SheetEdit& edit = edits[dataRow];
            QList<QRegularExpressionMatch> cells;
            for (auto cell = cellPattern.globalMatch(rowText); cell.hasNext();)
                cells << cell.next();
            // The rebuilt row keeps the row's opening tag, every cell in order, and the text
            // between cells.
            QString rebuilt = rowText.left(cells.first().capturedStart());
            for (int c = 0; c < cells.size(); ++c) {
                QString cell = cells[c].captured();
                if (c == PriceColumn && !edit.price.isEmpty())
                    cell = edit.priceAsText ? QStringLiteral("<table:table-cell office:value-type=\"string\"><text:p>%1</text:p></table:table-cell>").arg(xmlEscaped(edit.price))
                                            : QStringLiteral("<table:table-cell office:value-type=\"float\" office:value=\"%1\"><text:p>%1</text:p></table:table-cell>").arg(edit.price);
                if (c == BrandColumn && !edit.brand.isEmpty())
                    cell = QStringLiteral("<table:table-cell office:value-type=\"string\"><text:p>%1</text:p></table:table-cell>").arg(xmlEscaped(edit.brand));
                rebuilt += cell;
                // For the last cell, the text that follows runs to the end of the row and takes
                // the row's closing tag along with it.
                const qsizetype next = c + 1 < cells.size() ? cells[c + 1].capturedStart() : rowText.size();
                rebuilt += rowText.mid(cells[c].capturedEnd(), next - cells[c].capturedEnd());
            }
            rowText = rebuilt;
        }
        out += rowText;
    }
    out += text.mid(at);
    return out.toUtf8();
}

// The fields of a CSV record, quotes honoured; records end at CR LF outside quotes.
inline QList<QStringList> csvRecords(const QString& text)
{
    QList<QStringList> records;
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // A doubled quote inside a quoted field stands for one literal quote.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') { field += c; ++i; }
            else if (c == u'"') quoted = false;
            else field += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u';') {
            fields << field; field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            fields << field; field.clear();
            records << fields; fields.clear();
            ++i;
        } else {
            field += c;
        }
    }
    // A last record not followed by CR LF is not added, and the exporter's CSV ends every record
    // with CR LF.
    return records;
}

inline QByteArray editedCsv(const QByteArray& bytes, const SheetEdits& edits)
{
    // Skips the three-byte UTF-8 byte order mark that editedCsv writes back at the front.
    QList<QStringList> records = csvRecords(QString::fromUtf8(bytes.mid(3)));
    for (auto edit = edits.cbegin(); edit != edits.cend(); ++edit) {
        // Record 0 is the header, so the edit keys index data rows directly.
        QStringList& fields = records[edit.key()];
        if (!edit->price.isEmpty())
            fields[PriceColumn] = edit->priceAsText ? edit->price : QString(edit->price).replace(u'.', u',');
        if (!edit->brand.isEmpty())
            fields[BrandColumn] = edit->brand;
    }
    QString out;
    for (const QStringList& fields : records) {
        QStringList quotedFields;
        for (const QString& field : fields) {
            // Only fields that hold the separator, a quote or a line break are quoted, and their
            // quotes are doubled.
            const bool quote = field.contains(u';') || field.contains(u'"') || field.contains(u'\n') || field.contains(u'\r');
            quotedFields << (quote ? u'"' + QString(field).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"' : field);
        }
        out += quotedFields.join(u';') + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}

// The exported file changed in place.
inline bool editSheet(const QString& path, SheetFormat format, const SheetEdits& edits)
{
    switch (format) {
    case SheetFormat::Xlsx:
        // Only the first worksheet is edited.
        return rewritePart(path, QStringLiteral("xl/worksheets/sheet1.xml"), [&edits](QByteArray xml) { return editedXlsxSheet(xml, edits); });
    case SheetFormat::Ods:
        return rewritePart(path, QStringLiteral("content.xml"), [&edits](QByteArray xml) { return editedOdsContent(xml, edits); });
    case SheetFormat::Csv: {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray edited = editedCsv(file.readAll(), edits);
        file.close();
        QFile out(path);
        return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(edited) == edited.size();
    }
    }
    // Reached only by a format value outside the three cases handled.
    return false;
}

} // namespace zelt::sheetfiles
