/*
 * Owns one POSIX file descriptor, with -1 meaning none. A move hands ownership over, and reset
 * closes the one held before taking another, so each descriptor is closed once.
 */
#pragma once
// A file descriptor owned alone: closed when it goes or is given another.
#include <unistd.h>

namespace zelt {

class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    ~Descriptor() { reset(); }
    Descriptor(Descriptor&& other) noexcept : m_descriptor(other.release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        // A self-move is skipped because reset would close the very descriptor it is taking back.
        if (this != &other)
            reset(other.release());
        return *this;
    }

    int get() const { return m_descriptor; }
    bool isValid() const { return m_descriptor >= 0; }
    int release()
    {
        const int descriptor = m_descriptor;
        m_descriptor = -1;
        return descriptor;
    }
    void reset(int descriptor = -1)
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        m_descriptor = descriptor;
    }

private:
    int m_descriptor = -1;
};

} // namespace zelt
