/*
 * Turns a proposal's HTML into a PDF and then saves a copy of it or sends it to the printer. make
 * writes PROPOSTA.HTML into the working folder m_folder. It has the platform's printToPdf render
 * that page to PROPOSTA.pdf in the same folder while a progress dialog is open, and returns that
 * path. saveAs and print take the path that make returned, so make has to succeed before either is
 * called. Each failure is shown to the user as an error message, and the caller gets nullopt or
 * false.
 */
#include "proposal/ProposalPdf.h"

#include "forms/WindowTexts.h"
#include "output/DocumentFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace zelt {

namespace {

// Title of the progress dialog shown while the browser renders the PDF.
const QString ProgressTitle = QStringLiteral("Proposta em PDF");

// The PDF's bytes written to path whole, or the file that was there left as it was.
bool copyWhole(const QString& from, const QString& path)
{
    // The whole PDF is read into memory first. Nothing is written to the target if the source
    // cannot be read.
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = source.readAll();
    // QSaveFile writes to a temporary file and replaces path only on commit. A short write or a
    // failed commit therefore leaves any earlier file at path unchanged.
    QSaveFile target(path);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    if (target.write(bytes) != bytes.size()) {
        target.cancelWriting();
        return false;
    }
    return target.commit();
}

} // namespace

ProposalPdf::ProposalPdf(Dialogs& dialogs, Platform& platform) : m_dialogs(dialogs), m_platform(platform) {}

void ProposalPdf::tell(const QString& text) { m_dialogs.message(MessageIcon::Error, AttentionTitle, text); }

void ProposalPdf::tellPdfFailure(Platform::PdfResult result)
{
    switch (result) {
    case Platform::PdfResult::NoBrowser:
        tell(QStringLiteral("Não foi possível iniciar o navegador Chromium, que gera o PDF da proposta. "
                            "Verifique se o pacote chromium está instalado."));
        break;
    case Platform::PdfResult::Failed:
        tell(QStringLiteral("O navegador não conseguiu gerar o PDF da proposta."));
        break;
    case Platform::PdfResult::TimedOut:
        tell(QStringLiteral("O navegador demorou demais para gerar o PDF da proposta e foi interrompido."));
        break;
    // A successful render, or one the user cancelled, needs no error message.
    case Platform::PdfResult::Written:
    case Platform::PdfResult::Cancelled:
        break;
    }
}

std::optional<QString> ProposalPdf::make(const PrintCopy& copy)
{
    const QString page = m_folder.filePath(QStringLiteral("PROPOSTA.HTML"));
    // An invalid working folder, or an HTML page that cannot be written, stops here before the
    // browser is started.
    if (!m_folder.isValid() || !WriteDocumentFile(page, copy.html)) {
        tell(QStringLiteral("Não foi possível montar o PDF da proposta na pasta temporária %1.")
                 .arg(QDir::toNativeSeparators(QDir::tempPath())));
        return std::nullopt;
    }
    const QString pdf = m_folder.filePath(QStringLiteral("PROPOSTA.pdf"));
    Platform::PdfResult result;
    {
        const std::unique_ptr<Progress> progress =
            m_dialogs.progress(ProgressTitle, QStringLiteral("Gerando o PDF da proposta..."));
        result = m_platform.printToPdf(page, pdf, [&progress] { return !progress->cancelled(); });
    }
    // Any result other than Written returns nullopt, including Cancelled, which shows no message.
    if (result != Platform::PdfResult::Written) {
        tellPdfFailure(result);
        return std::nullopt;
    }
    return pdf;
}

bool ProposalPdf::saveAs(const QString& pdf, const QString& path)
{
    // The path is shown with the platform's native separators, in both the error message and the
    // confirmation.
    const QString shown = QDir::toNativeSeparators(path);
    if (!copyWhole(pdf, path)) {
        tell(QStringLiteral("Não foi possível gravar o PDF da proposta em %1. "
                            "Verifique se a pasta existe, aceita arquivos e tem espaço livre.")
                 .arg(shown));
        return false;
    }
    m_dialogs.message(MessageIcon::Information, AttentionTitle, QStringLiteral("Proposta salva em PDF: %1").arg(shown));
    return true;
}

void ProposalPdf::print(const QString& pdf, const QString& title)
{
    // Printing is handed to the dialogs. Only Unreadable, Failed and Unavailable produce an error
    // message.
    switch (m_dialogs.printPdf(pdf, title)) {
    case PrintResult::Unreadable:
        tell(QStringLiteral("Não foi possível ler o PDF da proposta para imprimir."));
        break;
    case PrintResult::Failed:
        tell(QStringLiteral("A impressão da proposta falhou. Verifique a impressora e tente de novo."));
        break;
    case PrintResult::Unavailable:
        tell(QStringLiteral("Não foi possível carregar a parte do programa que imprime a proposta. "
                            "Reinstale o programa e tente de novo."));
        break;
    case PrintResult::Printed:
    case PrintResult::Cancelled:
        break;
    }
}

} // namespace zelt
