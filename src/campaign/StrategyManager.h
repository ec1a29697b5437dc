#pragma once
// The strategy phase between battles.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/RecentList.h"
#include "core/Singleton.h"

class ItemConfigBlackMarket;
class ItemConfigCard;
class ItemConfigTech;
class OneCard;
class StarNode;
class StringIntPair;
class StringStringArray;
class Tech;

// A world enhancement granted on the star map for the next battle, to the human side or the opponent.
struct WorldEnhancementInStrategy {
    std::string ID;
    int Stacks = 0;
    bool IsBelongToPlayer = false;
};

class StrategyManager : public Singleton<StrategyManager> {
public:
    using Action = std::function<void()>;

    // ---- entering, leaving, the campaign step and the stage start (StrategyManagerPhase.cpp) ----
    // Set-up step, run by the start-up sequence.
    void Awake();
    // No stage runs and the game is being played.
    bool IsInStrategy() const;
    bool IsInGuideGalaxy() const;
    // Puts the player on the star map of `galaxy`: re-applies the run's lasting effects once per
    // run start or continue, hands a new run the profile's gifts, builds or loads the map, then enters.
    void InitStrategy(bool isCreateNewStarNodes, Action callback, bool isFromBattle, bool isFromMainMenu,
                      const std::string& galaxy);
    void EnterStrategy();
    void ExitStrategy();
    // The end of a run on the map: everything of the run kept here is forgotten.
    void ClearStrategy(bool isExitStrategy);
    // The latest calls' arguments, in order.
    RecentList<bool> ClearStrategyCalls;
    // The step after an explored node.
    void PrepareInitStrategy(bool isWin, bool isRefreshBlackMarket, bool isEraseOneAwakeEvent, bool isEventFinished);
    void StartStarNodeStage(StarNode* node, Action callback);
    void StartStage(const std::vector<std::string>& stageIDs, int guideIndex, Action callback);
    void ExitStrategyThenStartStage();
    // Opens the black market (StrategyManagerBlackMarket.cpp).
    void ShowBlackMarket();

    // ---- feature switches: +1 opens, -1 closes, on while above 0 ----
    int IsOpenBlackMarket = 0;
    int IsOpenBlackMarketRefresh = 0;
    int IsOpenTechTrading = 0;
    int IsOpenBlackMarketUpgrade = 0;
    // Above 0, prerequisites are not asked for.
    int IsStructureNotNeedPrerequiste = 0;
    // Above 0, every structure counts as correct for every miracle.
    int IsStructureAlwaysCorrect = 0;
    void ActiveBlackMarket(bool isActive);
    void ActiveBlackMarketRefresh(bool isActive);
    void ActiveTechTrading(bool isActive);
    void ActiveBlackMarketUpgrade(bool isActive);
    void SetStructureNotNeedPrerequiste(bool isNotNeed) { IsStructureNotNeedPrerequiste += isNotNeed ? 1 : -1; }
    void SetStructureAlwaysCorrect(bool isAlways) { IsStructureAlwaysCorrect += isAlways ? 1 : -1; }
    // Structures of a higher tier are not offered.
    int ActiveStructureTier = 1;
    void SetActiveStructureTier(int tier) { ActiveStructureTier = tier; }

    // ---- strategic lists that effects change and battles read ----
    // Weighted counts (count text, weight) of free attachments installed on new cards.
    std::vector<std::shared_ptr<StringIntPair>> FreeAttachmentsOnCard;
    void SetFreeAttachmentsOnNewCard(std::vector<std::shared_ptr<StringIntPair>> pairs) {
        FreeAttachmentsOnCard = std::move(pairs);
    }
    // Reward substitutions of the campaign, read after the run record's own.
    std::vector<std::shared_ptr<StringStringArray>> RewardsMapping;
    void AddRewardMapping(const std::vector<std::shared_ptr<StringStringArray>>& entries) {
        RewardsMapping.insert(RewardsMapping.end(), entries.begin(), entries.end());
    }
    // Cards (id and count) and bonus card sets the run adds to the opponent's deck.
    std::map<std::string, int> OpponentExtraCards;
    std::vector<std::string> OpponentBonusCardsKeys;
    void AddCardsToOpponentDeck(const std::string& id, int count) { OpponentExtraCards[id] += count; }
    void RemoveCardsInOpponentDeck(const std::string& id, int count) { OpponentExtraCards[id] -= count; }
    void RemoveCardsInOpponentDeck(const std::vector<std::shared_ptr<StringIntPair>>& pairs);
    void AddBonusCardsKeysForOpponent(const std::vector<std::string>& keys);
    // One occurrence of each key.
    void RemoveBonusCardsKeysForOpponent(const std::vector<std::string>& keys);
    // Given to the sides by the next battle's set-up, which empties it.
    std::vector<WorldEnhancementInStrategy> FreeWorldEnhancements;
    // The run's insane mode is on; the battle's white hole takes its insane look.
    bool IsOpenInsaneMode = false;
    // The run's lasting effects have been re-applied since start-up or the last ClearStrategy.
    bool IsLoadTeches = false;

    // ---- deck edits ----
    // Adds `count` copies of the card record to the run deck.
    void AddCardsToPlayerDeck(const std::shared_ptr<OneCard>& card, int count);

    // Techs
    // ---- techs, professions and the run's deck and health edits (StrategyManagerTech.cpp) ----
    // Appends the row id to the run's techs, runs its effects and announces it; an owned tech is
    // acquired again.
    void AcquireTech(Tech& tech);
    void AcquireTech(const std::string& id);
    bool PlayerOwnTech(const std::string& id) const;
    // Up to `count` techs the run does not own yet; none when nothing was acquired.
    std::shared_ptr<std::vector<std::string>> AcquireRandomTech(int count, bool isPopPanelToShow);
    // The run's unowned techs: weighted by the market row's rank weights, else lowest ranks first.
    std::vector<std::string> GetUnboughtTechIDs(const ItemConfigBlackMarket* marketRow, int count) const;
    // A profession joins the running game with its initial techs, cards and attachments.
    void AcquireProfession(const std::string& id);
    // The run deck, the opponent's extra cards and the human side's health, between battles. Each
    // card added to the run deck is a record of its own and flies in to the deck button.
    void AddCardsToPlayerDeck(const std::vector<std::shared_ptr<StringIntPair>>& pairs);
    // Drawn with repeats from the run's professions' primary sets (an id of two professions twice).
    void AddRandomCardsWithinPlayerProfessionsToDeck(int count);
    void AddRandomCardsWithinRanksToPlayerDeck(int count, const std::vector<std::string>& ranks);
    void AddRandomCardsWithinTypesToPlayerDeck(int count, const std::vector<std::string>& types);
    // Up to `count` cards of the id, each shown with its exhaust.
    void RemoveCardsInPlayerDeck(const std::string& id, int count);
    // Every card whose row passes the test, from the last card to the first.
    void RemoveCardsInPlayerDeck(const std::function<bool(const ItemConfigCard&)>& test);
    // Each pair's number of cards of its id.
    void RemoveCardsInPlayerDeck(const std::vector<std::shared_ptr<StringIntPair>>& pairs);
    void AddCardsToOpponentDeck(const std::vector<std::shared_ptr<StringIntPair>>& pairs);
    // The cards of those bonus keys of every profession of the run, one new card per id.
    void AddBonusCardsKeysForPlayer(const std::vector<std::string>& keys);
    // One card of each id those bonus keys would add.
    void RemoveBonusCardsKeysForPlayer(const std::vector<std::string>& keys);
    // The change an operator text makes to the health (scaled unless the efficiency is 1), the health
    // then kept within 0 and the maximum; returns the change before that clamp.
    int AddPlayerHealth(const std::string& heal, float efficiency);
    // The same for the maximum, which is not clamped; the health then stays within the new maximum.
    int AddPlayerMaxHeath(const std::string& max, float efficiency);

    // Awake events and opportunities (StrategyManagerAwake.cpp)
    void ClearOpportunities();
    void CompleteAllAwakeEvents(bool isEraseOneAwakeEvent);
    // Applies and records one awake-event tech.
    void CompleteAwakeEvent(const std::string& id, bool isAddToSaveData, bool isLoadingSaves,
                            bool isEraseOneAwakeEvent);
    void TriggerAwakeEvent();
    void TriggerOpportunity(bool isEventFinished);
    // The awake techs not completed yet whose awake prerequisites have completed, shuffled.
    std::vector<std::shared_ptr<ItemConfigTech>> GetUncompletedAwakeEventTeches() const;
    // One opportunity row drawn uniformly; none when the table holds none.
    std::shared_ptr<ItemConfigTech> GetRandomOpportunity() const;
    // Whether a kind that starts after `happensAfter` explored nodes and comes every `everyX` of them
    // (0: every step) may happen now.
    static bool IsCadenceStep(int exploredCount, int happensAfter, int everyX);
    void AddFreeWorldEnhancement(const std::string& id, int count, bool isBelongToPlayer);
    int GetFreeWorldEnhancement(const std::string& id, bool isBelongToPlayer) const;

    // ---- ambience: dialog lines, music states and parameters, sky and layers (StrategyAmbience.cpp) ----
    // Seconds until a strategy dialog line; -1000 when stopped.
    float DialogCountdown = -1000;
    void Update();
    void StartDialogCountdownFirstTime();
    void StartDialogCountdownSecondTime();
    void StopDialogCountdown() { DialogCountdown = -1000; }
    void CheckExplorationRTPC();
    std::string GetMusicProgressValue() const;
    static std::string GetMusicProgressValueByExploration(float percentage);
    void CheckStructureRTPC();
    void CheckAwakenState();
    void RefreshStarBackground();
    void OpenInsaneMode(bool isOpen);
    void HideAllStarNodeLayers();
    void ShowAllStarNodeLayers();

    // ---- structure build rules (StructureBuildRules.cpp) ----
    // Structures standing on the map, by id; kept in memory only, rebuilt by placing them again.
    std::map<std::string, int> Structures;
    void AddStructure(const std::string& id, int count);
    // Standing structures of that id; of every id when it is empty.
    int GetStructureCount(const std::string& id) const;
    // The count of structure `id`, less the one standing on `node`.
    int GetStructureCountExceptNode(const std::string& id, const StarNode* node) const;
    // Status, prerequisites, money, miracle, maximum and conflicts, stopping at the first that fails.
    // Every count leaves out the structure on the node itself, so a replacement is judged as if the
    // node were empty.
    bool CanBuildStructureOnStarNode(const std::string& id, const StarNode* node) const;
    bool IsStarNodeStatusOKForStructure(const std::string& id, const StarNode* node) const;
    bool IsStructurePrerequisitesOnStarNodeOK(const std::string& id, const StarNode* node) const;
    bool IsMoneyEnoughToBuildStructure(const std::string& id) const;
    bool IsHaveAppropriateMiracleOfStructureOnNode(const std::string& id, const StarNode* node) const;
    bool IsNotReachMaxBuildCount(const std::string& id, const StarNode* node) const;
    bool IsNotConflict(const std::string& id, const StarNode* node) const;

private:
    friend class Singleton<StrategyManager>;
    StrategyManager() = default;
    void Switch(int& counter, bool isActive, const GameEventName<bool>& eventName);
};
