// The proposal as a PDF file and on paper: the print copy of the documents that the generate
// command would write now, from the same grid and for the same number of items, with the validity
// the field shows. Neither command changes a cell, a label or the proposal's stored validity.
#include "forms/WindowTexts.h"
#include "output/PrintCopy.h"
#include "proposal/ProposalPdf.h"
#include "proposal/frm_Recebimento_Proposta.h"
#include "quotation/TextForms.h"

#include <QDir>

namespace zelt {

namespace {

// "PROPOSTA 000123-2014.pdf": the process number, whatever is not a plain letter or digit in it
// written as a dash, so that it can name no other folder.
QString proposedName(const QString& processNumber)
{
    QString name;
    for (const QChar ch : processNumber.trimmed())
        name += ch.unicode() < 128 && ch.isLetterOrNumber() ? ch : QLatin1Char('-');
    return name.isEmpty() ? QStringLiteral("PROPOSTA.pdf") : QStringLiteral("PROPOSTA %1.pdf").arg(name);
}

} // namespace

bool frm_Recebimento_Proposta::proposalPrintCopy(PrintCopy& copy)
{
    const bool lots = Frm_lote.visible();
    const Grid& source = lots ? Gasparzinho : Grid_DadosArq;
    if (source.dataRows() == 0) {
        m_dialogs.message(MessageIcon::Information, AttentionTitle, QStringLiteral("Não há itens na proposta para imprimir."));
        return false;
    }
    const QDate validity = ParseDate(Msk_VldProp.text());
    if (!validity.isValid()) {
        m_dialogs.message(MessageIcon::Error, DateTitle, QStringLiteral("A data de validade deve ser informada!"));
        Msk_VldProp.setFocus();
        return false;
    }
    ProposalInputs inputs = proposalInputs(Txt_PrsLct.text(), Txt_Nome.text());
    inputs.validity = validity;
    copy = BuildPrintCopy(ProposalDocumentKinds(source.dataRows(), lots), source.dataRowTexts(), inputs);
    if (copy.outcome != BuiltDocument::Outcome::Built) {
        m_dialogs.message(MessageIcon::Error, AttentionTitle,
                          QStringLiteral("Não foi possível montar a proposta: um valor total ou um número de lote "
                                         "do grid não é um número."));
        return false;
    }
    return true;
}

void frm_Recebimento_Proposta::SalvarPdf()
{
    PrintCopy copy;
    if (!proposalPrintCopy(copy))
        return;
    const QString folder = AnswerDirectory.isEmpty() ? m_platform.applicationFolder() : AnswerDirectory;
    const std::optional<QString> path =
        m_dialogs.saveFile(QStringLiteral("Salvar proposta em PDF"), QDir(folder).filePath(proposedName(Txt_PrsLct.text())),
                           {{QStringLiteral("Arquivos PDF (*.pdf)"), QStringLiteral("*.pdf")}});
    if (!path)
        return;
    ProposalPdf pdf(m_dialogs, m_platform);
    if (const std::optional<QString> made = pdf.make(copy))
        pdf.saveAs(*made, *path);
}

void frm_Recebimento_Proposta::ImprimirProposta()
{
    PrintCopy copy;
    if (!proposalPrintCopy(copy))
        return;
    ProposalPdf pdf(m_dialogs, m_platform);
    if (const std::optional<QString> made = pdf.make(copy))
        pdf.print(*made, QStringLiteral("Proposta de Preços %1").arg(Txt_PrsLct.text().trimmed()).trimmed());
}

} // namespace zelt
