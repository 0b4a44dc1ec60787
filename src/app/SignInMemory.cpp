// The sign-in as the program remembers it: the last identity filled in at the start, the ones
// used before offered in the company-name field, each kept when a sign-in succeeds.
#include "app/FrmExercicio.h"

namespace zelt {

void FrmExercicio::recallIdentities()
{
    m_known = m_recall ? m_recall->identities() : QList<RememberedIdentity>();
    Cmb_RazaoSocial.clear();
    for (const RememberedIdentity& known : m_known)
        Cmb_RazaoSocial.addItem(QStringLiteral("%1 — %2").arg(known.name, known.document));
    Cmd_Esquecer.setVisible(!m_known.isEmpty());
}

void FrmExercicio::Cmb_RazaoSocial_Click(int index)
{
    if (index >= 0 && index < m_known.size())
        showIdentity(m_known.at(index));
}

// The fields as the supplier would have typed them: the option chosen first (which empties both
// documents), then the document; its check digits are checked when the sign-in is confirmed.
void FrmExercicio::showIdentity(const RememberedIdentity& identity)
{
    Text1.setText(identity.name);
    if (identity.kind == QLatin1String("2")) {
        opt_Fisica_Click();
        msk_CPF.setText(identity.document);
    } else {
        opt_Juridica_Click();
        msk_CGC.setText(identity.document);
    }
}

// Forgets the identity whose document the fields show, or else the one of the name typed.
void FrmExercicio::Cmd_Esquecer_Click()
{
    if (!m_recall)
        return;
    const QString document = opt_Juridica.value() ? msk_CGC.text() : msk_CPF.text();
    const RememberedIdentity* shown = nullptr;
    for (const RememberedIdentity& known : m_known) {
        if (known.document == document) {
            shown = &known;
            break;
        }
    }
    for (qsizetype i = 0; !shown && i < m_known.size(); ++i) {
        if (m_known[i].name == Text1.text())
            shown = &m_known[i];
    }
    if (!shown)
        return;
    m_recall->forgetIdentity(shown->document);
    const QList<RememberedIdentity> before = m_known;
    recallIdentities();
    if (m_known.size() == before.size())
        return;
    Text1.setText(QString());
    applyDocumentOption(opt_Juridica.value());
}

void FrmExercicio::rememberIdentity()
{
    if (m_recall)
        m_recall->rememberIdentity({m_identity.SupplierName, m_identity.SupplierKind, m_identity.SupplierDocument});
}

} // namespace zelt
