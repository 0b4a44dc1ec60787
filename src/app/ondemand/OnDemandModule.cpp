/*
 * Finds, loads and checks the module once, then resolves each entry by name when a caller first
 * needs it. open searches the folders in order, loads the first file present there and compares
 * its version entry with this build's text; the outcome is kept, so later calls neither search nor
 * load again. Each failure leaves a Portuguese message in m_problem, which the three calls return
 * or wrap whenever their entry cannot be had.
 */
#include "app/ondemand/OnDemandModule.h"
#include "app/ondemand/OnDemandEntries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zelt {

namespace {

QString unavailable(const QString& why)
{
    return QStringLiteral("Não foi possível carregar o módulo %1, que imprime a proposta e lê e grava planilhas: "
                          "%2\nReinstale o programa e tente de novo.")
        .arg(QStringLiteral(ZELT_MODULE_FILE), why);
}

} // namespace

OnDemandModule::OnDemandModule(QStringList folders) : m_folders(std::move(folders)) {}

OnDemandModule& OnDemandModule::Program()
{
    // One instance for the whole run, made on the first call with ProgramFolders.
    static OnDemandModule program(ProgramFolders());
    return program;
}

QStringList OnDemandModule::ProgramFolders()
{
    const QDir program(QCoreApplication::applicationDirPath());
    return {QDir::cleanPath(program.filePath(QStringLiteral(ZELT_MODULE_FROM_PROGRAM))), program.path()};
}

bool OnDemandModule::open()
{
    // A first failure is final: later calls return false without trying again.
    if (m_tried)
        return m_problem.isEmpty();
    m_tried = true;
    QString found;
    for (const QString& folder : m_folders) {
        const QString path = QDir(folder).filePath(QStringLiteral(ZELT_MODULE_FILE));
        if (QFileInfo(path).isFile()) {
            found = path;
            break;
        }
    }
    if (found.isEmpty()) {
        m_problem = unavailable(QStringLiteral("o arquivo não foi encontrado em %1.")
                                    .arg(QDir::toNativeSeparators(m_folders.join(QStringLiteral(", ")))));
        return false;
    }
    m_library.setFileName(found);
    if (!m_library.load()) {
        m_problem = unavailable(m_library.errorString());
        return false;
    }
    const auto version = reinterpret_cast<ondemand::VersionEntry>(m_library.resolve(ondemand::VersionName));
    // A missing version entry counts as another build, as does a different text.
    if (!version || QLatin1String(version()) != QLatin1String(ZELT_VERSION_TEXT)) {
        m_problem = unavailable(QStringLiteral("%1 é de outra versão do programa.").arg(QDir::toNativeSeparators(found)));
        m_library.unload();
        return false;
    }
    return true;
}

QFunctionPointer OnDemandModule::entry(const char* name)
{
    if (!open())
        return nullptr;
    const QFunctionPointer found = m_library.resolve(name);
    // A missing entry sets m_problem, so that later open calls return false too.
    if (!found)
        m_problem = unavailable(m_library.errorString());
    return found;
}

PrintResult OnDemandModule::printPdfWithPreview(const QString& pdf, const QString& title, QWidget* owner)
{
    const auto print = reinterpret_cast<ondemand::PrintPdfEntry>(entry(ondemand::PrintPdfName));
    // Without an entry, printing reports Unavailable; the reason stays in problem().
    return print ? print(pdf, title, owner) : PrintResult::Unavailable;
}

QString OnDemandModule::exportSheet(const QString& path, const SheetRows& rows, SheetFormat format)
{
    const auto write = reinterpret_cast<ondemand::ExportSheetEntry>(entry(ondemand::ExportSheetName));
    // With no entry, the problem text itself is returned as the export's outcome.
    return write ? write(path, rows, format) : m_problem;
}

SheetRead OnDemandModule::readSheetFile(const QString& path)
{
    const auto read = reinterpret_cast<ondemand::ReadSheetEntry>(entry(ondemand::ReadSheetName));
    return read ? read(path) : SheetRead::refused(m_problem);
}

} // namespace zelt
