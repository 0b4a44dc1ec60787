#include "output/DocumentFile.h"

#include <QCoreApplication>

#include <cstdio> // rename, and renameat2 (GNU)

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelt {

namespace {

// Gives the written file the document's name, replacing the one there in a single step. A
// document already there trades places with the written file, which then goes with the old
// bytes: renaming over it would also start writing the new one to the disk at once (ext4 does,
// to guard files replaced that way), which a document written again whenever it is asked for
// does not need.
bool replace(const QString& written, const QString& path)
{
    const QByteArray from = QFile::encodeName(written);
    const QByteArray to = QFile::encodeName(path);
    struct stat there {};
    const bool document = lstat(to.constData(), &there) == 0 && (S_ISREG(there.st_mode) || S_ISLNK(there.st_mode));
    if (document && renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0) {
        unlink(from.constData());
        return true;
    }
    // No document there yet, or a file system that cannot trade places.
    return std::rename(from.constData(), to.constData()) == 0;
}

} // namespace

// A document is written again whenever it is asked for, so unlike the answer file it is not
// forced to the disk first.
DocumentFileWriter::DocumentFileWriter(const QString& path)
    : m_path(path), m_file(path + QStringLiteral(".tmp-%1").arg(QCoreApplication::applicationPid()))
{
}

DocumentFileWriter::~DocumentFileWriter()
{
    if (m_file.isOpen()) {
        m_file.close();
        m_file.remove();
    }
}

bool DocumentFileWriter::opened()
{
    if (m_file.isOpen() || m_failed)
        return !m_failed;
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        m_failed = true;
        return false;
    }
    if (QFile::exists(m_path))
        m_file.setPermissions(QFile::permissions(m_path));
    return true;
}

void DocumentFileWriter::write(QByteArrayView bytes)
{
    if (opened() && m_file.write(bytes.data(), bytes.size()) != bytes.size())
        m_failed = true;
}

bool DocumentFileWriter::commit()
{
    write("\r\n");
    if (m_failed)
        return false;
    m_file.close();
    if (replace(m_file.fileName(), m_path))
        return true;
    m_file.remove();
    return false;
}

bool WriteDocumentFile(const QString& path, QByteArrayView line)
{
    DocumentFileWriter file(path);
    file.write(line);
    return file.commit();
}

} // namespace zelt
