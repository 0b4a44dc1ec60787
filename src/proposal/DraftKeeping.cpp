// The draft of the open quotation: kept as rows settle, lots are stored and the supplier's
// particulars change; offered back when the same quotation is opened again; ended by the answer.
#include "forms/WindowTexts.h"
#include "proposal/frm_Recebimento_Proposta.h"
#include "quotation/Amount.h"
#include "quotation/Numbers.h"
#include "quotation/QuotationFile.h"

namespace zelt {

namespace {

void setFieldText(Control* field, const QString& text)
{
    if (auto* textField = qobject_cast<TextField*>(field))
        textField->setText(text);
    else if (auto* masked = qobject_cast<MaskedField*>(field))
        masked->setText(text);
}

// Two amounts as the supplier reads them: empty and unreadable count as zero.
bool sameAmount(const QString& a, const QString& b)
{
    return Amount::fromRegional(a).value_or(Amount()) == Amount::fromRegional(b).value_or(Amount());
}

} // namespace

// Whether the draft holds anything the window does not show already: settling alone writes
// prices as "0,0000", which is nothing the supplier typed.
bool frm_Recebimento_Proposta::draftDiffers(const Draft& draft) const
{
    const Grid& grid = byLots() ? Gasparzinho : Grid_DadosArq;
    for (const DraftRow& row : draft.rows) {
        if (row.row >= 1 && row.row < grid.rows()
            && (!sameAmount(row.unitPrice, grid.text(row.row, ColUnitPrice)) || row.brand != grid.text(row.row, ColBrand)))
            return true;
    }
    for (auto lot = draft.lotValues.cbegin(); lot != draft.lotValues.cend(); ++lot) {
        if (lot.key() >= 1 && lot.key() < Grid_Atualizacao.rows() && !sameAmount(lot.value(), Grid_Atualizacao.text(lot.key(), 1)))
            return true;
    }
    return draft.details
        && (ParticularsFields(draft.details->particulars) != ParticularsFields(supplierParticulars())
            || draft.details->validity != Msk_VldProp.text());
}

void frm_Recebimento_Proposta::followDraft()
{
    const QString& key = m_contentKey;
    m_drafts.stop();
    const DraftLookup found = m_drafts.store().find(key);
    noteDraftWrite(found.ok);
    if (found.draft) {
        if (draftDiffers(*found.draft) && offerDraft(*found.draft))
            restoreDraft(*found.draft);
        else
            noteDraftWrite(m_drafts.store().remove(key));
    }
    m_drafts.follow(key, draftRowsOf(byLots() ? Gasparzinho : Grid_DadosArq), lotValuesOnForm());
}

bool frm_Recebimento_Proposta::offerDraft(const Draft& draft)
{
    const QString when = draft.keptAt.toString(QStringLiteral("dd/MM/yyyy 'às' HH:mm"));
    const QString question = QStringLiteral("Há valores digitados em %1 para esta cotação que não foram gravados.\n"
                                            "Deseja recuperá-los?").arg(when);
    return m_dialogs.message(MessageIcon::None, AttentionTitle, question, MessageButtons::YesNo) == Answer::Yes;
}

// The typed cells back into the grid that holds every item, the lot values into the lot grid,
// the particulars into the panel; the totals are counted again.
void frm_Recebimento_Proposta::restoreDraft(const Draft& draft)
{
    Grid& grid = byLots() ? Gasparzinho : Grid_DadosArq;
    {
        const Grid::Batch batch(grid);
        for (const DraftRow& row : draft.rows) {
            if (row.row < 1 || row.row >= grid.rows())
                continue;
            grid.setText(row.row, ColUnitPrice, row.unitPrice);
            grid.setText(row.row, ColBrand, row.brand);
            grid.setText(row.row, ColTotal, row.total);
        }
    }
    for (auto lot = draft.lotValues.cbegin(); lot != draft.lotValues.cend(); ++lot) {
        if (lot.key() >= 1 && lot.key() < Grid_Atualizacao.rows())
            Grid_Atualizacao.setText(lot.key(), 1, lot.value());
    }
    if (draft.details)
        restoreDraftDetails(*draft.details);
    RecalcTotals();
}

void frm_Recebimento_Proposta::restoreDraftDetails(const DraftDetails& details)
{
    const QStringList values = ParticularsFields(details.particulars);
    const QList<Control*> fields = supplierDetailFields();
    for (qsizetype i = 0; i < fields.size(); ++i)
        setFieldText(fields[i], values.value(i));
    Msk_VldProp.setText(details.validity);
}

DraftRow frm_Recebimento_Proposta::draftRowOf(const Grid& grid, int row, int draftRow) const
{
    return {draftRow, grid.text(row, ColUnitPrice), grid.text(row, ColBrand), grid.text(row, ColTotal)};
}

QList<DraftRow> frm_Recebimento_Proposta::draftRowsOf(const Grid& grid) const
{
    QList<DraftRow> rows;
    rows.reserve(grid.dataRows());
    for (int row = 1; row < grid.rows(); ++row)
        rows << draftRowOf(grid, row, row);
    return rows;
}

QMap<int, QString> frm_Recebimento_Proposta::lotValuesOnForm() const
{
    QMap<int, QString> values;
    if (byLots()) {
        for (int row = 1; row < Grid_Atualizacao.rows(); ++row)
            values.insert(row, Grid_Atualizacao.text(row, 1));
    }
    return values;
}

// A settled row of the item grid: in a quotation by lots, under its row of the all-items grid.
void frm_Recebimento_Proposta::keepRowDraft(int row)
{
    if (!m_drafts.following() || row < 1 || row >= Grid_DadosArq.rows())
        return;
    const Grid& items = Grid_DadosArq;
    const int draftRow = byLots() ? m_lotItems.find(Gasparzinho, items.text(row, ColLot), items.text(row, ColSeq)) : row;
    if (draftRow > 0)
        noteDraftWrite(m_drafts.keepRows({draftRowOf(items, row, draftRow)}));
    keepDetailsDraft();
}

// Every row of the item grid, after they were all settled: one write with the rows that changed.
void frm_Recebimento_Proposta::keepItemRowsDraft()
{
    if (!m_drafts.following())
        return;
    const Grid& items = Grid_DadosArq;
    if (!byLots()) {
        noteDraftWrite(m_drafts.keepRows(draftRowsOf(items)));
    } else {
        QList<DraftRow> rows;
        for (int row = 1; row < items.rows(); ++row) {
            const int stored = m_lotItems.find(Gasparzinho, items.text(row, ColLot), items.text(row, ColSeq));
            if (stored > 0)
                rows << draftRowOf(items, row, stored);
        }
        noteDraftWrite(m_drafts.keepRows(rows));
    }
    keepDetailsDraft();
}

// While a lot is open, its running total stands as its value in the draft, so that prices typed
// and not yet confirmed come back with the lot.
void frm_Recebimento_Proposta::keepOpenLotDraft()
{
    if (!m_drafts.following() || !byLots() || CurrentLot <= 0 || Grid_DadosArq.dataRows() == 0)
        return;
    const int lotRow = lotGridRowOf(CurrentLot);
    if (lotRow > 0)
        noteDraftWrite(m_drafts.keepLotValue(lotRow, Label_Total.caption()));
}

// The lot as the all-items grid and the lot grid hold it.
void frm_Recebimento_Proposta::keepLotDraft(int lot)
{
    if (!m_drafts.following() || !byLots() || lot <= 0)
        return;
    QList<DraftRow> rows;
    for (int row = 1; row < Gasparzinho.rows(); ++row) {
        if (LeadingNumber(Gasparzinho.text(row, ColLot)) == lot)
            rows << draftRowOf(Gasparzinho, row, row);
    }
    noteDraftWrite(m_drafts.keepRows(rows));
    const int lotRow = lotGridRowOf(lot);
    if (lotRow > 0)
        noteDraftWrite(m_drafts.keepLotValue(lotRow, Grid_Atualizacao.text(lotRow, 1)));
}

void frm_Recebimento_Proposta::keepDetailsDraft()
{
    if (m_drafts.following())
        noteDraftWrite(m_drafts.keepDetails({supplierParticulars(), Msk_VldProp.text()}));
}

void frm_Recebimento_Proposta::endDraft() { noteDraftWrite(m_drafts.discard()); }

// A store that cannot be read or written is told once a run; the window works on without it.
void frm_Recebimento_Proposta::noteDraftWrite(bool written)
{
    if (written || m_draftFailureShown)
        return;
    m_draftFailureShown = true;
    m_dialogs.message(MessageIcon::Information, AttentionTitle,
                      QStringLiteral("Não foi possível guardar os valores digitados em\n%1\n"
                                     "O programa continua funcionando, mas o que for digitado só fica salvo "
                                     "quando o arquivo de resposta for gerado.")
                          .arg(m_drafts.store().location()));
}

} // namespace zelt
