/*
 * Opens or creates the lock file and takes an exclusive flock without waiting.
 */
#include "app/RunLock.h"
#include <QFile>
#include <fcntl.h>
#include <sys/file.h>

namespace zelt {

bool RunLock::tryLock()
{
    if (m_descriptor.isValid())
        return true;
    Descriptor file(::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!file.isValid() || ::flock(file.get(), LOCK_EX | LOCK_NB) != 0)
        return false;
    // Kept open, the descriptor holds the lock until unlock or destruction.
    m_descriptor = std::move(file);
    return true;
}

} // namespace zelt
