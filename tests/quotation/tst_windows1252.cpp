// The Windows-1252 code page at the file boundary.
#include "quotation/Windows1252.h"

#include <QtTest>

using namespace zelt;

// Qt Test runs each private slot as a test function. A slot with a matching _data slot runs once
// per row that slot adds, and QFETCH reads that row's columns by name.
class Windows1252Test : public QObject {
    Q_OBJECT
private slots:
    void decodesHighControlRange_data();
    void decodesHighControlRange();
    void decodesLatin1Range();
    void decodesMixedText();
    void encodes_data();
    void encodes();
    void roundTripsEveryByte();
    void writesWhereItIsTold_data();
    void writesWhereItIsTold();
};

void Windows1252Test::decodesHighControlRange_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("codePoint");
    // The code page's own table; the five undefined bytes keep their control character.
    const int table[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    // Row i pairs byte 0x80 + i with table[i], so table[0] goes with 0x80 and table[31] with 0x9F.
    // The "0x%X" format names the rows 0x80 through 0x9F.
    for (int i = 0; i < 32; ++i)
        QTest::addRow("0x%X", 0x80 + i) << 0x80 + i << table[i];
}

void Windows1252Test::decodesHighControlRange()
{
    QFETCH(int, byte);
    QFETCH(int, codePoint);
    // The byte sits between 'a' and 'b' so that a decoder which drops, doubles or swallows a
    // neighbour fails the size check or a neighbour check. static_cast<char> keeps bytes above
    // 0x7F as the same bit pattern.
    const char bytes[] = {'a', static_cast<char>(byte), 'b'};
    const QString text = fromWindows1252(bytes, 3);
    QCOMPARE(text.size(), 3);
    QCOMPARE(int(text.at(1).unicode()), codePoint);
    QCOMPARE(text.at(0), QLatin1Char('a'));
    QCOMPARE(text.at(2), QLatin1Char('b'));
    // Encoding the decoded text must give back the same three bytes. For the five undefined bytes,
    // this means their control characters map back to themselves rather than to '?'.
    QCOMPARE(toWindows1252(text), QByteArray(bytes, 3));
}

void Windows1252Test::decodesLatin1Range()
{
    for (int byte = 0; byte < 256; ++byte) {
        // Bytes 0x80 to 0x9F are covered by the test above. Every other byte decodes to the code
        // point of equal value; for example, 0xE9 gives U+00E9.
        if (byte >= 0x80 && byte < 0xA0)
            continue;
        const char ch = static_cast<char>(byte);
        const QString text = fromWindows1252(&ch, 1);
        QCOMPARE(text.size(), 1);
        QCOMPARE(int(text.at(0).unicode()), byte);
    }
}

void Windows1252Test::decodesMixedText()
{
    // "Ação – 10€" with the dash and the euro at the ends of runs of plain bytes.
    const QByteArray bytes("A\xE7\xE3o \x96 10\x80");
    // Using the table above, 0x96 (index 22) gives U+2013 and 0x80 (index 0) gives U+20AC. 0xE7
    // and 0xE3 fall in the range that maps one to one.
    QCOMPARE(fromWindows1252(bytes), QStringLiteral(u"Ação – 10€"));
    QCOMPARE(fromWindows1252(QByteArray("\x80")), QStringLiteral(u"€"));
    // Empty input gives an empty string.
    QCOMPARE(fromWindows1252(QByteArray()), QString());
}

void Windows1252Test::encodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << "PROPOSTA 01" << QByteArray("PROPOSTA 01");
    QTest::newRow("latin-1 accents") << QStringLiteral(u"Atenção é") << QByteArray("Aten\xE7\xE3o \xE9");
    QTest::newRow("quotes and euro") << QStringLiteral(u"“x” €") << QByteArray("\x93x\x94 \x80");
    // A character with no byte becomes exactly one '?', and its neighbours are kept.
    QTest::newRow("not representable") << QStringLiteral(u"a中b") << QByteArray("a?b");
    // The emoji is two QChars (a surrogate pair) yet must give a single '?', so the encoder has to
    // read by code point, not by QChar.
    QTest::newRow("outside the BMP is one character")
        << QString::fromUcs4(U"a\U0001F600b") << QByteArray("a?b");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << QByteArray("?");
    // U+0080 has no byte, because 0x80 decodes to the euro, so it becomes '?'. U+0081 keeps 0x81,
    // since that byte is undefined in the table and decodes back to itself.
    QTest::newRow("C1 control taken by the euro") << QString(QChar(0x80)) << QByteArray("?");
    QTest::newRow("undefined byte kept") << QString(QChar(0x81)) << QByteArray("\x81");
    // QByteArray(1, '\0') gives the expected array a length of one; a string literal would stop at
    // the NUL.
    QTest::newRow("NUL") << QString(QChar(0)) << QByteArray(1, '\0');
    // Long text is taken in blocks: what stands at a block's end is encoded as anywhere else.
    const QString a15(15, QLatin1Char('a'));
    const QString b20(20, QLatin1Char('b'));
    QTest::newRow("long, plain then accent") << QString(40, QLatin1Char('x')) + QStringLiteral(u"é")
                                             << QByteArray(40, 'x') + "\xE9";
    // The surrogate pair sits at QChar indexes 15 and 16, so a block that ends between its halves
    // must still produce one '?', not two.
    QTest::newRow("long, outside the BMP across a block's end")
        << a15 + QString::fromUcs4(U"\U0001F600") + b20 << QByteArray(15, 'a') + '?' + QByteArray(20, 'b');
    QTest::newRow("long, lone surrogate at a block's end")
        << a15 + QChar(0xD800) + b20 << QByteArray(15, 'a') + '?' + QByteArray(20, 'b');
    const QString e20(20, QChar(0xE9));
    // U+0085 has no byte (0x85 decodes to U+2026) and becomes '?'. U+0081 stays 0x81, U+0100
    // becomes '?', and U+2014 becomes 0x97 (table index 23).
    QTest::newRow("long, others among letters of their own bytes")
        << e20 + QChar(0x85) + e20 + QChar(0x81) + e20 + QChar(0x100) + e20 + QChar(0x2014) + e20
        << QByteArray(20, '\xE9') + '?' + QByteArray(20, '\xE9') + '\x81' + QByteArray(20, '\xE9') + '?' +
               QByteArray(20, '\xE9') + '\x97' + QByteArray(20, '\xE9');
    // "ação " is five characters of one byte each, so the ten repeats give 50 bytes.
    QTest::newRow("long, accents in every block") << QStringLiteral(u"ação ").repeated(10)
                                                   << QByteArray("a\xE7\xE3o ").repeated(10);
}

void Windows1252Test::encodes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(toWindows1252(text), bytes);
}

void Windows1252Test::roundTripsEveryByte()
{
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<char>(i);
    const QString text = fromWindows1252(all);
    // Each byte decodes to exactly one QChar, so 256 bytes give 256 characters, and encoding them
    // must restore every byte, including the five undefined ones.
    QCOMPARE(text.size(), 256);
    QCOMPARE(toWindows1252(text), all);
}

void Windows1252Test::writesWhereItIsTold_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("one byte a character") << QStringLiteral(u"ção €") << QByteArray("\xE7\xE3o \x80");
    // The surrogate pair is two QChars but writes one byte, so three bytes are written for four
    // characters.
    QTest::newRow("fewer bytes than characters") << QString::fromUcs4(U"a\U0001F600b") << QByteArray("a?b");
    // Empty text writes nothing, so the returned pointer equals the start it was given.
    QTest::newRow("nothing") << QString() << QByteArray();
}

// The bytes go where they are told and nowhere else; the end of what was written is returned.
void Windows1252Test::writesWhereItIsTold()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // The buffer has room for text.size() bytes plus one '.' guard on each side, and writing
    // starts at offset 1. The encoder writes at most one byte per QChar, so this room is enough.
    QByteArray buffer(text.size() + 2, '.');
    char* const end = WriteWindows1252(text, buffer.data() + 1);
    // For "a😀b" (four QChars), the buffer is six bytes, the returned end is at offset 4, and the
    // buffer must read ".a?b.." with both trailing guards untouched.
    QCOMPARE(end - buffer.constData(), 1 + bytes.size());
    QCOMPARE(buffer, QByteArray(".") + bytes + QByteArray(text.size() + 1 - bytes.size(), '.'));
}

// No QApplication is created, since encoding needs none.
QTEST_APPLESS_MAIN(Windows1252Test)
#include "tst_windows1252.moc"
