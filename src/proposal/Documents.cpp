// The proposal documents of the form: the inputs gathered from the form, the document built,
// the cells it fills set in the grid, the file written as it is built and shown in the browser.
#include "forms/WindowTexts.h"
#include "proposal/frm_Recebimento_Proposta.h"
#include "proposal/ItemGridRows.h"

#include "output/DocumentFile.h"
#include "output/DocumentLayout.h"
#include "output/ProposalDocument.h"

#include <QDir>

namespace zelt {

// Each of these ten methods only names its document kind. Through writeProposalDocument, the
// kind's layout gives the file name, the rows printed and the label that takes the total.
void frm_Recebimento_Proposta::Imprimir2(Grid& grid, const QString& processNumber, const QString& clientName)
{
    writeProposalDocument(DocumentKind::Imprimir2, grid, processNumber, clientName);
}

void frm_Recebimento_Proposta::ImprimirLote2(Grid& grid, const QString& processNumber, const QString& clientName)
{
    writeProposalDocument(DocumentKind::ImprimirLote2, grid, processNumber, clientName);
}

void frm_Recebimento_Proposta::ImprimirParcial1(Grid& grid, const QString& processNumber, const QString& clientName)
{
    writeProposalDocument(DocumentKind::ImprimirParcial1, grid, processNumber, clientName);
}

void frm_Recebimento_Proposta::ImprimirParcial2(Grid& grid, const QString& processNumber, const QString& clientName)
{
    writeProposalDocument(DocumentKind::ImprimirParcial2, grid, processNumber, clientName);
}

void frm_Recebimento_Proposta::ImprimirParcial3(Grid& grid, const QString& processNumber, const QString& clientName)
{
    writeProposalDocument(DocumentKind::ImprimirParcial3, grid, processNumber, clientName);
}

void frm_Recebimento_Proposta::ImprimirParcial4(Grid& grid, const QString& processNumber, const QString& clientName)
{
    writeProposalDocument(DocumentKind::ImprimirParcial4, grid, processNumber, clientName);
}

void frm_Recebimento_Proposta::ImprimirLoteParcial1(Grid& grid, const QString& processNumber, const QString& clientName)
{
    writeProposalDocument(DocumentKind::ImprimirLoteParcial1, grid, processNumber, clientName);
}

void frm_Recebimento_Proposta::ImprimirLoteParcial2(Grid& grid, const QString& processNumber, const QString& clientName)
{
    writeProposalDocument(DocumentKind::ImprimirLoteParcial2, grid, processNumber, clientName);
}

void frm_Recebimento_Proposta::ImprimirLoteParcial3(Grid& grid, const QString& processNumber, const QString& clientName)
{
    writeProposalDocument(DocumentKind::ImprimirLoteParcial3, grid, processNumber, clientName);
}

void frm_Recebimento_Proposta::ImprimirLoteParcial4(Grid& grid, const QString& processNumber, const QString& clientName)
{
    writeProposalDocument(DocumentKind::ImprimirLoteParcial4, grid, processNumber, clientName);
}

ProposalInputs frm_Recebimento_Proposta::proposalInputs(const QString& processNumber, const QString& clientName) const
{
    // The braces follow ProposalInputs' field order. The validity is the one takeProposalValidity
    // last stored, and the supplier's document text and particulars come from m_panel.
    return {clientName,
            processNumber,
            ProposalValidity,
            m_identity.SupplierName,
            m_panel.documentText(),
            m_panel.particulars(),
            RecordBuffer.field(Field::Notes)};
}

void frm_Recebimento_Proposta::writeProposalDocument(DocumentKind kind, Grid& grid, const QString& processNumber,
                                                     const QString& clientName)
{
    const DocumentLayout& layout = LayoutOf(kind);
    // The file goes in the program's folder, under the name the layout gives its kind.
    const QString path = QDir(m_platform.applicationFolder()).filePath(QString::fromLatin1(layout.fileName));
    // The document reads the grid's cells where they are and sets those it fills; its line goes
    // to the file while it is built.
    DocumentFileWriter file(path);
    BuiltDocument document;
    {
        // The batch spans only the build. GridDocumentRows reads and sets the grid's cells by row
        // number, so the empty totals, blank brands and lot unit prices that the document fills
        // stay in the grid.
        const Grid::Batch batch(grid);
        GridDocumentRows rows(grid);
        // grid.dataRows() is the rowCount; the layout itself picks the rows printed among them.
        document = BuildProposalDocument(layout, rows, grid.dataRows(), proposalInputs(processNumber, clientName),
                                         DocumentMedium::File, &file);
    }
    // No data rows: the labels keep their captions and nothing is said.
    if (document.outcome == BuiltDocument::Outcome::NoRows)
        return;
    // The caption is shown even when the document failed, since the totals are summed before
    // anything is written.
    Label& totals = layout.total == DocumentTotal::Proposal ? Label_Total : Label_Total_Gasparzinho;
    totals.setCaption(document.totalCaption);

    // A Failed document never reaches commit, because the || stops first; the file is shown only
    // once commit returns true.
    if (document.outcome == BuiltDocument::Outcome::Failed || !file.commit()) {
        // The supplier is told which of the documents could not be written.
        ShowError(m_dialogs, QStringLiteral("CRIAÇÃO DO ARQUIVO ") + QDir::toNativeSeparators(path));
        return;
    }
    // The document is written by now, so a browser that will not open gets an information message
    // with the path, not an error.
    if (!m_platform.openInBrowser(path)) {
        m_dialogs.message(MessageIcon::Information, AttentionTitle,
                          QStringLiteral("Não foi possível abrir o navegador. A proposta foi gravada em %1")
                              .arg(QDir::toNativeSeparators(path)));
    }
}

} // namespace zelt
