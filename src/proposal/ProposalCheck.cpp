/*
 * Checks a proposal before it is generated and returns its findings as lines: items without price
 * or with a price and no brand, lots whose value was not stored, a missing or past validity, empty
 * groups of supplier particulars, and an answer already in the destination folder. With lots, each
 * lot is checked where its prices live. Each line carries its kind, text, grid, row counted from 1
 * and lot. CheckTexts keeps only the texts.
 */
#include "proposal/ProposalCheck.h"

#include "proposal/ItemColumns.h"
#include "quotation/Amount.h"
#include "quotation/Numbers.h"
#include "quotation/TextForms.h"
#include <QLocale>

namespace zelt {

namespace {

QString cell(const QStringList& row, int col) { return row.value(col).trimmed(); }

QString itemName(const QStringList& row)
{
    QString description = cell(row, ColDescription);
    // A description longer than 50 characters is cut to 49 plus an ellipsis, so the name never
    // shows more than 50: a 60-character description keeps its first 49.
    if (description.size() > 50)
        description = description.left(49) + QChar(0x2026);
    return QStringLiteral("Item %1 (%2)").arg(cell(row, ColCode), description);
}

// The lines of one item row: no price, or a price and no brand.
void checkItem(const QStringList& row, CheckLine::Grid grid, int rowNumber, int lot, QList<CheckLine>& lines)
{
    const QString prefix = lot > 0 ? QStringLiteral("Lote %1, ").arg(lot) : QString();
    // A row of a stored lot in the all-items grid is told as LotUnpriced, one of the open lot or
    // of a quotation without lots as Unpriced; only a priced row is checked for its brand.
    if (IsZeroAmount(row.value(ColUnitPrice))) {
        lines.append({lot > 0 && grid == CheckLine::Grid::AllItems ? CheckLine::Kind::LotUnpriced : CheckLine::Kind::Unpriced,
                      prefix + itemName(row) + QStringLiteral(": sem preço"), grid, rowNumber, lot, {}});
    } else if (cell(row, ColBrand).isEmpty()) {
        lines.append({CheckLine::Kind::NoBrand, prefix + itemName(row) + QStringLiteral(": com preço e sem marca"),
                      grid, rowNumber, lot, {}});
    }
}

int lotOf(const QString& text)
{
    // Values below 1 or from 1e9 up give 0, no lot, which also keeps the cast within int; a
    // fraction is cut, 3.7 giving 3.
    const double lot = LeadingNumber(text.trimmed());
    return lot >= 1 && lot < 1e9 ? static_cast<int>(lot) : 0;
}

void checkLots(const CheckInputs& in, QList<CheckLine>& lines)
{
    for (qsizetype l = 0; l < in.lots.size(); ++l) {
        const int lot = lotOf(in.lots[l].value(0));
        if (lot == 0)
            continue;
        // The open lot's prices are in the item grid and not yet stored, so its rows are checked
        // there and numbered by their item-grid row.
        if (lot == in.openLot) {
            for (qsizetype r = 0; r < in.items.size(); ++r)
                checkItem(in.items[r], CheckLine::Grid::Items, static_cast<int>(r) + 1, lot, lines);
            continue;
        }
        // A lot whose value cell reads zero was not stored, so one line stands for the whole lot
        // and its items are not checked one by one.
        if (IsZeroAmount(in.lots[l].value(1))) {
            lines.append({CheckLine::Kind::LotNotStored, QStringLiteral("Lote %1: valor do lote não gravado").arg(lot),
                          CheckLine::Grid::Lots, static_cast<int>(l) + 1, lot, {}});
            continue;
        }
        for (qsizetype r = 0; r < in.allItems.size(); ++r) {
            if (lotOf(in.allItems[r].value(ColLot)) == lot)
                checkItem(in.allItems[r], CheckLine::Grid::AllItems, static_cast<int>(r) + 1, lot, lines);
        }
    }
}

void checkValidity(const CheckInputs& in, QList<CheckLine>& lines)
{
    const QDate validity = ParseDate(in.validity);
    // An unreadable or empty validity and a date before today are both findings; a validity of
    // today passes.
    if (!validity.isValid())
        lines.append({CheckLine::Kind::Validity, QStringLiteral("Validade da Proposta não informada"), {}, 0, 0, {}});
    else if (validity < in.today)
        lines.append({CheckLine::Kind::Validity,
                      QStringLiteral("Validade da Proposta já passou: %1").arg(FormatDate(validity)), {}, 0, 0, {}});
}

bool hasDigit(const QString& text)
{
    for (QChar c : text) {
        if (c.isDigit())
            return true;
    }
    return false;
}

struct ParticularField {
    const char* name;
    const char* caption;
    QString SupplierParticulars::*text;
    bool masked;
};

void checkParticularGroup(const SupplierParticulars& p, const QString& subject,
                          std::initializer_list<ParticularField> fields, QList<CheckLine>& lines)
{
    QStringList empty;
    QString first;
    for (const ParticularField& field : fields) {
        const QString& text = p.*field.text;
        // A masked field counts as empty when it holds no digit at all, so separator characters
        // alone do not fill it; other fields are empty when blank after trimming.
        if (field.masked ? !hasDigit(text) : text.trimmed().isEmpty()) {
            empty << QString::fromUtf8(field.caption);
            // Only the first empty field's name is kept, carried in the line's last member.
            if (first.isEmpty())
                first = QString::fromLatin1(field.name);
        }
    }
    if (!empty.isEmpty())
        lines.append({CheckLine::Kind::Particulars,
                      QStringLiteral("Dados pessoais: %1 sem %2").arg(subject, empty.join(QStringLiteral(", "))),
                      {}, 0, 0, first});
}

void checkParticulars(const SupplierParticulars& p, QList<CheckLine>& lines)
{
    using P = SupplierParticulars;
    checkParticularGroup(p, QStringLiteral("endereço"),
                         {{"Txt_Endereco", "Endereço", &P::address, false},
                          {"Txt_CidFrn", "Cidade", &P::city, false},
                          {"Txt_Estado", "Estado", &P::state, false}},
                         lines);
    checkParticularGroup(p, QStringLiteral("dados bancários"),
                         {{"Txt_Banco", "Banco", &P::bank, false},
                          {"Txt_Agencia", "Agência", &P::branch, false},
                          {"Txt_Conta", "Conta", &P::account, false}},
                         lines);
    checkParticularGroup(p, QStringLiteral("representante legal"),
                         {{"Txt_NomRep", "Nome", &P::representativeName, false},
                          {"Msk_CpfRep", "CPF", &P::representativeCpf, true}},
                         lines);
}

void checkAnswer(const std::optional<ExistingAnswer>& answer, QList<CheckLine>& lines)
{
    if (!answer)
        return;
    // The size is written with Brazilian grouping, 1234567 as 1.234.567.
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    lines.append({CheckLine::Kind::AnswerExists,
                  QStringLiteral("A resposta %1 já está na pasta de destino (%2, %3 bytes) e será substituída")
                      .arg(answer->fileName, answer->modified.toString(QStringLiteral("dd/MM/yyyy HH:mm")),
                           brazil.toString(answer->size)),
                  {}, 0, 0, {}});
}

} // namespace

QList<CheckLine> CheckProposal(const CheckInputs& inputs)
{
    QList<CheckLine> lines;
    // Without lots every item row is checked as of the item grid with lot 0, so no lot prefix is
    // written.
    if (inputs.lots.isEmpty()) {
        for (qsizetype r = 0; r < inputs.items.size(); ++r)
            checkItem(inputs.items[r], CheckLine::Grid::Items, static_cast<int>(r) + 1, 0, lines);
    } else {
        checkLots(inputs, lines);
    }
    checkValidity(inputs, lines);
    checkParticulars(inputs.particulars, lines);
    checkAnswer(inputs.answer, lines);
    return lines;
}

QStringList CheckTexts(const QList<CheckLine>& lines)
{
    QStringList texts;
    for (const CheckLine& line : lines)
        texts << line.text;
    return texts;
}

} // namespace zelt
