#pragma once

#include <thread>

namespace zelt {

// The system's font configuration (fontconfig's files and caches, a few milliseconds) read on
// another core while the program builds its first window. Made before the application; the
// window's first text waits for it (ready()), as the toolkit would otherwise read it all again.
class FontsAhead {
public:
    FontsAhead();
    ~FontsAhead();
    FontsAhead(const FontsAhead&) = delete;
    FontsAhead& operator=(const FontsAhead&) = delete;

    void ready();

private:
    std::thread m_reading;
};

} // namespace zelt
