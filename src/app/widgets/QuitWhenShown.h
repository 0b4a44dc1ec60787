#pragma once
// For timing how long the program takes to start: with ZELT_QUIT_WHEN_SHOWN in its environment,
// the program ends as soon as its first window is on screen, painted, and the events waiting at
// that moment are handled; it writes that moment on its standard output ("shown at" and the
// steady clock's nanoseconds, the clock of CLOCK_MONOTONIC), for the one who started it to
// set against the moment it started it. Without it, nothing is watched.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>

namespace zelt {

class QuitWhenShown : public QObject {
public:
    static void InstallIfAsked(QCoreApplication& app)
    {
        if (qEnvironmentVariableIsSet("ZELT_QUIT_WHEN_SHOWN"))
            app.installEventFilter(new QuitWhenShown(&app));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_shown && event->type() == QEvent::Expose && watched->isWindowType()
            && static_cast<QWindow*>(watched)->isExposed()) {
            m_shown = true;
            // The window is painted while its exposure is handled; the quit waits in line behind it.
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("shown at %lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    explicit QuitWhenShown(QObject* parent) : QObject(parent) {}
    bool m_shown = false;
};

} // namespace zelt
