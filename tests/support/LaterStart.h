#pragma once
// A later start of the program, run in a thread of its own as another process would, while this
// thread goes on serving events as the running program does.
#include "app/SingleInstance.h"
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <atomic>
#include <optional>
#include <thread>

namespace zelt {

// Runs work in another thread and serves this thread's events until it ends.
template <typename Work> auto whileServing(Work work)
{
    std::optional<decltype(work())> result;
    std::atomic<bool> done{false};
    std::thread other([&] {
        result = work();
        done = true;
    });
    const QDeadlineTimer deadline(30000);
    while (!done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    other.join();
    return *result;
}

// A later start of the program on the socket given, naming the file given (or none).
inline SingleInstance::Start laterStart(const QString& name, const QString& file)
{
    return whileServing([&] { return SingleInstance(name).start(file); });
}

} // namespace zelt
