// Trimming a field on its raw bytes gives what trimming it one byte at a time gives, whatever the
// field's length and wherever its text stands: the blanks are passed over in blocks (of 128 bytes
// with AVX2, of 64 and of 8 otherwise) and every edge of a block is a place to go wrong.
#include "quotation/BlankBytes.h"

#include <QtTest>

using namespace zelt;

namespace {

ByteRange trimmedOneByOne(const char* data, qsizetype size)
{
    qsizetype begin = 0;
    qsizetype end = size;
    while (begin < end && data[begin] == ' ')
        ++begin;
    while (end > begin && data[end - 1] == ' ')
        --end;
    return {data + begin, end - begin};
}

} // namespace

class BlankBytesTest : public QObject {
    Q_OBJECT
private slots:
    void trimmedAsOneByteAtATime_data();
    void trimmedAsOneByteAtATime();
    void presentWhenTextRemainsThatDoesNotBeginWithNul();
};

void BlankBytesTest::trimmedAsOneByteAtATime_data()
{
    QTest::addColumn<QByteArray>("what"); // one byte, or two, among blanks
    QTest::newRow("one letter") << QByteArray("x");
    QTest::newRow("a blank inside") << QByteArray("a b");
    QTest::newRow("a tab") << QByteArray("\t");
    QTest::newRow("a NUL") << QByteArray(1, '\0');
    QTest::newRow("a Windows-1252 letter") << QByteArray("\xe7");
}

// Every length up to past two of the widest blocks, the text at every place in it, within a
// buffer whose bytes beyond the field are not blanks (no block may read past the field's end
// and take what it finds there for the field's own).
void BlankBytesTest::trimmedAsOneByteAtATime()
{
    QFETCH(QByteArray, what);
    constexpr qsizetype Longest = 2 * 128 + 9;
    for (qsizetype size = 0; size <= Longest; ++size) {
        for (qsizetype at = -1; at < size; ++at) { // -1: blanks alone
            QByteArray buffer(size + 64, 'z');
            std::memset(buffer.data() + 32, ' ', static_cast<std::size_t>(size));
            char* field = buffer.data() + 32;
            if (at >= 0)
                std::memcpy(field + at, what.constData(), static_cast<std::size_t>(std::min(what.size(), size - at)));
            const ByteRange trimmed = TrimBlankBytes(field, size);
            const ByteRange expected = trimmedOneByOne(field, size);
            if (trimmed.data != expected.data || trimmed.size != expected.size)
                QFAIL(qPrintable(QStringLiteral("length %1, text at %2: from %3 for %4, not from %5 for %6")
                                     .arg(size)
                                     .arg(at)
                                     .arg(trimmed.data - field)
                                     .arg(trimmed.size)
                                     .arg(expected.data - field)
                                     .arg(expected.size)));
        }
    }
}

void BlankBytesTest::presentWhenTextRemainsThatDoesNotBeginWithNul()
{
    const struct {
        QByteArray field;
        bool present;
    } cases[] = {
        {"", false},
        {QByteArray(300, ' '), false},
        {QByteArray(200, ' ') + "7", true},
        {"  7  ", true},
        {QByteArray("  ") + '\0' + "7", false},
        {QByteArray("7") + '\0', true},
    };
    for (const auto& c : cases)
        QCOMPARE(IsPresentBytes(c.field.constData(), c.field.size()), c.present);
}

QTEST_GUILESS_MAIN(BlankBytesTest)
#include "tst_blank_bytes.moc"
