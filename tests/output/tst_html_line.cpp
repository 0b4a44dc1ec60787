// A line of a proposal document written as Windows-1252 bytes as it is built: fixed pieces as they
// stand, values escaped, and what Windows-1252 cannot hold written as the answer file writes it.
#include "output/HtmlLine.h"
#include "quotation/Windows1252.h"

#include <QTest>

using namespace zelt;

class HtmlLineTest : public QObject {
    Q_OBJECT
private slots:
    void valuesAreEscapedAndEncoded_data();
    void valuesAreEscapedAndEncoded();
    void bytesAreWrittenAsTheirText();
    void piecesAndValuesInOrder();
};

void HtmlLineTest::valuesAreEscapedAndEncoded_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("plain") << QStringLiteral("Caneta azul 10") << QByteArray("Caneta azul 10");
    QTest::newRow("Latin-1") << QStringLiteral(u"Preços à vista ÿ") << QByteArray("Pre\xE7os \xE0 vista \xFF");
    QTest::newRow("above Latin-1") << QStringLiteral(u"€ „Š“ Ÿ") << QByteArray("\x80 \x84\x8A\x93 \x9F");
    QTest::newRow("undefined bytes") << QStringLiteral(u"\u0081\u008D\u008F\u0090\u009D") << QByteArray("\x81\x8D\x8F\x90\x9D");
    QTest::newRow("controls that are other characters") << QStringLiteral(u"\u0080\u0099") << QByteArray("??");
    QTest::newRow("not held") << QStringLiteral(u"中文 Ā") << QByteArray("?? ?");
    QTest::newRow("beyond the plane: one character") << QStringLiteral(u"a😀b") << QByteArray("a?b");
    QTest::newRow("surrogate halves alone") << QStringLiteral(u"a") + QChar(0xD83D) + QChar(u'b') + QChar(0xDE00)
                                            << QByteArray("a?b?");
    QTest::newRow("halves in the wrong order") << QString(QChar(0xDE00)) + QChar(0xD83D) << QByteArray("??");
    QTest::newRow("a half at the end") << QStringLiteral(u"x") + QChar(0xD83D) << QByteArray("x?");
    QTest::newRow("markup") << QStringLiteral(u"<b>\"A & B\"</b> 'c'")
                            << QByteArray("&lt;b&gt;&quot;A &amp; B&quot;&lt;/b&gt; &#39;c&#39;");
    QTest::newRow("a reference between halves") << QString(QChar(0xD83D)) + QChar(u'&') + QChar(0xDE00)
                                                 << QByteArray("?&amp;?");
    QTest::newRow("empty") << QString() << QByteArray();
    // Long values are searched in blocks: what stands at a block's end is written as anywhere else.
    const QString a15(15, QLatin1Char('a'));
    const QString b20(20, QLatin1Char('b'));
    QTest::newRow("long, markup at a block's end") << a15 + QStringLiteral("<") + b20
                                                   << QByteArray(15, 'a') + "&lt;" + QByteArray(20, 'b');
    QTest::newRow("long, markup after whole blocks") << QString(40, QLatin1Char('a')) + QStringLiteral("&") + b20
                                                     << QByteArray(40, 'a') + "&amp;" + QByteArray(20, 'b');
    QTest::newRow("long, outside the BMP across a block's end")
        << a15 + QStringLiteral(u"😀") + b20 << QByteArray(15, 'a') + '?' + QByteArray(20, 'b');
    QTest::newRow("long, every kind") << QStringLiteral(u"“Ação” & <Cia> 中 ").repeated(5)
                                      << QByteArray("\x93" "A\xE7\xE3o\x94 &amp; &lt;Cia&gt; ? ").repeated(5);
}

void HtmlLineTest::valuesAreEscapedAndEncoded()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, bytes);
    HtmlLine line;
    line.value(value);
    QCOMPARE(line.take(), bytes);
}

// A value already in Windows-1252 comes out as the same value decoded would: every byte, before,
// at and after the end of a block that is searched at once, and at the end of a short value.
void HtmlLineTest::bytesAreWrittenAsTheirText()
{
    for (int byte = 0; byte < 256; ++byte) {
        for (const qsizetype before : {0, 1, 14, 15, 16, 17, 31, 32, 40}) {
            const QByteArray bytes = QByteArray(before, 'a') + static_cast<char>(byte) + QByteArray(before % 7, 'b');
            HtmlLine fromBytes;
            fromBytes.value(QByteArrayView(bytes));
            HtmlLine fromText;
            fromText.value(fromWindows1252(bytes));
            QCOMPARE(fromBytes.take(), fromText.take());
        }
    }
}

void HtmlLineTest::piecesAndValuesInOrder()
{
    HtmlLine line;
    line.glue(u"<p>").piece(u"Razão:").spacedValue(u"Ação & Cia").glue(u"</p>").glue(QByteArrayView(" <br>"));
    QCOMPARE(line.take(), QByteArray("<p> Raz\xE3o: A\xE7\xE3o &amp; Cia</p> <br>"));
}

QTEST_GUILESS_MAIN(HtmlLineTest)
#include "tst_html_line.moc"
