// The main window's logic: caption, toolbar and menu states, toolbar dispatch, ending.
#include "app/MDIPrincipal.h"
#include "support/RecordingChild.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPlatform.h"
#include <QSignalSpy>
#include <QTest>

using namespace zelt;

namespace {

// The scripted dialogs and platform are declared before main, so they are built first and outlive
// nothing main still needs.
struct MainWindow {
    ScriptedDialogs dialogs;
    ScriptedPlatform platform;
    MDIPrincipal main{dialogs, platform};

    // The enabled state of the toolbar's five positions, separator included.
    QList<bool> toolbarStates() const
    {
        QList<bool> states;
        // Toolbar positions are 1-based and include the separator, so the list has one entry per
        // position, separator at index 3.
        for (int i = 1; i <= main.Toolbar1.count(); ++i)
            states << main.Toolbar1.button(i).enabled;
        return states;
    }
};

// Caption prefix; the version is appended after " - Vs: ".
const QString Title = QStringLiteral("ZELT - Sistema de Cotação de Preço");

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void captionCarriesTheProgramVersion();
    void captionWritesTheVersionWithoutLeadingZeros_data();
    void captionWritesTheVersionWithoutLeadingZeros();
    void loadDisablesToolbarAndEveryMenu();
    void activationDisablesTheToolbarAgain();
    void setToolbarButtonsLeavesTheSeparatorAlone_data();
    void setToolbarButtonsLeavesTheSeparatorAlone();
    void enablingTheMenusEnablesEveryMenu();

    void toolbarDispatchesByDescription_data();
    void toolbarDispatchesByDescription();
    void toolbarWithoutActiveChildCallsNothing();
    void toolbarCallsTheChildActiveAtTheClick();

    void emissaoDeProposta();
    void unloadTellsTheHelpViewerToQuit();
    void showErrorIsAnUntitledErrorBox();
};

void MainWindowTest::captionCarriesTheProgramVersion()
{
    MainWindow w;
    // The spy counts captionChanged, so Load must emit it exactly once.
    QSignalSpy captionChanges(&w.main, &MDIPrincipal::captionChanged);

    w.main.MDIForm_Load();

    // The build's version macros are formatted with plain arg, without padding, as the caption
    // must be.
    const QString version = QStringLiteral("%1.%2.%3").arg(ZELT_VERSION_MAJOR).arg(ZELT_VERSION_MINOR).arg(ZELT_VERSION_PATCH);
    QCOMPARE(w.main.caption(), Title + QStringLiteral(" - Vs: ") + version);
    QCOMPARE(captionChanges.count(), 1);
}

void MainWindowTest::captionWritesTheVersionWithoutLeadingZeros_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("ending");

    // The row name shows a padded version; the caption must drop leading zeros, so 14, 1, 3 ends
    // in 14.1.3.
    QTest::newRow("14.01.0003") << 14 << 1 << 3 << QStringLiteral(" - Vs: 14.1.3");
    QTest::newRow("1.0.0") << 1 << 0 << 0 << QStringLiteral(" - Vs: 1.0.0");
    QTest::newRow("2.10.200") << 2 << 10 << 200 << QStringLiteral(" - Vs: 2.10.200");
}

void MainWindowTest::captionWritesTheVersionWithoutLeadingZeros()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, revision);
    QFETCH(QString, ending);

    // Caption is static, so the version format is checked with no window built.
    const QString caption = MDIPrincipal::Caption(major, minor, revision);

    QCOMPARE(caption, Title + ending);
}

void MainWindowTest::loadDisablesToolbarAndEveryMenu()
{
    MainWindow w;
    // Everything is switched on first so the checks below prove Load itself turns them off.
    w.main.EnableMenus(true);
    w.main.SetToolbarButtons(true, true, true, true);

    w.main.MDIForm_Load();

    // Order is Salvar, Excluir, Cancelar, separator, Imprimir; only the separator is left enabled.
    QCOMPARE(w.toolbarStates(), (QList<bool>{false, false, false, true, false}));
    const QList<MenuItem*> menus = w.main.menus();
    QCOMPARE(menus.size(), 3);
    for (MenuItem* menu : menus)
        QVERIFY2(!menu->enabled(), qPrintable(menu->name()));
    QVERIFY(!w.main.MnuMov.enabled());
    // Emissao(1) stays disabled after Load, while Emissao(0) is hidden outright.
    QVERIFY(!w.main.Emissao(1).enabled());
    // "Emissão Arquivo Para Cotação" is never offered.
    QVERIFY(!w.main.Emissao(0).visible());
    QVERIFY(w.dialogs.messages.isEmpty());
}

void MainWindowTest::activationDisablesTheToolbarAgain()
{
    MainWindow w;
    w.main.MDIForm_Load();
    w.main.SetToolbarButtons(true, true, true, true);

    // Activate turns the four buttons off again even after they were switched on.
    w.main.MDIForm_Activate();

    QCOMPARE(w.toolbarStates(), (QList<bool>{false, false, false, true, false}));
}

void MainWindowTest::setToolbarButtonsLeavesTheSeparatorAlone_data()
{
    QTest::addColumn<bool>("salvar");
    QTest::addColumn<bool>("excluir");
    QTest::addColumn<bool>("cancelar");
    QTest::addColumn<bool>("imprimir");
    QTest::addColumn<bool>("separator");

    QTest::newRow("all on, separator off") << true << true << true << true << false;
    QTest::newRow("all off, separator on") << false << false << false << false << true;
    QTest::newRow("proposal form loaded") << true << false << false << true << true;
    QTest::newRow("only Excluir") << false << true << false << false << false;
    QTest::newRow("only Cancelar") << false << false << true << false << true;
    QTest::newRow("only Imprimir") << false << false << false << true << false;
}

void MainWindowTest::setToolbarButtonsLeavesTheSeparatorAlone()
{
    QFETCH(bool, salvar);
    QFETCH(bool, excluir);
    QFETCH(bool, cancelar);
    QFETCH(bool, imprimir);
    QFETCH(bool, separator);
    MainWindow w;
    // Each button is first set to the opposite value and the separator is set apart, so the final
    // call must flip every button and leave position 4 as set; for the loaded-form row: (false,
    // true, true, false), separator true, then (true, false, false, true) gives {true, false,
    // false, true, true}.
    w.main.SetToolbarButtons(!salvar, !excluir, !cancelar, !imprimir);
    w.main.Toolbar1.setButtonEnabled(4, separator);

    w.main.SetToolbarButtons(salvar, excluir, cancelar, imprimir);

    QCOMPARE(w.toolbarStates(), (QList<bool>{salvar, excluir, cancelar, separator, imprimir}));
}

void MainWindowTest::enablingTheMenusEnablesEveryMenu()
{
    MainWindow w;
    w.main.MDIForm_Load();

    w.main.EnableMenus(true);

    for (MenuItem* menu : w.main.menus())
        QVERIFY2(menu->enabled(), qPrintable(menu->name()));
    // The toolbar is not the menus' business.
    QCOMPARE(w.toolbarStates(), (QList<bool>{false, false, false, true, false}));
}

void MainWindowTest::toolbarDispatchesByDescription_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("childCalls");
    QTest::addColumn<int>("helpContents");

    // Each of the five commands reaches the active child under its own name; only the exact
    // description Ajuda opens help; any other text, including case changes, a trailing blank, a
    // tooltip or an empty separator, does nothing.
    for (const char* command : {"Salvar", "Excluir", "Cancelar", "Localizar", "Imprimir"})
        QTest::newRow(command) << QString::fromLatin1(command) << QStringList{QString::fromLatin1(command)} << 0;
    QTest::newRow("Ajuda") << QStringLiteral("Ajuda") << QStringList() << 1;
    QTest::newRow("lower case") << QStringLiteral("salvar") << QStringList() << 0;
    QTest::newRow("upper case") << QStringLiteral("IMPRIMIR") << QStringList() << 0;
    QTest::newRow("trailing blank") << QStringLiteral("Salvar ") << QStringList() << 0;
    QTest::newRow("tooltip, not description") << QStringLiteral("Salvar (F2)") << QStringList() << 0;
    QTest::newRow("lower-case help") << QStringLiteral("ajuda") << QStringList() << 0;
    QTest::newRow("unknown") << QStringLiteral("Sair") << QStringList() << 0;
    QTest::newRow("separator") << QString() << QStringList() << 0;
}

void MainWindowTest::toolbarDispatchesByDescription()
{
    QFETCH(QString, description);
    QFETCH(QStringList, childCalls);
    QFETCH(int, helpContents);
    MainWindow w;
    // RecordingChild keeps, in order, the names of the commands it was asked to run.
    RecordingChild child;
    w.main.setActiveChild(&child);

    w.main.Toolbar1_ButtonClick(description);

    QCOMPARE(child.calls, childCalls);
    QCOMPARE(w.platform.helpContentsCalls, helpContents);
    // No click asks the help viewer to quit; only Unload does.
    QCOMPARE(w.platform.helpQuitCalls, 0);
    QVERIFY(w.dialogs.messages.isEmpty());
}

void MainWindowTest::toolbarWithoutActiveChildCallsNothing()
{
    MainWindow w;
    // With no active child, each child command is dropped silently and only Ajuda acts, once.
    for (const char* description : {"Salvar", "Excluir", "Cancelar", "Localizar", "Imprimir", "Ajuda", "x"})
        w.main.Toolbar1_ButtonClick(QString::fromLatin1(description));

    // Help does not need a child.
    QCOMPARE(w.platform.helpContentsCalls, 1);
    QVERIFY(w.dialogs.messages.isEmpty());
}

void MainWindowTest::toolbarCallsTheChildActiveAtTheClick()
{
    MainWindow w;
    RecordingChild first;
    RecordingChild second;
    // The child is looked up at each click, so each command reaches only the child active at that
    // moment and the null third click reaches neither.
    w.main.setActiveChild(&first);
    w.main.Toolbar1_ButtonClick(QStringLiteral("Salvar"));
    w.main.setActiveChild(&second);
    w.main.Toolbar1_ButtonClick(QStringLiteral("Imprimir"));
    w.main.setActiveChild(nullptr);
    w.main.Toolbar1_ButtonClick(QStringLiteral("Cancelar"));

    QCOMPARE(first.calls, QStringList{QStringLiteral("Salvar")});
    QCOMPARE(second.calls, QStringList{QStringLiteral("Imprimir")});
}

void MainWindowTest::emissaoDeProposta()
{
    MainWindow w;
    QSignalSpy proposalRequests(&w.main, &MDIPrincipal::proposalFormRequested);

    // Index 0 requests nothing; each click on index 1 emits one request, with no merging of
    // repeats.
    w.main.Emissao_Click(0);
    QCOMPARE(proposalRequests.count(), 0);

    w.main.Emissao_Click(1);
    QCOMPARE(proposalRequests.count(), 1);
    w.main.Emissao_Click(1);
    QCOMPARE(proposalRequests.count(), 2);
}

void MainWindowTest::unloadTellsTheHelpViewerToQuit()
{
    MainWindow w;
    w.main.MDIForm_Load();

    // Unload quits help once without opening its contents or showing a message.
    w.main.MDIForm_Unload();

    QCOMPARE(w.platform.helpQuitCalls, 1);
    QCOMPARE(w.platform.helpContentsCalls, 0);
    QVERIFY(w.dialogs.messages.isEmpty());
}

void MainWindowTest::showErrorIsAnUntitledErrorBox()
{
    MainWindow w;

    // ShowError puts ERRO and a space before the text, titles the box ZELT, and uses no icon and
    // only Ok.
    w.main.ShowError(QStringLiteral("ao gravar PROPOSTA.HTML"));

    QCOMPARE(w.dialogs.messages.size(), 1);
    const RecordedMessage& shown = w.dialogs.messages.first();
    QCOMPARE(shown.text, QStringLiteral("ERRO ao gravar PROPOSTA.HTML"));
    QCOMPARE(shown.title, QStringLiteral("ZELT"));
    QCOMPARE(shown.icon, MessageIcon::None);
    QCOMPARE(shown.buttons, MessageButtons::Ok);
}

// GUILESS main: these checks drive MDIPrincipal's logic and scripted dialogs without any real
// window.
QTEST_GUILESS_MAIN(MainWindowTest)
#include "tst_main_window.moc"
