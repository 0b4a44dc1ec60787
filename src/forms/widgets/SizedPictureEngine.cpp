#include "forms/widgets/SizedPictureEngine.h"
#include <QImageReader>
#include <QGuiApplication>
#include <QPainter>

namespace zelt {

namespace {

// The file Qt's picture engine draws a size from: the smallest at least as large (by area), or
// else the largest.
qsizetype servingFile(const QList<SizedPictureFile>& files, const QSize& size)
{
    const qint64 wanted = qint64(size.width()) * size.height();
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (qint64(files[i].size) * files[i].size >= wanted)
            return i;
    }
    return files.size() - 1;
}

// Read as PNG, with no other image format asked whether it reads the file.
QPixmap readPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace

SizedPictureEngine::SizedPictureEngine(QList<SizedPictureFile> files)
    : m_files(std::move(files)), m_read(m_files.size(), false)
{
}

const QIcon& SizedPictureEngine::servingSize(const QSize& size)
{
    if (m_files.isEmpty())
        return m_pictures;
    const qsizetype file = servingFile(m_files, size);
    if (!m_read[file]) {
        m_read[file] = true;
        m_pictures.addPixmap(readPng(m_files[file].path));
    }
    return m_pictures;
}

void SizedPictureEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : qApp->devicePixelRatio();
    servingSize(rect.size() * scale).paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap SizedPictureEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return servingSize(size).pixmap(size, mode, state);
}

QPixmap SizedPictureEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale)
{
    return servingSize(size).pixmap(size / scale, scale, mode, state);
}

QSize SizedPictureEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return servingSize(size).actualSize(size, mode, state);
}

QList<QSize> SizedPictureEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    QList<QSize> sizes;
    if (mode != QIcon::Normal || state != QIcon::Off)
        return sizes; // the files are the normal pictures; the others are made from them
    for (const SizedPictureFile& file : m_files)
        sizes << QSize(file.size, file.size);
    return sizes;
}

QIconEngine* SizedPictureEngine::clone() const
{
    return new SizedPictureEngine(m_files);
}

} // namespace zelt
