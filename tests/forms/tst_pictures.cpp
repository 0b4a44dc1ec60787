// The pictures of the toolbar and of the picture buttons are the style's standard pictures, pixel
// for pixel, at every size and in every mode, whether the desktop's icon theme draws them or not.
#include "forms/widgets/Pictures.h"
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

using namespace zelt;

namespace {

// Sizes run from 8 to 256 pixels, plus a non-square 24 by 16 request.
const QList<QSize> Sizes{{8, 8}, {16, 16}, {20, 20}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}, {24, 16}};
// All four modes and both states are checked, so disabled, active and selected drawings must match
// too.
const QList<QIcon::Mode> Modes{QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};
const QList<QIcon::State> States{QIcon::Off, QIcon::On};

// Names an icon theme may hold for these pictures: the probe theme holds each of them.
const char* const ThemeNames[] = {
    "document-save", "user-trash", "dialog-cancel", "view-list-details", "help-contents", "view-list-text",
    "document-properties", "dialog-ok", "dialog-ok-apply", "window-close", "dialog-close", "folder-open",
    "document-open", "media-floppy", "drive-removable-media", "go-previous", "go-back",
};

QImage imageOf(const QPixmap& pixmap)
{
    // Both images are converted to one format so that == compares pixels, not storage formats.
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void addPictures()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("standard");
    // Each label is paired with the standard pixmap its picture must equal; the label also names
    // the data row.
    const std::pair<const char*, QStyle::StandardPixmap> pictures[] = {
        {"salvar", QStyle::SP_DialogSaveButton},     {"excluir", QStyle::SP_TrashIcon},
        {"cancelar", QStyle::SP_DialogCancelButton}, {"imprimir", QStyle::SP_FileDialogDetailedView},
        {"ajuda", QStyle::SP_DialogHelpButton},      {"lt", QStyle::SP_FileDialogContentsView},
        {"iniciar", QStyle::SP_DialogOkButton},      {"desistir", QStyle::SP_DialogCloseButton},
        {"localizar", QStyle::SP_DialogOpenButton},  {"gerar", QStyle::SP_DriveFDIcon},
        {"voltar", QStyle::SP_ArrowBack},
    };
    for (const auto& [label, standard] : pictures)
        QTest::newRow(label) << QString::fromLatin1(label) << int(standard);
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_themes;

private slots:
    void initTestCase()
    {
        // Fusion is fixed so that the standard pictures do not depend on the desktop's style.
        QApplication::setStyle(QStringLiteral("fusion"));
        // A theme that has a picture under each name.
        const QString folder = m_themes.filePath(QStringLiteral("probe/16x16/actions"));
        QVERIFY(QDir().mkpath(folder));
        QFile index(m_themes.filePath(QStringLiteral("probe/index.theme")));
        QVERIFY(index.open(QIODevice::WriteOnly));
        // The index declares a single fixed 16-pixel directory, the one that holds the probe
        // images.
        index.write("[Icon Theme]\nName=probe\nDirectories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n");
        QImage red(16, 16, QImage::Format_ARGB32);
        // Solid red matches no standard picture, so any image taken from the theme shows up as a
        // pixel mismatch.
        red.fill(Qt::red);
        for (const char* name : ThemeNames)
            QVERIFY(red.save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")));
    }

    void theStylesPictureWithoutAnIconTheme_data() { addPictures(); }
    void theStylesPictureWithoutAnIconTheme()
    {
        QFETCH(QString, label);
        QFETCH(int, standard);
        // No theme may be set while this test runs; the theme test clears the name again before it
        // compares.
        QVERIFY(QIcon::themeName().isEmpty());
        const QIcon expected = QApplication::style()->standardIcon(QStyle::StandardPixmap(standard));
        QVERIFY(!Picture(label).isNull());
        for (QIcon::Mode mode : Modes) {
            for (QIcon::State state : States) {
                // The picture must offer the same sizes as the standard icon in each mode and
                // state.
                QCOMPARE(Picture(label).availableSizes(mode, state), expected.availableSizes(mode, state));
                for (const QSize& size : Sizes) {
                    // A picture of its own for each size, so that the size is the first one it draws.
                    const QIcon picture = Picture(label);
                    const QString where = QStringLiteral("%1x%2 mode %3 state %4")
                                              .arg(size.width()).arg(size.height()).arg(mode).arg(state);
                    QCOMPARE(picture.actualSize(size, mode, state), expected.actualSize(size, mode, state));
                    QVERIFY2(imageOf(picture.pixmap(size, mode, state)) == imageOf(expected.pixmap(size, mode, state)),
                             qPrintable(where));
                    // The same comparison at a device pixel ratio of 2.
                    QVERIFY2(imageOf(picture.pixmap(size, 2.0, mode, state))
                                 == imageOf(expected.pixmap(size, 2.0, mode, state)),
                             qPrintable(where + QStringLiteral(" at twice the pixels")));
                }
            }
        }
    }

    void theStylesPictureWhenAnIconThemeHasIt_data() { addPictures(); }
    void theStylesPictureWhenAnIconThemeHasIt()
    {
        QFETCH(QString, label);
        QFETCH(int, standard);
        // The search path points at the temporary folder that holds the probe theme.
        QIcon::setThemeSearchPaths({m_themes.path()});
        QIcon::setThemeName(QStringLiteral("probe"));
        const QIcon picture = Picture(label);
        const QIcon expected = QApplication::style()->standardIcon(QStyle::StandardPixmap(standard));
        // The theme's picture where the style takes it, the style's own where it does not.
        const QString name = picture.name();
        const QString expectedName = expected.name();
        // 24 pixels is a size the probe theme does not hold, so it is also checked that no scaled
        // theme image is drawn.
        const bool samePixels = imageOf(picture.pixmap(24)) == imageOf(expected.pixmap(24));
        // The theme is cleared before comparing, because a failing QCOMPARE returns at once and
        // would otherwise leave the probe theme set for the rows and tests that follow.
        QIcon::setThemeName(QString());
        QCOMPARE(name, expectedName);
        QVERIFY(samePixels);
    }

    // A label with no standard picture yields a null icon.
    void aLabelWithoutAPictureHasNone() { QVERIFY(Picture(QStringLiteral("nenhuma")).isNull()); }
};

// QTEST_MAIN creates a QApplication, which the style and its standard icons need.
QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
