// The items as CSV the way a Brazilian spreadsheet opens it: ';' between fields, decimal comma,
// UTF-8 with its byte order mark, CR LF after each row.
#include "sheets/SheetExport.h"
#include "sheets/SheetValues.h"

namespace zelt {

namespace {

// A text a spreadsheet would run as a formula gets the apostrophe that keeps it a text.
bool looksLikeFormula(const QString& text)
{
    return !text.isEmpty() && QStringLiteral("=+-@\t\r").contains(text.front());
}

QString csvField(const QString& text)
{
    const bool quoted = text.contains(u';') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r')
        || text.startsWith(u' ') || text.endsWith(u' ');
    if (!quoted)
        return text;
    QString escaped = text;
    escaped.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + escaped + u'"';
}

QString csvCell(const ExportCell& cell)
{
    switch (cell.kind) {
    case ExportCell::Kind::Empty: return QString();
    case ExportCell::Kind::Count: return QString::number(cell.count);
    case ExportCell::Kind::Amount: return AmountCommaText(cell.amount);
    case ExportCell::Kind::Text:
        return csvField(looksLikeFormula(cell.text) ? QStringLiteral("'") + cell.text : cell.text);
    }
    return QString();
}

} // namespace

QByteArray CsvSheetBytes(const SheetRows& rows)
{
    QString text;
    QStringList fields;
    for (const QString& caption : SheetCaptions())
        fields << csvField(caption);
    text += fields.join(u';') + QStringLiteral("\r\n");
    for (const SheetRow& row : rows) {
        fields.clear();
        for (const SheetColumn column : SheetColumnOrder)
            fields << csvCell(ExportCellOf(row, column));
        text += fields.join(u';') + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace zelt
