/*
 * Opens the shared panel on its discard view; with no panel it returns quietly.
 */
#include "cards/CardManager.h"

#include "cards/UIPanelShowDiscardNExhaust.h"

void CardManager::PopCardsToShow(Player* player) {
    (void)player;
    auto* panel = UIPanelShowDiscardNExhaust::Get();
    if (!panel) return;
    panel->Show();
    panel->ShowDiscard();
}
