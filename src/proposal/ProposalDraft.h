#pragma once
// The draft of the quotation open in the proposal form: it follows the item sheet and the
// supplier panel by their signals (a load, a row settled, a lot stored or left, the particulars
// or the validity changed, the quotation answered or cleared away) and keeps what the supplier
// typed; it offers the draft back when the same quotation is opened again.
#include "drafts/DraftKeeper.h"

#include <QObject>

namespace zelt {

class Dialogs;
class Grid;
class ItemSheet;
class MaskedField;
class SupplierPanel;

class ProposalDraft : public QObject {
    Q_OBJECT
public:
    // failureShown is kept with the session: the store's failure is told once a run.
    ProposalDraft(DraftStore& store, Dialogs& dialogs, bool& failureShown, ItemSheet& sheet,
                  SupplierPanel& panel, MaskedField& validity, QObject* parent = nullptr);

    const DraftKeeper& keeper() const { return m_drafts; }

private:
    void follow();
    bool differs(const Draft& draft) const;
    bool offer(const Draft& draft);
    void restore(const Draft& draft);
    DraftRow rowOf(const Grid& grid, int row, int draftRow) const;
    QMap<int, QString> lotValuesShown() const;
    void keepRow(int row);
    void keepItemRows(const QList<int>& settled);
    void keepOpenLot();
    void keepLot(int lot);
    void keepDetails();
    void discard();
    void noteWrite(bool written);

    DraftKeeper m_drafts;
    Dialogs& m_dialogs;
    bool& m_failureShown;
    ItemSheet& m_sheet;
    SupplierPanel& m_panel;
    MaskedField& m_validity;
};

} // namespace zelt
