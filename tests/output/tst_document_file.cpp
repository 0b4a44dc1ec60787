// A proposal document on disk: one line of Windows-1252 followed by CR LF, replacing the one
// before only when it was written whole.
#include "output/DocumentFile.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace zelt;
using zelt::fixture::FileSizeLimit;

namespace {

// Reads a file whole; a file that cannot be opened gives a marker text instead of empty bytes, so
// a missing document never matches an expected content.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

} // namespace

class DocumentFileTest : public QObject {
    Q_OBJECT
private slots:
    void theLineThenCrLf();
    void replacesTheDocumentBefore();
    void aFailedWriteKeepsTheDocumentBefore();
    void aFolderThatIsNotThereFails();
    void aNameTakenByAFolderFailsAndLeavesNothing();
};

// The given bytes come back unchanged with only CR LF after them, and the folder then holds the
// document alone, so the write leaves no side file behind.
void DocumentFileTest::theLineThenCrLf()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PROPOSTA.HTML"));
    QVERIFY(WriteDocumentFile(path, "<b>Pre\xE7os \x80</b> ?"));
    QCOMPARE(contents(path), QByteArray("<b>Pre\xE7os \x80</b> ?\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("PROPOSTA.HTML")});
}

// A 5000-byte document followed by a one-byte one ends as exactly "b\r\n", so nothing of the
// longer content before it survives.
void DocumentFileTest::replacesTheDocumentBefore()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PROPOSTA.HTML"));
    QVERIFY(WriteDocumentFile(path, QByteArray(5000, 'a')));
    QVERIFY(WriteDocumentFile(path, "b"));
    QCOMPARE(contents(path), QByteArray("b\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("PROPOSTA.HTML")});
}

void DocumentFileTest::aFailedWriteKeepsTheDocumentBefore()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PROPOSTA.HTML"));
    QVERIFY(WriteDocumentFile(path, "antes"));
    {
        // The limit lives only in this block, so the read and listing below run after it is gone.
        const FileSizeLimit limit(4096);
        QVERIFY(!WriteDocumentFile(path, QByteArray(100000, 'x')));
    }
    // The document from before is still whole, and it is still the only file in the folder.
    QCOMPARE(contents(path), QByteArray("antes\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("PROPOSTA.HTML")});
}

void DocumentFileTest::aFolderThatIsNotThereFails()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("nao-existe/PROPOSTA.HTML"));
    // A folder that does not exist makes the write fail, and no file appears at that path.
    QVERIFY(!WriteDocumentFile(path, "x"));
    QVERIFY(!QFile::exists(path));
}

void DocumentFileTest::aNameTakenByAFolderFailsAndLeavesNothing()
{
    QTemporaryDir dir;
    // A folder takes the document's name: the write fails, no file at all shows in the listing,
    // and the folder is still there.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("PROPOSTA.HTML")));
    QVERIFY(!WriteDocumentFile(dir.filePath(QStringLiteral("PROPOSTA.HTML")), "x"));
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("PROPOSTA.HTML"))).isDir());
}

QTEST_GUILESS_MAIN(DocumentFileTest)
#include "tst_document_file.moc"
