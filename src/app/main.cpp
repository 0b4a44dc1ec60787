#include "app/MDIPrincipal.h"
#include "app/QuotationFileArgument.h"
#include "app/QuotationHandOver.h"
#include "app/SingleInstance.h"
#include "app/widgets/FontsAhead.h"
#include "app/widgets/MDIPrincipalView.h"
#include "app/widgets/QuitWhenShown.h"
#include "app/widgets/Translations.h"
#include "drafts/sqlite/SqliteDraftStore.h"
#include "drafts/sqlite/SqliteSupplierMemory.h"
#include "forms/widgets/QtDialogs.h"
#include "forms/widgets/QtPlatform.h"
#include "quotation/SupplierIdentity.h"
#include "proposal/ProposalSession.h"
#include <QApplication>
#include <QDir>
#include <QScopeGuard>

int main(int argc, char** argv)
{
    // Read on another core from the first moment; the sign-in's first text waits for them.
    zelt::FontsAhead fonts;
    QApplication app(argc, argv);
    // The application takes fontconfig's configuration down with it when it ends: the reading is
    // over by then, however this returns (a start that hands its file over ends at once).
    const auto fontsReadFirst = qScopeGuard([&fonts] { fonts.ready(); });
    zelt::QuitWhenShown::InstallIfAsked(app);
    QApplication::setApplicationName(QStringLiteral("zelt"));
    // A quotation file named at start goes to the program this user already runs, when there is
    // one; this start then ends.
    const QString handed = zelt::QuotationFileArgument(QApplication::arguments(), QDir::currentPath());
    zelt::SingleInstance instance(zelt::SingleInstance::DefaultName());
    if (instance.start(handed) == zelt::SingleInstance::Start::HandedOver)
        return 0;
    zelt::UseBrazilianPortuguese(app);

    zelt::QtDialogs dialogs;
    zelt::QtPlatform platform;
    // One store of drafts for the run; one that cannot be opened is told when first needed.
    zelt::SqliteDraftStore drafts(zelt::SqliteDraftStore::DefaultPath());
    // What the program remembers of its supplier, in the same file and through the same connection.
    zelt::SqliteSupplierMemory memory(drafts);
    zelt::SupplierRecall recall(memory, dialogs);
    zelt::SupplierIdentity identity;
    zelt::ProposalSession session;
    zelt::MDIPrincipal main(dialogs, platform);
    zelt::MDIPrincipalView window(main, dialogs, platform, drafts, identity, session);
    window.setRecall(&recall);
    // Files handed over wait for the sign-in, then open in the proposal form.
    zelt::QuotationHandOver handOver(main);
    QObject::connect(&instance, &zelt::SingleInstance::fileReceived, &handOver, &zelt::QuotationHandOver::receive);
    QObject::connect(&handOver, &zelt::QuotationHandOver::openRequested, &window,
                     &zelt::MDIPrincipalView::openQuotationFile);
    fonts.ready();
    window.start();
    handOver.receive(handed);
    return QApplication::exec();
}
