/*
 * Holds and resets the run's state on the star map. Structure effects open and close the market
 * features through counted switches that announce their state as events, while other methods edit
 * the opponent's bonus keys and the player's deck. ClearStrategy puts this state back to its
 * starting values at the end of a run. The hooks at the bottom let code elsewhere query the
 * manager through GameHooks.
 */
#include "campaign/StrategyManager.h"

#include <algorithm>

#include "battle/PlayerManager.h"
#include "battle/StageManager.h"
#include "campaign/ItemManager.h"
#include "cards/CardManager.h"
#include "cards/UIBtnCheckDeck.h"
#include "core/AppRoot.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/GameHooks.h"
#include "data/StringIntPair.h"
#include "data/records/OneCard.h"
#include "effects/WorldEnhancementBarStrategy.h"
#include "platform/engine/Transform.h"
#include "save/SaveData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "starmap/UIAwakeEventDisplay.h"

bool StrategyManager::IsInStrategy() const {
    return !StageManager::Instance().IsInStage && AppRoot::Get() && AppRoot::Get()->GameStatus() == EGameStatus::Play;
}

bool StrategyManager::IsInGuideGalaxy() const {
    return StarNodeManager::Instance().IsInGuideGalaxy;
}

void StrategyManager::Awake() {
    IsLoadTeches = false;
}

// Counting lets several sources hold a feature open: two opens and one close leave 1, still on.
// Opens and closes must be paired, since a close at 0 gives -1 and the next open only returns to
// 0, which is off. The event goes out on every call, even when the on/off state is unchanged.
void StrategyManager::Switch(int& counter, bool isActive, const GameEventName<bool>& eventName) {
    counter += isActive ? 1 : -1;
    GameEventDispatcher::Instance().Dispatch(eventName, counter > 0);
}

void StrategyManager::ActiveBlackMarket(bool isActive) {
    Switch(IsOpenBlackMarket, isActive, CommonValue::GameEvent_Strategy_IsBlackMarketActive);
}
void StrategyManager::ActiveBlackMarketRefresh(bool isActive) {
    Switch(IsOpenBlackMarketRefresh, isActive, CommonValue::GameEvent_Strategy_IsBlackMarketRefreshActive);
}
void StrategyManager::ActiveTechTrading(bool isActive) {
    Switch(IsOpenTechTrading, isActive, CommonValue::GameEvent_Strategy_IsTechTradingActive);
}
void StrategyManager::ActiveBlackMarketUpgrade(bool isActive) {
    Switch(IsOpenBlackMarketUpgrade, isActive, CommonValue::GameEvent_Strategy_IsBlackMarketUpgradeActive);
}

void StrategyManager::AddBonusCardsKeysForOpponent(const std::vector<std::string>& keys) {
    OpponentBonusCardsKeys.insert(OpponentBonusCardsKeys.end(), keys.begin(), keys.end());
}

void StrategyManager::RemoveBonusCardsKeysForOpponent(const std::vector<std::string>& keys) {
    // Each key is searched from the start again, because erase invalidates the iterator. Removing
    // one "a" from a, b, a leaves b, a; a key not in the list is ignored.
    for (const auto& key : keys) {
        auto it = std::find(OpponentBonusCardsKeys.begin(), OpponentBonusCardsKeys.end(), key);
        if (it != OpponentBonusCardsKeys.end()) OpponentBonusCardsKeys.erase(it);
    }
}

// The record passed in joins the deck itself, so later changes to it by the caller change the
// deck's card. A count of 3 adds it and two clones; 0 or less adds nothing.
void StrategyManager::AddCardsToPlayerDeck(const std::shared_ptr<OneCard>& card, int count) {
    if (!card || !SaveData::Data) return;
    Player* human = PlayerManager::Instance().GetMainPlayer();
    UIBtnCheckDeck* deckButton = UIBtnCheckDeck::Instance.Get();
    for (int i = 0; i < count; ++i) {
        // Every card of the deck is a record of its own.
        std::shared_ptr<OneCard> record = i == 0 ? card : card->Clone();
        SaveData::Data->AddCardToDeck(record);
        // The flight is only for show: without a main player or deck button the card is in the
        // deck all the same.
        if (human && deckButton)
            CardManager::Instance().CreateCardInCenterOfScreenAndMoveToTran(human, record, deckButton->transform());
    }
}

void StrategyManager::ClearStrategy(bool isExitStrategy) {
    ClearStrategyCalls.push_back(isExitStrategy);
    // Leaving comes first, while the run's lists and switches still hold their values.
    if (isExitStrategy) ExitStrategy();
    // The guide flag lives in StarNodeManager, so it is read before that manager is cleared.
    if (IsInGuideGalaxy()) ItemManager::Instance().AcquireGuideItems();
    StarNodeManager::Instance().ClearStarNodes();
    IsLoadTeches = false;
    // Zeroed directly rather than through Switch, so no event announces the closing. This follows
    // the clearing of the nodes, so any change that step makes to the counters is wiped too.
    IsOpenBlackMarket = IsOpenBlackMarketRefresh = IsOpenTechTrading = IsOpenBlackMarketUpgrade = 0;
    IsStructureNotNeedPrerequiste = IsStructureAlwaysCorrect = 0;
    ActiveStructureTier = 1;
    IsOpenInsaneMode = false;
    FreeAttachmentsOnCard.clear();
    RewardsMapping.clear();
    Structures.clear();
    FreeWorldEnhancements.clear();
    OpponentExtraCards.clear();
    OpponentBonusCardsKeys.clear();
    WorldEnhancementBarStrategy::Instance().Clear();
    if (UIAwakeEventDisplay* list = UIAwakeEventDisplay::Instance.Get()) list->Clear();
}

namespace {
// The initializer runs during static initialization, only to install the hooks. Each one fetches
// the singletons when called, so none is created this early.
const bool g_hooked = [] {
    GameHooks::StructureCountExceptNode = [](const std::string& id, const StarNode* node) {
        return StrategyManager::Instance().GetStructureCountExceptNode(id, node);
    };
    GameHooks::IsInStageOrStrategy = [] {
        return StageManager::Instance().IsInStage || StrategyManager::Instance().IsInStrategy();
    };
    // The lambda returns by value: the caller gets its own list, though the pairs in it are shared
    // with the manager's.
    GameHooks::FreeAttachmentsOnCard = [] { return StrategyManager::Instance().FreeAttachmentsOnCard; };
    return true;
}();
}  // namespace
