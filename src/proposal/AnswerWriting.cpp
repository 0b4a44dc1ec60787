// Writing the answer file from the item grid or from the grid that holds every item of a
// quotation by lots, after the supplier's document and the rows have passed their checks.
#include "output/AnswerDocument.h"
#include "output/AnswerFile.h"
#include "forms/WindowTexts.h"
#include "proposal/frm_Recebimento_Proposta.h"
#include "quotation/Amount.h"

namespace zelt {

namespace {

const QString NoItem = QStringLiteral("É necessário que tenha pelo menos um item informado no grid para a emissão do arquivo.");

} // namespace

void frm_Recebimento_Proposta::WriteItemAnswer()
{
    if (!checkSupplierDocument())
        return;
    if (Grid_DadosArq.dataRows() == 0) {
        m_dialogs.message(MessageIcon::Information, AttentionTitle, NoItem);
        return;
    }
    writeAnswer(Grid_DadosArq, AnswerLayout::Items);
}

void frm_Recebimento_Proposta::WriteLotAnswer()
{
    if (!checkSupplierDocument())
        return;
    if (Grid_Atualizacao.dataRows() == 0) {
        m_dialogs.message(MessageIcon::Information, AttentionTitle, NoItem);
        Grid_Atualizacao.setFocus();
        return;
    }
    if (!HasValuedLot()) {
        m_dialogs.message(MessageIcon::Information, AttentionTitle,
                          QStringLiteral("É necessário que tenha pelo menos um valor informado no lote para a emissão do arquivo."));
        return;
    }
    writeAnswer(Gasparzinho, AnswerLayout::Lots);
}

bool frm_Recebimento_Proposta::HasValuedLot() const
{
    for (int row = 1; row < Grid_Atualizacao.rows(); ++row) {
        const auto value = Amount::fromRegional(Grid_Atualizacao.text(row, 1));
        if (value && !value->isZero())
            return true;
    }
    return false;
}

// The document of the selected kind of person: refused, with the focus on its field, when the
// field is empty or the document cannot go into an answer.
bool frm_Recebimento_Proposta::checkSupplierDocument()
{
    const bool legalEntity = Opt_Cnpj.value();
    MaskedField& field = legalEntity ? Msk_CnpjFrn : Msk_CpfFrn;
    QString refusal;
    if (field.isEmpty())
        refusal = MissingDocumentMessage(legalEntity);
    else if (!IsAnswerDocument(legalEntity, field.digits()))
        refusal = InvalidDocumentMessage(legalEntity);
    if (refusal.isEmpty())
        return true;
    m_dialogs.message(MessageIcon::Information, AttentionTitle, refusal);
    field.setFocus();
    return false;
}

// The supplier as the hidden frame shows it: the selected kind of person and its field.
SupplierIdentity frm_Recebimento_Proposta::supplierOnForm() const
{
    SupplierIdentity supplier = m_identity;
    supplier.SupplierKind = Opt_Cnpj.value() ? QStringLiteral("1") : QStringLiteral("2");
    supplier.SupplierDocument = Opt_Cnpj.value() ? Msk_CnpjFrn.text() : Msk_CpfFrn.text();
    return supplier;
}

// Writes the answer from source; on success the grid shows the unit prices written before it is
// emptied, the success message follows and the form is cleared. A failure shows why and leaves
// the form as it was.
void frm_Recebimento_Proposta::writeAnswer(Grid& source, AnswerLayout layout)
{
    AnswerDirectory = Dir1.path();
    const AnswerReport report = WriteAnswer(
        {layout, source.dataRowTexts(), supplierOnForm(), AnswerDirectory, Txt_PrsLct.text(), RecordBuffer});
    if (!report.written) {
        m_dialogs.message(MessageIcon::Error, CheckTitle, report.message);
        return;
    }
    endDraft(); // answered: nothing typed is left to keep
    {
        const Grid::Batch batch(source);
        for (int row = 1; row < source.rows(); ++row)
            source.setText(row, ColUnitPrice, report.unitPrices.value(row - 1));
    }
    rememberAnswer(source);
    source.setRows(1);
    m_dialogs.message(MessageIcon::Information, AttentionTitle,
                      QStringLiteral("Arquivo gerado com sucesso.\n%1\nDiretorio:\n%2").arg(report.fileName, AnswerDirectory));
    Cancelar();
}

} // namespace zelt
