#include "sheets/SheetZip.h"
#include "sheets/SheetLimits.h"

#include <QDateTime>
#include <QFile>
#include <minizip/unzip.h>
#include <minizip/zip.h>

namespace zelt {

namespace {

constexpr quint64 MaxZipParts = 10000;

unzFile asUnzip(void* zip) { return static_cast<unzFile>(zip); }
zipFile asZip(void* zip) { return static_cast<zipFile>(zip); }

QString tooLargePart(const QString& name, quint64 bytes)
{
    return QStringLiteral("A planilha não foi lida: a parte \"%1\" tem %2 bytes descompactada; o programa lê partes de até %3 bytes.")
        .arg(name, GroupedCount(static_cast<std::int64_t>(std::min<quint64>(bytes, INT64_MAX))), GroupedCount(MaxZipEntryBytes));
}

} // namespace

SheetZip::SheetZip(const QString& path) : m_path(path) {}

SheetZip::~SheetZip()
{
    if (m_zip != nullptr)
        unzClose(asUnzip(m_zip));
}

QString SheetZip::open()
{
    const QString damaged = QStringLiteral("A planilha não foi lida: o arquivo compactado está danificado.");
    const QByteArray path = QFile::encodeName(m_path);
    m_zip = unzOpen64(path.constData());
    if (m_zip == nullptr)
        return damaged;
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(asUnzip(m_zip), &global) != UNZ_OK)
        return damaged;
    if (global.number_entry > MaxZipParts)
        return QStringLiteral("A planilha não foi lida: o arquivo tem partes demais.");
    for (int status = unzGoToFirstFile(asUnzip(m_zip)); status == UNZ_OK; status = unzGoToNextFile(asUnzip(m_zip))) {
        unz_file_info64 info{};
        char name[1024];
        if (unzGetCurrentFileInfo64(asUnzip(m_zip), &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
            return damaged;
        const QString partName = QString::fromUtf8(name);
        if ((info.flag & 1u) != 0)
            return PasswordProtectedText();
        if (info.uncompressed_size > static_cast<quint64>(MaxZipEntryBytes))
            return tooLargePart(partName, info.uncompressed_size);
        unz64_file_pos place{};
        unzGetFilePos64(asUnzip(m_zip), &place);
        m_parts.insert(partName, {place.pos_in_zip_directory, place.num_of_file, info.uncompressed_size});
    }
    return QString();
}

std::optional<QByteArray> SheetZip::read(const QString& name, QString* refusal)
{
    const QString damaged = QStringLiteral("A planilha não foi lida: a parte \"%1\" está danificada.").arg(name);
    const auto part = m_parts.constFind(name);
    if (m_zip == nullptr || part == m_parts.constEnd()) {
        *refusal = QStringLiteral("A planilha não foi lida: falta a parte \"%1\".").arg(name);
        return std::nullopt;
    }
    unz64_file_pos place{part->inDirectory, part->fileNumber};
    if (unzGoToFilePos64(asUnzip(m_zip), &place) != UNZ_OK || unzOpenCurrentFile(asUnzip(m_zip)) != UNZ_OK) {
        *refusal = damaged;
        return std::nullopt;
    }
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(std::min<quint64>(part->size, 1u << 26)));
    char chunk[65536];
    bool failed = false;
    for (;;) {
        const int got = unzReadCurrentFile(asUnzip(m_zip), chunk, sizeof chunk);
        if (got < 0) {
            failed = true;
            break;
        }
        if (got == 0)
            break;
        if (bytes.size() + got > MaxZipEntryBytes) {
            unzCloseCurrentFile(asUnzip(m_zip));
            *refusal = QStringLiteral("A planilha não foi lida: a parte \"%1\" passa de %2 bytes descompactada.")
                           .arg(name, GroupedCount(MaxZipEntryBytes));
            return std::nullopt;
        }
        bytes.append(chunk, got);
    }
    // A part that inflates to other bytes than its check sum says is damaged.
    if (unzCloseCurrentFile(asUnzip(m_zip)) != UNZ_OK || failed) {
        *refusal = damaged;
        return std::nullopt;
    }
    return bytes;
}

SheetZipWriter::SheetZipWriter(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    m_zip = zipOpen64(name.constData(), APPEND_STATUS_CREATE);
    m_ok = m_zip != nullptr;
}

SheetZipWriter::~SheetZipWriter() { close(); }

bool SheetZipWriter::add(const QString& name, const QByteArray& bytes, bool stored)
{
    if (m_zip == nullptr)
        return false;
    zip_fileinfo info{};
    const QDateTime now = QDateTime::currentDateTime();
    info.tmz_date = {static_cast<uInt>(now.time().second()), static_cast<uInt>(now.time().minute()),
                     static_cast<uInt>(now.time().hour()),   static_cast<uInt>(now.date().day()),
                     static_cast<uInt>(now.date().month() - 1), static_cast<uInt>(now.date().year())};
    const QByteArray utf8 = name.toUtf8();
    const bool opened = zipOpenNewFileInZip64(asZip(m_zip), utf8.constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                              stored ? 0 : Z_DEFLATED, stored ? 0 : Z_DEFAULT_COMPRESSION, 0) == ZIP_OK;
    const bool written = opened && zipWriteInFileInZip(asZip(m_zip), bytes.constData(), static_cast<unsigned>(bytes.size())) == ZIP_OK;
    const bool closed = opened && zipCloseFileInZip(asZip(m_zip)) == ZIP_OK;
    m_ok = m_ok && written && closed;
    return written && closed;
}

bool SheetZipWriter::close()
{
    if (m_zip != nullptr) {
        m_ok = zipClose(asZip(m_zip), nullptr) == ZIP_OK && m_ok;
        m_zip = nullptr;
    }
    return m_ok;
}

} // namespace zelt
