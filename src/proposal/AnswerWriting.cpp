// Writing the answer file from the item grid or from the grid that holds every item of a
// quotation by lots, after the supplier's document and the rows have passed their checks.
#include "output/AnswerFile.h"
#include "forms/WindowTexts.h"
#include "proposal/frm_Recebimento_Proposta.h"
#include "proposal/ItemGridRows.h"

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

bool frm_Recebimento_Proposta::HasValuedLot() const { return m_sheet.hasValuedLot(); }

// The document of the selected kind of person: refused, with the focus on its field, when the
// field is empty or the document cannot go into an answer.
bool frm_Recebimento_Proposta::checkSupplierDocument()
{
    const QString refusal = m_panel.documentRefusal();
    if (refusal.isEmpty())
        return true;
    m_dialogs.message(MessageIcon::Information, AttentionTitle, refusal);
    m_panel.documentField().setFocus();
    return false;
}

// Writes the answer from source; on success the grid shows the unit prices written before it is
// emptied, the success message follows and the form is cleared. A failure shows why and leaves
// the form as it was.
void frm_Recebimento_Proposta::writeAnswer(Grid& source, AnswerLayout layout)
{
    const AnswerReport report = WriteAnswer({layout, ItemRowsOf(source), m_panel.identityOn(m_identity),
                                             m_folder.takeChosenFolder(), Txt_PrsLct.text(), RecordBuffer});
    if (!report.written) {
        m_dialogs.message(MessageIcon::Error, CheckTitle, report.message);
        return;
    }
    m_sheet.answered(); // nothing typed is left to keep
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
