// Reading .LCT quotation files whole.
#include "quotation/QuotationFile.h"
#include "quotation/ContentKey.h"
#include "quotation/QuotationStream.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <xxhash.h>
#include <cstring>

#include <limits>

using namespace zelt;

namespace {

// The record length the tests build with. bufferBytes copies this many bytes out of a record
// buffer.
constexpr int Length = 9620;

// One record built byte by byte: the given texts at their offsets, blanks elsewhere, "#" last.
QByteArray makeRecord(const QByteArray& identification, const QByteArray& description,
                      const QByteArray& lotNumber)
{
    // Each replace swaps exactly the text's own length of blanks, so the record stays at Length
    // bytes. The identification starts at 0, the description at 139 and the lot at 9539.
    QByteArray record(Length, ' ');
    record.replace(0, identification.size(), identification);
    record.replace(139, description.size(), description);
    record.replace(9539, lotNumber.size(), lotNumber);
    record[Length - 1] = '#';
    return record;
}

// Records 1, 2, 3, ... with their number in the identification, description and lot.
QByteArray makeRecords(int count)
{
    QByteArray bytes;
    for (int n = 1; n <= count; ++n) {
        const QByteArray number = QByteArray::number(n);
        // The record number is put into every field, so no two records have the same bytes. A
        // record handed in the wrong place or order then shows.
        bytes += makeRecord("11222333000181000123" + number, "Item " + number, number);
    }
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Gives true only if the file opened and every byte was written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray bufferBytes(const QuotationRecord& record)
{
    return QByteArray(record.data(), Length);
}

} // namespace

class QuotationFileTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void recordCount_data();
    void recordCount();
    void readsMissingFile();
    void readsFolder();
    void readsRecordsUpToTheEnd_data();
    void readsRecordsUpToTheEnd();
    void theContentKeyIsTakenAsTheBytesStreamIn_data();
    void theContentKeyIsTakenAsTheBytesStreamIn();
    void theStreamHandsEveryRecordAsTheFileHoldsIt_data() { theContentKeyIsTakenAsTheBytesStreamIn_data(); }
    void theStreamHandsEveryRecordAsTheFileHoldsIt();
    void recordsOutsideTheFileAreBlank_data();
    void recordsOutsideTheFileAreBlank();
    void readsBinaryGarbage();
    void lotNumberAndIdentification_data();
    void lotNumberAndIdentification();
    void lotNumberOfATruncatedRecord();

private:
    // Holds every file the tests write. The path is rewritten from one data row to the next.
    QTemporaryDir m_dir;
};

void QuotationFileTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// The count is the length divided by Length, rounded to the nearest whole with halves going to the
// even side. It is never below 1: 0.5 rounds to 0 and becomes 1, 1.5 to 2, 2.5 to 2 and 3.5 to 4.
void QuotationFileTest::recordCount_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<int>("count");
    QTest::newRow("empty") << qint64(0) << 1;
    QTest::newRow("one byte") << qint64(1) << 1;
    QTest::newRow("half a record to the even 0, then 1") << qint64(4810) << 1;
    QTest::newRow("just below one and a half") << qint64(14429) << 1;
    QTest::newRow("one") << qint64(9620) << 1;
    QTest::newRow("one and a half to even 2") << qint64(14430) << 2;
    QTest::newRow("just above one and a half") << qint64(14431) << 2;
    QTest::newRow("two") << qint64(19240) << 2;
    QTest::newRow("two and a half to even 2") << qint64(24050) << 2;
    QTest::newRow("just above two and a half") << qint64(24051) << 3;
    QTest::newRow("three and a half to even 4") << qint64(33670) << 4;
    QTest::newRow("twenty thousand") << qint64(192400000) << 20000;
}

void QuotationFileTest::recordCount()
{
    QFETCH(qint64, length);
    QFETCH(int, count);
    QCOMPARE(RecordCount(length), count);
    // A file built in memory from blanks of that length counts the same as RecordCount alone.
    QCOMPARE(QuotationFile(QByteArray(length, ' ')).recordCount(), count);
}

void QuotationFileTest::readsMissingFile()
{
    QString error;
    // The message names only the file, not its folder, since it is compared whole.
    const auto file = QuotationFile::read(m_dir.filePath(QStringLiteral("NAOEXISTE.LCT")), &error);
    QVERIFY(!file.has_value());
    QCOMPARE(error, QStringLiteral("Não foi possível abrir o arquivo NAOEXISTE.LCT."));
    // The error pointer may be left out, and reading still declines.
    QVERIFY(!QuotationFile::read(m_dir.filePath(QStringLiteral("NAOEXISTE.LCT"))).has_value());
}

void QuotationFileTest::readsFolder()
{
    // The folder is named like a quotation file. Reading must still decline it and name it in the
    // error.
    const QString folder = m_dir.filePath(QStringLiteral("PASTA.LCT"));
    QVERIFY(QDir().mkpath(folder));
    QString error;
    QVERIFY(!QuotationFile::read(folder, &error).has_value());
    QVERIFY2(error.contains(QStringLiteral("PASTA.LCT")), qPrintable(error));
}

void QuotationFileTest::theContentKeyIsTakenAsTheBytesStreamIn_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("empty") << 0;
    QTest::newRow("one record") << Length;
    QTest::newRow("one chunk of records") << 128 * Length;
    QTest::newRow("past a chunk by half a record") << 128 * Length + Length / 2;
    QTest::newRow("three chunks and one") << 385 * Length;
    QTest::newRow("a last record just too short to count") << 17 * Length + Length / 2;
    QTest::newRow("a last record just long enough") << 17 * Length + Length / 2 + 1;
    QTest::newRow("less than half a record") << Length / 2 - 1;
    QTest::newRow("sixteen records and one byte") << 16 * Length + 1;
    // Files of 8 MiB and more are read a few chunks ahead, by a thread of their own.
    QTest::newRow("read ahead: whole chunks only") << 1024 * Length;
    QTest::newRow("read ahead: a last record cut short") << 1000 * Length + Length / 2 + 1;
    QTest::newRow("read ahead: a remainder too short to count") << 1000 * Length + 100;
    QTest::newRow("read ahead: one chunk past the ring") << 1044 * Length + 1;
}

void QuotationFileTest::theContentKeyIsTakenAsTheBytesStreamIn()
{
    QFETCH(int, size);
    // 1100 records are 10582000 bytes, more than the largest row's 1044 * Length + 1 = 10043281.
    QByteArray bytes = makeRecords(1100).left(size);
    const QString path = m_dir.filePath(QStringLiteral("chave.lct"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size());
    out.close();

    const auto file = QuotationFile::read(path);
    QVERIFY(file.has_value());
    // Reading from disk must give the exact bytes, with no trimming or padding. The key must be
    // the same as when the bytes are held in memory.
    QCOMPARE(file->bytes(), bytes);
    QCOMPARE(file->contentKey(), ContentKeyOf(bytes));
    QCOMPARE(QuotationFile(bytes).contentKey(), file->contentKey());

    // One byte changed anywhere, or one more blank, is another quotation.
    if (size > 0) {
        QByteArray changed = bytes;
        changed[size - 1] = 'x';
        QVERIFY(ContentKeyOf(changed) != file->contentKey());
    }
    // One trailing blank more changes the key, so blanks at the end are hashed as they stand.
    QVERIFY(ContentKeyOf(bytes + ' ') != file->contentKey());

    // The key's hash is XXH3's 128 bits of the bytes, whichever instructions computed it.
    const XXH128_hash_t hash = XXH3_128bits(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // The key begins with the hash's high then low 64 bits, each as 16 lowercase hex digits padded
    // with zeros. Whatever follows is not checked here.
    QVERIFY(file->contentKey().startsWith(QStringLiteral("%1%2").arg(hash.high64, 16, 16, QLatin1Char('0'))
                                              .arg(hash.low64, 16, 16, QLatin1Char('0'))));
}

void QuotationFileTest::theStreamHandsEveryRecordAsTheFileHoldsIt()
{
    QFETCH(int, size);
    const QByteArray bytes = makeRecords(1100).left(size);
    const QString path = m_dir.filePath(QStringLiteral("fluxo.lct"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size());
    out.close();

    // readRecords calls the callback once per record, with its number and a pointer to its bytes.
    // The callback compares each record with the in-memory reading of the same bytes.
    auto stream = QuotationStream::open(path);
    QVERIFY(stream.has_value());
    const QuotationFile whole(bytes);
    int handed = 0;
    bool same = true;
    QuotationRecord expected;
    const char* last = nullptr;
    QVERIFY(stream->readRecords([&](int n, const char* record) {
        // Numbers must run 1, 2, 3 and so on, with no gap or repeat.
        same = same && n == handed + 1;
        handed = n;
        whole.readRecord(n, expected);
        same = same && std::memcmp(record, expected.data(), RecordLength) == 0;
        // The pointer is kept past the callback. After reading ends, expected still holds the
        // reference copy of the last record, so the check below can use it.
        last = record;
    }));
    QVERIFY(same);
    // The last record handed over is still there once the reading is done.
    if (last != nullptr)
        QVERIFY(std::memcmp(last, expected.data(), RecordLength) == 0);
    // For an empty file RecordCount gives 1, so even then the stream must hand over one record.
    QCOMPARE(handed, whole.recordCount());
    QCOMPARE(stream->recordCount(), whole.recordCount());
    QCOMPARE(stream->contentKey(), ContentKeyOf(bytes));
}

// A last partial record counts only past half a record. 2.5 records give 2 and 2.75 give 3, but a
// file shorter than one record still gives 1.
void QuotationFileTest::readsRecordsUpToTheEnd_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("count");
    QTest::newRow("empty") << 0 << 1;
    QTest::newRow("one byte") << 1 << 1;
    QTest::newRow("only the identification") << 39 << 1;
    QTest::newRow("one byte short of a record") << Length - 1 << 1;
    QTest::newRow("one record") << Length << 1;
    QTest::newRow("one and a half") << Length + Length / 2 << 2;
    QTest::newRow("two") << 2 * Length << 2;
    QTest::newRow("two and a half") << 2 * Length + Length / 2 << 2;
    QTest::newRow("two and three quarters") << 2 * Length + 3 * Length / 4 << 3;
}

void QuotationFileTest::readsRecordsUpToTheEnd()
{
    QFETCH(int, size);
    QFETCH(int, count);
    const QByteArray bytes = makeRecords(4).left(size);
    const QString path = m_dir.filePath(QStringLiteral("curto.lct"));
    QVERIFY(writeFile(path, bytes));
    QString error;
    const auto file = QuotationFile::read(path, &error);
    QVERIFY2(file.has_value(), qPrintable(error));
    QCOMPARE(file->bytes(), bytes);
    QCOMPARE(file->recordCount(), count);

    QuotationRecord buffer;
    for (int n = 1; n <= count; ++n) {
        // The buffer is first filled with 'Z', so any byte readRecord fails to write shows. Bytes
        // past the file's end must come back as blanks.
        std::memset(buffer.data(), 'Z', Length);
        file->readRecord(n, buffer);
        const QByteArray inFile = bytes.mid(qsizetype(n - 1) * Length, Length);
        const QByteArray expected = inFile + QByteArray(Length - inFile.size(), ' ');
        QCOMPARE(bufferBytes(buffer), expected);
        // Only a record that lies whole inside the file passes the version check.
        QCOMPARE(buffer.hasCurrentVersion(), n * Length <= size);
        // In these records the identification starts at byte 0 with digits, so it is present
        // exactly when some of the record lies in the file.
        QCOMPARE(file->identificationPresent(n), !inFile.isEmpty());
        QCOMPARE(file->lotNumber(n), buffer.trimmed(Field::LotNumber));
    }
}

// Record numbers that no record holds, including both int extremes.
void QuotationFileTest::recordsOutsideTheFileAreBlank_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -1;
    QTest::newRow("past the count") << 3;
    QTest::newRow("largest") << std::numeric_limits<int>::max();
    QTest::newRow("smallest") << std::numeric_limits<int>::min();
}

void QuotationFileTest::recordsOutsideTheFileAreBlank()
{
    QFETCH(int, n);
    const QuotationFile file(makeRecords(2));
    QuotationRecord buffer;
    std::memset(buffer.data(), 'Z', Length);
    // The buffer is filled with 'Z' beforehand, so a number outside the file must still overwrite
    // it all with blanks.
    file.readRecord(n, buffer);
    QCOMPARE(bufferBytes(buffer), QByteArray(Length, ' '));
    QVERIFY(!buffer.hasCurrentVersion());
    QCOMPARE(file.lotNumber(n), QString());
    QVERIFY(!file.identificationPresent(n));
}

void QuotationFileTest::readsBinaryGarbage()
{
    // A fixed seed gives bytes of every value, NUL and bytes above 127 among them. 1234 extra
    // bytes is under half a record, so the count stays at 2.
    QRandomGenerator random(1252);
    QByteArray bytes(2 * Length + 1234, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random.bounded(256));
    const QString path = m_dir.filePath(QStringLiteral("lixo.bin"));
    QVERIFY(writeFile(path, bytes));
    const auto file = QuotationFile::read(path);
    QVERIFY(file.has_value());
    QCOMPARE(file->recordCount(), 2);

    QuotationRecord buffer;
    for (int n = 1; n <= 2; ++n) {
        file->readRecord(n, buffer);
        QCOMPARE(bufferBytes(buffer), bytes.mid(qsizetype(n - 1) * Length, Length));
        // Every field must come out at its full width even from arbitrary bytes. Its trimmed text
        // must have no blank at either end and lie within the whole field.
        for (const FieldLayout& layout : RecordLayout) {
            const QString whole = buffer.field(layout.field);
            QCOMPARE(whole.size(), layout.width);
            const QString trimmed = buffer.trimmed(layout.field);
            QVERIFY(!trimmed.startsWith(QLatin1Char(' ')) && !trimmed.endsWith(QLatin1Char(' ')));
            QVERIFY(whole.contains(trimmed));
        }
        // The direct accessors must agree with the buffer's own, whatever the bytes.
        QCOMPARE(file->lotNumber(n), buffer.trimmed(Field::LotNumber));
        QCOMPARE(file->identificationPresent(n), buffer.present(Field::Identification));
    }
}

void QuotationFileTest::lotNumberAndIdentification_data()
{
    QTest::addColumn<QByteArray>("identification");
    QTest::addColumn<QByteArray>("lot");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("lotNumber");
    QTest::newRow("lot with zeros") << QByteArray("11222333000181") << QByteArray("  0001  ")
                                    << true << "0001";
    QTest::newRow("blank lot") << QByteArray("11222333000181") << QByteArray() << true << "";
    // The length is given explicitly because the literal begins with a NUL. A first byte of NUL
    // makes the identification absent.
    QTest::newRow("NUL identification") << QByteArray("\0" "1122", 5) << QByteArray("2") << false
                                        << "2";
    QTest::newRow("blank identification") << QByteArray() << QByteArray("0") << false << "0";
    // Forty nines fill the lot field to its last byte, so a reader that stops short or runs over
    // shows here.
    QTest::newRow("lot fills the field") << QByteArray("x") << QByteArray(40, '9') << true
                                         << QString(40, QLatin1Char('9'));
}

void QuotationFileTest::lotNumberAndIdentification()
{
    QFETCH(QByteArray, identification);
    QFETCH(QByteArray, lot);
    QFETCH(bool, present);
    QFETCH(QString, lotNumber);
    // Record 2 under test between two records whose fields are filled.
    QByteArray second = makeRecord(identification, "Item", lot);
    // The fields on both sides of the lot are filled, so a lot read that spills past either edge
    // picks up S or N.
    second.replace(9579, 40, QByteArray(40, 'S'));  // Sequence right after the lot
    second.replace(9499, 40, QByteArray(40, 'N'));  // Notes right before it
    // Records 1 and 3 have every field set, so reading a neighbour in place of record 2 changes
    // the result.
    const QByteArray filled = makeRecord(QByteArray(39, 'I'), "Item", QByteArray(40, 'L'));
    const QuotationFile file(filled + second + filled);
    QCOMPARE(file.identificationPresent(2), present);
    QCOMPARE(file.lotNumber(2), lotNumber);
    QCOMPARE(file.lotNumber(1), QString(40, QLatin1Char('L')));
    QVERIFY(file.identificationPresent(3));
}

void QuotationFileTest::lotNumberOfATruncatedRecord()
{
    const QByteArray whole = makeRecords(1) + makeRecord("1", "Item", "  12345");
    // The file ends inside record 2's lot number, after "  12".
    const QuotationFile cut(whole.left(Length + 9539 + 4));
    QCOMPARE(cut.recordCount(), 2);
    QCOMPARE(cut.lotNumber(2), QStringLiteral("12"));
    QVERIFY(cut.identificationPresent(2));
    // The file ends before record 2's lot number, just before it or further back.
    for (const int end : {9539, 9538, 9000, 4811}) {
        const QuotationFile shorter(whole.left(Length + end));
        QCOMPARE(shorter.recordCount(), 2);
        QCOMPARE(shorter.lotNumber(2), QString());
        QCOMPARE(shorter.lotNumber(1), QStringLiteral("1"));
    }
}

QTEST_APPLESS_MAIN(QuotationFileTest)
#include "tst_quotation_file.moc"
