#pragma once
// One running program per user for the quotation files opened from outside: the first start
// listens on a local socket that only this user can reach; a later start that names a file hands
// the file's path to it and ends, instead of opening a second window. A later start without a
// file runs on its own, as it always did.
#include "app/LocalSocket.h"
#include "app/RunLock.h"
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace zelt {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // name: the socket's full path; the program that listens on it holds name + ".lock".
    explicit SingleInstance(const QString& name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The user's own socket: in the user's runtime folder, which only the user can enter, and
    // named with the user's id. Empty when there is no such folder (then each start is alone).
    static QString DefaultName();

    enum class Start {
        Listening,  // this program takes the files of later starts
        HandedOver, // the file went to the running program: this one ends
        Alone,      // another program listens (or none can): this one runs on its own
    };
    // With a file, hands it to the program that listens when there is one; else listens.
    Start start(const QString& file);

    const QString& name() const { return m_name; }

signals:
    // A path sent by a later start; it is only a path: the form checks it as any chosen file.
    void fileReceived(const QString& path);

private:
    enum class Sent { Taken, NotTaken, NoListener };
    Sent send(const QString& file) const;
    bool listen();
    void accept();
    void stopListening();

    QString m_name;
    RunLock m_lock;
    Descriptor m_listening;
    QSocketNotifier* m_incoming = nullptr;
};

} // namespace zelt
