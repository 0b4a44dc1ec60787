// What the program remembers of its supplier, in the proposal form: the folders, the particulars
// of the last answer, and the prices offered before as hints that only the supplier's action
// turns into prices.
#include "proposal/frm_Recebimento_Proposta.h"
#include "quotation/Amount.h"
#include "quotation/TextForms.h"
#include <QFileInfo>

namespace zelt {

namespace {

void setFieldText(Control* field, const QString& text)
{
    if (auto* textField = qobject_cast<TextField*>(field))
        textField->setText(text);
    else if (auto* masked = qobject_cast<MaskedField*>(field))
        masked->setText(text);
}

} // namespace

// The open dialog starts where the last quotation came from, while that folder is there.
QString frm_Recebimento_Proposta::quotationStartFolder() const
{
    const QString remembered = m_recall ? m_recall->folder(MemoryFolder::Quotations) : QString();
    return remembered.isEmpty() ? AnswerDirectory : remembered;
}

void frm_Recebimento_Proposta::rememberQuotationFolder()
{
    if (m_recall)
        m_recall->rememberFolder(MemoryFolder::Quotations, QFileInfo(QuotationPath).absolutePath());
}

// At the form's load: the answer folder last used, and the particulars of the last answer of
// the same document, told in the panel.
void frm_Recebimento_Proposta::recallRemembered()
{
    Label_DadosAnteriores.hide();
    if (!m_recall)
        return;
    const QString answers = m_recall->folder(MemoryFolder::Answers);
    if (!answers.isEmpty())
        Dir1.setPath(answers);
    const auto kept = m_recall->particulars(m_identity.SupplierDocument);
    if (!kept)
        return;
    const QStringList values = ParticularsFields(kept->particulars);
    const QList<Control*> fields = supplierDetailFields();
    for (qsizetype i = 0; i < fields.size(); ++i)
        setFieldText(fields[i], values.value(i));
    Label_DadosAnteriores.setCaption(
        QStringLiteral("Dados do último arquivo gerado, em %1").arg(FormatDate(kept->answeredOn)));
    Label_DadosAnteriores.show();
}

// A written answer: the particulars under the supplier's document, the folder it went to, and
// every priced item, all of one answer in one write.
void frm_Recebimento_Proposta::rememberAnswer(const Grid& source)
{
    if (!m_recall)
        return;
    const QDate today = m_platform.today();
    m_recall->rememberParticulars(supplierOnForm().SupplierDocument, {supplierParticulars(), today});
    m_recall->rememberFolder(MemoryFolder::Answers, AnswerDirectory);
    QList<OfferedPrice> priced;
    for (int row = 1; row < source.rows(); ++row) {
        const QString price = source.text(row, ColUnitPrice);
        const auto amount = Amount::fromRegional(price);
        if (!amount || amount->isZero() || TrimBlanks(source.text(row, ColCode)).isEmpty())
            continue;
        priced << OfferedPrice{source.text(row, ColCode).trimmed(), source.text(row, ColUnit).trimmed(),
                               source.text(row, ColDescription), price, source.text(row, ColBrand).trimmed(),
                               Txt_Nome.text().trimmed(), Txt_PrsLct.text().trimmed(), today};
    }
    m_recall->rememberPrices(priced);
}

// One reading of the prices offered before for each load; the hints follow.
void frm_Recebimento_Proposta::offerPreviousPrices()
{
    Grid_DadosArq.setHintSource(nullptr);
    m_priceHints.clear();
    m_offeredPrices = m_recall ? m_recall->prices() : QHash<QString, OfferedPrice>();
    showPriceHints();
}

void frm_Recebimento_Proposta::showPriceHints()
{
    Grid& grid = Grid_DadosArq;
    grid.setHintWhileVacant(ColUnitPrice);
    grid.setHintSource(nullptr);
    if (m_recall && !m_offeredPrices.isEmpty() && !m_recall->isOn(MemoryKind::Prices))
        m_offeredPrices.clear();
    m_priceHints.match(grid, m_offeredPrices);
    if (!m_priceHints.isEmpty())
        grid.setHintSource(&m_priceHints);
}

// Each row whose hint is shown takes the hinted price, and the hinted brand where none was typed,
// then settles as a row the supplier leaves: its total, the proposal's total and the draft follow.
void frm_Recebimento_Proposta::UsePreviousPrices(const QList<int>& rows)
{
    Grid& grid = Grid_DadosArq;
    bool taken = false;
    for (const int row : rows) {
        if (!grid.hintShown(row))
            continue;
        const OfferedPrice offer = *m_priceHints.offerOf(row);
        grid.setText(row, ColUnitPrice, offer.price);
        if (TrimBlanks(grid.text(row, ColBrand)).isEmpty())
            grid.setText(row, ColBrand, offer.brand);
        settleAndKeep(row);
        taken = true;
    }
    if (!taken)
        return;
    RecalcTotals();
    keepOpenLotDraft();
}

void frm_Recebimento_Proposta::UseAllPreviousPrices()
{
    QList<int> rows;
    for (int row = 1; row < Grid_DadosArq.rows(); ++row)
        rows << row;
    UsePreviousPrices(rows);
}

} // namespace zelt
