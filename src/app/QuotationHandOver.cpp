#include "app/QuotationHandOver.h"
#include "app/MDIPrincipal.h"
#include <QThread>
#include <utility>

namespace zelt {

namespace {

// How often a file waiting for a dialog to close asks again.
constexpr int RetryMilliseconds = 100;

} // namespace

QuotationHandOver::QuotationHandOver(MDIPrincipal& main, Ready ready, QObject* parent)
    : QObject(parent), m_ready(ready ? std::move(ready) : Ready(&QuotationHandOver::NoDialogOpen))
{
    m_offer.setSingleShot(true);
    connect(&m_offer, &QTimer::timeout, this, &QuotationHandOver::offer);
    // The sign-in is the only way into the proposal form: the first time the form is asked
    // for, the supplier has signed in.
    connect(&main, &MDIPrincipal::proposalFormRequested, this, [this] {
        m_signedIn = true;
        if (!m_waiting.isEmpty())
            m_offer.start(0);
    });
}

bool QuotationHandOver::NoDialogOpen() { return QThread::currentThread()->loopLevel() <= 1; }

void QuotationHandOver::receive(const QString& path)
{
    if (path.isEmpty())
        return;
    m_waiting = path;
    if (m_signedIn)
        m_offer.start(0); // after the handler that is running now has ended
}

void QuotationHandOver::offer()
{
    if (m_waiting.isEmpty())
        return;
    if (!m_ready()) {
        m_offer.start(RetryMilliseconds);
        return;
    }
    const QString path = std::exchange(m_waiting, QString());
    emit openRequested(path);
}

} // namespace zelt
