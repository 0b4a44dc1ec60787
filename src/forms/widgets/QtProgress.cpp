/*
 * Shows work progress through a QProgressDialog behind the Progress interface. The constructor
 * sets the dialog up with no steps, setSteps gives it a range, setStep moves the bar, and
 * cancelled lets queued events run so that a click on Cancelar is seen. With auto close and auto
 * reset off, reaching the last step neither hides nor resets the dialog.
 */
#include "forms/widgets/QtProgress.h"

#include <QCoreApplication>

namespace zelt {

namespace {

constexpr int ShownAfterMilliseconds = 400;

} // namespace

// A range of 0 to 0 shows a busy bar until setSteps gives a real range.
QtProgress::QtProgress(QWidget* owner, const QString& title, const QString& text)
    : m_dialog(text, QStringLiteral("Cancelar"), 0, 0, owner)
{
    m_dialog.setObjectName(QStringLiteral("Progresso"));
    m_dialog.setWindowTitle(title);
    m_dialog.setAccessibleName(title);
    m_dialog.setWindowModality(Qt::WindowModal);
    m_dialog.setMinimumDuration(ShownAfterMilliseconds);
    m_dialog.setAutoClose(false);
    m_dialog.setAutoReset(false);
    m_dialog.setValue(0);
}

void QtProgress::setText(const QString& text) { m_dialog.setLabelText(text); }

void QtProgress::setSteps(int steps)
{
    m_dialog.setRange(0, steps);
    m_dialog.setValue(0);
}

void QtProgress::setStep(int step) { m_dialog.setValue(step); }

bool QtProgress::cancelled()
{
    // The caller's loop holds the event loop, so without this a click on Cancelar would never
    // reach the dialog.
    QCoreApplication::processEvents();
    return m_dialog.wasCanceled();
}

} // namespace zelt
