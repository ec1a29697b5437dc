// What a new galaxy holds: miracles, stages, mines, events, clue nodes, the guide galaxy, and its
// finish (start exposure, first lock, start money).
#include <algorithm>
#include <map>
#include <set>

#include "core/ExtendFunc.h"
#include "core/Logger.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/RandomInt.h"
#include "data/StringIntPair.h"
#include "data/StringStringArray.h"
#include "data/TranslatedString.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/StarMapTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/Random.h"
#include "platform/text/Format.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "campaign/MoneyManager.h"
#include "starmap/StarNodeGeneration.h"

namespace {
using Miracles = std::vector<std::shared_ptr<StringIntPair>>;
using Events = std::vector<std::shared_ptr<ItemConfigEvent>>;

StarNodeManager& Manager() {
    return StarNodeManager::Instance();
}
// Precondition: the manager's ConfigLine is set. GalaxyID copes without one because it also serves
// the error log.
ItemConfigGalaxy& Galaxy() {
    return *Manager().ConfigLine;
}
std::string GalaxyID() {
    return Manager().ConfigLine ? Manager().ConfigLine->ID : std::string();
}

// The list is a snapshot, so callers may change nodes while they walk it.
std::vector<StarNode*> AllNodes() {
    return Manager().GetMatchedStarNodes([](StarNode*) { return true; });
}

// A pair whose id is blank counts as not set, just like a null one.
bool IsSet(const std::shared_ptr<StringIntPair>& pair) {
    return pair && !MyString::ToText(pair->Str).empty();
}

std::string MiracleID(const StarNode* node) {
    return node && node->Miracle ? MyString::ToText(node->Miracle->Str) : std::string();
}

// Gives a node a pair object of its own, so that later changes to its fields do not reach the
// config row or other nodes drawn from the same entry.
std::shared_ptr<StringIntPair> Copy(const std::shared_ptr<StringIntPair>& pair) {
    return pair ? std::make_shared<StringIntPair>(*pair) : nullptr;
}

std::shared_ptr<StringIntPair> MakePair(const std::string& id, int count) {
    auto pair = std::make_shared<StringIntPair>();
    pair->Str = MyString::From(id);
    pair->Int = MyInt::From(count);
    return pair;
}

// These tests read the first stage and fail on a node with an event, so the answer holds only as
// long as no event has been put on the node.
bool IsSpecial(const StarNode* n) {
    return n->IsBossStarNode() || n->IsKingStarNode() || n->IsMineStarNode() || n->IsStargateNode();
}

// Each call draws anew, so a caller that needs the count twice must keep it; a missing range
// counts as 0.
int RandomValue(const std::shared_ptr<RandomInt>& range) {
    return range ? range->GetValue() : 0;
}

// Everything but column 0, which is the main line in the Line and Circular layouts.
std::vector<StarNode*> SideNodes() {
    std::vector<StarNode*> nodes;
    for (const auto& row : Manager().StarNodes)
        for (size_t i = 1; i < row.size(); ++i) nodes.push_back(row[i]);
    return nodes;
}

StarNode* FirstOfRow(int row) {
    return Manager().GetNode(row, 0);
}

// One walk over the shuffled events takes up to `count` of a type.
Events TakeEvents(const Events& shuffled, const std::string& type, int count) {
    // Returns fewer than `count` when the table runs short, and nothing for a count of 0 or less.
    // The order of the shuffle is kept, so the choice is random without further draws.
    Events taken;
    for (const auto& row : shuffled) {
        if (static_cast<int>(taken.size()) >= count) break;
        if (row && MyString::ToText(row->Type) == type) taken.push_back(row);
    }
    return taken;
}

// One type of event to hand out: how many nodes should get it, and the events to pick from.
// SetEventRandomly receives First as a list it may change and Random as a constant one, which is
// why the same events are held twice.
struct EventKind {
    int Count = 0;
    Events First, Random;
};

// Draws the counts and picks the events for each type; a type without matching rows or with a
// count of 0 ends up with empty lists, which the callers skip. The order matters: Events relies on
// "Vanilla" being the first kind.
std::vector<EventKind> EventKinds(bool scaled, int d) {
    std::vector<std::shared_ptr<ItemConfigEvent>> shuffled;
    if (auto* events = ConfigManager::Instance().GetConfig<ConfigEvent>())
        for (const auto& [id, row] : events->GetAllItems()) shuffled.push_back(row);
    Util::Shuffle(shuffled);
    // Counts are tuned for a side of 5, where the factor is 1. A side of 7 gives 49 / 25 = 1.96,
    // so 5 vanilla events become 9.8 before ToInt; a side of 3 gives 0.36. The card box count is
    // never scaled.
    const float area = static_cast<float>(d * d) / 25.0f;
    const int plain = RandomValue(Galaxy().VanillaEventCount);
    const int ancient = RandomValue(Galaxy().AncientStructureEventCount);
    const int cardBox = RandomValue(Galaxy().CardBoxEventCount);
    // Cards already in the player's box switch the galaxy to the other card box event type;
    // without user data the box counts as empty.
    const bool boxFilled = UserData::Data && !UserData::Data->CardsInBox.empty();
    const std::pair<std::string, int> kinds[] = {
        {"Vanilla", scaled ? ExtendFunc::ToInt(static_cast<float>(plain) * area) : plain},
        {"AncientStructure", scaled ? ExtendFunc::ToInt(area * static_cast<float>(ancient)) : ancient},
        {boxFilled ? "CardBoxAlready" : "CardBox", cardBox}};
    std::vector<EventKind> result;
    for (const auto& [type, count] : kinds) {
        EventKind kind;
        kind.Count = count;
        kind.First = TakeEvents(shuffled, type, count);
        kind.Random = kind.First;
        result.push_back(std::move(kind));
    }
    return result;
}

// Logs and returns: generation goes on with what it has. Index -1 stands for no node.
void ReportStuck(const std::string& what, const StarNode* node) {
    Logger::LogError(fmt::format("StarNodeManager: galaxy \"{}\": {} stops at node {}", GalaxyID(), what,
                                 node ? node->Index : -1));
}

using Coordinates = std::vector<platform::Vector2>;
// A missing node becomes (-1, -1), so a list can hold an entry for it without a null test at each
// use.
platform::Vector2 At(const StarNode* node) {
    return node ? platform::Vector2{static_cast<float>(node->Coordinate.Row), static_cast<float>(node->Coordinate.Col)}
                : platform::Vector2{-1, -1};
}

// Replaces the configured boss, king and gate places with ones worked out from the layout and its
// size D. The small sizes get a king only: D 3 for Rect and DoubleHelix, D 5 for Line and
// Circular.
void CustomisedCoordinates(const GalaxyGeneration& g, Coordinates& boss, Coordinates& king, Coordinates& gate) {
    boss.clear();
    king.clear();
    gate.clear();
    const int d = g.D;
    StarNode* centre = g.CenterArea.empty() ? nullptr : g.CenterArea.front();
    switch (g.Type) {
        case EGalaxyType::Rect:
            if (d == 3) {
                king.push_back(At(centre));
                break;
            }
            boss.push_back(At(centre));
            if (centre) {
                // The king stands diagonally beside the boss on a random side: with the centre at
                // (2, 2) it is (1, 3) or (3, 1).
                const bool up = platform::Random::Range(0, 2) == 0;
                const int r = centre->Coordinate.Row, c = centre->Coordinate.Col;
                king.push_back(up ? platform::Vector2{static_cast<float>(r - 1), static_cast<float>(c + 1)}
                                  : platform::Vector2{static_cast<float>(r + 1), static_cast<float>(c - 1)});
            }
            gate.push_back(At(g.Target));
            break;
        case EGalaxyType::DoubleHelix:
            if (d == 3) {
                king.push_back(At(centre));
                break;
            }
            boss.push_back(At(centre));
            // Both upper areas must hold a node before the coin is tossed; otherwise the helix
            // gets no king here.
            if (g.UpArea.size() > 1 && !g.UpArea[1].empty() && !g.UpArea[0].empty())
                king.push_back(At(platform::Random::Range(0, 2) == 0 ? g.UpArea[1].front() : g.UpArea[0].front()));
            gate.push_back(At(g.StartPoint));
            break;
        case EGalaxyType::Line: {
            // The last row is taken from the real grid and not from D, so the goal is the end of
            // the chain whatever its length.
            StarNode* last = FirstOfRow(static_cast<int>(Manager().StarNodes.size()) - 1);
            if (d == 5) {
                king.push_back(At(last));
            } else if (d == 7) {
                boss.push_back(At(last));
                // D 7 puts the king on row 4 and has no gate. Larger chains take the branch below:
                // D 9 gives king row 4 and gate row 7, just ahead of the boss when the chain has
                // nine rows.
                king.push_back(At(FirstOfRow(d / 2 + 1)));
            } else {
                boss.push_back(At(last));
                king.push_back(At(FirstOfRow(d / 2)));
                gate.push_back(At(FirstOfRow(d - 2)));
            }
            break;
        }
        case EGalaxyType::Circular:
            if (d == 5) {
                king.push_back(At(g.Target));
                break;
            }
            boss.push_back(At(g.Target));
            {
                // Two rows on the two arms of the ring: D 7 gives rows 3 and 9. The swap decides
                // at random which arm holds the king and which the gate.
                StarNode* a = FirstOfRow(d / 2);
                StarNode* b = FirstOfRow(d + d / 2 - 1);
                if (platform::Random::Range(0, 2) != 0) std::swap(a, b);
                king.push_back(At(a));
                gate.push_back(At(b));
            }
            break;
    }
}

// Ancient structures all on one side: one of the first two swaps with a node of the other side.
void BalanceAncientStructures() {
    auto& m = Manager();
    std::vector<StarNode*> ancient;
    auto* events = ConfigManager::Instance().GetConfig<ConfigEvent>();
    for (StarNode* n : AllNodes()) {
        auto row = n->IsHaveEvent() && events ? events->GetItem(n->EventID) : nullptr;
        if (row && MyString::ToText(row->Type) == "AncientStructure") ancient.push_back(n);
    }
    // A single structure cannot be spread over two sides.
    if (ancient.size() <= 1) return;
    const auto left = m.GetLeftArea(), right = m.GetRightArea();
    auto inArea = [](const std::vector<StarNode*>& area, StarNode* n) {
        return std::find(area.begin(), area.end(), n) != area.end();
    };
    const bool noneLeft = std::none_of(ancient.begin(), ancient.end(), [&](StarNode* n) { return inArea(left, n); });
    const bool noneRight = std::none_of(ancient.begin(), ancient.end(), [&](StarNode* n) { return inArea(right, n); });
    // Both sides already hold one, so nothing needs to move.
    if (!noneLeft && !noneRight) return;
    // At least two entries are certain here, so the range is valid. The pool is a copy; drawing
    // from it leaves the list of structures alone.
    std::vector<StarNode*> pool(ancient.begin(), ancient.begin() + 2);
    while (!pool.empty()) {
        const int i = platform::Random::Range(0, static_cast<int>(pool.size()));
        StarNode* a = pool[static_cast<size_t>(i)];
        pool.erase(pool.begin() + i);
        const auto& other = inArea(left, a) ? right : left;
        std::vector<StarNode*> candidates;
        // Only nodes at the same depth qualify, so the structure stays as far from the start as it
        // was.
        for (StarNode* n : other)
            if (n->Depth == a->Depth) candidates.push_back(n);
        // No partner at this depth: the other structure of the pool gets its try, and if that
        // fails too the galaxy stays as it is.
        if (candidates.empty()) continue;
        m.ExchangeTowNodesEventAndBattle(a, ExtendFunc::GetRandom(candidates));
        return;
    }
}

// Each mine walks towards the start until an earlier battle node takes its place.
void MineWalk() {
    auto& m = Manager();
    // All mines are collected before the first exchange, since exchanges move mines around and
    // would disturb a search made along the way.
    std::vector<StarNode*> mines;
    for (StarNode* n : AllNodes())
        if (n->IsMineStarNode()) mines.push_back(n);
    for (StarNode* mine : mines) {
        StarNode* current = mine;
        // Depth falls at every step, so the walk ends; it stops where no earlier node is left.
        for (int steps = 0; current; ++steps) {
            // Only neighbours of smaller depth are followed. The step count is a second stop
            // besides the empty list, so the loop is bounded by the number of nodes.
            auto prev = current->GetPrevStarNodes();
            if (prev.empty() || steps > m.GetNodesCount()) {
                ReportStuck("the mine walk finds no earlier battle node and", current);
                break;
            }
            // Shuffled so that find_if does not favour the link that was added first.
            Util::Shuffle(prev);
            auto battle = std::find_if(prev.begin(), prev.end(), [](StarNode* n) { return n->IsHaveBattle(); });
            if (battle != prev.end()) {
                // It is the mine itself that is exchanged, not the node the walk has reached;
                // nodes passed on the way keep their content.
                m.ExchangeTowNodesEventAndBattle(mine, *battle);
                break;
            }
            // None of the earlier neighbours has a battle, so the walk moves on through one of
            // them and looks further back.
            current = ExtendFunc::GetRandom(prev);
        }
    }
}
// What a miracle calls its node on the map: its unit row's name, else its id.
std::string NameOf(const std::shared_ptr<StringIntPair>& pair) {
    const std::string id = pair ? MyString::ToText(pair->Str) : std::string();
    auto* units = ConfigManager::Instance().GetConfig<ConfigUnit>();
    auto row = units && !id.empty() ? units->GetItem(id) : nullptr;
    // Compares by the name's category and text key, so two different unit ids that share a name
    // count as the same miracle.
    return row && row->Name ? row->Name->Category + "|" + row->Name->TString : id;
}

// A node's miracle: one whose name the galaxy does not show yet while such a one is left, else one
// that no named neighbour shows, else any. Always one draw when the list holds several, so that the
// rest of the generation sees the same random numbers as an unconstrained draw.
std::shared_ptr<StringIntPair> DrawMiracle(const Miracles& from, const std::set<std::string>& shown,
                                           const std::map<const StarNode*, std::string>& named, const StarNode* node) {
    // With a single entry there is nothing to choose and no random number is used. The list must
    // not be empty; the caller sees to that.
    if (from.size() == 1) return from.front();
    Miracles candidates;
    for (const auto& m : from)
        if (!shown.count(NameOf(m))) candidates.push_back(m);
    if (candidates.empty()) {
        // All names are already on the map, so repeats are allowed but kept apart. Neighbours that
        // have not had their turn are not in `named` and do not restrict the choice.
        std::set<std::string> beside;
        for (StarNode* next : node->GetLinkedStarNodes())
            if (auto it = named.find(next); it != named.end()) beside.insert(it->second);
        for (const auto& m : from)
            if (!beside.count(NameOf(m))) candidates.push_back(m);
    }
    if (candidates.empty()) candidates = from;
    // A lone candidate is returned whatever the number is; the draw over the full list is still
    // made to use up one random number. With 5 entries and 3 candidates the range is 0 to 2.
    const int i = platform::Random::Range(0, static_cast<int>(candidates.size() > 1 ? candidates.size() : from.size()));
    return candidates.size() > 1 ? candidates[static_cast<size_t>(i)] : candidates.front();
}
}  // namespace

namespace GalaxyContent {

// Gives each node a miracle and then applies the galaxy's replacements. The function hides the
// type alias of the same name inside this namespace, hence the leading colons.
void Miracles(GalaxyGeneration&) {
    ::Miracles miracles = Galaxy().PossibleMiracles;
    // Copied before the player's galaxy ages are added, so those ages come into play only when the
    // galaxy lists no miracles of its own.
    const ::Miracles first = miracles;
    if (ValueOr(Galaxy().IsCanCustomize) && UserData::Data)
        for (const auto& age : UserData::Data->GetGalaxyAge()) miracles.push_back(age);
    const auto& from = first.empty() ? miracles : first;
    std::set<std::string> shown;
    std::map<const StarNode*, std::string> named;
    for (StarNode* node : AllNodes()) {
        if (from.empty()) continue;
        auto pick = DrawMiracle(from, shown, named, node);
        // One step records the name under the node for its neighbours' draws and in the set for
        // the whole galaxy.
        shown.insert(named[node] = NameOf(pick));
        node->SetMiracle(Copy(pick));
    }
    // Entries apply in table order to the nodes as they stand by then, so a miracle made by one
    // entry can be replaced by a later one.
    for (const auto& entry : Galaxy().MiraclesMapping) {
        if (!entry || entry->Array.empty()) continue;
        const std::string from = MyString::ToText(entry->Str);
        const std::string to = MyString::ToText(entry->Array[0]);
        // The second array cell is the new amount; a missing cell or text that is no number gives
        // 0.
        const int count = entry->Array.size() > 1 ? ExtendFunc::ToInt(static_cast<float>(
                                                        std::atof(MyString::ToText(entry->Array[1]).c_str())))
                                                  : 0;
        for (StarNode* node : AllNodes())
            if (MiracleID(node) == from) node->SetMiracle(MakePair(to, count));
    }
}

// Places up to four fixed miracles over the drawn ones: the first on the start, the second on a
// random neighbour of it, the third and fourth inside the main line. The last two are skipped if
// some node already carries them.
void LineFixedMiracles(GalaxyGeneration& g) {
    auto settings = ConfigGlobalSetting::GetConfig();
    if (!settings) return;
    StarNode* start = g.Start();
    if (IsSet(settings->FixedMiracle1) && start) start->SetMiracle(Copy(settings->FixedMiracle1));
    if (IsSet(settings->FixedMiracle2) && start) {
        auto linked = start->GetLinkedStarNodes();
        if (!linked.empty()) ExtendFunc::GetRandom(linked)->SetMiracle(Copy(settings->FixedMiracle2));
    }
    std::vector<StarNode*> middle;
    // Leaves out both ends of the main line. Written as i + 1 < size because size - 1 would wrap
    // round on an empty list.
    for (size_t i = 1; i + 1 < g.MainLine.size(); ++i) middle.push_back(g.MainLine[i]);
    auto carried = [](const std::string& id) {
        return !Manager().GetMatchedStarNodes([&](StarNode* n) { return MiracleID(n) == id; }).empty();
    };
    const std::string third = IsSet(settings->FixedMiracle3) ? MyString::ToText(settings->FixedMiracle3->Str) : "";
    if (!third.empty() && !carried(third) && !middle.empty())
        ExtendFunc::GetRandom(middle)->SetMiracle(Copy(settings->FixedMiracle3));
    if (IsSet(settings->FixedMiracle4) && !carried(MyString::ToText(settings->FixedMiracle4->Str))) {
        std::vector<StarNode*> candidates;
        // Keeps the fourth miracle off a node that carries the third, which it would otherwise
        // overwrite.
        for (StarNode* n : middle)
            if (third.empty() || MiracleID(n) != third) candidates.push_back(n);
        if (!candidates.empty()) ExtendFunc::GetRandom(candidates)->SetMiracle(Copy(settings->FixedMiracle4));
    }
}

void Stages(GalaxyGeneration& g) {
    std::vector<std::shared_ptr<ItemConfigStage>> all;
    if (auto* stages = ConfigManager::Instance().GetConfig<ConfigStage>())
        for (const auto& [id, row] : stages->GetAllItems()) all.push_back(row);
    // Copies, because CustomisedCoordinates clears and refills the lists and the config row must
    // keep its own.
    Coordinates boss = Galaxy().BossStageCoordinates, king = Galaxy().KingStageCoordinates,
                gate = Galaxy().GateStageCoordinates;
    if (ValueOr(Galaxy().IsCanCustomize)) CustomisedCoordinates(g, boss, king, gate);
    // These two layouts give a stage to every node; in the others only column 0 gets one and the
    // side nodes are left for events.
    const bool diamond = g.Type == EGalaxyType::Rect || g.Type == EGalaxyType::DoubleHelix;
    for (StarNode* node : AllNodes())
        if (diamond || node->Coordinate.Col == 0) node->RefreshStageDependOnDepth(node->Depth, &all, &boss, &king, &gate);
    // Every layout takes its mine stages; in a chain or a ring only main-line nodes keep a battle,
    // so a galaxy of those layouts names main-line nodes.
    const int n = RandomValue(Galaxy().MineStageCount);
    // Also a copy, since surplus places are removed from it: 8 places for 3 mines drop 5 at
    // random. With fewer places than mines, all places are used.
    Coordinates mines = Galaxy().MineStageCoordinates;
    if (n <= 0 || mines.empty()) return;
    if (static_cast<int>(mines.size()) > n) ExtendFunc::RemoveRandom(mines, static_cast<int>(mines.size()) - n);
    // Runs after the general choice of stages, so a mine is set on a node that has already had its
    // turn. A place outside the grid is skipped.
    for (const auto& c : mines)
        if (StarNode* node = Manager().GetNode(ExtendFunc::ToInt(c.x), ExtendFunc::ToInt(c.y))) node->SetMineStage();
}

// Puts clues first and then the other kinds on free nodes. Rect and DoubleHelix scatter events
// among the battles; the remaining layouts fill their side nodes with them.
void Events(GalaxyGeneration& g) {
    auto& m = Manager();
    const auto& clues = Galaxy().ClueEvent;
    // The list's length says how many clue nodes to place, but its first id is used for all of
    // them.
    const std::string clue = clues.empty() ? std::string() : MyString::ToText(clues.front());
    const int after = ValueOr(Galaxy().EventAppearAfterDistance);
    // Unreachable is a marker and not a distance, so it is left out; otherwise it could become the
    // bound of the clue search below.
    const int maxDepth = [] {
        int deepest = 0;
        for (StarNode* n : AllNodes())
            if (n->Depth != StarNodeManager::Unreachable) deepest = std::max(deepest, n->Depth);
        return deepest;
    }();
    if (g.Type == EGalaxyType::Rect || g.Type == EGalaxyType::DoubleHelix) {
        auto kinds = EventKinds(true, g.D);
        std::vector<StarNode*> hybrid, single;
        // Nodes with two or more stages go to the front of the order and so receive events first;
        // each group is shuffled within itself.
        for (StarNode* n : AllNodes()) (n->StageIDs.size() >= 2 ? hybrid : single).push_back(n);
        Util::Shuffle(hybrid);
        Util::Shuffle(single);
        std::vector<StarNode*> order = hybrid;
        order.insert(order.end(), single.begin(), single.end());
        if (!clue.empty()) {
            int placed = 0;
            // At most one clue per depth: 3 clues from depth 2 land on depths 2, 3 and 4 if each
            // has a free node. A depth with nodes but no free one is passed over, and the first
            // depth without nodes ends the search.
            for (int depth = after; placed < static_cast<int>(clues.size()); ++depth) {
                std::vector<StarNode*> atDepth;
                for (StarNode* n : order)
                    if (n->Depth == depth) atDepth.push_back(n);
                if (atDepth.empty()) break;
                for (StarNode* n : atDepth)
                    if (!n->IsHaveEvent() && !IsSpecial(n) && !g.IsFarNode(n) && !g.IsCentre(n)) {
                        n->EventID = clue;
                        ++placed;
                        break;
                    }
            }
        }
        for (auto& kind : kinds) {
            if (kind.Random.empty()) continue;
            int placed = 0;
            for (StarNode* n : order) {
                if (n->IsHaveEvent() || IsSpecial(n)) continue;
                if (placed >= kind.Count) break;
                // Far nodes and the centre keep their battles, and no event lies nearer to the
                // start than the configured distance.
                if (!g.IsFarNode(n) && !g.IsCentre(n) && n->Depth >= after) {
                    n->SetEventRandomly(kind.First, kind.Random);
                    ++placed;
                }
            }
        }
        // Both steps exchange node contents and need the events in place: the first looks for
        // events of one type, and the mine walk tells battle nodes from event nodes.
        BalanceAncientStructures();
        MineWalk();
        return;
    }
    // Line and Circular: the side nodes carry the events, the main line the battles.
    std::vector<StarNode*> side = SideNodes();
    // After the shuffle, taking nodes from the back is a random choice.
    Util::Shuffle(side);
    auto kinds = EventKinds(false, g.D);
    if (!clue.empty()) {
        int placed = 0;
        for (int depth = after; placed < static_cast<int>(clues.size()); ++depth) {
            // An empty depth only moves the search on, so this bound is what ends it when there
            // are too few side nodes for the clues.
            if (depth > maxDepth) {
                ReportStuck(fmt::format("the clue search misses {} clue node(s) and", clues.size() - placed),
                            side.empty() ? nullptr : side.front());
                break;
            }
            auto it = std::find_if(side.begin(), side.end(),
                                   [&](StarNode* n) { return n->Depth == depth && !n->IsHaveEvent(); });
            if (it == side.end()) continue;
            (*it)->EventID = clue;
            // A used node leaves the list, so the loops below cannot overwrite its clue.
            side.erase(it);
            ++placed;
        }
    }
    for (auto& kind : kinds) {
        if (kind.Random.empty()) continue;
        for (int placed = 0; placed < kind.Count && !side.empty(); ++placed) {
            side.back()->SetEventRandomly(kind.First, kind.Random);
            side.pop_back();
        }
    }
    // Side nodes have no battle to fall back on, so those left over are filled with events of the
    // first kind beyond its count.
    if (!kinds.empty() && !kinds[0].Random.empty())
        while (!side.empty()) {
            side.back()->SetEventRandomly(kinds[0].First, kinds[0].Random);
            side.pop_back();
        }
    else if (!side.empty())
        Logger::LogError(fmt::format("StarNodeManager: galaxy \"{}\": {} side node(s) get no event: the table has "
                                     "no \"Vanilla\" event",
                                     GalaxyID(), side.size()));
    (void)m;
}

// Sets named events on given cells, replacing any event already there. The array holds row and
// column; text that is no number reads as 0, and an entry with fewer than two cells is skipped.
void SpecificEvents(GalaxyGeneration&) {
    for (const auto& entry : Galaxy().SpecificNodeWithEvent) {
        if (!entry || entry->Array.size() < 2) continue;
        const int row = std::atoi(MyString::ToText(entry->Array[0]).c_str());
        const int col = std::atoi(MyString::ToText(entry->Array[1]).c_str());
        if (StarNode* node = Manager().GetNode(row, col)) node->EventID = MyString::ToText(entry->Str);
    }
}

// Turns the first three nodes of row 0 into the guide's fixed chain. It changes nothing unless all
// three nodes and the settings exist.
void GuideGalaxy(GalaxyGeneration& g) {
    auto& m = Manager();
    if (!m.IsInGuideGalaxy) return;
    auto settings = ConfigGlobalSetting::GetConfig();
    StarNode* a = m.GetNode(0, 0);
    StarNode* b = m.GetNode(0, 1);
    StarNode* c = m.GetNode(0, 2);
    if (!a || !b || !c || !settings) return;
    // Old links go first, so that the two links made next are the only ones: a to b and c to b,
    // with b in the middle.
    for (StarNode* n : {a, b, c}) n->ClearLinks();
    a->AddLinkedNode(b, g.LinkID);
    c->AddLinkedNode(b, g.LinkID);
    const std::pair<StarNode*, std::pair<MyStringPtr, std::shared_ptr<StringIntPair>>> guide[] = {
        {a, {settings->GuideStage1, settings->GuideMiracle1}},
        {b, {settings->GuideStage2, settings->GuideMiracle2}},
        {c, {settings->GuideStage3, settings->GuideMiracle3}}};
    for (const auto& [node, content] : guide) {
        node->StageIDs = {MyString::ToText(content.first)};
        node->SetMiracle(Copy(content.second));
        // An event would mask the stage just set, so it has to go.
        node->EventID.clear();
    }
}

// Opens the finished galaxy to the player: marks nodes complete, exposes the start, pays start
// money and, for Rect and DoubleHelix, places the fixed miracles.
void Finish(GalaxyGeneration& g) {
    auto& m = Manager();
    // Must come before the first SetStatus, because a status change has gameplay effects only on a
    // complete node.
    m.Foreach([](StarNode* n) { n->IsOK = true; });
    StarNode* start = g.Start();
    if (start) start->SetStatus(EStarNodeStatus::Exposed, true, true, true, false);
    // A double helix keeps its king past the bridges, a whole square away: its map opens on the start
    // alone, and the goal shows once the player has won a first star.
    if (g.Type != EGalaxyType::DoubleHelix) m.ExposeAndLockNearestClueNodeOrStargateNodeIfFail();
    // A chain's first lane would lead into the dark: the stars linked to the start show from the
    // outset, locked until the start is won, which unlocks them as it uncovers them.
    if (g.Type == EGalaxyType::Line && start)
        for (StarNode* next : start->GetLinkedStarNodes())
            if (next->Status == EStarNodeStatus::Hidden) {
                // The linked-node update is off here, unlike for the start, since only the direct
                // neighbours are meant to show.
                next->SetStatus(EStarNodeStatus::Exposed, true, false, true, false);
                next->SetLocked(true);
            }
    if (SaveData::Data) {
        auto* difficulties = ConfigManager::Instance().GetConfig<ConfigDifficulty>();
        // Each chosen difficulty pays its own start money, so several add up; an id without a row
        // pays nothing.
        for (const std::string& id : SaveData::Data->DifficultyList)
            if (auto row = difficulties ? difficulties->GetItem(id) : nullptr) MoneyManager::Instance().AddMoney(row->StartMoney, 1.0f);
    }
    // The guide galaxy keeps the miracles it was given, and the other two layouts get none at this
    // point.
    if (!(g.Type == EGalaxyType::Rect || g.Type == EGalaxyType::DoubleHelix) || m.IsInGuideGalaxy || !start) return;
    auto settings = ConfigGlobalSetting::GetConfig();
    if (!settings) return;
    if (IsSet(settings->FixedMiracle1)) {
        // The first miracle falls on the start or one of its neighbours, the second on a neighbour
        // of whichever was chosen, which may be the start itself.
        std::vector<StarNode*> around{start};
        for (StarNode* n : start->GetLinkedStarNodes()) around.push_back(n);
        StarNode* chosen = ExtendFunc::GetRandom(around);
        chosen->SetMiracle(Copy(settings->FixedMiracle1));
        auto linked = chosen->GetLinkedStarNodes();
        if (IsSet(settings->FixedMiracle2) && !linked.empty())
            ExtendFunc::GetRandom(linked)->SetMiracle(Copy(settings->FixedMiracle2));
    }
    if (IsSet(settings->FixedMiracle3)) {
        // Depths 3 and 4 serve as the middle of the map; a galaxy without nodes there goes without
        // the third and fourth miracles.
        auto middle = m.GetMatchedStarNodes([](StarNode* n) { return n->Depth == 3 || n->Depth == 4; });
        if (!middle.empty()) {
            const int i = platform::Random::Range(0, static_cast<int>(middle.size()));
            middle[static_cast<size_t>(i)]->SetMiracle(Copy(settings->FixedMiracle3));
            // The chosen node is taken out so that the fourth miracle lands on a different one;
            // with a single middle node there is no fourth.
            middle.erase(middle.begin() + i);
            if (IsSet(settings->FixedMiracle4) && !middle.empty())
                ExtendFunc::GetRandom(middle)->SetMiracle(Copy(settings->FixedMiracle4));
        }
    }
}

}  // namespace GalaxyContent
