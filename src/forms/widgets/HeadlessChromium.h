#pragma once
// PDFs printed by Chromium without a window: a fresh profile in a temporary folder that goes
// away afterwards, no network, no extensions, no first-run pages, and a time limit. The browser
// and every process it starts form a group of their own, stopped together when the work is
// cancelled or runs too long.
#include "forms/Platform.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

namespace zelt {

class HeadlessChromium {
public:
    // timeLimit: for a small page; a bigger one is given half a minute more for each megabyte.
    explicit HeadlessChromium(QString program = InstalledProgram(),
                              std::chrono::milliseconds timeLimit = std::chrono::minutes(2));

    // The installed browser, empty when there is none.
    static QString InstalledProgram();
    // What the browser is started with to print page into pdf, with its profile in profile.
    static QStringList Arguments(const QString& profile, const QString& page, const QString& pdf);

    Platform::PdfResult print(const QString& page, const QString& pdf, const std::function<bool()>& keepGoing) const;

private:
    QString m_program;
    std::chrono::milliseconds m_timeLimit;
};

} // namespace zelt
