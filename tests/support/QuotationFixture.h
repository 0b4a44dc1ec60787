#pragma once
// Quotation files for tests and benchmarks, and a proposal form loaded through the scripted
// seams:
//
//     QuotationFixture files;
//     const QString path = files.write("itens.LCT", {Item{.itemCode = "10", .quantity = "3"}});
//     LoadedProposalForm w;
//     w.openQuotation(path);
//     QCOMPARE(w.form().Grid_DadosArq.text(1, ColCode), "10");
#include "proposal/frm_Recebimento_Proposta.h"
#include "quotation/QuotationRecord.h"
#include "support/MemoryDraftStore.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPlatform.h"

#include <QFile>
#include <QList>
#include <QMap>
#include <QTemporaryDir>

#include <memory>

namespace zelt::fixture {

// The buying body's CNPJ, process number and year, as a quotation carries them.
inline const QString ClientCnpj = QStringLiteral("12345678000195");
inline const QString Process = QStringLiteral("000123");
inline const QString ProcessYear = QStringLiteral("2014");

// One item of a quotation; every field is written with QuotationRecord::setField.
struct Item {
    QString itemCode;
    QString lotItemCode;
    QString unit;
    QString description;
    QString quantity;
    QString unitPrice;
    QString brand;
    QString total;
    QString clientName;
    QString lotNumber;
    QString notes;
    QString identification = ClientCnpj + Process + ProcessYear;
    QString versionMark = QStringLiteral("#");
};

inline QuotationRecord record(const Item& item)
{
    QuotationRecord r;
    r.setField(Field::Identification, item.identification);
    r.setField(Field::ItemCode, item.itemCode);
    r.setField(Field::LotItemCode, item.lotItemCode);
    r.setField(Field::Unit, item.unit);
    r.setField(Field::Description, item.description);
    r.setField(Field::Quantity, item.quantity);
    r.setField(Field::UnitPrice, item.unitPrice);
    r.setField(Field::Brand, item.brand);
    r.setField(Field::TotalValue, item.total);
    r.setField(Field::ClientName, item.clientName);
    r.setField(Field::Notes, item.notes);
    r.setField(Field::LotNumber, item.lotNumber);
    r.setField(Field::VersionMark, item.versionMark);
    return r;
}

// The bytes of a quotation file holding the items in order.
inline QByteArray bytesOf(const QList<Item>& items)
{
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(items.size()) * RecordLength);
    for (const Item& item : items)
        bytes.append(record(item).data(), RecordLength);
    return bytes;
}

// Items of a quotation by lots: one item for each lot number given, in that order, each with its
// lot number as it stands in the list and an item code "L<lot>-<record>".
inline QList<Item> itemsOfLots(const QList<QString>& lotNumbers)
{
    QList<Item> items;
    for (qsizetype i = 0; i < lotNumbers.size(); ++i) {
        Item item;
        item.lotItemCode = QStringLiteral("L%1-%2").arg(lotNumbers[i]).arg(i + 1);
        item.itemCode = QStringLiteral("I%1").arg(i + 1);
        item.description = QStringLiteral("Item %1").arg(i + 1);
        item.quantity = QStringLiteral("1");
        item.lotNumber = lotNumbers[i];
        items << item;
    }
    return items;
}

// Files written into a temporary folder that goes away with the fixture.
class QuotationFixture {
public:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QString writeBytes(const QString& name, const QByteArray& bytes) const
    {
        const QString file = path(name);
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return QString();
        return file;
    }

    QString write(const QString& name, const QList<Item>& items) const { return writeBytes(name, bytesOf(items)); }

private:
    QTemporaryDir m_dir;
};

// The main window as the proposal form sees it: its client size, and every toolbar and menu
// call recorded.
class RecordingHost : public ProposalHost {
public:
    void setToolbarButtonEnabled(int index, bool enabled) override { toolbar[index] = enabled; }
    void EnableMenus(bool enabled) override { menuCalls << enabled; }
    int clientWidth() const override { return width; }
    int clientHeight() const override { return height; }

    QMap<int, bool> toolbar; // the last state set for each button
    QList<bool> menuCalls;
    int width = 12000;  // narrower than the proposal form's design
    int height = 6000;  // and lower
};

// A proposal form with its seams, loaded as the main window loads it. The form is created by
// load() and can be closed and created again in the same session.
class LoadedProposalForm {
public:
    LoadedProposalForm()
    {
        identity.SupplierName = QStringLiteral("Comercial Andrade Ltda");
        identity.SupplierKind = QStringLiteral("1");
        identity.SupplierDocument = QStringLiteral("11.222.333/0001-81");
    }

    // Creates the window (closing one already open) and runs its load.
    frm_Recebimento_Proposta& load()
    {
        m_form.reset();
        m_form = std::make_unique<frm_Recebimento_Proposta>(host, dialogs, platform, *draftStore, identity, session);
        m_form->setRecall(recall);
        m_form->Form_Load();
        return *m_form;
    }

    // Creates the window without loading it: its controls in their design state.
    frm_Recebimento_Proposta& create()
    {
        m_form.reset();
        m_form = std::make_unique<frm_Recebimento_Proposta>(host, dialogs, platform, *draftStore, identity, session);
        m_form->setRecall(recall);
        return *m_form;
    }

    // Closes the window; its variables stay in the session.
    void close() { m_form.reset(); }

    frm_Recebimento_Proposta& form()
    {
        if (!m_form)
            load();
        return *m_form;
    }

    // The supplier picks path in the file dialog of "Localizar Arquivo:".
    void openQuotation(const QString& path)
    {
        dialogs.chosenFiles.enqueue(path);
        form().Cmd_LocalizarArq_Click();
    }

    RecordingHost host;
    ScriptedDialogs dialogs;
    ScriptedPlatform platform;
    MemoryDraftStore drafts; // empty for each fixture: no quotation is offered a draft unless a test keeps one
    DraftStore* draftStore = &drafts; // the store the form is given; set before load()
    SupplierRecall* recall = nullptr;  // what the form remembers, none unless set before load()
    SupplierIdentity identity;
    ProposalSession session;

private:
    std::unique_ptr<frm_Recebimento_Proposta> m_form; // last: goes before the seams it uses
};

} // namespace zelt::fixture
