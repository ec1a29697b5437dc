// A node's status with its consequences, the centre area, the clue chain, exposure with lock and
// the graph queries that status rules and generation share.
#include <algorithm>
#include <deque>
#include <unordered_map>

#include "campaign/StrategyManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/Logger.h"
#include "core/TimerManager.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/text/Format.h"
#include "data/cells/SFXPlayer.h"
#include "presentation/AudioManager.h"
#include "presentation/VFXManager.h"
#include "save/SaveData.h"
#include "starmap/StarLink.h"
#include "campaign/MoneyManager.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "starmap/UIStarNodeIcon.h"
#include "ui/DialogManager.h"
#include "ui/UIManager.h"

namespace {
// Compares pointers in a linear search, so a node counts as present only by identity.
bool Contains(const std::vector<StarNode*>& list, const StarNode* node) {
    return std::find(list.begin(), list.end(), node) != list.end();
}

// Serves the log text and gives an empty name while no galaxy row is set.
std::string GalaxyName() {
    const auto& galaxy = StarNodeManager::Instance().ConfigLine;
    return galaxy ? galaxy->ID : std::string();
}
}  // namespace

// ---- the node ----

void StarNode::SetStatus(EStarNodeStatus status, bool isUpdateLinks, bool isUpdateLinkedNode, bool isCheckCenterArea,
                         bool isLoadSave) {
    // The status is stored before anything else runs, because the particles, the neighbour search
    // and the clue count below all read it back from the node.
    auto& manager = StarNodeManager::Instance();
    Status = status;
    const bool explored = status == EStarNodeStatus::Explored;
    if (explored) StrategyManager::Instance().CheckExplorationRTPC();
    const bool shown = status != EStarNodeStatus::Hidden;
    if (Sign && Sign->gameObject()) Sign->gameObject()->SetActive(shown);
    if (Icon) {
        if (Icon->gameObject()) Icon->gameObject()->SetActive(shown);
        Icon->InitCircle(true, ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::ExposedNodeIconRotatePeriod));
        Icon->ShowStageIcon(status == EStarNodeStatus::Exposed);
        Icon->ShowConvergeAnim(status == EStarNodeStatus::Exposed && (IsKingStarNode() || IsStargateNode()));
    }
    // The spread goes one step only. Neighbours receive Exposed, and this branch needs Explored,
    // so their own calls do not pass it on. Explored neighbours are skipped and keep their status.
    if (explored && isUpdateLinkedNode) {
        for (StarNode* linked : GetLinkedStarNodes()) {
            if (linked->Status == EStarNodeStatus::Explored) continue;
            linked->SetStatus(EStarNodeStatus::Exposed, false, true, true, false);
            // SetStatus has already drawn the particles with the old lock flag, so they are drawn
            // again once the lock is lifted. A node that now touches an explored one is reachable
            // and no longer locked.
            linked->IsLocked = false;
            linked->UpdateParticles();
        }
        // Must follow the loop above: the search then finds this node Explored and does not lock a
        // target that is linked to it.
        manager.ExposeAndLockNearestClueNodeOrStargateNodeIfFail();
    }
    if (isUpdateLinks) UpdateLinks();
    UpdateParticles();
    // Rewards and the explore event belong to real progress. Restoring a save passes isLoadSave,
    // so the professions do not pay a second time for the same node.
    const bool played = explored && IsOK && !isLoadSave;
    if (played && SaveData::Data) {
        auto* professions = ConfigManager::Instance().GetConfig<ConfigProfession>();
        for (const std::string& id : SaveData::Data->ProfessionsList) {
            auto row = professions ? professions->GetItem(id) : nullptr;
            if (row && !row->GainMoneyAfterStarNodeExplored.empty()) MoneyManager::Instance().AddMoney(row->GainMoneyAfterStarNodeExplored, 1.0f);
        }
    }
    if (played) GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_ExploreStarNode, this);
    // Runs only after the status is stored, since the check counts explored nodes and this one may
    // be the last that was needed.
    if (explored && IsOK && isCheckCenterArea) manager.CheckIfCenterAreaExposed(this);
    // The clue just finished is already counted here, which moves the remaining clue nodes on to
    // the next entry of the chain.
    if (explored && IsOK && IsClueEvent()) manager.UpdateAllClueEvent();
    if (explored && manager.IsInGuideGalaxy) UIManager::Instance().RemoveBillboard(transform());
}

void StarNode::UpdateLinks() {
    for (StarLink* link : Links)
        if (link) link->UpdateStatus();
}

// Closes the hover box and the notify effect before the selection is announced. The index is saved
// ahead of the dispatch, so listeners find the new selection in the save, and OnEventFinish later
// compares against it.
void StarNode::OnPointerClick() {
    if (!IsOK) return;
    OnPointerExit();
    UIManager::Instance().RemoveBillboard(transform());
    SetNotify(false);
    if (SaveData::Data) SaveData::Data->StarNodeSelected = Index;
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_ClickStarNode, this);
    if (ConfigLine && ConfigLine->ClickSFX) ConfigLine->ClickSFX->Play(nullptr);
}

// Only the node whose index is saved as selected becomes Explored and prepares the strategy again.
// Any other node receiving the call still lets its structure react and shows its pending gain.
void StarNode::OnEventFinish(ItemConfigEvent*) {
    const bool selected = SaveData::Data && SaveData::Data->StarNodeSelected == Index;
    bool hadAwakeEvent = false;
    if (selected) {
        // Read before the status change and the trigger below, so that PrepareInitStrategy is told
        // what the node held when the event ended.
        hadAwakeEvent = IsHaveAwakeEvent();
        SetStatus(EStarNodeStatus::Explored, true, true, true, false);
        TriggerAwakeEvent("");
    }
    // Every powered structure of the galaxy reacts as after a won battle.
    OnBattleOver(true);
    if (selected) StrategyManager::Instance().PrepareInitStrategy(true, false, hadAwakeEvent, true);
    StartResourcesGetAnim();
}

// A galaxy type without a centre gives no list, and then no node is in the centre.
bool StarNode::IsInCenterArea() const {
    auto centre = StarNodeManager::Instance().GetCenterAreaNodes();
    return centre && Contains(*centre, this);
}

// ---- the manager ----

bool StarNodeManager::IsGalaxyType(EGalaxyType type) const {
    // The enum value is the index into this table, so the names must stay in the order of
    // EGalaxyType. Without a galaxy row no type matches.
    static const char* const names[] = {"Line", "Rect", "Circular", "DoubleHelix"};
    return ConfigLine && MyString::ToText(ConfigLine->Type) == names[static_cast<int>(type)];
}

// Gives null when the galaxy type has no centre, and an empty list when the position holds no
// node, so callers must test the pointer first. Otherwise the list has one node. With n = 7, Rect
// and DoubleHelix take (3, 3), Line takes (6, 0) and Circular takes (3, 0).
std::unique_ptr<std::vector<StarNode*>> StarNodeManager::GetCenterAreaNodes() const {
    const int n = static_cast<int>(StarNodes.size());
    int row = 0, col = 0;
    if (IsGalaxyType(EGalaxyType::Rect) || IsGalaxyType(EGalaxyType::DoubleHelix)) {
        row = col = n / 2;
    } else if (IsGalaxyType(EGalaxyType::Line)) {
        row = n - 1;
    } else if (IsGalaxyType(EGalaxyType::Circular)) {
        row = n / 2;
    } else {
        return nullptr;
    }
    auto list = std::make_unique<std::vector<StarNode*>>();
    if (StarNode* node = GetNode(row, col)) list->push_back(node);
    return list;
}

// With no centre defined, every node counts as outer.
std::vector<StarNode*> StarNodeManager::GetNonCenterAreaNodes() const {
    auto centre = GetCenterAreaNodes();
    return GetMatchedStarNodes([&](StarNode* n) { return !centre || !Contains(*centre, n); });
}

// Opens the centre once the outer nodes meet one of two goals: a stargate and all king nodes
// explored, or all battle nodes explored. A null lastExplored skips the test of where the last
// node lies.
void StarNodeManager::CheckIfCenterAreaExposed(StarNode* lastExplored) {
    if (!ConfigLine) return;
    const auto outer = GetNonCenterAreaNodes();
    // Exploring a centre node must not open the centre again.
    if (lastExplored && !Contains(outer, lastExplored)) return;
    // In a galaxy that cannot be customised, the clue chain comes first: one clue node left
    // unexplored keeps the centre closed, whatever else is done.
    if (!ValueOr(ConfigLine->IsCanCustomize) && !ConfigLine->ClueEvent.empty() && GetUnexploredClueNodeCount() > 0)
        return;
    auto isExplored = [](const StarNode* n) { return n->Status == EStarNodeStatus::Explored; };
    // any_of is false on an empty set, so a galaxy without a stargate can open its centre only
    // through the battles. The two all_of tests below are true when there is no king or battle
    // node at all.
    const bool stargateExplored =
        std::any_of(outer.begin(), outer.end(), [&](StarNode* n) { return n->IsStargateNode() && isExplored(n); });
    const bool kingsExplored =
        std::all_of(outer.begin(), outer.end(), [&](StarNode* n) { return !n->IsKingStarNode() || isExplored(n); });
    const bool battlesExplored =
        std::all_of(outer.begin(), outer.end(), [&](StarNode* n) { return !n->IsHaveBattle() || isExplored(n); });
    // Example: with the stargate explored but one of two kings left, the first goal fails, and the
    // centre stays closed until that king or all outer battles are explored.
    if (!(stargateExplored && kingsExplored) && !battlesExplored) return;
    // The whole || expression is the condition: 0.5 seconds when there is no last node or it has
    // an event, 2 seconds otherwise.
    ExposeCenterAreaNodes(!lastExplored || lastExplored->IsHaveEvent() ? 0.5f : 2.0f);
}

// The status changes and the event at the end happen at once. Only the effect, the sound, the
// notify marks and the dialog wait for the delay.
void StarNodeManager::ExposeCenterAreaNodes(float delay) {
    auto centre = GetCenterAreaNodes();
    if (!centre) return;
    for (StarNode* node : *centre)
        if (node->Status != EStarNodeStatus::Exposed) node->SetStatus(EStarNodeStatus::Exposed, true, true, false, false);
    std::vector<StarNode*> nodes = *centre;
    // The callback keeps its own reference to the row, so it plays the effects of the galaxy that
    // was opened even if ConfigLine has changed by then.
    std::shared_ptr<ItemConfigGalaxy> galaxy = ConfigLine;
    TimerManager::Instance().SetTimerAndForget(delay, [nodes, galaxy] {
        if (!galaxy) return;
        const std::string vfx = MyString::ToText(StrategyManager::Instance().IsOpenInsaneMode
                                                     ? galaxy->VFXWhenCenterAreaExposedInsaneMode
                                                     : galaxy->VFXWhenCenterAreaExposed);
        if (!vfx.empty()) VFXManager::Instance().PlayVFXAtPosOneShot(vfx, platform::Vector3::zero());
        if (galaxy->SFXWhenCenterAreaExposed) galaxy->SFXWhenCenterAreaExposed->Play(nullptr);
        auto& manager = StarNodeManager::Instance();
        // Only nodes still on the map: it may have been cleared while the delay ran.
        manager.Foreach([&](StarNode* n) {
            if (std::find(nodes.begin(), nodes.end(), n) != nodes.end()) n->SetNotify(true);
        });
        DialogManager::Instance().StartDialog(
            ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::CenterAreaExposedDialog), nullptr, false, "", 10);
    });
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_CenterAreaExposed, nodes);
}

// All unexplored clue nodes share one event, chosen by how many are explored, so the chain is told
// in order whichever node is visited next. With three entries, one explored node selects entry 1
// and four wrap round to entry 1 again. Explored nodes keep the event they had.
void StarNodeManager::UpdateAllClueEvent() {
    if (!ConfigLine || ConfigLine->ClueEvent.empty()) return;
    const auto& clues = ConfigLine->ClueEvent;
    const int k = GetExploredClueNodeCount();
    const std::string id = MyString::ToText(clues[static_cast<size_t>(k) % clues.size()]);
    Foreach([&](StarNode* n) {
        if (n->IsClueEvent() && n->Status != EStarNodeStatus::Explored) n->EventID = id;
    });
}

int StarNodeManager::GetExploredClueNodeCount() const {
    return static_cast<int>(GetMatchedStarNodes([](StarNode* n) {
                                return n->IsClueEvent() && n->Status == EStarNodeStatus::Explored;
                            }).size());
}

int StarNodeManager::GetUnexploredClueNodeCount() const {
    return static_cast<int>(GetMatchedStarNodes([](StarNode* n) {
                                return n->IsClueEvent() && n->Status != EStarNodeStatus::Explored;
                            }).size());
}

// Picks the matching node of least Depth that is not yet explored; on a tie the first one visited
// wins, so depths 4, 2, 2 give the second node. The result tells whether a node was found, not
// whether it was locked.
bool StarNodeManager::ExposeAndLockNearestMatchedNode(const NodePredicate& predicate) {
    StarNode* nearest = nullptr;
    Foreach([&](StarNode* n) {
        if (n->Status == EStarNodeStatus::Explored || !predicate(n)) return;
        if (!nearest || n->Depth < nearest->Depth) nearest = n;
    });
    if (!nearest) return false;
    nearest->SetStatus(EStarNodeStatus::Exposed, true, true, true, false);
    const auto linked = nearest->GetLinkedStarNodes();
    // A target next to an explored node can be reached already, so it is shown without a lock.
    if (std::any_of(linked.begin(), linked.end(), [](StarNode* n) { return n->Status == EStarNodeStatus::Explored; }))
        return true;
    nearest->IsLocked = true;
    // SetStatus drew the node before the lock was set, so the particles have to be refreshed here.
    nearest->UpdateParticles();
    return true;
}

// Tries the targets in order and stops at the first kind that still has an unexplored node: clue
// nodes, then king nodes if the galaxy can be customised, then the stargate.
void StarNodeManager::ExposeAndLockNearestClueNodeOrStargateNodeIfFail() {
    if (ExposeAndLockNearestMatchedNode([](StarNode* n) { return n->IsClueEvent(); })) return;
    if (ConfigLine && ValueOr(ConfigLine->IsCanCustomize) && ExposeAndLockNearestKingNode()) return;
    ExposeAndLockNearestStargateNode();
}

bool StarNodeManager::ExposeAndLockNearestStargateNode() {
    return ExposeAndLockNearestMatchedNode([](StarNode* n) { return n->IsStargateNode(); });
}

bool StarNodeManager::ExposeAndLockNearestKingNode() {
    return ExposeAndLockNearestMatchedNode([](StarNode* n) { return n->IsKingStarNode(); });
}

// The node's own status is left out of the test, so the answer is the same before and after it is
// explored.
bool StarNodeManager::IsLastUnexploredStarNode(const StarNode* node) const {
    return GetMatchedStarNodes([&](StarNode* n) { return n != node && n->Status != EStarNodeStatus::Explored; })
        .empty();
}

bool StarNodeManager::IsLastUnexploredStarNode(int index) const {
    return IsLastUnexploredStarNode(GetNode(index));
}

// Breadth-first search over the links, whatever the status of the nodes on the way. A null end or
// a missing route gives Unreachable.
int StarNodeManager::GetDistance(StarNode* a, StarNode* b) const {
    if (!a || !b) return Unreachable;
    if (a == b) return 0;
    if (a->IsLinkedTo(b)) return 1;
    // The number stored with a node is the distance of its neighbours, not its own. On a chain
    // a-x-b, a carries 1, x is queued with 2, and finding b from x returns 2.
    std::deque<std::pair<StarNode*, int>> queue{{a, 1}};
    std::unordered_map<const StarNode*, bool> queued{{a, true}};
    while (!queue.empty()) {
        auto [node, label] = queue.front();
        queue.pop_front();
        for (StarNode* next : node->GetLinkedStarNodes()) {
            if (next == b) return label;
            // emplace succeeds only the first time a node is met, which keeps the search finite on
            // loops and the distance the shortest.
            if (queued.emplace(next, true).second) queue.emplace_back(next, label + 1);
        }
    }
    return Unreachable;
}

// The centre itself is part of the result, and a distance of zero or less gives it alone. Nodes
// follow in order of rising distance.
std::vector<StarNode*> StarNodeManager::GetNodesInDistance(StarNode* centre, int distance) const {
    std::vector<StarNode*> nodes{centre};
    if (!centre || distance <= 0) return nodes;
    std::deque<std::pair<StarNode*, int>> queue{{centre, 0}};
    while (!queue.empty()) {
        auto [node, hops] = queue.front();
        queue.pop_front();
        // A node at the limit stays in the result but is not expanded. On a chain c-x-y-z with
        // distance 2, y is added at 2 hops and z is never looked at.
        if (hops >= distance) continue;
        for (StarNode* next : node->GetLinkedStarNodes()) {
            if (Contains(nodes, next)) continue;
            nodes.push_back(next);
            queue.emplace_back(next, hops + 1);
        }
    }
    return nodes;
}

// The diagonal divides the map: (3, 1) is left, (1, 3) is right, and a node with equal row and
// column such as (2, 2) belongs to neither area.
std::vector<StarNode*> StarNodeManager::GetLeftArea() const {
    return GetMatchedStarNodes([](StarNode* n) { return n->Coordinate.Col < n->Coordinate.Row; });
}

std::vector<StarNode*> StarNodeManager::GetRightArea() const {
    return GetMatchedStarNodes([](StarNode* n) { return n->Coordinate.Col > n->Coordinate.Row; });
}

// Climbs from source through randomly chosen upper neighbours, avoiding banArea if one is given.
// The climb is not steered towards target, so a caller that needs target must check the last node:
// on a dead end the part walked so far is returned.
std::vector<StarNode*> StarNodeManager::GetMainLine(StarNode* source, StarNode* target,
                                                    const std::vector<StarNode*>* banArea) {
    std::vector<StarNode*> path{source};
    StarNode* current = source;
    while (current && current != target) {
        const auto uppers = GetUpperNodes(current);
        const int count = static_cast<int>(uppers.size());
        StarNode* next = nullptr;
        if (count > 0) {
            // A random start followed by a wrap-around tries each neighbour once before giving up.
            // With three neighbours and first = 2 the order is 2, 0, 1.
            const int first = platform::Random::Range(0, count);
            for (int step = 0; step < count && !next; ++step) {
                StarNode* candidate = uppers[static_cast<size_t>((first + step) % count)];
                if (!banArea || !Contains(*banArea, candidate)) next = candidate;
            }
        }
        if (!next) {
            Logger::LogError(fmt::format("StarNodeManager: galaxy \"{}\": the main line stops at node {} ({}, {}): "
                                         "no upper neighbour outside the banned area",
                                         GalaxyName(), current->Index, current->Coordinate.Row,
                                         current->Coordinate.Col));
            break;
        }
        path.push_back(next);
        current = next;
    }
    return path;
}

// Only the event and the stages change places; status, structure and power stay with their nodes.
// A null node leaves both untouched.
void StarNodeManager::ExchangeTowNodesEventAndBattle(StarNode* a, StarNode* b) {
    if (!a || !b) return;
    std::swap(a->EventID, b->EventID);
    std::swap(a->StageIDs, b->StageIDs);
}
