// Hostile input through the proposal form, one row each: broken quotation files, things that
// are not files, and answer folders that refuse the answer. Each ends in its message or in the
// load's own behaviour; nothing is lost, nothing is written outside the folders involved, and
// nothing waits forever.
#include "forms/WindowTexts.h"
#include "quotation/QuotationFile.h"
#include "quotation/RowTotal.h"
#include "support/FileSizeLimit.h"
#include "support/QuotationFixture.h"
#include "support/RefusingFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <memory>

using namespace zelt;
using namespace zelt::fixture;

namespace {

// One value per table row. The first fourteen spoil the quotation itself. The last three keep a
// sound quotation and spoil the answer folder instead. The value's integer also names the row's
// answer subfolder, so no two rows share one.
enum class Hostile {
    ZeroBytes, HalfRecord, NoVersionMark, NulLedFields, LotsOutOfOrder, LotsNotNumbers, PricesNotNumbers,
    ProcessWithPath, MarkupDescription, Folder, Fifo, Device, TooLarge, Unreadable,
    ReadOnlyAnswerFolder, RemovedAnswerFolder, FullAnswerFolder,
};

// These are prefixes compared against the last dialog text: the generate button's success and
// failure messages, and two load messages shared by several rows.
const QString Written = QStringLiteral("Arquivo gerado com sucesso.");
const QString NotWritten = QStringLiteral("Não foi possível gravar o arquivo");
const QString Version = QStringLiteral("Favor solicitar que seu cliente atualize o sistema de gerar Proposta!");
const QString ChooseLot = QStringLiteral("Favor, escolha o lote para que seja carregado os itens.");

// Builds a well-formed record for item n, for example code 103 for n = 3, with quantity 2 at unit
// price 1,5. Its total comes from RowTotal over those same strings, so a row differs from a sound
// record only in what its case overrides.
Item priced(int n, const QString& lot = {})
{
    Item item;
    item.itemCode = QString::number(100 + n);
    item.lotItemCode = item.itemCode;
    item.unit = QStringLiteral("UN");
    item.description = QStringLiteral("Item %1").arg(n);
    item.quantity = QStringLiteral("2");
    item.unitPrice = QStringLiteral("1,5");
    item.total = RowTotal(item.quantity, item.unitPrice);
    item.clientName = QStringLiteral("Prefeitura");
    item.lotNumber = lot;
    return item;
}

// Returns items 1 through count in order, each with an empty lot number.
QList<Item> pricedItems(int count)
{
    QList<Item> items;
    for (int n = 1; n <= count; ++n)
        items << priced(n);
    return items;
}

// Gives one item per entry, item n taking the nth lot string. So {"2", "1"} yields item 101 in lot
// 2 and item 102 in lot 1.
QList<Item> pricedLots(const QStringList& lots)
{
    QList<Item> items;
    for (int n = 1; n <= lots.size(); ++n)
        items << priced(n, lots[n - 1]);
    return items;
}

// Three records whose Identification, description and unit price each begin with NUL.
QByteArray nulLedRecords()
{
    // Each record is RecordLength bytes, so a field of record n starts at n * RecordLength plus
    // that field's layout offset. Only that first byte is overwritten; the rest of each field is
    // left as priced wrote it.
    QByteArray bytes = bytesOf(pricedItems(3));
    for (int n = 0; n < 3; ++n)
        for (Field field : {Field::Identification, Field::Description, Field::UnitPrice})
            bytes[n * RecordLength + layoutOf(field).offset] = '\0';
    return bytes;
}

// Sets one member, chosen by pointer-to-member, on the leading items in order. Extra values are
// ignored, and items past the last value keep what priced gave them. The list is taken by value,
// so the caller's copy is untouched.
QList<Item> withFields(QList<Item> items, QString Item::*field, const QStringList& values)
{
    for (qsizetype i = 0; i < items.size() && i < values.size(); ++i)
        items[i].*field = values[i];
    return items;
}

// Every file under folder, with its path relative to it.
QStringList filesUnder(const QString& folder)
{
    QStringList names;
    // Hidden entries and directories are listed too, so a dot file or a nested folder made by the
    // form shows up. A nested entry's relative path contains '/'. Sorting makes two snapshots
    // comparable regardless of iteration order.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(folder).relativeFilePath(it.next());
    names.sort();
    return names;
}

// A file that cannot be opened reads as empty instead of failing here.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The test function rebuilds the fixture and the form for each row. Only m_answers lives across
// rows, holding one subfolder per row.
class BadInputTest : public QObject {
    Q_OBJECT

private slots:
    void hostileInputEndsInItsBehaviour_data();
    void hostileInputEndsInItsBehaviour();

private:
    QString quotation(Hostile hostile);
    // Every byte-level case writes the same name into the row's fresh fixture folder; the
    // too-large row's expected message names that file.
    QString itemFile(const QByteArray& bytes) { return m_files->writeBytes(QStringLiteral("cotacao.LCT"), bytes); }
    void generate(Hostile hostile, const QString& folder);

    // Replaced at the start of each row, so no row sees the files, form state or messages of the
    // row before it.
    std::unique_ptr<QuotationFixture> m_files;
    std::unique_ptr<LoadedProposalForm> m_w;
    QTemporaryDir m_answers;
};

// The quotation the row opens; an empty path skips the row.
QString BadInputTest::quotation(Hostile hostile)
{
    switch (hostile) {
    case Hostile::ZeroBytes: return itemFile({});
    // Keeps two records cut to one whole record, half of the second and one byte. If RecordLength
    // were 100, 151 bytes would remain. The row still expects two rows loaded.
    case Hostile::HalfRecord: return itemFile(bytesOf(pricedItems(2)).left(RecordLength + RecordLength / 2 + 1));
    // Only the third record gets a space instead of #. The row expects the version message, yet
    // all three rows load.
    case Hostile::NoVersionMark: return itemFile(bytesOf(withFields(pricedItems(3), &Item::versionMark, {"#", "#", " "})));
    case Hostile::NulLedFields: return itemFile(nulLedRecords());
    // Lot 2 comes before lot 1 and again after lot 3, so the lot numbers neither ascend nor stay
    // grouped.
    case Hostile::LotsOutOfOrder: return itemFile(bytesOf(pricedLots({"2", "1", "3", "2"})));
    // Two of the four lot fields are not digits: a word and a dash.
    case Hostile::LotsNotNumbers: return itemFile(bytesOf(pricedLots({"1", "um", "2", "-"})));
    case Hostile::PricesNotNumbers:
        // Per record, the price and quantity pairs are abc with 2, 1,5 with dois, and 1e9 with
        // 0x10. So even the middle record pairs a good price with a bad quantity.
        return itemFile(bytesOf(withFields(withFields(pricedItems(3), &Item::unitPrice, {"abc", "1,5", "1e9"}),
                                           &Item::quantity, {"2", "dois", "0x10"})));
    case Hostile::ProcessWithPath:
        // Each identification begins with ClientCnpj and then carries parent-folder steps, a
        // backslash, a rooted path and characters some file systems reject. The closing checks
        // show that nothing lands outside the answer and application folders.
        return itemFile(bytesOf(withFields(pricedItems(2), &Item::identification,
                                           {ClientCnpj + "../../" + "..\\x", ClientCnpj + "/etc/p" + "a:*?"})));
    case Hostile::MarkupDescription:
        // The final loop checks that no file added to the application folder contains the script
        // tag from these descriptions.
        return itemFile(bytesOf(withFields(pricedItems(2), &Item::description,
                                           {"<script>alert(1)</script>", "<b>negrito</b> & \"aspas\""})));
    case Hostile::Folder: {
        // Makes a directory named like a quotation. If mkpath fails, the empty path skips the row.
        const QString folder = m_files->path(QStringLiteral("PASTA.LCT"));
        return QDir().mkpath(folder) ? folder : QString();
    }
    case Hostile::Fifo: {
        const QString fifo = m_files->path(QStringLiteral("FILA.LCT"));
        // mkfifo returns 0 on success; any failure skips the row. The pipe has no writer, so a
        // plain blocking read-only open would not return, and the row expects the
        // not-a-regular-file message instead.
        return ::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0 ? fifo : QString();
    }
    // /dev/zero never reaches end of file. The row expects it refused by name as not a regular
    // file.
    case Hostile::Device: return QStringLiteral("/dev/zero");
    case Hostile::TooLarge: {
        const QString path = itemFile(bytesOf(pricedItems(1)));
        // Writes one real record, then extends the file to exactly one byte past
        // LargestQuotationBytes, the smallest size that breaks the limit.
        return QFile::resize(path, LargestQuotationBytes + 1) ? path : QString(); // sparse: takes no room
    }
    case Hostile::Unreadable: {
        if (geteuid() == 0)
            return QString(); // permissions do not stop root
        const QString path = itemFile(bytesOf(pricedItems(2)));
        // Only the owner write bit is left, so the owner cannot read the file and the row expects
        // the cannot-open message.
        QFile::setPermissions(path, QFile::WriteOwner);
        return path;
    }
    case Hostile::ReadOnlyAnswerFolder:
    case Hostile::RemovedAnswerFolder:
    // These three open a sound three-item quotation; generate applies their hostility to the
    // answer folder.
    case Hostile::FullAnswerFolder: return itemFile(bytesOf(pricedItems(3)));
    }
    // Not reached for any listed value; an empty path would only skip the row.
    return QString();
}

// The generate button with the answer folder as the row makes it.
void BadInputTest::generate(Hostile hostile, const QString& folder)
{
    frm_Recebimento_Proposta& form = m_w->form();
    // Points the folder chooser at this row's own subfolder.
    form.Dir1.setPath(folder);
    // The validity date is typed so that only the row's own hostility can stop the answer.
    form.Msk_VldProp.setText(QStringLiteral("31/12/2024"));
    // Load messages are cleared so the last text checked afterwards comes from the click.
    m_w->dialogs.messages.clear();
    if (hostile == Hostile::RemovedAnswerFolder) {
        // The folder is deleted after the chooser was pointed at it, so the form clicks with a
        // path that no longer exists.
        QVERIFY(QDir(folder).removeRecursively());
        form.Cmd_GerarArq_Click();
    } else if (hostile == Hostile::ReadOnlyAnswerFolder) {
        // The RefusingFolder is in scope only for this branch, so the refusal covers just the
        // click.
        const RefusingFolder refusing(folder);
        if (!refusing.refuses())
            QSKIP("this machine cannot make a folder refuse new files");
        form.Cmd_GerarArq_Click();
    } else if (hostile == Hostile::FullAnswerFolder) {
        // The limit object is scoped to this branch, so it covers only the click.
        const FileSizeLimit full(RecordLength); // the disk fills after the first record
        form.Cmd_GerarArq_Click();
    } else {
        form.Cmd_GerarArq_Click();
    }
}

// Rows whose quotation loads still write an answer with every loaded record. Rows whose file is
// refused load nothing, and their answer step ends in noDate. The three folder rows load normally
// and expect NotWritten.
void BadInputTest::hostileInputEndsInItsBehaviour_data()
{
    QTest::addColumn<Hostile>("hostile");
    QTest::addColumn<QString>("loadMessage"); // the start of the load's last message; empty: none
    QTest::addColumn<int>("items");           // the rows loaded, in the item or the all-items grid
    QTest::addColumn<QString>("answerMessage"); // the start of the generate button's last message

    const QString cannotOpen = QStringLiteral("Não foi possível abrir o arquivo");
    const QString noDate = QStringLiteral("A data deve ser informada!"); // nothing loaded, the date cleared
    // A zero-byte file is expected to give one grid row and the version message, and its answer is
    // still written.
    QTest::newRow("zero bytes") << Hostile::ZeroBytes << Version << 1 << Written;
    QTest::newRow("half a record") << Hostile::HalfRecord << Version << 2 << Written;
    QTest::newRow("a record without #") << Hostile::NoVersionMark << Version << 3 << Written;
    QTest::newRow("NUL-led fields") << Hostile::NulLedFields << QString() << 3 << Written;
    QTest::newRow("lots out of order") << Hostile::LotsOutOfOrder << ChooseLot << 4 << Written;
    QTest::newRow("lots not numbers") << Hostile::LotsNotNumbers << ChooseLot << 4 << Written;
    QTest::newRow("prices and quantities not numbers") << Hostile::PricesNotNumbers << QString() << 3 << Written;
    QTest::newRow("process with path characters") << Hostile::ProcessWithPath << QString() << 2 << Written;
    QTest::newRow("descriptions with markup") << Hostile::MarkupDescription << QString() << 2 << Written;
    // Each refused-file row expects the file's own name in the message and no rows.
    QTest::newRow("a folder") << Hostile::Folder << QStringLiteral("PASTA.LCT é uma pasta") << 0 << noDate;
    QTest::newRow("a FIFO") << Hostile::Fifo << QStringLiteral("FILA.LCT não é um arquivo comum") << 0 << noDate;
    QTest::newRow("a device") << Hostile::Device << QStringLiteral("zero não é um arquivo comum") << 0 << noDate;
    QTest::newRow("a file too large") << Hostile::TooLarge << QStringLiteral("O arquivo cotacao.LCT é grande demais")
                                      << 0 << noDate;
    QTest::newRow("no read permission") << Hostile::Unreadable << cannotOpen << 0 << noDate;
    QTest::newRow("read-only answer folder") << Hostile::ReadOnlyAnswerFolder << QString() << 3 << NotWritten;
    QTest::newRow("answer folder removed") << Hostile::RemovedAnswerFolder << QString() << 3 << NotWritten;
    QTest::newRow("answer folder full") << Hostile::FullAnswerFolder << QString() << 3 << NotWritten;
}

void BadInputTest::hostileInputEndsInItsBehaviour()
{
    QFETCH(Hostile, hostile);
    QFETCH(QString, loadMessage);
    QFETCH(int, items);
    QFETCH(QString, answerMessage);
    // Both objects are rebuilt per row so files and form state never carry over.
    m_files = std::make_unique<QuotationFixture>();
    m_w = std::make_unique<LoadedProposalForm>();
    const QString path = quotation(hostile);
    if (path.isEmpty())
        QSKIP("not made on this machine: as root a file cannot be kept from being read");
    // A snapshot taken before loading, compared at the end to show that neither opening nor
    // generating touched the quotation's folder.
    const QStringList quotationFolder = filesUnder(m_files->path(QString()));
    m_w->load();
    // Taken after load(), so files the form creates just by loading are not blamed on the hostile
    // input.
    const QStringList applicationFolder = filesUnder(m_w->platform.applicationFolder());
    // Messages from load() are dropped so the comparison below sees only what opening the
    // quotation said.
    m_w->dialogs.messages.clear();
    m_w->openQuotation(path);

    frm_Recebimento_Proposta& form = m_w->form();
    const QStringList shown = m_w->dialogs.texts();
    // left() makes this a prefix check. An empty loadMessage leaves both sides empty, so such rows
    // accept any message or none. If nothing was shown, the expected prefix must be empty.
    QCOMPARE(shown.isEmpty() ? QString() : shown.last().left(loadMessage.size()), loadMessage);
    // Both grids are summed because either may hold the rows, depending on whether the quotation
    // has lots.
    QCOMPARE(form.Grid_DadosArq.dataRows() + form.Gasparzinho.dataRows(), items);

    // Each row gets a subfolder named by its enum value, for example 16 for FullAnswerFolder,
    // inside the single temporary directory.
    const QString folder = QDir(m_answers.path()).filePath(QString::number(static_cast<int>(hostile)));
    QVERIFY(QDir().mkpath(folder));
    generate(hostile, folder);
    // This proves the button reported something; last() requires a non-empty list.
    QVERIFY(!m_w->dialogs.texts().isEmpty());
    QCOMPARE(m_w->dialogs.texts().last().left(answerMessage.size()), answerMessage);

    // Nothing lost: a written answer holds every record loaded, a refused one leaves the rows.
    const QStringList answers = QDir(folder).entryList({QStringLiteral("*.LCT")}, QDir::Files);
    // A written answer is exactly one .LCT file of one record per loaded row: 3 rows make 3 *
    // RecordLength bytes.
    if (answerMessage == Written) {
        QCOMPARE(answers.size(), 1);
        QCOMPARE(contents(QDir(folder).filePath(answers.first())).size(), qsizetype{items} * RecordLength);
    }
    else
        QCOMPARE(form.Grid_DadosArq.dataRows() + form.Gasparzinho.dataRows(), items);
    // Nothing outside: the quotation's folder as it was, only plain files added right in the
    // answer folder and the application folder, and no markup of the quotation in a document.
    QCOMPARE(filesUnder(m_files->path(QString())), quotationFolder);
    // An entry that is nested, shown by a '/' in its relative path, or is not a plain file fails
    // the check and is named in the failure.
    for (const QString& name : filesUnder(folder))
        QVERIFY2(QFileInfo(QDir(folder).filePath(name)).isFile() && !name.contains(QLatin1Char('/')), qPrintable(name));
    const QString application = m_w->platform.applicationFolder();
    for (const QString& name : filesUnder(application)) {
        // Entries present before the quotation opened are skipped, so only what this row added is
        // judged.
        if (applicationFolder.contains(name))
            continue;
        QVERIFY2(QFileInfo(QDir(application).filePath(name)).isFile() && !name.contains(QLatin1Char('/')), qPrintable(name));
        QVERIFY2(!contents(QDir(application).filePath(name)).contains("<script>"), qPrintable(name));
    }
}

// Runs without a GUI application object; the form is driven by calling its handlers directly.
QTEST_GUILESS_MAIN(BadInputTest)
#include "tst_bad_input.moc"
