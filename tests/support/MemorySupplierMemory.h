/*
 * Implements SupplierMemory over plain in-memory containers that tests can read and preset
 * directly. Every change goes through write(), which refuses everything while failing is set and
 * otherwise counts one write, so tests can check both refusals and how many writes a step caused.
 * While failing, reads return false as the first value of their Recalled. Identities are kept one
 * per document, newest first, and erasing everything leaves the on/off settings in place.
 */
#pragma once
// What the program remembers, for tests and benchmarks: kept in memory, every write counted; a
// failing memory refuses every read and write, as one on a read-only or full disk does.
#include "drafts/SupplierMemory.h"
#include <QMap>

namespace zelt {

class MemorySupplierMemory : public SupplierMemory {
public:
    QString location() const override { return QStringLiteral("/memória/dados"); }

    Recalled<bool> isOn(MemoryKind kind) override
    {
        if (failing)
            return {false, true};
        // A kind counts as on unless it is a key of off; only the keys matter, since every
        // inserted value is true.
        return {true, !off.contains(kind)};
    }
    bool setOn(MemoryKind kind, bool on) override
    {
        if (!write())
            return false;
        if (on)
            off.remove(kind);
        else
            off.insert(kind, true);
        return true;
    }

    Recalled<QList<RememberedIdentity>> identities() override
    {
        if (failing)
            return {false, {}};
        return {true, known};
    }
    bool rememberIdentity(const RememberedIdentity& identity) override
    {
        if (!write())
            return false;
        // Dropping the document's earlier entry before prepending keeps one entry per document,
        // newest first: remembering A, B, then A again leaves [A, B].
        forgetIn(identity.document);
        known.prepend(identity);
        return true;
    }
    bool forgetIdentity(const QString& document) override
    {
        if (!write())
            return false;
        forgetIn(document);
        return true;
    }

    Recalled<std::optional<RememberedParticulars>> particulars(const QString& document) override
    {
        if (failing)
            return {false, std::nullopt};
        // An unknown document gives a default-built Recalled, not the {false, ...} of a failing
        // read.
        if (!particularsByDocument.contains(document))
            return {};
        return {true, particularsByDocument.value(document)};
    }
    bool rememberParticulars(const QString& document, const RememberedParticulars& kept) override
    {
        if (!write())
            return false;
        particularsByDocument.insert(document, kept);
        return true;
    }

    Recalled<QString> folder(MemoryFolder which) override
    {
        if (failing)
            return {false, {}};
        // A folder never remembered reads back as an empty string, and the read still succeeds.
        return {true, folders.value(which)};
    }
    bool rememberFolder(MemoryFolder which, const QString& path) override
    {
        if (!write())
            return false;
        folders.insert(which, path);
        return true;
    }

    Recalled<QHash<QString, OfferedPrice>> prices() override
    {
        if (failing)
            return {false, {}};
        // Only successful reads are counted, so a failing read leaves priceReadings as it was.
        ++priceReadings;
        return {true, offered};
    }
    bool rememberPrices(const QList<OfferedPrice>& prices) override
    {
        if (!write())
            return false;
        // Entries are keyed by code and unit, so a later price for the same pair replaces the
        // earlier one.
        for (const OfferedPrice& price : prices)
            offered.insert(OfferedPriceKey(price.code, price.unit), price);
        return true;
    }

    bool eraseAll() override
    {
        if (!write())
            return false;
        // off is not cleared, so which kinds are switched off survives an erase.
        known.clear();
        particularsByDocument.clear();
        folders.clear();
        offered.clear();
        return true;
    }

    QMap<MemoryKind, bool> off;
    QList<RememberedIdentity> known; // most recent first
    QHash<QString, RememberedParticulars> particularsByDocument;
    QMap<MemoryFolder, QString> folders;
    QHash<QString, OfferedPrice> offered;
    bool failing = false;
    int writes = 0;
    int priceReadings = 0;

private:
    bool write()
    {
        if (failing)
            return false;
        ++writes;
        return true;
    }
    void forgetIn(const QString& document)
    {
        known.removeIf([&](const RememberedIdentity& k) { return k.document == document; });
    }
};

} // namespace zelt
