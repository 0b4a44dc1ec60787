#pragma once
// Everything the program asks of the machine outside its windows.
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

namespace zelt {

class Platform {
public:
    virtual ~Platform() = default;
    virtual QDate today() const = 0;
    // The folder of the program, or the per-user data folder when that one is not writable.
    virtual QString applicationFolder() const = 0;
    // Opens a local file in the default browser and returns at once; false when no browser
    // could be started.
    virtual bool openInBrowser(const QString& path) = 0;
    // Writes the PDF of a local HTML page as a browser prints it, the page's own print rules
    // deciding paper and margins. keepGoing is asked every little while and lets the window
    // answer meanwhile; false stops the work.
    enum class PdfResult {
        Written,
        Cancelled,   // keepGoing said no: nothing was written
        NoBrowser,   // no browser to print with is installed, or it could not be started
        Failed,      // the browser ended without writing a PDF
        TimedOut,    // the browser took too long and was stopped
    };
    virtual PdfResult printToPdf(const QString& page, const QString& pdf, const std::function<bool()>& keepGoing) = 0;
    // Requests to the help viewer; no help file is named, so they do nothing here.
    virtual void helpContents() = 0;
    virtual void helpQuit() = 0;

    // The machine's volumes, as the drive list shows them.
    virtual QStringList drives() const = 0;
    enum class DriveState { Ready, Unavailable, Failed };
    // Whether a drive can be entered, and its folder when it can.
    virtual DriveState driveFolder(const QString& drive, QString* folder) const = 0;
};

} // namespace zelt
