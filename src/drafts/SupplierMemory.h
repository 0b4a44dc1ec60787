#pragma once
// What the program remembers of its supplier from one run to the next: the identities it signed
// in with, its particulars by document, the folders it used and the prices it offered. Nothing of
// it is ever sent anywhere unseen: the windows offer it back and the supplier takes it or not.
#include "output/SupplierParticulars.h"
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace zelt {

// A company name and document the supplier signed in with.
struct RememberedIdentity {
    QString name;     // as typed
    QString kind;     // "1" CNPJ, "2" CPF
    QString document; // with its punctuation
    bool operator==(const RememberedIdentity&) const = default;
};

// The particulars of the supplier panel as the last answer of a document carried them.
struct RememberedParticulars {
    SupplierParticulars particulars;
    QDate answeredOn;
};

// An item priced in an answer: its code and unit, what it was, the price and brand offered, and
// the quotation it was offered in.
struct OfferedPrice {
    QString code;
    QString unit;
    QString description;
    QString price; // as the answer's cell holds it, "12,5000"
    QString brand;
    QString client;    // the buying body
    QString quotation; // process and year, "000123/2026"
    QDate answeredOn;
    bool operator==(const OfferedPrice&) const = default;
};

// The key of an item for its offered prices: the same code in the same unit.
QString OfferedPriceKey(const QString& code, const QString& unit);

// Each kind of memory, each with its own switch.
enum class MemoryKind { SignIn, Particulars, Folders, Prices };
inline constexpr MemoryKind MemoryKinds[] = {MemoryKind::SignIn, MemoryKind::Particulars, MemoryKind::Folders,
                                            MemoryKind::Prices};

// The folders remembered.
enum class MemoryFolder { Quotations, Answers };

// A reading: ok is false when the store could not be read.
template <typename T> struct Recalled {
    bool ok = true;
    T value{};
};

// The store of what is remembered. Every write is one transaction: false when the store could
// not take it.
class SupplierMemory {
public:
    virtual ~SupplierMemory() = default;
    // Where it lives, for the message that says it cannot be kept there.
    virtual QString location() const = 0;

    // A kind switched off is neither kept nor offered; every kind is on until switched off.
    virtual Recalled<bool> isOn(MemoryKind kind) = 0;
    virtual bool setOn(MemoryKind kind, bool on) = 0;

    // The identities, the most recently used first.
    virtual Recalled<QList<RememberedIdentity>> identities() = 0;
    // Kept as the most recent one (the one of the same document replaced).
    virtual bool rememberIdentity(const RememberedIdentity& identity) = 0;
    virtual bool forgetIdentity(const QString& document) = 0;

    virtual Recalled<std::optional<RememberedParticulars>> particulars(const QString& document) = 0;
    virtual bool rememberParticulars(const QString& document, const RememberedParticulars& particulars) = 0;

    virtual Recalled<QString> folder(MemoryFolder folder) = 0;
    virtual bool rememberFolder(MemoryFolder folder, const QString& path) = 0;

    // Every price offered, by OfferedPriceKey, the last offer of each item: one reading.
    virtual Recalled<QHash<QString, OfferedPrice>> prices() = 0;
    // The priced items of one answer, each replacing what its item had.
    virtual bool rememberPrices(const QList<OfferedPrice>& prices) = 0;

    // Everything remembered goes; the switches stay as they are.
    virtual bool eraseAll() = 0;
};

} // namespace zelt
