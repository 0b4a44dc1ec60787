#pragma once
// The program as main() starts it, with its real windows and scripted seams, so that no message
// box blocks and a draft store of its own starts empty.
#include "app/MDIPrincipal.h"
#include "app/widgets/MDIPrincipalView.h"
#include "output/SupplierIdentity.h"
#include "proposal/ProposalSession.h"
#include "support/MemoryDraftStore.h"
#include "support/MemorySupplierMemory.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedPlatform.h"

#include <QApplication>
#include <functional>

namespace zelt {

struct RunningProgram {
    ScriptedDialogs dialogs;
    ScriptedPlatform platform;
    MemoryDraftStore drafts;
    SupplierIdentity identity;
    ProposalSession session;
    MemorySupplierMemory memory;
    SupplierRecall recall{memory, dialogs};
    MDIPrincipal main{dialogs, platform};
    MDIPrincipalView view{main, dialogs, platform, drafts, identity, session};

    // remembering: the program remembers its supplier (in memory), as main() has it.
    explicit RunningProgram(bool remembering = false, const std::function<void(MemorySupplierMemory&)>& before = {})
    {
        if (before)
            before(memory);
        if (remembering)
            view.setRecall(&recall);
        view.start();
        QApplication::setActiveWindow(&view);
    }

    template <typename W> W* widget(const char* name) const { return view.findChild<W*>(QString::fromLatin1(name)); }

    // Lets queued closes and deferred deletes run.
    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
};

} // namespace zelt
