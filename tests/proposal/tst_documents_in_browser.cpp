// The proposal documents as a person sees them: an item document and a lot document written by
// the form, opened in headless Chromium, and read back as the text the browser renders.
#include "quotation/Windows1252.h"
#include "support/QuotationFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace zelt;
using namespace zelt::fixture;

namespace {

const QString Client = QStringLiteral("Câmara <script>document.title='x'</script> & Cia");

QString chromium() { return QStandardPaths::findExecutable(QStringLiteral("chromium")); }

// A page that shows the document in a frame and, once it is loaded, writes down the text the
// browser renders for it: first each table row as its cells' texts separated by tabs, then the
// whole page's text.
QByteArray viewerOf(const QString& document)
{
    return QStringLiteral(
               "<!DOCTYPE html><html><body><pre id='seen'></pre>"
               "<script>function seen(frame) {"
               "  const page = frame.contentDocument;"
               "  const rows = Array.from(page.querySelectorAll('tr'), tr => Array.from(tr.cells,"
               "      td => td.innerText.replace(/\\s+/g, ' ').trim()).join('\\t'));"
               "  document.getElementById('seen').textContent = rows.join('\\n') + '\\n' + page.body.innerText;"
               "}</script>"
               "<iframe src='%1' style='width:1400px;height:3000px' onload='seen(this)'></iframe>"
               "</body></html>")
        .arg(QUrl::fromLocalFile(document).toString())
        .toUtf8();
}

QString unescaped(QString text)
{
    return text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&nbsp;"), QStringLiteral(" "))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// The rendered text of the document, its lines with blanks around them removed (so a table row
// ends at its last cell that shows something); empty when the browser did not render it.
QStringList renderedLines(const QString& document)
{
    QTemporaryDir profile;
    QTemporaryDir pages;
    const QString viewer = pages.filePath(QStringLiteral("viewer.html"));
    QFile page(viewer);
    if (!page.open(QIODevice::WriteOnly) || page.write(viewerOf(document)) < 0)
        return {};
    page.close();
    QProcess browser;
    browser.start(chromium(), {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                               QStringLiteral("--disable-gpu"), QStringLiteral("--disable-quic"),
                               QStringLiteral("--no-first-run"), QStringLiteral("--disable-background-networking"),
                               QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
                               QStringLiteral("--allow-file-access-from-files"),
                               QStringLiteral("--user-data-dir=") + profile.path(), QStringLiteral("--dump-dom"),
                               QUrl::fromLocalFile(viewer).toString()});
    if (!browser.waitForFinished(120000))
        browser.kill();
    const QString dom = QString::fromUtf8(browser.readAllStandardOutput());
    const qsizetype start = dom.indexOf(QStringLiteral("<pre id=\"seen\">"));
    const qsizetype end = dom.indexOf(QStringLiteral("</pre>"), start);
    if (start < 0 || end < 0)
        return {};
    QStringList lines;
    const QString seen = unescaped(dom.mid(start + 15, end - start - 15));
    for (const QString& line : seen.split(QLatin1Char('\n')))
        lines << line.trimmed();
    return lines;
}

// The cells of a rendered table row, as the browser separates them with tabs.
QString row(const QStringList& cells) { return cells.join(QLatin1Char('\t')); }

// A form loaded with a quotation of three items, item n at unit price n, quantity 2.
class BrowserForm : public LoadedProposalForm {
public:
    explicit BrowserForm(const QStringList& lots = {})
    {
        QList<Item> items;
        for (int n = 1; n <= 3; ++n) {
            Item item;
            item.itemCode = QStringLiteral("C%1").arg(n);
            item.lotItemCode = item.itemCode;
            item.unit = QStringLiteral("CX");
            item.description = n == 2 ? QStringLiteral("Papel A4 <b>75 g/m²") : QStringLiteral("Grampeador %1").arg(n);
            item.quantity = QStringLiteral("2");
            item.unitPrice = QString::number(n) + QStringLiteral("000,5");
            item.total = QString::number(2 * n) + QStringLiteral(".001,0000");
            item.brand = QStringLiteral("Marca %1").arg(n);
            item.clientName = Client;
            item.lotNumber = lots.value(n - 1);
            items << item;
        }
        load();
        openQuotation(m_files.write(QStringLiteral("cotacao.LCT"), items));
        session.ProposalValidity = QDate(2024, 4, 30);
    }
    QString document() const { return QDir(platform.folder).filePath(QStringLiteral("PROPOSTA.HTML")); }

private:
    QuotationFixture m_files;
};

} // namespace

class DocumentsInBrowserTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void itemDocument();
    void lotDocument();
};

void DocumentsInBrowserTest::init()
{
    if (chromium().isEmpty())
        QSKIP("chromium is not installed");
}

void DocumentsInBrowserTest::itemDocument()
{
    BrowserForm w;
    frm_Recebimento_Proposta& form = w.form();
    form.Imprimir();
    QCOMPARE(w.platform.opened, QStringList{w.document()});
    const QStringList lines = renderedLines(w.document());
    QVERIFY2(!lines.isEmpty(), "the browser rendered nothing");
    const QString all = lines.join(QLatin1Char('\n'));

    // The client's name as it stands in the quotation, markup and all, not run as a script.
    QVERIFY2(lines.contains(Client), qPrintable(all));
    QVERIFY(lines.contains(QStringLiteral("Proposta de Preços")));
    QVERIFY(lines.contains(QStringLiteral("Validade de Proposta: 30/04/2024")));
    QVERIFY(lines.contains(QStringLiteral("Razão Social do Licitante: Comercial Andrade Ltda")));
    // The bordered table: the header and one row per item with its prices.
    QVERIFY2(lines.contains(row({"Codigo", "Un", "Quantidade", "Descricao", "Marca", "Valor Unitário", "Valor Total"})),
             qPrintable(all));
    QVERIFY2(lines.contains(row({"C1", "CX", "2", "Grampeador 1", "Marca 1", "1.000,5000", "2.001,0000"})), qPrintable(all));
    QVERIFY(lines.contains(row({"C2", "CX", "2", "Papel A4 <b>75 g/m²", "Marca 2", "2.000,5000", "4.001,0000"})));
    QVERIFY(lines.contains(row({"C3", "CX", "2", "Grampeador 3", "Marca 3", "3.000,5000", "6.001,0000"})));
    QVERIFY2(lines.contains(QStringLiteral("Valor total..: 12.003,000")), qPrintable(all));
    QVERIFY(all.contains(QStringLiteral("Declaramos para todos os efeitos legais")));
}

void DocumentsInBrowserTest::lotDocument()
{
    BrowserForm w({"1", "1", "2"});
    frm_Recebimento_Proposta& form = w.form();
    form.ImprimirLote2(form.Gasparzinho, form.Txt_PrsLct.text(), form.Txt_Nome.text());
    QCOMPARE(w.platform.opened, QStringList{w.document()});
    const QStringList lines = renderedLines(w.document());
    QVERIFY2(!lines.isEmpty(), "the browser rendered nothing");
    const QString all = lines.join(QLatin1Char('\n'));

    QVERIFY2(lines.contains(Client), qPrintable(all));
    // Each lot's table: its heading with the number under "Un" and the value under "Descricao",
    // the header, then its items.
    const qsizetype lot1 = lines.indexOf(row({"Lote:", "1", "", "Valor Lote..: 6.002,000"}));
    const qsizetype lot2 = lines.indexOf(row({"Lote:", "2", "", "Valor Lote..: 6.001,000"}));
    QVERIFY2(lot1 >= 0 && lot2 > lot1, qPrintable(all));
    QVERIFY(lines.indexOf(row({"C1", "CX", "2", "Grampeador 1", "Marca 1", "1.000,5000", "2.001,0000"})) > lot1);
    QVERIFY(lines.indexOf(row({"C2", "CX", "2", "Papel A4 <b>75 g/m²", "Marca 2", "2.000,5000", "4.001,0000"})) < lot2);
    QVERIFY(lines.indexOf(row({"C3", "CX", "2", "Grampeador 3", "Marca 3", "3.000,5000", "6.001,0000"})) > lot2);
    QVERIFY2(lines.contains(QStringLiteral("Valor total dos Lotes..: 12.003,000")), qPrintable(all));
}

QTEST_GUILESS_MAIN(DocumentsInBrowserTest)
#include "tst_documents_in_browser.moc"
