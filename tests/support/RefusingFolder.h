#pragma once
// A folder that takes no new file while the object lives: read-only for an ordinary user and,
// for root, whom permissions do not stop, marked immutable. refuses() tells whether the
// machine let it be made so.
#include <QDir>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace zelt::fixture {

class RefusingFolder {
public:
    explicit RefusingFolder(const QString& path) : m_path(path)
    {
        m_changed = geteuid() == 0 ? setImmutable(true)
                                   : QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~RefusingFolder()
    {
        if (!m_changed)
            return;
        if (geteuid() == 0)
            setImmutable(false);
        else
            QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    RefusingFolder(const RefusingFolder&) = delete;
    RefusingFolder& operator=(const RefusingFolder&) = delete;

    // True when a new file cannot be made in the folder.
    bool refuses() const
    {
        QFile probe(QDir(m_path).filePath(QStringLiteral("probe")));
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        probe.close();
        probe.remove();
        return false;
    }

private:
    bool setImmutable(bool immutable) const
    {
        const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    QString m_path;
    bool m_changed = false;
};

} // namespace zelt::fixture
