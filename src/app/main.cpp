#include "app/MDIPrincipal.h"
#include "app/widgets/MDIPrincipalView.h"
#include "app/widgets/Translations.h"
#include "drafts/sqlite/SqliteDraftStore.h"
#include "drafts/sqlite/SqliteSupplierMemory.h"
#include "forms/widgets/QtDialogs.h"
#include "forms/widgets/QtPlatform.h"
#include "output/SupplierIdentity.h"
#include "proposal/ProposalSession.h"
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zelt"));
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
    window.start();
    return QApplication::exec();
}
