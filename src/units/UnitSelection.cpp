// A unit's side of selection: what it takes and drops when a side selects it, the cells it marks
// for moving and attacking, the hover range preview, the outline and the one selection marker.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/TimerManager.h"
#include "data/MyBool.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/UnitWeaponTables.h"
#include "input/CancelKeyManager.h"
#include "input/MouseManager.h"
#include "platform/engine/GameObject.h"
#include "platform/vfx/Outline.h"
#include "presentation/VFXManager.h"
#include "units/BaseUnitBar.h"
#include "units/CommandPoint.h"
#include "units/Unit.h"
#include "units/UnitManager.h"
#include "units/Weapon.h"

namespace {
constexpr float SelectedBarsTime = 99999;
constexpr const char* CancelMethod = "CancelSelectByPlayer";

bool IsHumanSide(const Player* player) {
    return player && player->IsMainPlayer();
}

bool IsBarsShownWhenSelected(const Unit& unit) {
    if (!unit.ConfigLine) return false;
    std::string how = ValueOr(unit.ConfigLine->HowToShowUnitUIBar);
    return how == "WhenSelectedOrDamaged" || how == "WhenSelected";
}

bool Contains(const std::vector<HexCell*>& cells, const HexCell* cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

void Erase(std::vector<HexCell*>& cells, const HexCell* cell) {
    cells.erase(std::remove(cells.begin(), cells.end(), cell), cells.end());
}

std::string MoveSymbolOf(const HexCell* cell) {
    return cell->ConfigLine ? ValueOr(cell->ConfigLine->MoveHighlightVFX) : std::string();
}

void SetBarsSelectedColor(Unit& unit, bool isSelected) {
    for (BaseUnitBar* bar : {unit.UIHealthBar, unit.UIPropertyBar})
        if (bar) bar->SetSelectedColor(isSelected);
}

// SetSelect adds and SetDeselect removes an action built here, so both carry the same unit and
// method name.
CancelAction CancelActionOf(Unit* unit) {
    return CancelAction(unit, CancelMethod, [unit] { unit->CancelSelectByPlayer(); });
}
}  // namespace

// ---- selection ----

bool Unit::IsSelectable() const {
    // Exhausted health already rules the unit out, even while it does not yet count as dead.
    if (IsDead() || (Health && Health->IsExhausted())) return false;
    return !IsPropertyExist(CommonValue::IsPlayerCannotControl) && !IsPropertyExist(CommonValue::IsCannotSelectAsTarget);
}

bool Unit::CanBeSelected(Player* player) const {
    // The cast is there only because the ownership question takes a non-const unit. Owning the
    // unit is not enough: the side's current state must also allow selecting, and having no state
    // means no.
    if (!player || !IsSelectable() || !player->IsUnitBelongToMe(const_cast<Unit*>(this))) return false;
    auto state = player->GetState();
    return state && ValueOr(state->CanSelectUnit);
}

bool Unit::GetIsSelected(const Player* player) const {
    return player && player->SelectedUnit == this;
}

bool Unit::GetIsSelectedByOwner() const {
    return GetIsSelected(Owner);
}

// Returns whether the selection was accepted. It builds up what the player sees but does not set
// the side's SelectedUnit itself.
bool Unit::SetSelect(Player* player) {
    if (!CanBeSelected(player)) {
        // Clicking another side's unit shows what it threatens.
        if (!IsHumanSide(Owner)) {
            // The old cells are hidden first because ShowAttackCells replaces the list; cells
            // dropped from it would stay highlighted.
            HideAttackCells();
            ShowAttackCells();
        }
        return false;
    }
    IsDoNotShowUnitPanelNext = false;
    CancelKeyManager::Instance().AddCancelAction(CancelActionOf(this));
    if (IsBarsShownWhenSelected(*this)) ShowBars(SelectedBarsTime);
    SetBarsSelectedColor(*this, true);
    // Move cells come before attack cells: ShowAttackCells switches the move highlight off on its
    // cells, so a cell in both lists ends up marked for attack. The other order would show both.
    HighlightMoveCells();
    HideAttackCells();
    ShowAttackCells();
    // The pointer may already rest on a cell, so that cell is brought up to date here. The range
    // preview of a unit standing there is taken away, as previews are only for when nothing is
    // selected.
    if (HexCell* hovered = MouseManager::Instance().RaycastFirstCell()) {
        hovered->OnRefreshSelectedUnitUIProperty(this);
        if (hovered->AttackHighlightVFX) hovered->ShowCastAreaWithUnitSelected(true, player);
        if (Unit* there = hovered->GetUnit()) there->HighlightAttackRange(false);
    }
    SetOutlineInSelecting(true);
    ShowSelectingVFX(true);
    return true;
}

void Unit::SetDeselect(Player* player) {
    // Only the owner's deselection undoes anything.
    if (!player || player != Owner) return;
    CancelKeyManager::Instance().RemoveCancelAction(CancelActionOf(this));
    HexCell* hovered = MouseManager::Instance().RaycastFirstCell();
    // With the pointer still on the unit's own cell the bars stay up; with no cell under the
    // pointer they are hidden.
    if (hovered != Cell && IsBarsShownWhenSelected(*this)) HideBars(false);
    SetBarsSelectedColor(*this, false);
    HideHighlightMoveCells();
    HideAttackCells();
    RefreshUIProperty();
    CellManager::Instance().SetSelectorSelectArea(Owner, nullptr, this, "", false);
    SetOutlineInSelecting(false);
    ShowSelectingVFX(false);
    BattleManager::Instance().HideMoveLine();
    BattleManager::Instance().HideAttackLine();
    if (Unit* there = hovered ? hovered->GetUnit() : nullptr) {
        // Waits a frame so that the side's selection is gone when the range asks for it.
        UnitHandle handle = there->Pointer;
        // The unit is held by handle, as it may die or disappear before the next frame.
        TimerManager::Instance().SetNextFrameAndForget([handle] {
            if (handle && handle->Target && !handle->Target->IsDead()) handle->Target->HighlightAttackRange(true);
        });
    }
    // Sent last, so listeners find the highlights, the outline and the marker already dealt with.
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PlayerCancelSelectingUnit, Owner, this);
}

void Unit::CancelSelect() {
    // Goes through the owner, and only when this unit is the one selected, so a late call cannot
    // drop another unit's selection.
    if (Owner && Owner->SelectedUnit == this) Owner->DeselectUnit(true);
}

void Unit::CancelSelectByPlayer() {
    if (ConfigLine && ConfigLine->DeselectSFX) ConfigLine->DeselectSFX->Play(gameObject());
    HexCell* hovered = MouseManager::Instance().RaycastFirstCell();
    // Set before the deselection, so code run by it can already see the flag; the next successful
    // SetSelect clears it.
    if (hovered && hovered->IsCanShowPanelUnitInfo()) IsDoNotShowUnitPanelNext = true;
    CancelSelect();
}

// ---- move and attack highlights ----

void Unit::HighlightMoveCells() {
    // Hiding also empties the list, so when no cells come back nothing stays listed from before.
    HideHighlightMoveCells();
    if (auto cells = CellManager::Instance().GetPossibleMoveCells(this)) PossibleMoveCellList = std::move(*cells);
    for (HexCell* cell : PossibleMoveCellList) cell->ShowMoveHighlight(true);
}

void Unit::HideHighlightMoveCells() {
    for (HexCell* cell : PossibleMoveCellList) cell->ShowMoveHighlight(false);
    PossibleMoveCellList.clear();
}

void Unit::ShowAttackCells() {
    auto cells = CellManager::Instance().GetPossibleAttackCells(this, true, true);
    PossibleAttackCellList = cells ? std::move(*cells) : std::vector<HexCell*>();
    for (HexCell* cell : PossibleAttackCellList) {
        float efficiency = 0;
        // The efficiency is put back to 0 on a refusal, whatever the call left in it. The cell is
        // highlighted all the same, with 0.
        if (!IsFirstWeaponCanAttackAtDistance(CellManager::GetDirectDistance(Cell, cell), cell, efficiency))
            efficiency = 0;
        // The cell stays in PossibleMoveCellList. Hiding the attack cells does not bring its move
        // highlight back; HighlightMoveCells has to run again for that.
        cell->ShowMoveHighlight(false);
        cell->ShowAttackHighlight(true, efficiency);
    }
}

void Unit::HideAttackCells() {
    for (HexCell* cell : PossibleAttackCellList) cell->ShowAttackHighlight(false, 1);
    PossibleAttackCellList.clear();
}

void Unit::HighlightAttackCells() {
    HideAttackCells();
    ShowAttackCells();
}

void Unit::HideHighlightAttackCells() {
    HideAttackCells();
}

// ---- range symbols ----

bool Unit::IsShowingAttackSymbols() const {
    // Both range methods read the first weapon's row without a null test and rely on this check
    // having passed.
    Weapon* weapon = GetFirstWeapon();
    return weapon && IsHideWeapon == 0 && weapon->ConfigLine && !ValueOr(weapon->ConfigLine->IsHideEfficiencySymbol);
}

void Unit::ShowAttackRange() {
    if (!IsShowingAttackSymbols()) return;
    const auto& row = *GetFirstWeapon()->ConfigLine;
    // Replaces the list, so symbols shown earlier must be hidden first, as HighlightAttackRange
    // does. Cells that get no symbol are listed too.
    AttackRangeCellList = CellManager::Instance().GetAttackRangeCells(this);
    for (HexCell* cell : AttackRangeCellList) {
        float efficiency = 0;
        if (!IsFirstWeaponCanAttackAtDistance(CellManager::GetDirectDistance(Cell, cell), cell, efficiency)) continue;
        // An efficiency of 1 or more gets the full symbol and one between 0 and 1, such as 0.5,
        // the half symbol; at 0 the cell is left unmarked.
        if (efficiency >= 1) cell->ShowAttackSymbol(true, ValueOr(row.FullEfficiencyCellSymbolVFX));
        else if (efficiency > 0) cell->ShowAttackSymbol(true, ValueOr(row.HalfEfficiencyCellSymbolVFX));
    }
}

void Unit::ShowMoveRange() {
    int points = GetMovePointCount();
    if (points <= 0) return;
    auto cells = CellManager::Instance().GetPossibleMoveCells(Owner, Cell, points, MoveType == EUnitMoveType::Teleport);
    MoveRangeCellList = cells ? std::move(*cells) : std::vector<HexCell*>();
    for (HexCell* cell : MoveRangeCellList) cell->ShowMoveSymbol(true, MoveSymbolOf(cell));
}

// Gathers every cell the unit could hit from where it stands or from any cell it can reach, then
// draws move symbols on the reachable cells and attack symbols on the rest. It adds to the two
// range lists without emptying them; HideAttackAndMoveRange does that.
void Unit::ShowAttackAndMoveRange() {
    HexCell* home = Cell;
    std::vector<HexCell*> reachable{home};
    int steps = GetMovePointCount();
    // A point that moves and attacks is kept back for the attack.
    if (GetMatchedCommandPointsCount([](const CommandPoint& point) {
            // One such point is held back however many there are: with three move points, one of
            // which can also attack, the unit is taken to walk 2 steps. With a single point of
            // that kind, 0 steps remain and only the home cell counts.
            return point.ConfigLine && ValueOr(point.ConfigLine->CanMove) && ValueOr(point.ConfigLine->CanAttack);
        }) > 0)
        --steps;
    if (steps > 0)
        if (auto cells = CellManager::Instance().GetPossibleMoveCells(Owner, home, steps,
                                                                       MoveType == EUnitMoveType::Teleport))
            for (HexCell* cell : *cells)
                if (!Contains(reachable, cell)) reachable.push_back(cell);

    std::vector<HexCell*> full, half;
    if (IsShowingAttackSymbols()) {
        for (HexCell* from : reachable) {
            // The range is worked out from the unit's own cell, so the unit is put on each
            // reachable cell in turn. Leaving this loop early would skip the return to `home`
            // below.
            if (from != Cell) ChangeCellInstantly(from);
            for (HexCell* target : CellManager::Instance().GetAttackRangeCells(this)) {
                float efficiency = 0;
                if (!IsFirstWeaponCanAttackAtDistance(CellManager::GetDirectDistance(from, target), target, efficiency))
                    continue;
                if (efficiency >= 1) {
                    // The best result over all positions wins. A target at 0.5 from the first cell
                    // goes into `half`; if a later cell gives 1 it moves to `full`, and a further
                    // 0.5 no longer changes that.
                    Erase(half, target);
                    if (!Contains(full, target)) full.push_back(target);
                } else if (efficiency > 0 && !Contains(half, target) && !Contains(full, target)) {
                    half.push_back(target);
                }
            }
        }
        // Back home before any symbol is drawn.
        if (Cell != home) ChangeCellInstantly(home);
    }
    // A cell the unit can walk to shows the move symbol only. The home cell is in this list as
    // well, so it gets no symbol of either kind.
    for (HexCell* cell : reachable) {
        Erase(half, cell);
        Erase(full, cell);
    }

    for (HexCell* cell : reachable) {
        if (cell == home) continue;
        cell->ShowMoveSymbol(true, MoveSymbolOf(cell));
        MoveRangeCellList.push_back(cell);
    }
    if (!IsShowingAttackSymbols()) return;
    const auto& row = *GetFirstWeapon()->ConfigLine;
    for (auto [cells, id] : {std::pair{&half, ValueOr(row.HalfEfficiencyCellSymbolVFX)},
                             std::pair{&full, ValueOr(row.FullEfficiencyCellSymbolVFX)}})
        for (HexCell* cell : *cells) {
            if (cell == home) continue;
            cell->ShowAttackSymbol(true, id);
            AttackRangeCellList.push_back(cell);
        }
}

void Unit::HideAttackAndMoveRange() {
    for (HexCell* cell : AttackRangeCellList) cell->ShowAttackSymbol(false, "");
    AttackRangeCellList.clear();
    for (HexCell* cell : MoveRangeCellList) cell->ShowMoveSymbol(false, "");
    MoveRangeCellList.clear();
}

void Unit::HighlightAttackRange(bool isShow) {
    // The old preview goes in every case, also when nothing new is shown, so calling this again
    // does not pile up symbols.
    HideAttackAndMoveRange();
    if (!isShow || IsDead()) return;
    Player* human = PlayerManager::Instance().GetMainPlayer();
    // No preview while the main player has a unit selected, or while any of that side's units is
    // moving or attacking.
    if (human && human->SelectedUnit) return;
    for (Unit* mine : UnitManager::Instance().GetMyUnits(human))
        if (mine->Pointer && (mine->IsNowMoving() || mine->IsNowAttacking())) return;
    ShowAttackRange();
}

// ---- marker and outline ----

void Unit::ShowSelectingVFX(bool isShow) {
    // SelectingVFX is shared by all units, so this removes the marker whichever unit put it up. A
    // unit that shows its marker thereby takes the previous one away.
    auto removeMarker = [] {
        if (SelectingVFX) VFXManager::Instance().RemoveLoopVFX(SelectingVFX, true);
        SelectingVFX = nullptr;
    };
    removeMarker();
    if (!isShow) return;
    std::string id = ValueOr(ConfigGlobalSetting::GetConfig()->SelectingUnitVFX);
    // Without an id in the global settings there is simply no marker.
    if (!id.empty()) SelectingVFX = VFXManager::Instance().PlayVFXAtPosLoop(id, transform()->position());
}

platform::Outline* Unit::GetOutlineComponent() {
    // Made on first use and kept; the renderers are gathered only at that moment.
    if (!OutlineComponent) {
        OutlineComponent = gameObject()->GetOrAddComponent<platform::Outline>();
        OutlineComponent->RebuildRenderers();
    }
    return OutlineComponent;
}

void Unit::ActiveOutline() {
    GetOutlineComponent()->SetEnabled(true);
}

void Unit::DisactiveOutline() {
    // Does not go through GetOutlineComponent, which would create an outline just to switch it
    // off.
    if (OutlineComponent) OutlineComponent->SetEnabled(false);
}

void Unit::SetOutlineInSelecting(bool isSelecting) {
    if (!Owner) return;
    if (!isSelecting) {
        if (Cell && Cell->IsPointerHoveringThisCell) SetOutlineInHovering(true);
        else DisactiveOutline();
        return;
    }
    // Must come before the colour is set, since OutlineComponent may be null until this call has
    // fetched it.
    ActiveOutline();
    if (ConfigLine)
        OutlineComponent->outlineColor = IsHumanSide(Owner) ? ConfigLine->SelectingIfFriendOutlineColor
                                                            : ConfigLine->SelectingIfEnemyOutlineColor;
}

void Unit::SetOutlineInHovering(bool isHovering) {
    // While the owner has the unit selected, hovering changes nothing; otherwise moving the
    // pointer away would switch off the selection outline.
    if (!Owner || GetIsSelectedByOwner()) return;
    if (!isHovering) return DisactiveOutline();
    ActiveOutline();
    if (ConfigLine)
        OutlineComponent->outlineColor = IsHumanSide(Owner) ? ConfigLine->HoveringIfFriendOutlineColor
                                                            : ConfigLine->HoveringIfEnemyOutlineColor;
}
