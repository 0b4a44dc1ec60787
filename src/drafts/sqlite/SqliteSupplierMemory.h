#pragma once
// What the program remembers of its supplier, in the drafts' own SQLite file and through the
// drafts' own connection (the running program holds the file alone).
#include "drafts/SupplierMemory.h"
#include "drafts/sqlite/SqliteDraftStore.h"
#include <memory>

namespace zelt {

class SqliteStatement;

class SqliteSupplierMemory : public SupplierMemory {
public:
    explicit SqliteSupplierMemory(SqliteDraftStore& store);

    bool isOpen() const { return m_ready; }
    QString location() const override { return m_location; }
    Recalled<bool> isOn(MemoryKind kind) override;
    bool setOn(MemoryKind kind, bool on) override;
    Recalled<QList<RememberedIdentity>> identities() override;
    bool rememberIdentity(const RememberedIdentity& identity) override;
    bool forgetIdentity(const QString& document) override;
    Recalled<std::optional<RememberedParticulars>> particulars(const QString& document) override;
    bool rememberParticulars(const QString& document, const RememberedParticulars& particulars) override;
    Recalled<QString> folder(MemoryFolder folder) override;
    bool rememberFolder(MemoryFolder folder, const QString& path) override;
    Recalled<QHash<QString, OfferedPrice>> prices() override;
    bool rememberPrices(const QList<OfferedPrice>& prices) override;
    bool eraseAll() override;

private:
    bool createTables();
    bool prepare(SqliteStatement& statement, const char* sql) const;
    template <typename Work> bool inTransaction(Work work);
    bool readPrices();

    std::shared_ptr<SqliteConnection> m_connection;
    // The prices as the file holds them, read at the first asking: the running program holds the
    // file alone, so nothing but its own writes changes them.
    std::optional<QHash<QString, OfferedPrice>> m_prices;
    QString m_location;
    bool m_ready = false;
};

} // namespace zelt
