#pragma once
// A picture drawn from image files of a few sizes, as Qt's own file pictures are, with each file
// read only when a size it serves is first asked for. A picture added from its files reads and
// decodes every one of them at once, the largest (128 px) too, although a toolbar shows 24 px and
// a button 16 px.
#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QString>

namespace zelt {

struct SizedPictureFile {
    int size; // pixels, square
    QString path;
};

class SizedPictureEngine : public QIconEngine {
public:
    // files: one per size, smallest first.
    explicit SizedPictureEngine(QList<SizedPictureFile> files);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override { return m_files.isEmpty(); }
    QIconEngine* clone() const override;

private:
    // The pictures read so far, with the file that serves the size given read in when it was not.
    const QIcon& servingSize(const QSize& size);

    QList<SizedPictureFile> m_files;
    QList<bool> m_read;
    QIcon m_pictures;
};

} // namespace zelt
