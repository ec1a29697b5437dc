#pragma once
// The strategy phase between battles.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"

class StarNode;
class StringIntPair;
class StringStringArray;

// A world enhancement granted on the star map for the next battle, to the human side or the opponent.
struct WorldEnhancementInStrategy {
    std::string ID;
    int Stacks = 0;
    bool IsBelongToPlayer = false;
};

class StrategyManager : public Singleton<StrategyManager> {
public:
    // Seconds until a strategy dialog line; -1000 when none is due.
    float DialogCountdown = -1000;
    bool IsInGuideGalaxy = false;
    // The run's insane mode is on; the battle's white hole takes its insane look.
    bool IsOpenInsaneMode = false;
    // Whether the run's techs have been loaded; cleared at set-up.
    bool IsLoadTeches = false;

    // Set-up step, run by the start-up sequence.
    void Awake();

    // No stage runs and the game is being played.
    bool IsInStrategy() const;
    void Update();
    // Sets the strategy phase up for the galaxy and calls `readyCall` once the star map is ready.
    // Until the star map is built it only stops the battle's save-and-load window.
    void InitStrategy(bool isCreateNewStarNodes, bool isFromBattle, bool isFromMainMenu, const std::string& galaxyID,
                      std::function<void()> readyCall);
    // Runs a transition showing the stage; when it covers the screen runs `callback` (when given).
    // Leaving the star map and starting the stage come with the battle flow.
    void StartStage(const std::vector<std::string>& stageIDs, int guideIndex, std::function<void()> callback);
    // Forgets the run's strategy state and, with isLeaveStarMap, leaves the star map. The star map
    // fills in the rest; for now the world enhancements won on the map are dropped and the calls
    // are counted.
    void ClearStrategy(bool isLeaveStarMap);
    std::vector<bool> ClearStrategyCalls;
    // Reward substitutions of the campaign, read after the run record's own.
    std::vector<std::shared_ptr<StringStringArray>> RewardsMapping;
    // ---- structure build rules (StructureBuildRules.cpp) ----
    // Above 0, every structure counts as correct for every miracle.
    int IsStructureAlwaysCorrect = 0;
    // Above 0, prerequisites are not asked for.
    int IsStructureNotNeedPrerequiste = 0;
    // Structures of a higher tier are not offered.
    int ActiveStructureTier = 0;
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
    // The music parameter that follows the structures; the star-map ambience fills it in.
    void CheckStructureRTPC() {}
    // ---- end of structure build rules ----
    // Cards (id and count) and bonus card sets the run adds to the opponent's deck.
    std::map<std::string, int> OpponentExtraCards;
    std::vector<std::string> OpponentBonusCardsKeys;
    void AddCardsToOpponentDeck(const std::string& id, int count) { OpponentExtraCards[id] += count; }
    void RemoveCardsInOpponentDeck(const std::string& id, int count) { OpponentExtraCards[id] -= count; }
    void AddBonusCardsKeysForOpponent(const std::vector<std::string>& keys);
    // One occurrence of each key.
    void RemoveBonusCardsKeysForOpponent(const std::vector<std::string>& keys);
    // Weighted counts (count text, weight) of free attachments installed on new cards.
    std::vector<std::shared_ptr<StringIntPair>> FreeAttachmentsOnCard;
    void SetFreeAttachmentsOnNewCard(std::vector<std::shared_ptr<StringIntPair>> pairs) {
        FreeAttachmentsOnCard = std::move(pairs);
    }
    // The run gains the tech once; the techs come with the star map, until then the gains are noted.
    void AcquireTech(const std::string& id) { AcquiredTechs.push_back(id); }
    std::vector<std::string> AcquiredTechs;
    // Given to the sides by the next battle's set-up, which empties it.
    std::vector<WorldEnhancementInStrategy> FreeWorldEnhancements;

    // ---- the star map's calls into the campaign; later steps of the campaign fill them in ----
    // Shows the stage transition, runs `callback` under it, then leaves the map for the node's stages.
    // Until the campaign's stage start lands, the calls are noted.
    void StartStarNodeStage(StarNode* node, std::function<void()> callback) {
        StartStarNodeStageCalls.push_back(node);
        (void)callback;
    }
    std::vector<StarNode*> StartStarNodeStageCalls;
    // The node and link layers and the node icons, hidden while a node's panel is open.
    void HideAllStarNodeLayers() {}
    void ShowAllStarNodeLayers() {}
    // The music parameter that follows exploration.
    void CheckExplorationRTPC() {}
    // The campaign step after an explored node.
    void PrepareInitStrategy(bool isWin, bool isRefreshBlackMarket, bool isEraseOneAwakeEvent, bool isEventFinished) {
        (void)isWin, (void)isRefreshBlackMarket, (void)isEraseOneAwakeEvent, (void)isEventFinished;
    }
    // Applies and records one awake-event tech.
    void CompleteAwakeEvent(const std::string& id, bool isAddToSaveData, bool isLoadingSaves,
                            bool isEraseOneAwakeEvent) {
        (void)id, (void)isAddToSaveData, (void)isLoadingSaves, (void)isEraseOneAwakeEvent;
    }

private:
    friend class Singleton<StrategyManager>;
    StrategyManager() = default;
};
