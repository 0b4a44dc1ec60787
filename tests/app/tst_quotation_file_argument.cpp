// The quotation file named when the program starts, as the path the program opens.
#include "app/QuotationFileArgument.h"
#include <QTest>

using namespace zelt;

class QuotationFileArgumentTest : public QObject {
    Q_OBJECT

private slots:
    void namedFile_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        const QString zelt = QStringLiteral("zelt");
        QTest::newRow("nothing named") << QStringList{zelt} << QString();
        // An empty argument counts the same as none.
        QTest::newRow("an empty argument") << QStringList{zelt, QString()} << QString();
        QTest::newRow("an absolute path") << QStringList{zelt, QStringLiteral("/home/ana/Downloads/COTACAO.LCT")}
                                          << QStringLiteral("/home/ana/Downloads/COTACAO.LCT");
        // A relative name is joined to the working folder given at the call, without resolving
        // "..", as the next row shows.
        QTest::newRow("a name in the working folder") << QStringList{zelt, QStringLiteral("cotacao.lct")}
                                                      << QStringLiteral("/srv/trabalho/cotacao.lct");
        QTest::newRow("a relative path") << QStringList{zelt, QStringLiteral("../recebidas/COTACAO.LCT")}
                                         << QStringLiteral("/srv/trabalho/../recebidas/COTACAO.LCT");
        QTest::newRow("blanks and accents") << QStringList{zelt, QStringLiteral("Cotação nº 12.LCT")}
                                            << QStringLiteral("/srv/trabalho/Cotação nº 12.LCT");
        // A local file address has its percent escapes decoded into the plain path.
        QTest::newRow("a local address") << QStringList{zelt, QStringLiteral("file:///home/ana/Cota%C3%A7%C3%A3o%201.LCT")}
                                         << QStringLiteral("/home/ana/Cotação 1.LCT");
        // An address naming a host gives no file.
        QTest::newRow("a remote address") << QStringList{zelt, QStringLiteral("file://servidor/pasta/a.LCT")}
                                          << QString();
        // An argument starting with dashes is taken as an option, not a file.
        QTest::newRow("an option") << QStringList{zelt, QStringLiteral("--help")} << QString();
        // Only the first named file is taken; later ones are ignored.
        QTest::newRow("only the first file") << QStringList{zelt, QStringLiteral("/a/1.LCT"), QStringLiteral("/a/2.LCT")}
                                             << QStringLiteral("/a/1.LCT");
    }
    void namedFile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        // The working folder is passed explicitly, so the expected paths do not depend on where
        // the test runs.
        QCOMPARE(QuotationFileArgument(arguments, QStringLiteral("/srv/trabalho")), file);
    }
};

QTEST_GUILESS_MAIN(QuotationFileArgumentTest)
#include "tst_quotation_file_argument.moc"
