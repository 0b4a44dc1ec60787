#include "output/AnswerFile.h"

#include "output/AnswerDocument.h"
#include "output/AnswerFileName.h"
#include "quotation/RecordDisplay.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace zelt {

namespace {

// Why the answer could not be written, with the file and its folder laid out as the message
// of success lays them out.
QString failureMessage(const AnswerReport& report, const QString& folder)
{
    QString reason;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        reason = QStringLiteral("A pasta não existe.");
    else if (QFileInfo(report.path).isDir())
        reason = QStringLiteral("Já existe uma pasta com o nome do arquivo.");
    else
        reason = QStringLiteral("A pasta não permite gravação ou o disco está cheio.");
    if (QFileInfo(report.path).isFile())
        reason += QStringLiteral("\nO arquivo anterior foi mantido.");
    return QStringLiteral("Não foi possível gravar o arquivo.\n%1\nDiretorio:\n%2\n%3")
        .arg(report.fileName, folder, reason);
}

// Records are handed to the file in runs of this many, so that a large answer takes few writes.
constexpr int RecordsPerWrite = 64;

// Writes every row's record into file; false at the first write that fails.
bool writeRecords(QSaveFile& file, const AnswerInput& input, AnswerReport& report)
{
    const bool legalEntity = IsLegalEntity(input.supplier);
    const QString digits = DocumentCharacters(legalEntity, input.supplier.SupplierDocument);
    QuotationRecord record = input.recordBuffer;
    QByteArray run;
    run.reserve(qsizetype(RecordsPerWrite) * RecordLength);
    report.unitPrices.reserve(input.rows.size());
    for (const ItemRow& row : input.rows) {
        const QString unitPrice = AnswerUnitPrice(input.layout, row.unitPrice);
        SetAnswerFields(record, input.layout, row,
                        AnswerIdentificationOfKey(row.key, legalEntity, digits), unitPrice);
        run.append(record.data(), RecordLength);
        report.unitPrices << unitPrice;
        if (run.size() == qsizetype(RecordsPerWrite) * RecordLength) {
            if (file.write(run) != run.size())
                return false;
            run.resize(0);
        }
    }
    return file.write(run) == run.size();
}

} // namespace

AnswerReport WriteAnswer(const AnswerInput& input)
{
    AnswerReport report;
    const bool legalEntity = IsLegalEntity(input.supplier);
    const QString digits = DocumentCharacters(legalEntity, input.supplier.SupplierDocument);
    report.fileName = AnswerFileName(digits, input.processText);
    if (!IsAnswerDocument(legalEntity, digits)) {
        report.message = InvalidDocumentMessage(legalEntity);
        return report;
    }
    report.path = input.folder.isEmpty() ? QString() : QDir(input.folder).filePath(report.fileName);
    QSaveFile file(report.path);
    if (report.path.isEmpty() || !file.open(QIODevice::WriteOnly) || !writeRecords(file, input, report)
        || !file.commit()) {
        file.cancelWriting();
        report.unitPrices.clear();
        report.message = failureMessage(report, input.folder);
        return report;
    }
    report.written = true;
    return report;
}

} // namespace zelt
