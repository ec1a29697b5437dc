// The walk behind the predicted-effect billboards: finds the targets of a hovered weapon shot or
// card and follows each effect through its sub-effects, temporary weapons, air drops and
// follow-up effects until one of them has something to show.
#include <algorithm>

#include "battle/EffectPredictionRows.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "data/StringFloatPair.h"
#include "data/cells/TemporaryWeapon.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigEffect.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/Checker.h"
#include "effects/EffectManager.h"
#include "effects/Filter.h"
#include "effects/Selector.h"
#include "platform/engine/Transform.h"
#include "ui/BillboardManager.h"
#include "ui/UIManager.h"
#include "units/Unit.h"
#include "units/Weapon.h"

using namespace effect_prediction;

namespace {

using ResearchedEffects = UIManager::ResearchedEffects;

bool IsResearched(const ResearchedEffects& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

void Forget(ResearchedEffects& list, const std::string& id) {
    list.erase(std::remove(list.begin(), list.end(), id), list.end());
}

// The checker entry of a row; false when the prediction of this branch ends there.
bool PassesChecker(const ItemConfigEffect& row, std::string& eid, Player* tested, Unit* unit, Card* source,
                   HexCell* cell, Player* caster, Unit* attacker) {
    // An empty list lets the effect through. If the check fails and a second entry exists, its id
    // replaces eid in place and counts as a pass without a check of its own. The caller then works
    // out efficiency and texts from the new id, while flags and sub-effects still come from the
    // row it read first.
    if (row.ContinueIfCheckerIsPass.empty()) return true;
    if (Checker::Check(TextAt(row.ContinueIfCheckerIsPass, 0), tested, unit, source, cell, caster, attacker))
        return true;
    if (row.ContinueIfCheckerIsPass.size() < 2) return false;
    eid = TextAt(row.ContinueIfCheckerIsPass, 1);
    return true;
}

float FadeInTime() {
    auto global = ConfigGlobalSetting::GetConfig();
    return global ? FloatOr(global->BattleResultRewardTitleFadeInDuration, 0) : 0.f;
}

// A billboard over the target when the prediction has anything to show; false when it has not.
bool ShowBillboard(UIManager& ui, const std::string& title, const std::string& desc, const std::string& icon,
                   platform::Transform* target) {
    if (desc.empty() && title.empty() && icon.empty()) return false;
    if (UIBillboard* billboard =
            ui.CreateBillboard(title, desc, icon, target, EBillboardSide::LeftTop, {0, 0}, FadeInTime()))
        ui.PredictBillboardList.push_back(billboard);
    // A prediction with something to say ends the branch even if no billboard was created, so the
    // caller does not go on to the sub-effects.
    return true;
}

// A weapon made only for the prediction fires its own triple around `around`, then is let go.
void PredictWeaponShot(UIManager& ui, const std::shared_ptr<Weapon>& weapon, HexCell* around, Unit* attacker,
                       Card* source, float efficiency, float originalEfficiency) {
    // Both weapon makers return null for a weapon without a row, so ConfigLine can be read after
    // this test.
    if (!weapon) return;
    const ItemConfigWeapon& row = *weapon->ConfigLine;
    ui.ShowPredictEffectBillboards(around, Text(row.Selector), Text(row.Filter), Text(row.Effect), attacker, source,
                                   weapon.get(), efficiency, originalEfficiency);
    // The walk uses the weapon as a raw launcher pointer, so disposal has to wait until the call
    // above has returned.
    weapon->Dispose();
}

// Where a target's follow-up effects start: its own cell and position, and who creates the new
// selector-filter-effect.
struct FollowUpSite {
    HexCell* Own = nullptr;
    platform::Vector3 Pos;
    Unit* Creator = nullptr;
};

// The temporary weapon, the new selector-filter-effect and the air drop of a row that shows nothing itself.
void PredictFollowUps(UIManager& ui, const ItemConfigEffect& row, const FollowUpSite& site, HexCell* center,
                      Player* caster, Unit* attacker, Card* source, Weapon* launcher, float efficiency,
                      float originalEfficiency) {
    if (row.CreateTemporaryWeapon) {
        // The flag changes where the weapon is made; its shot is still centred on the target's own
        // cell. The air drop below does the reverse: it stands at the target and fires around the
        // original centre.
        HexCell* at = MyBool::IsTrue(row.IsCreateTemporaryWeaponAtCastCell) && center ? center : site.Own;
        PredictWeaponShot(ui, MakeTemporaryWeapon(row, at, caster, source, attacker, efficiency), site.Own, attacker,
                          source, efficiency, originalEfficiency);
    }
    // The entries are selector, filter and effect in that order, and a shorter list is ignored.
    // The creator takes the attacker's place in the new walk.
    if (row.CreateNewSFEWithUnitAsCreator.size() >= 3)
        ui.ShowPredictEffectBillboards(center, TextAt(row.CreateNewSFEWithUnitAsCreator, 0),
                                       TextAt(row.CreateNewSFEWithUnitAsCreator, 1),
                                       TextAt(row.CreateNewSFEWithUnitAsCreator, 2), site.Creator, source, launcher,
                                       efficiency, originalEfficiency);
    PredictWeaponShot(ui, MakeAirDropWeapon(row, attacker, site.Own, site.Pos, caster, source, efficiency), center,
                      attacker, source, efficiency, originalEfficiency);
}

}  // namespace

// Entry point of a prediction: wipes the last one, takes the selector, filter and effect ids from
// the attacker's first weapon or else from the card, and hands them to the overload that finds the
// targets. With an attacker present, the card's own effect is not read. A null centre just clears
// the display.
void UIManager::ShowPredictEffectBillboards(HexCell* center, Unit* attacker, Card* source) {
    ClearAllPredictBillboards();
    ResetMissingReports();
    if (!center) return;
    std::string sid, fid, eid;
    Weapon* launcher = nullptr;
    if (attacker) {
        if (!attacker->CanAttack(center, true, false)) return;
        launcher = attacker->GetFirstWeapon();
        if (!launcher || !launcher->ConfigLine || Text(launcher->ConfigLine->Selector).empty()) return;
        sid = Text(launcher->ConfigLine->Selector);
        fid = Text(launcher->ConfigLine->Filter);
        eid = Text(launcher->ConfigLine->Effect);
    } else {
        if (!source || !center->IsCanPlayCardAtThisCell()) return;
        const std::string cardEffect = source->GetCurrentCardEffect();
        if (cardEffect.empty()) return;
        auto row = RowOrDefault<ConfigCardEffect>(cardEffect, "ConfigCardEffect");
        if (!row || Text(row->Selector).empty()) return;
        sid = Text(row->Selector);
        fid = Text(row->Filter);
        eid = Text(row->Effect);
    }
    // The original efficiency is multiplied on by nested shots, so it starts at 1.
    ShowPredictEffectBillboards(center, sid, fid, eid, attacker, source, launcher, 1, 1);
}

// Turns the three ids into targets and starts one walk per target. A filter yields units, while an
// empty filter id leaves the selected cells themselves. Weapons and follow-ups met during a walk
// come back here with their own ids. Of the two efficiencies handed in, the running one is
// ignored.
void UIManager::ShowPredictEffectBillboards(HexCell* center, const std::string& sid, const std::string& fid,
                                            const std::string& eid, Unit* attacker, Card* source,
                                            Weapon* launcher, float /*lastEfficiency*/,
                                            float lastOriginalEfficiency) {
    if (sid.empty()) return;
    // The main player is the caster unless the effect's row names another. This has to be settled
    // first because the selector, the filter and the chain all take the caster.
    Player* caster = PlayerManager::Instance().GetMainPlayer();
    if (auto row = EffectRow(eid); row && !Text(row->SetCasterPlayer).empty())
        caster = EffectManager::ResolveCaster(Text(row->SetCasterPlayer), caster);
    ReportMissing<ConfigSelector>(sid, "ConfigSelector");
    std::vector<HexCell*> cells = Selector(sid).SelectCells(caster, center, attacker);

    // A chain needs a limit of at least 2; an empty limit counts as 0 and gives no chain.
    auto* chainRow = launcher && launcher->ConfigLine && MyBool::IsTrue(launcher->ConfigLine->IsChainLightning) &&
                             IntOr(launcher->ConfigLine->MaxChainCount, 0) >= 2
                         ? launcher->ConfigLine.get()
                         : nullptr;
    auto predictChain = [&](HexCell* from, ResearchedEffects& researched, float eff) {
        if (!chainRow) return;
        // Chained units get the first hit's efficiency unchanged, with their own cell as centre.
        // The effect's id is still listed from the first hit and would end their walk at once if
        // it stayed there.
        for (Unit* chained : chainRow->GetAllChainedTarget(attacker, from, caster)) {
            // The chain repeats the shot's own effect, while the rest stays researched.
            Forget(researched, eid);
            ShowPredictEffectBillboardsToUnit(chained, chained->Cell, caster, sid, fid, eid, attacker, source,
                                              launcher, researched, eff, eff);
        }
    };

    if (!fid.empty()) {
        ReportMissing<ConfigFilter>(fid, "ConfigFilter");
        for (Unit* unit : Filter(fid).FilterCells(cells, attacker, caster)) {
            // Distance is measured to the centre when there is one, so the units of one area share
            // it. Nested shots multiply: 0.5 here after 0.5 at the outer shot gives 0.25.
            float eff =
                GetPredictOriginalEffectEfficiency(attacker, source, launcher, unit->Cell, unit, 1, center) *
                lastOriginalEfficiency;
            // A new list per target lets the same effect be followed on the next unit. The chain
            // reuses it, so sub-effects already walked are not walked again.
            ResearchedEffects researched;
            ShowPredictEffectBillboardsToUnit(unit, center, caster, sid, fid, eid, attacker, source, launcher,
                                              researched, eff, eff);
            predictChain(unit->Cell, researched, eff);
        }
        return;
    }
    for (HexCell* cell : cells) {
        float eff = GetPredictOriginalEffectEfficiency(attacker, source, launcher, cell, nullptr, 1, center) *
                    lastOriginalEfficiency;
        ResearchedEffects researched;
        ShowPredictEffectBillboardsToCell(cell, center, caster, sid, fid, eid, attacker, source, launcher,
                                          researched, eff, eff);
        predictChain(cell, researched, eff);
    }
}

// Follows one effect on one unit, depth first, until something is shown. eid is a copy because the
// checker may swap it. The efficiency is recomputed at each level and passed down, while
// originalEfficiency travels unchanged for the texts.
void UIManager::ShowPredictEffectBillboardsToUnit(Unit* unit, HexCell* center, Player* caster,
                                                  const std::string& sid, const std::string& fid,
                                                  std::string eid, Unit* attacker, Card* source, Weapon* launcher,
                                                  ResearchedEffects& researched, float efficiency,
                                                  float originalEfficiency) {
    auto row = EffectRow(eid);
    if (!row || !unit) return;
    // The redirect comes before the checks below, so billboard, checker and efficiency concern the
    // attacker from here on.
    if (MyBool::IsTrue(row->SetTargetUnitToAttacker) && attacker) unit = attacker;
    // A unit that already has a billboard is skipped, so when several sub-effects could show
    // something the first one wins.
    if (IsPredictBillboardExist(unit->transform()) || IsResearched(researched, eid)) return;
    // Noted before the descent, so a sub-effect that leads back to this id stops instead of
    // recursing without end.
    researched.push_back(eid);

    // Later flags override earlier ones: first the owner of the unit or of the attacker, then the
    // caster, and last the opponent of whoever was chosen. With the caster and opponent flags both
    // set, the caster's opponent is tested. The tested player can be null, for instance when the
    // attacker is asked for and there is none.
    Player* tested = MyBool::IsTrue(row->IsCheckerApplyToAttackerInsteadOfTargetUnit) ? (attacker ? attacker->Owner : nullptr)
                                                                          : unit->Owner;
    if (MyBool::IsTrue(row->IsCheckerApplyToCasterInsteadOfOwnerOfUnit)) tested = caster;
    if (MyBool::IsTrue(row->IsCheckerApplyToOpponentOfCasterInsteadOfCaster))
        tested = tested ? tested->GetOpponentPlayer() : nullptr;
    if (!PassesChecker(*row, eid, tested, unit, source, unit->Cell, caster, attacker)) return;

    efficiency = GetPredictEffectEfficiency(eid, caster, attacker, source, launcher, unit->Cell, unit, efficiency);
    // The negated comparison also stops NaN, along with zero and negative values. The flag lets
    // all of these go on, not just zero.
    if (!(efficiency > 0) && !MyBool::IsTrue(row->IsContinueIfEfficiencyEqualToZero)) return;

    std::string icon, title;
    std::string desc = GetPredictEffectBillboardDesc(eid, caster, attacker, source, launcher, unit->Cell, unit,
                                                     efficiency, icon, title, originalEfficiency);
    if (ShowBillboard(*this, title, desc, icon, unit->transform())) return;
    // A filled list replaces the rest: neither the follow-ups nor SubEffectsGroup is walked, even
    // if none of the listed effects shows anything.
    if (!row->PredictUsingSubEffects.empty()) {
        for (const std::string& sub : Texts(row->PredictUsingSubEffects))
            ShowPredictEffectBillboardsToUnit(unit, center, caster, sid, fid, sub, attacker, source, launcher,
                                              researched, efficiency, originalEfficiency);
        return;
    }
    PredictFollowUps(*this, *row, {unit->Cell, unit->transform()->position(), unit}, center, caster, attacker, source,
                     launcher, efficiency, originalEfficiency);
    // Sub-effects start from the efficiency worked out above, not from the one handed in, so
    // changes carry on down the branch.
    for (const std::string& sub : Texts(row->SubEffectsGroup))
        ShowPredictEffectBillboardsToUnit(unit, center, caster, sid, fid, sub, attacker, source, launcher,
                                          researched, efficiency, originalEfficiency);
}

// The cell counterpart of the unit walk, used when there is no filter. With no unit to take an
// owner from, the checker tests the caster or the caster's opponent and gets a null unit.
void UIManager::ShowPredictEffectBillboardsToCell(HexCell* cell, HexCell* center, Player* caster,
                                                  const std::string& sid, const std::string& fid,
                                                  std::string eid, Unit* attacker, Card* source, Weapon* launcher,
                                                  ResearchedEffects& researched, float efficiency,
                                                  float originalEfficiency) {
    auto row = EffectRow(eid);
    if (!row || !cell) return;
    if (IsPredictBillboardExist(cell->transform()) || IsResearched(researched, eid)) return;
    researched.push_back(eid);

    Player* tested = caster;
    if (MyBool::IsTrue(row->IsCheckerApplyToOpponentOfCasterInsteadOfCaster))
        tested = tested ? tested->GetOpponentPlayer() : nullptr;
    if (!PassesChecker(*row, eid, tested, nullptr, source, cell, caster, attacker)) return;

    efficiency = GetPredictEffectEfficiency(eid, caster, attacker, source, launcher, cell, nullptr, efficiency);
    if (!(efficiency > 0) && !MyBool::IsTrue(row->IsContinueIfEfficiencyEqualToZero)) return;

    std::string icon, title;
    std::string desc = GetPredictEffectBillboardDesc(eid, caster, attacker, source, launcher, cell, nullptr,
                                                     efficiency, icon, title, originalEfficiency);
    if (ShowBillboard(*this, title, desc, icon, cell->transform())) return;
    if (!row->PredictUsingSubEffects.empty()) {
        for (const std::string& sub : Texts(row->PredictUsingSubEffects))
            ShowPredictEffectBillboardsToCell(cell, center, caster, sid, fid, sub, attacker, source, launcher,
                                              researched, efficiency, originalEfficiency);
        return;
    }
    // With no target unit, the attacker is the creator and may be null.
    PredictFollowUps(*this, *row, {cell, cell->transform()->position(), attacker}, center, caster, attacker, source,
                     launcher, efficiency, originalEfficiency);
    for (const std::string& sub : Texts(row->SubEffectsGroup))
        ShowPredictEffectBillboardsToCell(cell, center, caster, sid, fid, sub, attacker, source, launcher,
                                          researched, efficiency, originalEfficiency);
}

bool UIManager::IsPredictBillboardExist(const platform::Transform* target) const {
    return BillboardManager::Instance().IsTargetBindedWithBillboard(target);
}

// The efficiency a shot or card starts with, before its effect's own rules. A launcher, given or
// taken from the attacker when no card is involved, decides by distance. Without one, a card may
// count its cost cards; otherwise initEff comes back.
float UIManager::GetPredictOriginalEffectEfficiency(Unit* attacker, Card* source, Weapon* launcher,
                                                    HexCell* targetCell, Unit* targetUnit, float initEff,
                                                    HexCell* center) const {
    if (!launcher) {
        if (attacker && !source) {
            launcher = attacker->GetFirstWeapon();
            if (!launcher) return initEff;
        } else {
            if (source && source->Owner && source->ConfigLine &&
                MyBool::IsTrue(source->ConfigLine->IsSetEfficiencyToCostCardCount)) {
                int cost = IntOr(source->ConfigLine->CardCostCount, 0);
                // A negative cost means the hand count less one: a count of 5 gives 4, while a
                // fixed cost of 2 gives 2.
                return static_cast<float>(cost >= 0 ? cost : source->Owner->GetHandCount(std::string()) - 1);
            }
            return initEff;
        }
    }
    // The centre comes first, so targets off centre are not judged by their own distance.
    HexCell* reference = center ? center : targetCell ? targetCell : targetUnit ? targetUnit->Cell : nullptr;
    if (!reference) return initEff;
    HexCell* from = launcher->GetWeaponCell();
    return launcher->GetEfficiencyAtDistance(from, CellManager::GetDirectDistance(from, reference), reference);
}

// Applies the row's own efficiency rules to the incoming value, by location for a cell and by unit
// otherwise. Without a row or a target the value is returned as it was.
float UIManager::GetPredictEffectEfficiency(const std::string& effect, Player* caster, Unit* attacker,
                                            Card* /*source*/, Weapon* /*launcher*/, HexCell* targetCell,
                                            Unit* targetUnit, float initEff) const {
    auto row = EffectRow(effect);
    if (!row) return initEff;
    if (!targetUnit) return targetCell ? row->GetEfficiencyToLocation(initEff, initEff, caster, targetCell, attacker)
                                       : initEff;
    Unit* effTarget = targetUnit;
    // The efficiency may be measured on the attacker instead, but not on a dead one; the target
    // passed along stays the same.
    if (MyBool::IsTrue(row->IsSetCustomEfficiencyTargetToAttacker) && attacker && !attacker->IsDead()) effTarget = attacker;
    return row->GetEfficiencyToUnit(initEff, initEff, caster, targetUnit->Pointer, effTarget->Pointer, attacker);
}
