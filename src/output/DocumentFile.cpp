#include "output/DocumentFile.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace zelt {

namespace {

bool writeWhole(QFile& file, QByteArrayView bytes)
{
    return file.write(bytes.data(), bytes.size()) == bytes.size();
}

// Gives the written file the document's name, replacing the one there in a single step.
bool replace(const QString& written, const QString& path)
{
    return std::rename(QFile::encodeName(written).constData(), QFile::encodeName(path).constData()) == 0;
}

} // namespace

bool WriteDocumentFile(const QString& path, QByteArrayView line)
{
    // Written beside the document, then put in its place. A document is written again whenever it
    // is asked for, so unlike the answer file it is not forced to the disk first.
    QFile file(path + QStringLiteral(".tmp-%1").arg(QCoreApplication::applicationPid()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return false;
    if (QFile::exists(path))
        file.setPermissions(QFile::permissions(path));
    const bool written = writeWhole(file, line) && writeWhole(file, "\r\n");
    file.close();
    if (written && replace(file.fileName(), path))
        return true;
    file.remove();
    return false;
}

} // namespace zelt
