#pragma once
class QCoreApplication;

namespace zelt {

// Qt's own texts (message box buttons, the file dialog, context menus) in Brazilian
// Portuguese, and Brazilian number and date formats, whatever the machine's locale.
void UseBrazilianPortuguese(QCoreApplication& app);

} // namespace zelt
