#pragma once
#include <QWidget>

class QComboBox;

namespace zelt {

class FrmExercicio;

// The sign-in panel: its widgets bound to the controls of FrmExercicio.
class FrmExercicioView : public QWidget {
    Q_OBJECT
public:
    explicit FrmExercicioView(FrmExercicio& form, QWidget* parent = nullptr);

private:
    void bindRememberedNames(QComboBox* names);

    FrmExercicio& m_form;
};

} // namespace zelt
