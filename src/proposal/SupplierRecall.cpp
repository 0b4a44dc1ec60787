/*
 * Wraps SupplierMemory so that each read or write first checks the switch of its kind and passes
 * the store's success to note(). note() tells the supplier about a failing store only once per
 * object. While a switch is off, reads of that kind return empty results and writes are skipped.
 */
#include "proposal/SupplierRecall.h"
#include "forms/WindowTexts.h"
#include <QFileInfo>

namespace zelt {

bool SupplierRecall::isOn(MemoryKind kind)
{
    // A switch that cannot be read counts as off, and the failure is noted like any other.
    const Recalled<bool> on = m_memory.isOn(kind);
    note(on.ok);
    return on.ok && on.value;
}

void SupplierRecall::setOn(MemoryKind kind, bool on) { note(m_memory.setOn(kind, on)); }

QList<RememberedIdentity> SupplierRecall::identities()
{
    if (!isOn(MemoryKind::SignIn))
        return {};
    const auto found = m_memory.identities();
    note(found.ok);
    return found.value;
}

void SupplierRecall::rememberIdentity(const RememberedIdentity& identity)
{
    if (isOn(MemoryKind::SignIn))
        note(m_memory.rememberIdentity(identity));
}

// Forgetting is not gated by the sign-in switch, so an identity can be removed while remembering
// is off.
void SupplierRecall::forgetIdentity(const QString& document) { note(m_memory.forgetIdentity(document)); }

std::optional<RememberedParticulars> SupplierRecall::particulars(const QString& document)
{
    if (!isOn(MemoryKind::Particulars))
        return std::nullopt;
    const auto found = m_memory.particulars(document);
    note(found.ok);
    return found.value;
}

void SupplierRecall::rememberParticulars(const QString& document, const RememberedParticulars& particulars)
{
    if (isOn(MemoryKind::Particulars))
        note(m_memory.rememberParticulars(document, particulars));
}

QString SupplierRecall::folder(MemoryFolder folder)
{
    if (!isOn(MemoryKind::Folders))
        return {};
    const auto found = m_memory.folder(folder);
    note(found.ok);
    // A stored folder that is empty or is no longer a directory comes back as an empty string.
    return !found.value.isEmpty() && QFileInfo(found.value).isDir() ? found.value : QString();
}

void SupplierRecall::rememberFolder(MemoryFolder folder, const QString& path)
{
    // An empty path is never passed to the store.
    if (isOn(MemoryKind::Folders) && !path.isEmpty())
        note(m_memory.rememberFolder(folder, path));
}

QHash<QString, OfferedPrice> SupplierRecall::prices()
{
    if (!isOn(MemoryKind::Prices))
        return {};
    auto found = m_memory.prices();
    note(found.ok);
    return std::move(found.value);
}

void SupplierRecall::rememberPrices(const QList<OfferedPrice>& prices)
{
    // The empty check comes first, so an empty list neither reads the switch nor writes to the
    // store.
    if (!prices.isEmpty() && isOn(MemoryKind::Prices))
        note(m_memory.rememberPrices(prices));
}

bool SupplierRecall::eraseAllAsked()
{
    const QString question = QStringLiteral("Apagar todos os dados guardados: razões sociais e documentos, dados "
                                            "pessoais, pastas e preços oferecidos?");
    // Only a Yes answer erases, and the erase is not gated by any switch.
    if (m_dialogs.message(MessageIcon::None, AttentionTitle, question, MessageButtons::YesNo) != Answer::Yes)
        return false;
    const bool erased = m_memory.eraseAll();
    note(erased);
    return erased;
}

void SupplierRecall::note(bool ok)
{
    // After the first failure, m_failureShown stays set for the life of the object, so later
    // failures stay silent; a success never resets it.
    if (ok || m_failureShown)
        return;
    m_failureShown = true;
    m_dialogs.message(MessageIcon::Information, AttentionTitle,
                      QStringLiteral("Não foi possível ler ou guardar os dados do fornecedor em\n%1\n"
                                     "O programa continua funcionando, mas não lembrará razão social, dados "
                                     "pessoais, pastas nem preços oferecidos.")
                          .arg(m_memory.location()));
}

} // namespace zelt
