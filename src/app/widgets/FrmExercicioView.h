#pragma once
#include <QWidget>

namespace zelt {

class FrmExercicio;

// The sign-in panel: its widgets bound to the controls of FrmExercicio.
class FrmExercicioView : public QWidget {
    Q_OBJECT
public:
    explicit FrmExercicioView(FrmExercicio& form, QWidget* parent = nullptr);

private:
    FrmExercicio& m_form;
};

} // namespace zelt
