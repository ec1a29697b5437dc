// Awake events and opportunities: completing, rolling and clearing them at each step of the
// campaign, and the free world enhancements structures collect for the next battle.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "campaign/StrategyManager.h"
#include "campaign/Tech.h"
#include "core/ExtendFunc.h"
#include "core/Util.h"
#include "data/MyValue.h"
#include "data/tables/StarMapTables.h"
#include "presentation/AudioManager.h"
#include "save/SaveData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "starmap/UIAwakeEventDisplay.h"

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Exposed, neither a boss nor locked: a node a step may place something on.
bool IsUsable(const StarNode* node) {
    return node->Status == EStarNodeStatus::Exposed && !node->IsBossStarNode() && !node->IsLocked;
}

}  // namespace

// Counts n steps past the threshold. With happensAfter 3 and everyX 2, an explored count of 3
// gives n = 0 and 4 gives n = 1, both false, while 5 and 7 give 2 and 4, both true. An everyX of 0
// accepts each step past the threshold, and testing it first keeps the modulo from dividing by
// zero.
bool StrategyManager::IsCadenceStep(int exploredCount, int happensAfter, int everyX) {
    const int n = exploredCount - happensAfter;
    return n >= 1 && (everyX == 0 || n % everyX == 0);
}

void StrategyManager::ClearOpportunities() {
    StarNodeManager::Instance().Foreach([](StarNode* node) {
        if (node->IsHaveOpportunity()) node->ClearOpportunity();
    });
}

// Touches Exposed nodes only, so an awake event on a node in another status stays where it is.
void StrategyManager::CompleteAllAwakeEvents(bool isEraseOneAwakeEvent) {
    StarNodeManager::Instance().Foreach([isEraseOneAwakeEvent](StarNode* node) {
        if (node->Status == EStarNodeStatus::Exposed && node->IsHaveAwakeEvent())
            node->CompleteAwakeEvent(isEraseOneAwakeEvent);
    });
}

// An awake event is a tech row, so finishing one means running that tech's effect. InitStrategy
// also calls this to replay saved events, with isAddToSaveData false so that the ids are not
// appended to the save a second time.
void StrategyManager::CompleteAwakeEvent(const std::string& id, bool isAddToSaveData, bool isLoadingSaves,
                                         bool isEraseOneAwakeEvent) {
    // The push may move the strings in the list, and id is read again below. A caller that passes
    // isAddToSaveData must not hand in a reference to an element of CompletedAwakeEvent.
    if (isAddToSaveData && SaveData::Data) SaveData::Data->CompletedAwakeEvent.push_back(id);
    Tech tech;
    tech.Init(id);
    tech.TriggerEffect(isLoadingSaves);
    if (UIAwakeEventDisplay* list = UIAwakeEventDisplay::Instance.Get())
        list->AddAwakeEvent(id, isAddToSaveData, isEraseOneAwakeEvent);
}

// Keeps the rows that are not completed yet and whose prerequisites are all completed. Without a
// save nothing counts as completed, so just the rows with no prerequisites remain.
std::vector<std::shared_ptr<ItemConfigTech>> StrategyManager::GetUncompletedAwakeEventTeches() const {
    std::vector<std::shared_ptr<ItemConfigTech>> teches = ConfigTech::GetTechesOfAwakeEvent();
    static const std::vector<std::string> none;
    const std::vector<std::string>& completed = SaveData::Data ? SaveData::Data->CompletedAwakeEvent : none;
    // Walks backwards so that an erase shifts only rows already checked; testing before the
    // decrement ends the loop at 0 without wrapping the unsigned index.
    for (size_t i = teches.size(); i-- > 0;) {
        const ItemConfigTech& row = *teches[i];
        bool drop = Contains(completed, row.ID);
        for (const auto& prerequisite : row.PrerequisiteTeches)
            if (!Contains(completed, MyString::ToText(prerequisite))) drop = true;
        if (drop) teches.erase(teches.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // The random order lets TriggerAwakeEvent take rows from the front as a draw without repeats.
    Util::Shuffle(teches);
    return teches;
}

std::shared_ptr<ItemConfigTech> StrategyManager::GetRandomOpportunity() const {
    return ExtendFunc::GetRandom(ConfigTech::GetOpportunities());
}

// Works in stages: decide whether this step places at all, gather usable nodes, narrow them to one
// kind, cut them to the galaxy's limit, then pair them with shuffled events.
void StrategyManager::TriggerAwakeEvent() {
    auto& map = StarNodeManager::Instance();
    SaveDataStruct* run = SaveData::Data.get();
    const ItemConfigGalaxy* galaxy = map.ConfigLine.get();
    bool placed = false;
    // Returns whether the step goes on to place.
    auto mayPlace = [&]() {
        if (!run || !galaxy || !run->IsAllowAwakeEvent) return false;
        if (!IsCadenceStep(run->ExploredStarNodeCount, ValueOr(galaxy->AwakeEventHappensAfter),
                           ValueOr(galaxy->AwakeEventHappensEveryXStage)))
            return false;
        // The flag replaces the roll but not the cadence test above, so a postponed placement
        // waits for the next cadence step. It is used up here and set again below if places are
        // still too few.
        if (run->IsAwakeEventHappensAfterNextExploredStarNode) {
            run->IsAwakeEventHappensAfterNextExploredStarNode = false;
            return true;
        }
        return Util::Probability(ValueOr(galaxy->AwakeEventProbability) + run->AwakeEventProbability);
    };
    if (mayPlace()) {
        std::vector<StarNode*> candidates;
        map.Foreach([&](StarNode* node) {
            if (IsUsable(node)) candidates.push_back(node);
        });
        if (candidates.size() >= 2) {
            // Awake events go all on battles or all on events, whichever offers two or more.
            const auto battles = std::count_if(candidates.begin(), candidates.end(),
                                               [](StarNode* n) { return n->IsHaveBattle(); });
            const auto events = std::count_if(candidates.begin(), candidates.end(),
                                              [](StarNode* n) { return n->IsHaveEvent(); });
            for (size_t i = candidates.size(); i-- > 0;) {
                StarNode* n = candidates[i];
                // With 3 battles and 2 events the event nodes go; with 1 battle and 3 events the
                // battle node goes; with 1 of each the whole list is emptied and the placement is
                // postponed.
                const bool drop = battles >= 2 ? n->IsHaveEvent() : events >= 2 ? n->IsHaveBattle() : true;
                if (drop) candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
            }
        } else {
            candidates.clear();
        }
        if (candidates.empty()) {
            // Too few places now: the next awake-event step places without a roll.
            run->IsAwakeEventHappensAfterNextExploredStarNode = true;
        } else {
            // The floor of 0 matters because a negative limit would turn into a huge size in the
            // resize below.
            const int most = std::max(ValueOr(galaxy->AwakeEventMaxCount), 0);
            if (static_cast<int>(candidates.size()) > most) {
                Util::Shuffle(candidates);
                candidates.resize(static_cast<size_t>(most));
            }
            const auto teches = GetUncompletedAwakeEventTeches();
            // Node i gets row i, so no row is placed twice in one step. When rows run out first,
            // the remaining nodes get nothing.
            for (size_t i = 0; i < candidates.size() && i < teches.size(); ++i)
                candidates[i]->TriggerAwakeEvent(teches[i]->ID);
            placed = true;
        }
    }
    AudioManager::Instance().SetState("awaken", placed ? "yes" : "no");
}

// PrepareInitStrategy runs this after TriggerAwakeEvent, because nodes that have just received an
// awake event are passed over here.
void StrategyManager::TriggerOpportunity(bool isEventFinished) {
    SaveDataStruct* run = SaveData::Data.get();
    const ItemConfigGalaxy* galaxy = StarNodeManager::Instance().ConfigLine.get();
    if (!run || !galaxy) return;
    if (!IsCadenceStep(run->ExploredStarNodeCount, ValueOr(galaxy->OpportunityHappensAfter),
                       ValueOr(galaxy->OpportunityHappensEveryXStage)))
        return;
    // A step that follows a finished event rolls against a probability of its own.
    if (!Util::Probability(ValueOr(isEventFinished ? galaxy->OpportunityProbabilityAfterAEvent
                                                   : galaxy->OpportunityProbability)))
        return;
    // Without an opportunity row nothing can be placed; the nodes stay as they are.
    if (ConfigTech::GetOpportunities().empty()) return;
    std::vector<StarNode*> candidates;
    StarNodeManager::Instance().Foreach([&](StarNode* node) {
        if (IsUsable(node) && node->IsHaveBattle() && !node->IsHaveAwakeEvent()) candidates.push_back(node);
    });
    const int most = ValueOr(galaxy->OpportunityMaxCount);
    if (candidates.empty() || most <= 0) return;
    // Removes the surplus at random: 5 candidates with a limit of 2 lose 3.
    if (static_cast<int>(candidates.size()) > most)
        ExtendFunc::RemoveRandom(candidates, static_cast<int>(candidates.size()) - most);
    // The row is drawn anew per node, so two nodes can receive the same opportunity.
    for (StarNode* node : candidates)
        if (auto row = GetRandomOpportunity()) node->TriggerOpportunity(row->ID);
}

// Entries are keyed by id and side together. Adding 2 and then 3 of one id for the player leaves a
// single entry with 5 stacks, while the same id for the other side gets its own entry.
void StrategyManager::AddFreeWorldEnhancement(const std::string& id, int count, bool isBelongToPlayer) {
    for (auto& entry : FreeWorldEnhancements)
        if (entry.ID == id && entry.IsBelongToPlayer == isBelongToPlayer) {
            entry.Stacks += count;
            return;
        }
    FreeWorldEnhancements.push_back({id, count, isBelongToPlayer});
}

// A result of 0 means either no entry or an entry whose stacks add up to 0.
int StrategyManager::GetFreeWorldEnhancement(const std::string& id, bool isBelongToPlayer) const {
    for (const auto& entry : FreeWorldEnhancements)
        if (entry.ID == id && entry.IsBelongToPlayer == isBelongToPlayer) return entry.Stacks;
    return 0;
}
