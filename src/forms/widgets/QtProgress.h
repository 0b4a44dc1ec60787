#pragma once
// A long piece of work in a window-modal progress dialog with a "Cancelar" button; it appears
// only when the work lasts more than a moment.
#include "forms/Dialogs.h"

#include <QProgressDialog>

namespace zelt {

class QtProgress : public Progress {
public:
    QtProgress(QWidget* owner, const QString& title, const QString& text);

    void setText(const QString& text) override;
    void setSteps(int steps) override;
    void setStep(int step) override;
    bool cancelled() override;

private:
    QProgressDialog m_dialog;
};

} // namespace zelt
