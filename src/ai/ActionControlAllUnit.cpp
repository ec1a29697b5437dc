/*
 * Spends the command points of the side's living units, one command at a time. Co_Thinking takes
 * the units in turn and, for each command, regrades the cells and fills a fresh Pass: the
 * evaluation steps propose a target, a destination or both, each with a score. The better score
 * decides between Attack and a plain move. The command's callback sets a shared flag, and the loop
 * waits for it before looking at the unit again. Evaluation steps only forecast; orders are given
 * after they finish.
 */
#include "ai/ActionControlAllUnit.h"

#include "core/SaturatingInt.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "ai/AIActing.h"
#include "ai/AIProfile.h"
#include "ai/ActionGradeCells.h"
#include "battle/Player.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "core/Logger.h"
#include "data/MyBool.h"
#include "data/MyString.h"
#include "data/tables/BattleTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/Selector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/text/Format.h"
#include "save/SaveData.h"
#include "units/CommandPoint.h"
#include "units/Unit.h"
#include "units/UnitManager.h"
#include "units/Warhead.h"
#include "units/Weapon.h"

namespace {
// Stands for no option yet, so a first candidate with a zero or negative score can still win.
constexpr float kLowest = std::numeric_limits<float>::lowest();

bool IsAttackPoint(const CommandPoint& p) {
    return p.ConfigLine && MyBool::IsTrue(p.ConfigLine->CanAttack);
}
bool IsMovePoint(const CommandPoint& p) {
    return p.ConfigLine && MyBool::IsTrue(p.ConfigLine->CanMove);
}
// Such a point cannot be used up by moving, so it is sure to be left for a strike after the move.
bool IsAttackOnlyPoint(const CommandPoint& p) {
    return IsAttackPoint(p) && !IsMovePoint(p);
}

bool IsPylon(Unit* unit) {
    return unit && unit->ConfigLine && MyBool::IsTrue(unit->ConfigLine->IsPylon);
}

std::string UnitName(Unit* unit) {
    return unit && unit->gameObject() ? unit->gameObject()->name() : std::string();
}

bool Contains(const std::unique_ptr<std::vector<HexCell*>>& cells, HexCell* cell) {
    return cells && std::find(cells->begin(), cells->end(), cell) != cells->end();
}

// Puts the unit on a cell for a question and back before anything else can see it.
template <class F>
auto OnCell(Unit* unit, HexCell* cell, F question) {
    // The question runs while the unit really stands on the other cell, so code that reads
    // unit->Cell sees the trial cell. It must not pause or return a reference to anything that
    // changes when the unit goes back.
    HexCell* home = unit->Cell;
    unit->ChangeCellInstantly(cell);
    auto answer = question();
    unit->ChangeCellInstantly(home);
    return answer;
}
}  // namespace

// The working data of one control pass over one unit.
struct ActionControlAllUnit::Pass {
    Unit* U = nullptr;
    // Points that can attack, and below them points that can move. A point that can do both counts
    // in each: one attack-only point and one dual point give a = 2 and m = 1.
    int a = 0;
    int m = 0;
    std::shared_ptr<CellsGrade> grades;
    // The chosen target, its score A and the damage D0 forecast from the unit's present cell. A
    // keeps its lowest value while there is no target.
    Unit* T = nullptr;
    float A = kLowest;
    int D0 = std::numeric_limits<int>::min();
    // The chosen destination and its score; null means that no move is proposed.
    HexCell* M = nullptr;
    float V = kLowest;
    // Shared with the command callbacks, which hold their own copy, so the flag stays valid
    // whenever they run. Each pass makes a new one, so a late callback cannot end a later wait.
    std::shared_ptr<bool> arrived = std::make_shared<bool>(false);
    float Grade(HexCell* c) const { return AIActing::GradeOf(grades, c); }
};

// Forecasts a strike between any two cells, whether or not the units stand there. Efficiency comes
// from the first weapon at that distance and stays 0 without one. The result covers the whole
// volley: 3 damage with 2 damage times gives 6.
int ActionControlAllUnit::PredictDamage(Unit* attacker, HexCell* attackerCell, Unit* defender, HexCell* defenderCell,
                                        bool& isCrit, bool& isKill, int& dist, float& eff) const {
    isCrit = false;
    isKill = false;
    eff = 0;
    dist = 0;
    if (!attacker) return 0;
    dist = CellManager::GetDirectDistance(attackerCell, defenderCell);
    if (Weapon* weapon = attacker->GetFirstWeapon()) eff = weapon->GetEfficiencyAtDistance(attackerCell, dist, defenderCell);
    int lifeDrain = 0;
    bool isIgnoreShield = false;
    bool isIgnoreEnhance = false;
    const int damage = Warhead::GetOrdinary(0, eff)->CalculateDamage(
        Side(), attacker, attackerCell, nullptr, defender ? defender->Owner : nullptr, defender, defenderCell, nullptr,
        false, false, isCrit, isKill, lifeDrain, isIgnoreShield, isIgnoreEnhance, false);
    return SaturatingInt::Mul(damage, attacker->GetFirstWeaponDamageTimes());
}

int ActionControlAllUnit::PredictDamage(Unit* attacker, HexCell* attackerCell, Unit* defender,
                                        HexCell* defenderCell) const {
    bool isCrit = false, isKill = false;
    int dist = 0;
    float eff = 0;
    return PredictDamage(attacker, attackerCell, defender, defenderCell, isCrit, isKill, dist, eff);
}

// The target's side decides who counts when the shape is turned: own units for an own target,
// otherwise opposing units the side can see. A selector that cannot turn gives axis 0.
int ActionControlAllUnit::DecideSelectorRotate(const std::string& selectorID, Unit* target, HexCell* targetCell) const {
    auto row = AIActing::RotatableSelector(selectorID);
    if (!row) return 0;
    Player* side = Side();
    const bool friendly = target && target->Owner == side;
    return AIActing::BestAxis(*row, targetCell, [side, friendly](Unit* u) {
        return friendly ? u->Owner == side : u->Owner != side && u->IsPlayerSeeMe(side);
    });
}

platform::Routine ActionControlAllUnit::Co_Thinking() {
    Player* side = Side();
    const auto profile = Profile();
    std::vector<Unit*> units;
    for (Unit* unit : UnitManager::Instance().GetMyUnits(side))
        if (AIActing::IsAlive(unit)) units.push_back(unit);
    // Units with more command points act first, and the stable sort keeps the manager's order
    // among equals.
    if (units.size() > 1)
        std::stable_sort(units.begin(), units.end(),
                         [](Unit* x, Unit* y) { return x->GetCommandPointsCount() > y->GetCommandPointsCount(); });
    // Handles: a unit that dies during the run is returned to its pool.
    std::vector<std::shared_ptr<MonoPointer<Unit>>> handles;
    for (Unit* unit : units) handles.push_back(unit->Pointer);
    for (const auto& handle : handles) {
        // One round gives one command, so a unit with several points is judged afresh after each
        // result.
        while (true) {
            Unit* U = handle ? handle->Target : nullptr;
            if (!AIActing::IsAlive(U) || U->GetCommandPointsCount() == 0) break;
            Pass pass;
            pass.U = U;
            pass.a = U->GetMatchedCommandPointsCount(IsAttackPoint);
            pass.m = U->GetMatchedCommandPointsCount(IsMovePoint);
            co_await ActionGradeCells::Co_StartGrade(profile, Owner(), side);
            // Grading can take frames, so the unit is looked up again through its handle.
            U = handle ? handle->Target : nullptr;
            if (!AIActing::IsAlive(U)) break;
            auto* mine = Owner()->GetVariableAs<SharedCellsGrade>(ActionGradeCells::MyCellsGrade);
            pass.grades = mine ? mine->Value : nullptr;
            EvaluateAttack(pass);
            EvaluatePylonApproach(pass);
            // A pylon approach takes precedence: the general move search runs only when none was
            // found.
            if (!pass.M) EvaluateMove(pass);
            if (!pass.M && !pass.T) break;
            Logger::LogGreen(fmt::format("攻击目标价值：{}", pass.A));
            Logger::LogGreen(fmt::format("移动价值：{}", pass.V));
            const int pointsBefore = U->GetCommandPointsCount();
            // A tie goes to the attack. With a target and no destination, V is still the lowest
            // value, so the attack is chosen too.
            if (pass.T && pass.A >= pass.V) {
                Attack(pass);
            } else {
                auto arrived = pass.arrived;
                side->MoveUnit(U, pass.M, [arrived](bool) { *arrived = true; });
            }
            while (!*pass.arrived) co_await platform::NextFrame{};
            // A command that spent nothing would be chosen again by the next pass.
            U = handle ? handle->Target : nullptr;
            // With 3 points before and 2 after, the loop goes on; with 3 and 3, this unit is
            // finished and the next one starts.
            if (AIActing::IsAlive(U) && U->GetCommandPointsCount() >= pointsBefore) break;
        }
    }
    Logger::LogGreen("所有单位控制完毕");
    co_await Co_Answer(true);
}

// The score is a base for attacking at all plus the best target's weights scaled by weapon
// efficiency. With base 3, target weight 10, kill weight 5 and efficiency 0.5, A is 3 + 15 * 0.5 =
// 10.5.
void ActionControlAllUnit::EvaluateAttack(Pass& pass) const {
    Player* side = Side();
    const auto& profile = Profile();
    Unit* U = pass.U;
    if (pass.a <= 0 || !side->CanCommandThisUnitAttack(U)) return;
    auto cells = CellManager::Instance().GetPossibleAttackCells(U, false, false);
    if (!cells || cells->empty()) return;
    const float base = AIProfile::Draw(U->Cell->IsTacticalLocation ? profile->ControlSelfUnitInTacticsLocationAttackPriority
                                                                   : profile->ControlSelfUnitAttackPriority) +
                       AIProfile::Draw(profile->HoldPositionAndAttackPriority);
    float best = kLowest;
    for (HexCell* c : *cells) {
        Unit* X = c ? c->GetUnit() : nullptr;
        if (!X) continue;
        float b = AIProfile::Draw(c->IsTacticalLocation ? profile->AttackUnitInTacticsLocationPriority
                                                        : profile->AttackUnitPriority);
        if (IsPylon(X)) b += AIProfile::Draw(profile->DirectAttackPriority);
        bool isCrit = false, isKill = false;
        int dist = 0;
        float eff = 0;
        const int dmg = PredictDamage(U, U->Cell, X, c, isCrit, isKill, dist, eff);
        Logger::LogGreen(fmt::format("一击毙命：{}，目标单位：{}", isKill ? "True" : "False", UnitName(X)));
        if (isKill) b += AIProfile::Draw(profile->KillOpponentUnitPriority);
        b *= eff;
        // The strict comparison keeps the first of equal targets. The base is left out here
        // because it is the same for each target and matters only against the move score.
        if (b > best) {
            pass.T = X;
            pass.D0 = dmg;
            best = b;
        }
    }
    if (pass.T) pass.A = base + best;
}

// Looks for a reachable cell from which the first weapon could hit an opposing pylon. It needs the
// enhanced setting, the profile's consent and points of both kinds, and it leaves the pass
// untouched when no such cell will do.
void ActionControlAllUnit::EvaluatePylonApproach(Pass& pass) const {
    Player* side = Side();
    const auto& profile = Profile();
    Unit* U = pass.U;
    const bool isEnhanced = SaveData::Data && SaveData::Data->IsEnhanceAI;
    if (!isEnhanced || !MyBool::IsTrue(profile->TryDirectAttackPylons) || pass.a <= 0 || pass.m <= 0 ||
        !side->CanCommandThisUnitAttack(U) || !side->CanCommandThisUnitMove(U))
        return;
    auto reach = CellManager::Instance().GetPossibleMoveCells(U);
    if (!reach || reach->empty()) return;
    Player* foe = side->GetOpponentPlayer();
    const std::vector<Unit*> pylons = foe ? foe->GetPylonList() : std::vector<Unit*>{};
    std::vector<HexCell*> approach;
    for (HexCell* r : *reach)
        for (Unit* p : pylons) {
            // A cell in range of two pylons is added twice, which does not change the choice
            // below.
            float eff = 0;
            if (p && p->Cell && U->IsFirstWeaponCanAttackAtDistance(CellManager::GetDirectDistance(r, p->Cell), p->Cell, eff))
                approach.push_back(r);
        }
    if (approach.empty()) return;
    // The cheapest cells come first and the grade only settles ties. Costs 2, 1, 1 with grades 5,
    // 3, 4 pick the third cell.
    float g = std::numeric_limits<float>::max();
    for (HexCell* r : approach) g = std::min(g, U->GetMoveCost(r));
    HexCell* M = nullptr;
    float bestGrade = kLowest;
    for (HexCell* r : approach) {
        const float cost = U->GetMoveCost(r);
        if (cost != g && !platform::Mathf::Approximately(cost, g)) continue;
        if (!M || pass.Grade(r) > bestGrade) {
            M = r;
            bestGrade = pass.Grade(r);
        }
    }
    // Checks that a point remains for the strike. With m = 2 and cost 2 the move takes all the
    // move points, so an attack-only point must exist; with m = 3 one is left over; with m = 1 the
    // approach is given up.
    const float m = static_cast<float>(pass.m);
    bool hasPoint = false;
    if (platform::Mathf::Approximately(m, g))
        hasPoint = U->GetMatchedCommandPointsCount(IsAttackOnlyPoint) > 0;
    else if (m > g)
        hasPoint = pass.a > 0;
    if (!hasPoint || !M) return;
    pass.M = M;
    pass.V = AIProfile::Draw(profile->DirectAttackAfterMovePriority) + pass.Grade(M);
}

// Weighs cells within one step only, since the next pass grades again and may take another step.
// On its last move point the unit also considers what could hit it at the destination.
void ActionControlAllUnit::EvaluateMove(Pass& pass) const {
    Player* side = Side();
    const auto& profile = Profile();
    Unit* U = pass.U;
    if (pass.m < 1 || !side->CanCommandThisUnitMove(U)) return;
    auto& cells = CellManager::Instance();
    auto reach = cells.GetPossibleMoveCells(side, U->Cell, U->GetMoveDistanceOneStep(), U->MoveType == EUnitMoveType::Teleport);
    if (!reach || reach->empty()) return;
    const std::vector<Unit*> seen = UnitManager::Instance().GetOpponentUnits(side, false);
    HexCell* bestCell = nullptr;
    float best = kLowest;
    for (HexCell* r : *reach) {
        float s = 0;
        if (pass.m == 1) {
            bool canAttackAfter = false;
            // Two attack points are required because one of them may be the very point the move
            // spends.
            if (pass.a >= 2 && side->CanCommandThisUnitAttack(U))
                canAttackAfter = OnCell(U, r, [&] {
                    auto after = cells.GetPossibleAttackCells(U, false, false);
                    return after && !after->empty();
                });
            // The unit is put on the cell first, so that the opponents' attack cells are worked
            // out with it standing there.
            const bool threatened = OnCell(U, r, [&] {
                return std::any_of(seen.begin(), seen.end(), [&](Unit* o) {
                    return o->Owner && o->Owner->CanCommandThisUnitAttack(o) && o->ConfigLine &&
                           !MyBool::IsTrue(o->ConfigLine->IsAIIgnoreThisUnit) &&
                           Contains(cells.GetPossibleAttackCells(o, true, false), r);
                });
            });
            if (threatened && !canAttackAfter) {
                // Both numbers are the strongest single forecast, not a sum. Strikes of 4 and 6
                // here give now = 6; if the worst at the new cell is 5, the move lowers the danger
                // and gets no penalty, while 6 there is penalised.
                int now = 0;
                int there = 0;
                for (Unit* o : seen) {
                    if (Contains(cells.GetPossibleAttackCells(o, true, false), U->Cell))
                        now = std::max(now, PredictDamage(o, o->Cell, U, U->Cell));
                    there = OnCell(U, r, [&] {
                        return Contains(cells.GetPossibleAttackCells(o, true, false), r)
                                   ? std::max(there, PredictDamage(o, o->Cell, U, r))
                                   : there;
                    });
                }
                if (now <= there) {
                    s = -AIProfile::Draw(profile->AvoidUnitDamagePriority);
                    if (r->IsTacticalLocation) s += AIProfile::Draw(profile->ControlTacticsLocationPriority);
                }
            }
        }
        s += pass.Grade(r);
        if (s > best) {
            best = s;
            bestCell = r;
        }
    }
    // The unit stays put if the best score is below its own cell's grade: 3.5 against 4 means no
    // move, while an equal score still moves. The move weight is added afterwards, so it cannot
    // tip this test.
    if (!bestCell || best < pass.Grade(U->Cell)) return;
    pass.M = bestCell;
    pass.V = best + AIProfile::Draw(U->Cell->IsTacticalLocation ? profile->ControlSelfUnitInTacticsLocationMovePriority
                                                                : profile->ControlSelfUnitMovePriority);
}

// Strikes from the present cell, or first steps to a cell where the forecast is higher. Either way
// the pass's flag is set once the last command reports back.
void ActionControlAllUnit::Attack(Pass& pass) {
    Player* side = Side();
    Unit* U = pass.U;
    Unit* T = pass.T;
    auto& cells = CellManager::Instance();
    HexCell* F = nullptr;
    if (pass.m >= 1) {
        // With an attack-only point the whole move range is open. Otherwise one move point is held
        // back for the strike: m = 3 searches two steps, and m = 1 leaves no candidates.
        std::unique_ptr<std::vector<HexCell*>> candidates;
        if (U->GetMatchedCommandPointsCount(IsAttackOnlyPoint) > 0)
            candidates = cells.GetPossibleMoveCells(U);
        else if (pass.m - 1 >= 1)
            candidates = cells.GetPossibleMoveCells(side, U->Cell, U->GetMoveDistanceWithSteps(pass.m - 1),
                                                    U->MoveType == EUnitMoveType::Teleport);
        int bestForecast = std::numeric_limits<int>::min();
        if (candidates)
            for (HexCell* r : *candidates) {
                const int o = PredictDamage(U, r, T, T->Cell);
                // A step must beat the damage from the present cell. With D0 = 5, forecasts 5, 7,
                // 7 and grades 9, 2, 3, the first cell is dropped and the third wins on grade.
                if (o <= pass.D0) continue;
                if (o > bestForecast || (o == bestForecast && F && pass.Grade(r) > pass.Grade(F))) {
                    bestForecast = o;
                    F = r;
                }
            }
    }
    // The axis is set before any command is given, so it is already in place when the strike
    // begins.
    if (Weapon* weapon = U->GetFirstWeapon())
        Selector::SetPlayerAxis(side, DecideSelectorRotate(weapon->ConfigLine ? MyString::ToText(weapon->ConfigLine->Selector)
                                                                              : std::string(),
                                                           T, T->Cell));
    auto arrived = pass.arrived;
    if (!F) {
        side->AttackUnit(U, T, [arrived](bool) { *arrived = true; });
        return;
    }
    // The move takes time and either unit may be gone by its end, so the callback keeps handles
    // and looks both up again.
    auto attacker = U->Pointer;
    auto target = T->Pointer;
    side->MoveUnit(U, F, [side, attacker, target, arrived](bool) {
        Unit* u = attacker ? attacker->Target : nullptr;
        Unit* t = target ? target->Target : nullptr;
        // Both branches must lead to the flag being set, or Co_Thinking would wait forever.
        if (AIActing::IsAlive(u) && side->CanCommandThisUnitAttack(u) && AIActing::IsAlive(t))
            side->AttackUnit(u, t, [arrived](bool) { *arrived = true; });
        else
            *arrived = true;
    });
}
