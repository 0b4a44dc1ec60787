#include "app/RunLock.h"
#include <QFile>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zelt {

bool RunLock::tryLock()
{
    if (m_descriptor >= 0)
        return true;
    const int descriptor = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return false;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        ::close(descriptor);
        return false;
    }
    m_descriptor = descriptor;
    return true;
}

void RunLock::unlock()
{
    if (m_descriptor < 0)
        return;
    ::close(m_descriptor); // closing the only descriptor lets go of the lock
    m_descriptor = -1;
}

} // namespace zelt
