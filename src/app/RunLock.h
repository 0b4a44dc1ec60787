#pragma once
// The lock the listening program holds for its whole run: an advisory lock on a file beside its
// socket, which the system lets go of as soon as the program ends, however it ends (nothing is
// written or synced to take it, and no lock is ever left stale).
#include "app/Descriptor.h"
#include <QString>

namespace zelt {

class RunLock {
public:
    explicit RunLock(QString path) : m_path(std::move(path)) {}
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

    // Takes the lock at once; false when another program holds it or the file cannot be made.
    bool tryLock();
    void unlock() { m_descriptor.reset(); } // closing the only descriptor lets go of the lock

private:
    QString m_path;
    Descriptor m_descriptor;
};

} // namespace zelt
