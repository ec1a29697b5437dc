/*
 * Runs Init on the black market panel if one comes back.
 */
#include "campaign/StrategyManager.h"
#include "starmap/UIPanelBlackMarket.h"

void StrategyManager::ShowBlackMarket() {
    if (UIPanelBlackMarket* panel = UIPanelBlackMarket::GetOrCreate()) panel->Init();
}
