/*
 * Holds, for each SheetColumn, the caption used in an export and the header spellings it answers
 * to. Stored names and incoming headers pass through the same simplified form, gathered once into
 * a hash, so that recognising a header takes one lookup. Captions are read by enum value straight
 * from Columns.
 */
#include "sheets/SheetColumns.h"

#include <QHash>

namespace zelt {

namespace {

struct ColumnNames {
    SheetColumn column;
    const char* caption;
    std::initializer_list<const char*> names; // as a header reads once simplified
};

// Entries must stay in enum order, because SheetCaption indexes this array by the column's value.
const ColumnNames Columns[] = {
    {SheetColumn::Record, "Nº", {"no", "n", "num", "numero", "nº", "registro", "numero do registro", "seq", "sequencia", "numero do item", "no do item", "n do item", "item no", "item"}},
    {SheetColumn::Lot, "Lote", {"lote", "no lote", "n lote", "no do lote", "n do lote", "numero do lote"}},
    {SheetColumn::Code, "Código do Item", {"codigo do item", "cod do item", "codigo", "cod", "cod item", "codigo item"}},
    {SheetColumn::Unit, "Unidade", {"unidade", "un", "und", "unid"}},
    {SheetColumn::Description, "Descrição do material/serviço", {"descricao do material servico", "descricao", "descricao do item", "descricao do material"}},
    {SheetColumn::Quantity, "Quantidade", {"quantidade", "qtd", "qtde", "quant"}},
    {SheetColumn::UnitPrice, "Valor Unitário", {"valor unitario", "valor do iten", "valor do item", "preco unitario", "preco", "valor unit", "vl unitario", "preco unit"}},
    {SheetColumn::Brand, "Marca", {"marca", "marca do item"}},
    {SheetColumn::Total, "Valor Total", {"valor total", "total", "preco total", "vl total"}},
};

// Lower case, accents and punctuation dropped, blanks between words single: "Cód. do Item"
// reads "cod do item", "Nº" reads "no".
QString simplified(const QString& header)
{
    // Compatibility decomposition splits accented letters into a base letter and a non-spacing
    // mark. Marks are dropped without breaking the word ("Unitário" becomes "unitario"). Any other
    // non-alphanumeric run turns into one blank, and only between words, so leading and trailing
    // punctuation vanishes.
    const QString decomposed = header.normalized(QString::NormalizationForm_KD).toLower();
    QString out;
    out.reserve(decomposed.size());
    bool blank = false;
    for (const QChar c : decomposed) {
        if (c.isLetterOrNumber()) {
            if (blank && !out.isEmpty())
                out += u' ';
            out += c;
            blank = false;
        } else if (c.category() != QChar::Mark_NonSpacing) {
            blank = true;
        }
    }
    return out;
}

const QHash<QString, SheetColumn>& namesTable()
{
    // Built on first use. The caption is inserted too, so an exported sheet's own header is always
    // recognised. If a name were listed under two columns, the later insert would win.
    static const QHash<QString, SheetColumn> table = [] {
        QHash<QString, SheetColumn> names;
        for (const ColumnNames& column : Columns) {
            for (const char* name : column.names)
                names.insert(simplified(QString::fromUtf8(name)), column.column);
            names.insert(simplified(QString::fromUtf8(column.caption)), column.column);
        }
        return names;
    }();
    return table;
}

} // namespace

QString SheetCaption(SheetColumn column)
{
    return QString::fromUtf8(Columns[static_cast<int>(column)].caption);
}

QStringList SheetCaptions()
{
    QStringList captions;
    for (const SheetColumn column : SheetColumnOrder)
        captions << SheetCaption(column);
    return captions;
}

std::optional<SheetColumn> ColumnNamed(const QString& header)
{
    // Headers over 80 characters are rejected before any simplifying.
    if (header.size() > 80)
        return std::nullopt;
    const auto found = namesTable().constFind(simplified(header));
    if (found == namesTable().constEnd())
        return std::nullopt;
    return *found;
}

} // namespace zelt
