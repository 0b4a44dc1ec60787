// A Qt Widgets hello-world, built as the program is, for setting the program's start against the
// start of the toolkit alone (bench_start_up).
#include "app/widgets/QuitWhenShown.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zelt::QuitWhenShown::InstallIfAsked(app);
    QLabel label(QStringLiteral("Olá, mundo"));
    label.setAccessibleName(QStringLiteral("Saudação"));
    label.show();
    return QApplication::exec();
}
