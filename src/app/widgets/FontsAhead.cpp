#include "app/widgets/FontsAhead.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>
#include <system_error>

namespace zelt {

namespace {

// Sent to a core other than the one building the window, where the program may use another: a
// new thread otherwise often waits its turn behind the window on the same core.
void keepOffThisCore(std::thread& thread)
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    const int here = sched_getcpu();
    if (here < 0 || sched_getaffinity(0, sizeof cores, &cores) != 0 || CPU_COUNT(&cores) < 2)
        return;
    CPU_CLR(here, &cores);
    pthread_setaffinity_np(thread.native_handle(), sizeof cores, &cores);
}

} // namespace

FontsAhead::FontsAhead()
{
    try {
        m_reading = std::thread([] {
            pthread_setname_np(pthread_self(), "fonts");
            FcInit();
        });
    } catch (const std::system_error&) {
        return; // no thread to be had: the toolkit reads the fonts itself, as it always can
    }
    keepOffThisCore(m_reading);
}

FontsAhead::~FontsAhead()
{
    ready();
}

void FontsAhead::ready()
{
    if (m_reading.joinable())
        m_reading.join();
}

} // namespace zelt
