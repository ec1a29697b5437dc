// The unit's command points: adding and spending them with their events, the counting queries and
// the movement allowance they give.
#include <algorithm>
#include <any>
#include <limits>
#include <memory>
#include <utility>

#include "battle/Player.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "battlefield/PathFindStruct.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/EBuffEventsName.h"
#include "units/CommandPoint.h"
#include "units/CommandPointBar.h"
#include "units/Speed.h"
#include "units/Unit.h"

namespace {
// Calls back once `count` parallel chains have reported.
std::function<void()> Counter(int count, std::function<void()> callback) {
    // The count sits on the heap because copies of the returned function must share it: with a
    // count of 2 the first report leaves 1 and the second reaches 0 and calls back. A count of 0
    // would never call back, so callers deal with that case first.
    auto left = std::make_shared<int>(count);
    return [left, callback = std::move(callback)] {
        if (--*left == 0 && callback) callback();
    };
}

bool AllowsMove(const CommandPoint& point) {
    return point.ConfigLine && MyBool::ToBool(point.ConfigLine->CanMove);
}

bool AllowsAttack(const CommandPoint& point) {
    return point.ConfigLine && MyBool::ToBool(point.ConfigLine->CanAttack);
}

// A null point or one without a config row ranks as 0, level with rows whose priority is 0.
int Priority(const std::shared_ptr<CommandPoint>& point) {
    return point && point->ConfigLine ? MyInt::ToInt(point->ConfigLine->Priority) : 0;
}

}  // namespace

void Unit::AddCommandPoint(const std::string& id, int count, std::function<void()> callback) {
    if (count == 0) {
        if (callback) callback();
        return;
    }
    if (count < 0) {
        // A negative count spends points: -2 removes up to two points with this id. The id is
        // captured by value, so the match does not depend on the caller's string.
        RemoveFirstMatchedCommandPoint([id](const CommandPoint& p) { return p.ConfigLine && p.ConfigLine->ID == id; },
                                       -count, std::move(callback));
        return;
    }
    const std::size_t oldCount = CommandPointList.size();
    for (int i = 0; i < count; ++i) CommandPointList.push_back(std::make_shared<CommandPoint>(id));
    // Lower priorities come first, and the stable sort puts new points behind older ones of equal
    // priority. Priorities 1, 3 plus a new 1 become 1, 1 (new), 3. Removal relies on this order.
    std::stable_sort(CommandPointList.begin(), CommandPointList.end(),
                     [](const auto& a, const auto& b) { return Priority(a) < Priority(b); });
    if (UICommandPointBar) {
        for (std::size_t i = oldCount; i < CommandPointList.size(); ++i) UICommandPointBar->Add(*CommandPointList[i]);
        UICommandPointBar->Sort(this);
    }
    auto row = ConfigManager::Instance().GetConfig<ConfigCommandPoint>()->GetItem(id);
    if (row && row->AddSFX && Owner && Owner->PlayerOwnership == EPlayerOwnership::Player)
        row->AddSFX->Play(gameObject());

    const std::string plain = ToString(EBuffEventsName::OnUnitAcquireOneCommandPoint);
    const std::string withRow = plain + "|" + id;
    auto counted = Counter(count, std::move(callback));
    // Each point's four steps run in order; the points' chains start without waiting for each other.
    for (int i = 0; i < count; ++i) {
        // The owner is read again here because the first half's effects have already run by then.
        auto secondHalf = [this, withRow, counted] {
            if (!Owner) return counted();
            Owner->TriggerWorldEnhancement(
                withRow, [this, withRow, counted] { TriggerBuff(withRow, counted); },
                {std::any(Pointer), std::any()});
        };
        // A point without an owner raises no events but must still report, or the counter would
        // never reach 0 and the callback would be lost.
        if (!Owner) {
            counted();
            continue;
        }
        Owner->TriggerWorldEnhancement(
            plain, [this, plain, secondHalf] { TriggerBuff(plain, secondHalf); }, {std::any(Pointer), std::any()});
    }
}

void Unit::RemoveFirstMatchedCommandPoint(CommandPointMatch match, int count, std::function<void()> callback) {
    std::vector<std::shared_ptr<CommandPoint>> removed;
    for (int i = 0; i < count && match; ++i) {
        // The search runs from the back, so among matching points the one sorted last, with the
        // highest priority, is spent first.
        auto found = std::find_if(CommandPointList.rbegin(), CommandPointList.rend(),
                                  [&](const auto& point) { return point && match(*point); });
        // Too few matches is no error: asking for 3 when 2 match removes 2 and still calls back.
        if (found == CommandPointList.rend()) continue;
        (*found)->Consume();
        // Holding the point here keeps it alive after the erase, so its icon can be taken off the
        // bar below. It must come before the erase, which invalidates the iterator.
        removed.push_back(*found);
        // The base of a reverse iterator lies one element past the one it refers to, so stepping
        // on first makes it name the found point itself.
        CommandPointList.erase(std::next(found).base());
    }
    if (UICommandPointBar && !removed.empty()) {
        for (const auto& point : removed) UICommandPointBar->Remove(*point);
        UICommandPointBar->Sort(this);
    }
    if (removed.empty()) {
        if (callback) callback();
        return;
    }
    const std::string lose = ToString(EBuffEventsName::OnUnitLoseOneCommandPoint);
    // The counter takes the number really removed, not the number asked for; otherwise a partial
    // removal would never finish. The events start once the list and the bar are up to date.
    auto counted = Counter(static_cast<int>(removed.size()), std::move(callback));
    for (std::size_t i = 0; i < removed.size(); ++i) {
        if (!Owner) {
            counted();
            continue;
        }
        Owner->TriggerWorldEnhancement(
            lose, [this, lose, counted] { TriggerBuff(lose, counted); }, {std::any(Pointer), std::any()});
    }
}

// Searches from the front, the opposite end from removal, so the point returned need not be the
// next one spent.
std::shared_ptr<CommandPoint> Unit::GetCommandPoint(const CommandPointMatch& match) const {
    if (!match) return nullptr;
    for (const auto& point : CommandPointList)
        if (point && match(*point)) return point;
    return nullptr;
}

std::vector<std::shared_ptr<CommandPoint>> Unit::GetMatchedCommandPoints(const CommandPointMatch& match) const {
    std::vector<std::shared_ptr<CommandPoint>> found;
    if (!match) return found;
    for (const auto& point : CommandPointList)
        if (point && match(*point)) found.push_back(point);
    return found;
}

int Unit::GetMatchedCommandPointsCount(const CommandPointMatch& match) const {
    return static_cast<int>(GetMatchedCommandPoints(match).size());
}

// Counts every entry, including points without a config row, which the overload with an id leaves
// out.
int Unit::GetCommandPointsCount() const {
    return static_cast<int>(CommandPointList.size());
}

int Unit::GetCommandPointsCount(const std::string& id) const {
    return GetMatchedCommandPointsCount(
        [&id](const CommandPoint& point) { return point.ConfigLine && point.ConfigLine->ID == id; });
}

// Drops the points without consuming them and without raising the lose events, unlike a removal by
// match.
void Unit::ClearCommandPoint() {
    if (UICommandPointBar) UICommandPointBar->RemoveAllIcon();
    CommandPointList.clear();
}

// A point whose row allows both moving and attacking counts here and as an attack point, so the
// two counts can add up to more than the list holds.
int Unit::GetMovePointCount() const {
    return GetMatchedCommandPointsCount(AllowsMove);
}

int Unit::GetAttackPointCount() const {
    return GetMatchedCommandPointsCount(AllowsAttack);
}

// Each move point is worth one full speed: 2 move points at speed 3 give 6. A unit without a speed
// gets 0.
int Unit::GetMoveDistance() const {
    return GetMoveDistanceWithSteps(GetMovePointCount());
}

int Unit::GetMoveDistanceOneStep() const {
    return UnitSpeed ? UnitSpeed->GetValue() : 0;
}

int Unit::GetMoveDistanceWithSteps(int steps) const {
    return steps * GetMoveDistanceOneStep();
}

// Walking costs what the path search returns, while teleporting costs the direct distance whatever
// lies between. Any other move type costs 0.
float Unit::GetMoveCost(HexCell* target) const {
    switch (MoveType) {
    case EUnitMoveType::Walk:
        return CellManager::Instance().PathFind(Owner, Cell, target, false, false)->PathCost;
    case EUnitMoveType::Teleport:
        return static_cast<float>(CellManager::GetDirectDistance(Cell, target));
    }
    return 0;
}
