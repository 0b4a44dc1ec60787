/*
 * Reads the parts of a zipped spreadsheet through QuaZip. open() must be called before read(). It
 * refuses a damaged zip, too many parts, any encrypted part, or a part whose declared inflated
 * size passes the limit, and records each part's declared size. read() then inflates one part in
 * 64 KiB chunks and enforces the limit again on the bytes actually produced. Every failure is
 * returned as a Portuguese sentence, and an empty sentence means success.
 */
#include "sheets/SheetZip.h"
#include "sheets/SheetLimits.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

namespace zelt {

namespace {

// Checked against the entry count before the file info list is built, so a zip with a huge
// directory is refused before it is listed.
constexpr int MaxZipParts = 10000;

QString tooLargePart(const QString& name, quint64 bytes)
{
    return QStringLiteral("A planilha não foi lida: a parte \"%1\" tem %2 bytes descompactada; o programa lê partes de até %3 bytes.")
        .arg(name, GroupedCount(static_cast<std::int64_t>(bytes)), GroupedCount(MaxZipEntryBytes));
}

} // namespace

SheetZip::SheetZip(const QString& path) : m_path(path), m_zip(std::make_unique<QuaZip>(path)) {}

SheetZip::~SheetZip() = default;

QString SheetZip::open()
{
    if (!m_zip->open(QuaZip::mdUnzip))
        return QStringLiteral("A planilha não foi lida: o arquivo compactado está danificado.");
    if (m_zip->getEntriesCount() > MaxZipParts)
        return QStringLiteral("A planilha não foi lida: o arquivo tem partes demais.");
    const QList<QuaZipFileInfo64> parts = m_zip->getFileInfoList64();
    for (const QuaZipFileInfo64& part : parts) {
        // A single encrypted part is enough to treat the whole workbook as password protected.
        if (part.isEncrypted())
            return PasswordProtectedText();
        // Declared sizes come from the zip itself and can be wrong, so read() also counts the
        // inflated bytes.
        if (part.uncompressedSize > static_cast<quint64>(MaxZipEntryBytes))
            return tooLargePart(part.name, part.uncompressedSize);
        // Kept only to size the buffer in read(); a name read() asks for that is not here gives 0.
        m_sizes.insert(part.name, part.uncompressedSize);
    }
    return QString();
}

std::optional<QByteArray> SheetZip::read(const QString& name, QString* refusal)
{
    // Built up front because three different failures below report the same damaged text.
    const QString damaged = QStringLiteral("A planilha não foi lida: a parte \"%1\" está danificada.").arg(name);
    // A name absent from the zip fails here. refusal must point to a string, since it is written
    // without a check.
    if (!m_zip->setCurrentFile(name)) {
        *refusal = QStringLiteral("A planilha não foi lida: falta a parte \"%1\".").arg(name);
        return std::nullopt;
    }
    QuaZipFile part(m_zip.get());
    if (!part.open(QIODevice::ReadOnly)) {
        *refusal = damaged;
        return std::nullopt;
    }
    QByteArray bytes;
    // The reservation trusts the declared size only up to 1 << 26 bytes (64 MiB). Anything larger
    // grows as it is appended.
    bytes.reserve(static_cast<qsizetype>(std::min<quint64>(m_sizes.value(name), 1u << 26)));
    char chunk[65536];
    for (;;) {
        const qint64 got = part.read(chunk, sizeof chunk);
        if (got < 0) {
            *refusal = damaged;
            return std::nullopt;
        }
        if (got == 0)
            break;
        // Checked before appending, so the buffer never holds more than MaxZipEntryBytes, even
        // when the declared size was small.
        if (bytes.size() + got > MaxZipEntryBytes) {
            *refusal = QStringLiteral("A planilha não foi lida: a parte \"%1\" passa de %2 bytes descompactada.")
                           .arg(name, GroupedCount(MaxZipEntryBytes));
            return std::nullopt;
        }
        bytes.append(chunk, static_cast<qsizetype>(got));
    }
    part.close();
    // Some failures only surface when the part is closed, so a part that read to its end is still
    // refused if closing reports an error.
    if (part.getZipError() != 0) {
        *refusal = damaged;
        return std::nullopt;
    }
    return bytes;
}

} // namespace zelt
