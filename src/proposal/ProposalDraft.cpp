#include "proposal/ProposalDraft.h"

#include "forms/Dialogs.h"
#include "forms/WindowTexts.h"
#include "proposal/ItemSheet.h"
#include "proposal/SupplierPanel.h"
#include "quotation/Amount.h"
#include "quotation/Numbers.h"

namespace zelt {

namespace {

// Two amounts as the supplier reads them: empty and unreadable count as zero.
bool sameAmount(const QString& a, const QString& b)
{
    return Amount::fromRegional(a).value_or(Amount()) == Amount::fromRegional(b).value_or(Amount());
}

} // namespace

ProposalDraft::ProposalDraft(DraftStore& store, Dialogs& dialogs, bool& failureShown, ItemSheet& sheet,
                             SupplierPanel& panel, MaskedField& validity, QObject* parent)
    : QObject(parent),
      m_drafts(store),
      m_dialogs(dialogs),
      m_failureShown(failureShown),
      m_sheet(sheet),
      m_panel(panel),
      m_validity(validity)
{
    connect(&sheet, &ItemSheet::loaded, this, &ProposalDraft::follow);
    connect(&sheet, &ItemSheet::rowSettled, this, &ProposalDraft::keepRow);
    connect(&sheet, &ItemSheet::rowsSettled, this, &ProposalDraft::keepItemRows);
    connect(&sheet, &ItemSheet::entrySettled, this, &ProposalDraft::keepOpenLot);
    connect(&sheet, &ItemSheet::lotStored, this, &ProposalDraft::keepLot);
    connect(&sheet, &ItemSheet::lotLeft, this, &ProposalDraft::keepLot);
    connect(&sheet, &ItemSheet::answeredWith, this, &ProposalDraft::discard);
    // Cleared away: the draft stays in the store, offered when the quotation is opened again.
    connect(&sheet, &ItemSheet::cleared, this, [this] { m_drafts.stop(); });
    connect(&panel, &SupplierPanel::changed, this, &ProposalDraft::keepDetails);
    connect(&validity, &Control::changed, this, &ProposalDraft::keepDetails);
}

// Whether the draft holds anything the window does not show already: settling alone writes
// prices as "0,0000", which is nothing the supplier typed.
bool ProposalDraft::differs(const Draft& draft) const
{
    const Grid& grid = m_sheet.everyItem();
    const Grid& lots = m_sheet.Grid_Atualizacao;
    for (const DraftRow& row : draft.rows) {
        if (row.row >= 1 && row.row < grid.rows()
            && (!sameAmount(row.unitPrice, grid.text(row.row, ColUnitPrice)) || row.brand != grid.text(row.row, ColBrand)))
            return true;
    }
    for (auto lot = draft.lotValues.cbegin(); lot != draft.lotValues.cend(); ++lot) {
        if (lot.key() >= 1 && lot.key() < lots.rows() && !sameAmount(lot.value(), lots.text(lot.key(), 1)))
            return true;
    }
    return draft.details
        && (ParticularsFields(draft.details->particulars) != ParticularsFields(m_panel.particulars())
            || draft.details->validity != m_validity.text());
}

void ProposalDraft::follow()
{
    const QString& key = m_sheet.ContentKey;
    m_drafts.stop();
    const DraftLookup found = m_drafts.store().find(key);
    noteWrite(found.ok);
    if (found.draft) {
        if (differs(*found.draft) && offer(*found.draft))
            restore(*found.draft);
        else
            noteWrite(m_drafts.store().remove(key));
    }
    // The rows as the load gave them are read when first kept; only those already set are taken now.
    const Grid& grid = m_sheet.everyItem();
    QList<DraftRow> setRows;
    for (int row = 1; row < grid.rows(); ++row) {
        if (grid.cellsSet(row))
            setRows << rowOf(grid, row, row);
    }
    m_drafts.follow(key, setRows, lotValuesShown(), [&grid](int row) -> std::optional<DraftRow> {
        if (row < 1 || row >= grid.rows())
            return std::nullopt;
        return DraftRow{row, grid.givenText(row, ColUnitPrice), grid.givenText(row, ColBrand),
                        grid.givenText(row, ColTotal)};
    });
}

bool ProposalDraft::offer(const Draft& draft)
{
    const QString when = draft.keptAt.toString(QStringLiteral("dd/MM/yyyy 'às' HH:mm"));
    const QString question = QStringLiteral("Há valores digitados em %1 para esta cotação que não foram gravados.\n"
                                            "Deseja recuperá-los?").arg(when);
    return m_dialogs.message(MessageIcon::None, AttentionTitle, question, MessageButtons::YesNo) == Answer::Yes;
}

// The typed prices and brands back as if typed again into the item grid (into the grid that
// holds every item, as stored, in a quotation by lots), the lot values into the lot grid, the
// particulars into the panel; the totals are counted again.
void ProposalDraft::restore(const Draft& draft)
{
    if (m_sheet.byLots()) {
        Grid& grid = m_sheet.Gasparzinho;
        const Grid::Batch batch(grid);
        for (const DraftRow& row : draft.rows) {
            if (row.row < 1 || row.row >= grid.rows())
                continue;
            grid.setText(row.row, ColUnitPrice, row.unitPrice);
            grid.setText(row.row, ColBrand, row.brand);
            grid.setText(row.row, ColTotal, row.total);
        }
    } else {
        const Grid::Batch batch(m_sheet.Grid_DadosArq);
        for (const DraftRow& row : draft.rows)
            m_sheet.setPriceAndBrand(row.row, row.unitPrice, row.brand);
    }
    Grid& lots = m_sheet.Grid_Atualizacao;
    for (auto lot = draft.lotValues.cbegin(); lot != draft.lotValues.cend(); ++lot) {
        if (lot.key() >= 1 && lot.key() < lots.rows())
            lots.setText(lot.key(), 1, lot.value());
    }
    if (draft.details) {
        m_panel.setParticulars(draft.details->particulars);
        m_validity.setText(draft.details->validity);
    }
    m_sheet.countTotals();
}

DraftRow ProposalDraft::rowOf(const Grid& grid, int row, int draftRow) const
{
    return {draftRow, grid.text(row, ColUnitPrice), grid.text(row, ColBrand), grid.text(row, ColTotal)};
}

QMap<int, QString> ProposalDraft::lotValuesShown() const
{
    QMap<int, QString> values;
    if (m_sheet.byLots()) {
        const Grid& lots = m_sheet.Grid_Atualizacao;
        for (int row = 1; row < lots.rows(); ++row)
            values.insert(row, lots.text(row, 1));
    }
    return values;
}

// A settled row of the item grid: in a quotation by lots, under its row of the all-items grid.
void ProposalDraft::keepRow(int row)
{
    const Grid& items = m_sheet.Grid_DadosArq;
    if (!m_drafts.following() || row < 1 || row >= items.rows())
        return;
    const int draftRow = m_sheet.byLots() ? m_sheet.storedRowOf(row) : row;
    if (draftRow > 0)
        noteWrite(m_drafts.keepRows({rowOf(items, row, draftRow)}));
    keepDetails();
}

// Rows of the item grid settled together: one write with those that changed.
void ProposalDraft::keepItemRows(const QList<int>& settled)
{
    if (!m_drafts.following())
        return;
    const Grid& items = m_sheet.Grid_DadosArq;
    QList<DraftRow> rows;
    rows.reserve(settled.size());
    for (const int row : settled) {
        const int draftRow = m_sheet.byLots() ? m_sheet.storedRowOf(row) : row;
        if (draftRow > 0)
            rows << rowOf(items, row, draftRow);
    }
    noteWrite(m_drafts.keepRows(rows));
    keepDetails();
}

// While a lot is open, its running total stands as its value in the draft, so that prices typed
// and not yet confirmed come back with the lot.
void ProposalDraft::keepOpenLot()
{
    if (!m_drafts.following() || !m_sheet.byLots() || m_sheet.CurrentLot <= 0 || m_sheet.Grid_DadosArq.dataRows() == 0)
        return;
    const int lotRow = m_sheet.lotGridRowOf(m_sheet.CurrentLot);
    if (lotRow > 0)
        noteWrite(m_drafts.keepLotValue(lotRow, m_sheet.itemTotal()));
}

// The lot as the all-items grid and the lot grid hold it.
void ProposalDraft::keepLot(int lot)
{
    if (!m_drafts.following() || !m_sheet.byLots() || lot <= 0)
        return;
    const Grid& all = m_sheet.Gasparzinho;
    QList<DraftRow> rows;
    for (int row = 1; row < all.rows(); ++row) {
        if (LeadingNumber(all.text(row, ColLot)) == lot)
            rows << rowOf(all, row, row);
    }
    noteWrite(m_drafts.keepRows(rows));
    const int lotRow = m_sheet.lotGridRowOf(lot);
    if (lotRow > 0)
        noteWrite(m_drafts.keepLotValue(lotRow, m_sheet.Grid_Atualizacao.text(lotRow, 1)));
}

void ProposalDraft::keepDetails()
{
    if (m_drafts.following())
        noteWrite(m_drafts.keepDetails({m_panel.particulars(), m_validity.text()}));
}

void ProposalDraft::discard() { noteWrite(m_drafts.discard()); }

// A store that cannot be read or written is told once a run; the window works on without it.
void ProposalDraft::noteWrite(bool written)
{
    if (written || m_failureShown)
        return;
    m_failureShown = true;
    m_dialogs.message(MessageIcon::Information, AttentionTitle,
                      QStringLiteral("Não foi possível guardar os valores digitados em\n%1\n"
                                     "O programa continua funcionando, mas o que for digitado só fica salvo "
                                     "quando o arquivo de resposta for gerado.")
                          .arg(m_drafts.store().location()));
}

} // namespace zelt
