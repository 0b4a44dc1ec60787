#pragma once
// What the program remembers of its supplier, as the windows use it: each kind only while its
// switch is on, folders only while they still exist, and a store that fails told once a run while
// the program works on without it.
#include "drafts/SupplierMemory.h"
#include "forms/Dialogs.h"

namespace zelt {

class SupplierRecall {
public:
    SupplierRecall(SupplierMemory& memory, Dialogs& dialogs) : m_memory(memory), m_dialogs(dialogs) {}

    bool isOn(MemoryKind kind);
    void setOn(MemoryKind kind, bool on);

    // Most recent first; none while the sign-in memory is off.
    QList<RememberedIdentity> identities();
    void rememberIdentity(const RememberedIdentity& identity);
    void forgetIdentity(const QString& document);

    std::optional<RememberedParticulars> particulars(const QString& document);
    void rememberParticulars(const QString& document, const RememberedParticulars& particulars);

    // The folder remembered while it still exists, else empty.
    QString folder(MemoryFolder folder);
    void rememberFolder(MemoryFolder folder, const QString& path);

    QHash<QString, OfferedPrice> prices();
    void rememberPrices(const QList<OfferedPrice>& prices);

    // Asks first; true when everything remembered was removed.
    bool eraseAllAsked();

    bool failureShown() const { return m_failureShown; }

private:
    // ok: the store answered; otherwise the supplier is told, once.
    void note(bool ok);

    SupplierMemory& m_memory;
    Dialogs& m_dialogs;
    bool m_failureShown = false;
};

} // namespace zelt
