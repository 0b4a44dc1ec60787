/*
 * Holds the main window's toolbar and menus and routes toolbar clicks. A click matching one of the
 * five named commands goes to the active child form through a ChildCommands member pointer, and
 * "Ajuda" goes to the platform's help. Loading sets the versioned caption and disables four
 * toolbar buttons and every menu; activation disables the buttons again.
 */
#include "app/MDIPrincipal.h"
#include <functional>

namespace zelt {

namespace {

QList<ToolbarButton> toolbarButtons()
{
    return {
        {QStringLiteral("Salvar"), QStringLiteral("Salvar (F2)"), 1},
        {QStringLiteral("Excluir"), QStringLiteral("Excluir (F3)"), 2},
        {QStringLiteral("Cancelar"), QStringLiteral("Cancelar (F4)"), 3},
        {QString(), QString(), 0, true},
        {QStringLiteral("Imprimir"), QStringLiteral("Imprimir (Ctrl + P)"), 4},
    };
}

} // namespace

MDIPrincipal::MDIPrincipal(Dialogs& dialogs, Platform& platform, QObject* parent)
    : QObject(parent),
      Toolbar1(QStringLiteral("Toolbar1"), toolbarButtons()),
      MnuMov(QStringLiteral("MnuMov"), QStringLiteral("&Movimentação"), QString()),
      m_dialogs(dialogs),
      m_platform(platform),
      m_emissao0(QStringLiteral("Emissao(0)"), QStringLiteral("&Emissão Arquivo Para Cotação"), QString()),
      m_emissao1(QStringLiteral("Emissao(1)"), QStringLiteral("&Emissão de Proposta"), QString())
{
    setObjectName(QStringLiteral("MDIPrincipal"));
    // The file-issue entry starts hidden and disabled; Emissao_Click acts only on index 1.
    m_emissao0.setVisible(false);
    m_emissao0.setEnabled(false);
}

QString MDIPrincipal::Caption(int major, int minor, int revision)
{
    // Version 2.1.0 gives the trimmed main title followed by " - Vs: 2.1.0".
    return QString::fromUtf8(MainTitle).trimmed() + QStringLiteral(" - Vs: ")
        + QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(revision);
}

void MDIPrincipal::MDIForm_Load()
{
    m_caption = Caption(ZELT_VERSION_MAJOR, ZELT_VERSION_MINOR, ZELT_VERSION_PATCH);
    emit captionChanged();
    SetToolbarButtons(false, false, false, false);
    EnableMenus(false);
}

void MDIPrincipal::MDIForm_Activate() { SetToolbarButtons(false, false, false, false); }

// Unloading the main window quits the platform's help.
void MDIPrincipal::MDIForm_Unload() { m_platform.helpQuit(); }

void MDIPrincipal::SetToolbarButtons(bool salvar, bool excluir, bool cancelar, bool imprimir)
{
    Toolbar1.setButtonEnabled(1, salvar);
    Toolbar1.setButtonEnabled(2, excluir);
    Toolbar1.setButtonEnabled(3, cancelar);
    // Imprimir is addressed as 5, one past the separator that sits fourth in the toolbar list.
    Toolbar1.setButtonEnabled(5, imprimir);
}

void MDIPrincipal::EnableMenus(bool enabled)
{
    for (MenuItem* menu : menus())
        menu->setEnabled(enabled);
}

void MDIPrincipal::Toolbar1_ButtonClick(const QString& description)
{
    static const QList<std::pair<QString, void (ChildCommands::*)()>> commands{
        {QStringLiteral("Salvar"), &ChildCommands::Salvar},
        {QStringLiteral("Excluir"), &ChildCommands::Excluir},
        {QStringLiteral("Cancelar"), &ChildCommands::Cancelar},
        {QStringLiteral("Localizar"), &ChildCommands::Localizar},
        {QStringLiteral("Imprimir"), &ChildCommands::Imprimir},
    };
    for (const auto& [name, command] : commands) {
        if (name == description) {
            // A matched command with no active child does nothing and returns before the help
            // check.
            if (m_activeChild)
                (m_activeChild->*command)();
            return;
        }
    }
    // Only text matching no command gets here; "Ajuda" opens the help contents and any other text
    // is ignored.
    if (description == QLatin1String("Ajuda"))
        m_platform.helpContents();
}

void MDIPrincipal::Emissao_Click(int index)
{
    // Any index other than 1 is ignored.
    if (index == 1)
        ShowProposalForm();
}

void MDIPrincipal::setClientSize(int width, int height)
{
    m_clientWidth = width;
    m_clientHeight = height;
}

} // namespace zelt
