#pragma once
// What the proposal window leaves behind for the next one opened in the same run: made once at
// start-up, beside the supplier's identity, and never reset while the program runs.
#include <QDate>

namespace zelt {

struct ProposalSession {
    int CurrentLot = 0;  // the lot open in the item grid, 0 when none
    int Linha_Grid1 = 0; // the item-grid row of the last key handled
    bool FreshCell = false; // the next character typed replaces the cell's text
    QDate ProposalValidity; // the proposal's validity date
    bool DraftFailureShown = false; // the supplier was told that drafts cannot be kept
};

} // namespace zelt
