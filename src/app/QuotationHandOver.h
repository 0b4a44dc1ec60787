#pragma once
// A quotation file handed to the program from outside (named when it started, or sent by a later
// start): it waits until the supplier has signed in and no dialog waits for an answer, and is
// then asked to open in the proposal form, as if chosen in the form's dialog.
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace zelt {

class MDIPrincipal;

class QuotationHandOver : public QObject {
    Q_OBJECT
public:
    // Whether the windows can take a file now. By default: while no dialog runs an event loop of
    // its own over the program's.
    using Ready = std::function<bool()>;
    explicit QuotationHandOver(MDIPrincipal& main, Ready ready = {}, QObject* parent = nullptr);

    // A file handed over; it replaces one that is still waiting.
    void receive(const QString& path);
    const QString& waiting() const { return m_waiting; }
    bool signedIn() const { return m_signedIn; }

    // True in the program's own event loop, false inside a dialog's.
    static bool NoDialogOpen();

signals:
    // The proposal form is to open the file (and be opened first, when it is not).
    void openRequested(const QString& path);

private:
    void offer();

    Ready m_ready;
    QString m_waiting;
    bool m_signedIn = false;
    QTimer m_offer;
};

} // namespace zelt
