// A proposal document on disk: one line of Windows-1252 followed by CR LF, replacing the one
// before only when it was written whole.
#include "output/DocumentFile.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace zelt;
using zelt::fixture::FileSizeLimit;

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

} // namespace

class DocumentFileTest : public QObject {
    Q_OBJECT
private slots:
    void oneLineOfWindows1252ThenCrLf();
    void replacesTheDocumentBefore();
    void aFailedWriteKeepsTheDocumentBefore();
    void aFolderThatIsNotThereFails();
};

void DocumentFileTest::oneLineOfWindows1252ThenCrLf()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PROPOSTA.HTML"));
    QVERIFY(WriteDocumentFile(path, QStringLiteral("<b>Preços €</b> 中")));
    QCOMPARE(contents(path), QByteArray("<b>Pre\xE7os \x80</b> ?\r\n"));
}

void DocumentFileTest::replacesTheDocumentBefore()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PROPOSTA.HTML"));
    QVERIFY(WriteDocumentFile(path, QString(5000, QLatin1Char('a'))));
    QVERIFY(WriteDocumentFile(path, QStringLiteral("b")));
    QCOMPARE(contents(path), QByteArray("b\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("PROPOSTA.HTML")});
}

void DocumentFileTest::aFailedWriteKeepsTheDocumentBefore()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PROPOSTA.HTML"));
    QVERIFY(WriteDocumentFile(path, QStringLiteral("antes")));
    {
        const FileSizeLimit limit(4096);
        QVERIFY(!WriteDocumentFile(path, QString(100000, QLatin1Char('x'))));
    }
    QCOMPARE(contents(path), QByteArray("antes\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("PROPOSTA.HTML")});
}

void DocumentFileTest::aFolderThatIsNotThereFails()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nao-existe/PROPOSTA.HTML"));
    QVERIFY(!WriteDocumentFile(path, QStringLiteral("x")));
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(DocumentFileTest)
#include "tst_document_file.moc"
