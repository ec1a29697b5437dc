// The cell's answers to the pointer and its highlight slots, for the human side only.
#include <cmath>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/StageManager.h"
#include "battle/TurnManager.h"
#include "battlefield/CellManager.h"
#include "battlefield/FogOfWarManager.h"
#include "battlefield/HexCell.h"
#include "battlefield/HexCellCollider.h"
#include "cards/Card.h"
#include "core/CommonValue.h"
#include "core/Logger.h"
#include "core/GameEventDispatcher.h"
#include "core/TimeUtil.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/MyValue.h"
#include "data/cells/SFXPlayer.h"
#include "data/cells/TemporaryWeapon.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/UnitWeaponTables.h"
#include "input/MouseManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HexPrismCollider.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "presentation/CameraController.h"
#include "presentation/VFXManager.h"
#include "save/SaveData.h"
#include "starmap/StarNodeManager.h"
#include "ui/UIManager.h"
#include "units/HealthBar.h"
#include "units/Unit.h"
#include "units/Weapon.h"

namespace {
// A left press starts this countdown; when Update brings it to zero, the unit panel opens if the
// cell may show it.
constexpr float LongPressSeconds = 0.9f;
// Passed to ShowBars on hover, where OnMouseExitCell is what takes the bars down again.
constexpr float BarsForeverSeconds = 99999;

Player* HumanSide() {
    return PlayerManager::Instance().GetMainPlayer();
}

// The flag is a pointer to member, so one helper reads whichever field of the state is asked for.
// A null side or a side without a state reads as false, so callers may pass HumanSide() unchecked.
bool StateHas(Player* side, MyBoolPtr ItemConfigPlayerState::*flag) {
    if (!side) return false;
    auto state = side->GetState();
    return state && ValueOr((*state).*flag);
}

bool IsCameraMoving() {
    CameraController* camera = CameraController::Instance();
    return camera && camera->IsAtLeastMoveCamera;
}

// Interface parts with the buff icon tag do not count, so a cell still answers the pointer under
// them.
bool IsPointerOverInterface() {
    return MouseManager::Instance().IsHoveringUIExceptTag(CommonValue::Tag_BuffIcon);
}

// Plays a sound column of the cell row on the cell; false when the column is empty.
bool PlayOn(const std::shared_ptr<SFXPlayer>& sfx, platform::GameObject* go) {
    if (!sfx || MyString::ToText(sfx->SFXID).empty()) return false;
    sfx->Play(go);
    return true;
}

// Hovering shows the bars of units with these two settings and leaving hides them; under any other
// setting the hover code leaves the bars' visibility alone.
bool ShowsBarsOnlyWhenSelected(Unit* unit) {
    if (!unit || !unit->ConfigLine) return false;
    const std::string how = MyString::ToText(unit->ConfigLine->HowToShowUnitUIBar);
    return how == "WhenSelectedOrDamaged" || how == "WhenSelected";
}

void RefreshHealthBar(Unit* unit) {
    if (auto* bar = dynamic_cast<HealthBar*>(unit->UIHealthBar)) bar->RefreshHealth(true);
}

// An effect id the slot should show: never on a fogged cell or over a taken slot.
LoopVFX* ShowIn(LoopVFX* slot, const std::string& id, platform::Vector3 pos) {
    // Handing a taken slot back unchanged means repeated calls neither start a second loop nor
    // lose the first. The fog is tested by the callers; here only the slot and the id are.
    if (slot || id.empty()) return slot;
    return VFXManager::Instance().PlayVFXAtPosLoop(id, pos);
}

// Takes the slot by reference because it must end up null: ShowIn fills only a null slot, and the
// pointer code reads a non-null highlight slot as leave to move or attack here.
void Clear(LoopVFX*& slot) {
    if (!slot) return;
    VFXManager::Instance().RemoveLoopVFX(slot, true);
    slot = nullptr;
}
}  // namespace

// Binds the four events the cell answers. The collider drops every button but the left one, so
// OnMouseRightButtonUpCell cannot be reached from here, and the double-click event gets no
// listener.
void HexCell::BindInput() {
    gameObject()->SetLayer(CommonValue::Layer_Cells);
    // A pointy-top hexagon is the square root of 3 times its circumradius wide, so 0.57735 *
    // 1.73205 gives the width of 1.
    auto* prism = gameObject()->GetOrAddComponent<platform::HexPrismCollider>();
    // One unit wide, pointy-top, as the cells layer lays them out.
    prism->SetCircumradius(0.57735f);
    prism->SetHeight(0.1f);
    prism->SetOrientation(platform::HexOrientation::PointyTop);
    HexCollider = gameObject()->GetOrAddComponent<HexCellCollider>();
    // The listeners hold a raw pointer to this cell, so they may be invoked only while the cell
    // lives.
    auto bind = [this](GameEvent<>& event, void (HexCell::*handler)()) {
        event.AddListener({GameEventListenerKey{}, [this, handler] { (this->*handler)(); }, {}, false});
    };
    bind(HexCollider->EventOnMouseEnterCell, &HexCell::OnMouseEnterCell);
    bind(HexCollider->EventOnMouseExitCell, &HexCell::OnMouseExitCell);
    bind(HexCollider->EventOnMouseLeftButtonDownCell, &HexCell::OnMouseLeftButtonDownCell);
    bind(HexCollider->EventOnMouseUpCell, &HexCell::OnMouseUpCell);
}

// Kills the running fade first, or two tweens would write the border in turn. The new one starts
// from the colour the border has at that moment, so an interrupted fade goes on without a jump.
// SetTarget is what lets the next Kill find it.
void HexCell::TweenBorderColor(platform::Color to) {
    if (!HexBorder || !ConfigLine) return;
    platform::Tween::Kill(HexBorder);
    const float duration = MyFloat::ToFloat(ConfigLine->ColorTweeningDuration);
    platform::LineRenderer* border = HexBorder;
    platform::Tween::To([border] { return border->startColor(); },
                        [border](platform::Color c) {
                            border->SetStartColor(c);
                            border->SetEndColor(c);
                        },
                        to, duration)
        .SetTarget(HexBorder);
}

void HexCell::SetBorderWidth(float width) {
    if (!HexBorder) return;
    HexBorder->SetStartWidth(width);
    HexBorder->SetEndWidth(width);
}

// IsEmpty has to be tested before the return line, which uses GetUnit() without a null test.
bool HexCell::IsCanShowPanelUnitInfo() const {
    if (IsCameraMoving() || !UIManager::Instance().IsCanControlUI() || IsEmpty()) return false;
    return GetUnit()->IsPlayerSeeMe(HumanSide());
}

// ---- pointer ----

void HexCell::OnMouseEnterCell() {
    // The border lights up first, even under fog. After the fog test the selected card, the
    // selected unit and the unit standing here each add their own display.
    if (!TurnManager::Instance().CurrentRound || IsPointerOverInterface() || !ConfigLine) return;
    if (HexBorder) HexBorder->SetSortingOrder(MyInt::ToInt(ConfigLine->HighlightSortingOrder));
    SetBorderWidth(MyFloat::ToFloat(ConfigLine->HighlightBorderWidth));
    TweenBorderColor(ConfigLine->HighlightBorderColor);
    Player* human = HumanSide();
    // A fogged cell gives nothing away beyond its border: the area left by the previous cell is
    // removed and the hover flag is not set.
    if (IsCoveredByFog(human)) {
        CellManager::Instance().RemoveAllSelectorSelectArea();
        return;
    }
    // ShowMoveHighlight and ShowAttackHighlight read this flag to draw their line at once, and
    // OnMouseEnterUI reads it to know which cell to leave.
    IsPointerHoveringThisCell = true;
    if (!human) return;
    auto& cells = CellManager::Instance();
    // Only the first selected card drives the preview, though ClickCell plays them all.
    if (StateHas(human, &ItemConfigPlayerState::IsSelectingCard) && !human->SelectedCardInHand.empty()) {
        Card* card = human->SelectedCardInHand.front();
        SetSuperHighlight();
        UIManager::Instance().ShowPredictEffectBillboards(this, nullptr, card);
        const std::string effectID = card ? card->GetCurrentCardEffect() : std::string();
        if (Util::IsValid(effectID) && card->CheckCardCostAndCanPlayAtTargetCell(this, false, nullptr, nullptr, false)) {
            auto row = ConfigManager::Instance().GetConfig<ConfigCardEffect>()->GetItem(effectID);
            if (!row) Logger::LogError("HexCell: card effect \"" + effectID + "\" is not in the table");
            cells.SetSelectorSelectArea(human, this, nullptr, row ? MyString::ToText(row->Selector) : "", true);
        } else {
            // An empty selector with false is the same request ShowCastAreaWithUnitSelected makes
            // to take the area down.
            cells.SetSelectorSelectArea(human, this, nullptr, "", false);
        }
    }
    // Lets at most one hover sound play, in the order move, attack, cannot move, tactical
    // location. PlayOn reports false for an empty column, so a cell with both highlights but no
    // move sound still gets the attack sound.
    bool played = false;
    Unit* selected = human->SelectedUnit;
    if (StateHas(human, &ItemConfigPlayerState::IsSelectingUnit) && selected) {
        // The highlight slots double as the record of what the selected unit may do here, so the
        // hover code asks no rules again.
        if (MoveHighlightVFX) {
            BattleManager::Instance().ShowMoveLine(selected, selected->Cell, this);
            played = PlayOn(ConfigLine->HoverCanMoveSFX, gameObject());
        }
        if (AttackHighlightVFX) {
            UIManager::Instance().ShowPredictEffectBillboards(this, selected, nullptr);
            SetSuperHighlight();
            ShowCastAreaWithUnitSelected(true, human);
            BattleManager::Instance().ShowAttackLine(selected, this);
            if (!played) played = PlayOn(ConfigLine->HoverCanAttackSFX, gameObject());
        } else {
            ShowCastAreaWithUnitSelected(false, human);
        }
        if (!played && !MoveHighlightVFX) played = PlayOn(ConfigLine->HoverCannotMoveSFX, gameObject());
        OnRefreshSelectedUnitUIProperty(selected);
    }
    Unit* unit = GetUnit();
    if (unit && unit->IsPlayerSeeMe(human)) {
        // The list can be null on a cell without units, as OnMouseExitCell allows for; the unit
        // found above is what the dereference relies on. Every unit here gets the outline, but
        // only the one from GetUnit() gets bars and attack range.
        auto all = AllUnits();
        for (Unit* u : *all) {
            u->SetOutlineInHovering(true);
            u->HideBuffInfoAsideUnit();
        }
        if (ShowsBarsOnlyWhenSelected(unit)) unit->ShowBars(BarsForeverSeconds);
        for (Unit* u : *all) RefreshHealthBar(u);
        // With a card selected the attack range stays off, leaving the field to the card's own
        // area.
        if (human->SelectedCardInHand.empty()) unit->HighlightAttackRange(true);
    }
    if (!played && IsTacticalLocation) PlayOn(ConfigLine->HoverTacticalLocationSFX, gameObject());
}

void HexCell::OnMouseExitCell() {
    // Leaving holds even when the pointer left onto the interface: the cell would stay lit otherwise.
    if (!TurnManager::Instance().CurrentRound) return;
    IsPointerHoveringThisCell = false;
    if (HexBorder && ConfigLine) HexBorder->SetSortingOrder(MyInt::ToInt(ConfigLine->NormalSortingOrder));
    // Goes back to the stored normal look, not to the row's: ShowCanPlayAtThisCell changes these
    // two fields, so a cell marked for a card keeps its mark after the pointer leaves.
    SetBorderWidth(NormalWidth);
    TweenBorderColor(NormalColor);
    RemoveSuperHighlight();
    UIManager::Instance().ClearAllPredictBillboards();
    Player* human = HumanSide();
    if (auto all = AllUnits()) {
        for (Unit* u : *all) {
            u->SetOutlineInHovering(false);
            u->HideBuffInfoAsideUnit();
            // The selected unit keeps its bars; without a human side no unit counts as selected.
            if ((!human || !human->IsSelectUnit(u)) && ShowsBarsOnlyWhenSelected(u)) u->HideBars(false);
            RefreshHealthBar(u);
        }
        GetUnit()->HighlightAttackRange(false);
    }
    BattleManager::Instance().HideMoveLine();
    BattleManager::Instance().HideAttackLine();
    // When the pointer has gone straight to another cell, that cell's enter handler sets the area,
    // and clearing it here could wipe the new one. So this runs only once no cell is hovered.
    if (human && !MouseManager::Instance().IsHoveringCell()) {
        auto& cells = CellManager::Instance();
        if (StateHas(human, &ItemConfigPlayerState::IsSelectingUnit) && human->SelectedUnit) {
            OnRefreshSelectedUnitUIProperty(human->SelectedUnit);
            cells.SetSelectorSelectArea(human, this, human->SelectedUnit, "", false);
        }
        if (StateHas(human, &ItemConfigPlayerState::IsSelectingCard) && !human->SelectedCardInHand.empty())
            cells.SetSelectorSelectArea(human, this, nullptr, "", false);
    }
    // Any value not above zero means no long press is pending, so leaving the cell cancels the
    // panel.
    LongPressHexCellTimer = -1;
}

void HexCell::OnMouseLeftButtonDownCell() {
    if (!TurnManager::Instance().CurrentRound || IsPointerOverInterface()) return;
    Player* human = HumanSide();
    if (!human) return;
    // A press on a fogged cell counts only in a mine-killer stage, where the left button claims
    // that the cell holds no mine. A right claim reveals the cell; a wrong one clears its fog and
    // strikes it with the fail weapon.
    if (IsCoveredByFog(human)) {
        if (!StageManager::Instance().IsMineKillerStage() || !StateHas(human, &ItemConfigPlayerState::CanKillMine))
            return;
        if (!IsHaveMineCell()) {
            FogOfWarManager::Instance().RevealMineCell(this, nullptr);
            return;
        }
        FogOfWarManager::Instance().ClearFogAtCoor(Coordinates, true);
        UIManager::Instance().ShowMessage("Battle|Mine_Killer_Fail", 1);
        human->Wait();
        StrikeMineWeapon(ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::MineKillerFailWeapon),
                         [human] { BattleManager::Instance().PlayerWin(human); });
        return;
    }
    // On a highlighted cell the press neither selects nor starts a long press: the cell is a
    // target, and the release carries out the attack or move through ClickCell.
    if (!StateHas(human, &ItemConfigPlayerState::CanSelectUnit) || AttackHighlightVFX || MoveHighlightVFX) return;
    // A unit already selected is not selected again, so its sound does not repeat, but the long
    // press still starts for it.
    if (Unit* unit = GetUnit(); unit && unit != human->SelectedUnit) {
        if (unit->ConfigLine) PlayOn(unit->ConfigLine->SelectSFX, gameObject());
        human->SelectUnit(unit);
    }
    // Starts even on an empty cell; Update asks IsCanShowPanelUnitInfo before it opens anything.
    LongPressHexCellTimer = LongPressSeconds;
}

void HexCell::OnMouseUpCell() {
    if (!TurnManager::Instance().CurrentRound || IsPointerOverInterface()) return;
    if (IsCoveredByFog(HumanSide()) || IsCameraMoving()) return;
    // The click goes to the cell the ray hits now, which need not be the one that received the
    // release.
    if (HexCell* under = MouseManager::Instance().RaycastFirstCell()) under->ClickCell();
    LongPressHexCellTimer = -1;
}

void HexCell::ClickCell() {
    if (IsPointerOverInterface() || !ConfigLine) return;
    Player* human = HumanSide();
    if (!human || IsCoveredByFog(human)) return;
    // Tries cards, then attack, then move, then selection. A card being dragged is not played from
    // here.
    if (StateHas(human, &ItemConfigPlayerState::IsSelectingCard) && !Card::IsDragingCard) {
        // Playing a card changes the selection, so play from a copy.
        const std::vector<Card*> cards = human->SelectedCardInHand;
        for (Card* card : cards) human->PlayCard(card, this, nullptr, nullptr);
    }
    // Read only after the cards were played, since playing them can change the selection.
    Unit* selected = human->SelectedUnit;
    if (StateHas(human, &ItemConfigPlayerState::IsSelectingUnit) && selected) {
        // The attack comes before the move, so a cell with both highlights is attacked first. If
        // AttackUnit refuses, control falls through to the move; success returns, so that one
        // click does not also move or select.
        if (AttackHighlightVFX && human->AttackUnit(selected, GetUnit(), nullptr)) {
            PlayOn(ConfigLine->UnitAttackHereSFX, gameObject());
            return;
        }
        // During the guide's first node a move needs a cell with a move beacon. At RoundIndex 3 a
        // highlighted cell without one still refuses the unit; at 4 the hold is over.
        const bool isGuideHold = StarNodeManager::Instance().IsInGuideGalaxy && SaveData::Data &&
                                 SaveData::Data->StarNodeSelected == 0 && !IsContainMoveBeacon() &&
                                 TurnManager::Instance().RoundIndex() < 4;
        if (!MoveHighlightVFX || isGuideHold) {
            // Clicking the unit's own cell is no failed move and stays silent.
            if (selected->Cell != this) PlayOn(ConfigLine->UnitMoveHereFailSFX, gameObject());
        } else if (human->MoveUnit(selected, this, nullptr)) {
            PlayOn(ConfigLine->UnitMoveHereSFX, gameObject());
            return;
        }
    }
    // Reached when neither attack nor move succeeded, so a click on another unit changes the
    // selection.
    if (StateHas(human, &ItemConfigPlayerState::CanSelectUnit) && !IsEmpty() && GetUnit() != human->SelectedUnit)
        human->SelectUnit(GetUnit());
}

void HexCell::OnMouseRightButtonUpCell() {
    if (!TurnManager::Instance().CurrentRound || IsPointerOverInterface()) return;
    Player* human = HumanSide();
    if (!IsCoveredByFog(human)) {
        // Either flag suppresses one panel. Both are cleared below whether or not a panel opened,
        // so they cannot hold back a later click.
        if (!Card::IsDoNotShowUnitPanelNext && !Unit::IsDoNotShowUnitPanelNext && IsCanShowPanelUnitInfo())
            UIManager::Instance().ShowPanelUnitInfo(GetUnit());
        Card::IsDoNotShowUnitPanelNext = false;
        Unit::IsDoNotShowUnitPanelNext = false;
        return;
    }
    // The opposite claim to the left button's: a right click on a fogged cell says that it holds a
    // mine. A null side stops here, as StateHas is false for it.
    if (!StageManager::Instance().IsMineKillerStage() || !StateHas(human, &ItemConfigPlayerState::CanKillMine) ||
        IsCameraMoving())
        return;
    std::string weapon;
    if (IsHaveMineCell()) {
        FogOfWarManager::Instance().RevealMineCell(this, nullptr);
        UIManager::Instance().ShowMessage("Battle|Mine_Killer_Hit", 0.5f);
        weapon = ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::MineKillerHitWeapon);
    } else {
        UIManager::Instance().ShowMessage("Battle|Mine_Killer_Miss", 1);
        weapon = ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::MineKillerMissWeapon);
    }
    StrikeMineWeapon(weapon, nullptr);
}

void HexCell::StrikeMineWeapon(const std::string& weaponID, std::function<void()> done) {
    // A missing id is logged but does not stop the call. If no weapon comes back, done runs at
    // once, so whatever the caller hung on the end of the strike still happens.
    if (!ConfigManager::Instance().GetConfig<ConfigWeapon>()->IsIDExist(weaponID))
        Logger::LogError("HexCell: mine-killer weapon \"" + weaponID + "\" is not in the table");
    auto weapon = TemporaryWeapon::Get(weaponID, this, Position(), HumanSide(), nullptr, nullptr, 1, false);
    if (weapon)
        weapon->TryAttackTargetCell(this, nullptr, nullptr, std::move(done));
    else if (done)
        done();
}

void HexCell::OnMouseEnterUI() {
    // The pointer can slide onto the interface without leaving the collider. The flag limits the
    // exit to the cell that was hovered, and OnMouseExitCell works here because it does not test
    // for the interface.
    if (IsPointerHoveringThisCell && IsPointerOverInterface()) OnMouseExitCell();
}

void HexCell::OnMouseExitUI(platform::GameObject* go) {
    if (go && go == gameObject()) OnMouseEnterCell();
}

void HexCell::Update() {
    BaseGO<HexCell>::Update();
    // The timer belongs to the cell manager, so all blinking cells keep in step. A fading image is
    // skipped because this would overwrite the alpha its tween is raising.
    if (CellImage && CellImage->gameObject()->activeSelf() && !IsFadeIn)
        CellImage->SetColor(platform::Color::Lerp(CellImageColor1, CellImageColor2,
                                                  CellManager::Instance().ImageColorBlinkTimer));
    if (LongPressHexCellTimer > 0) {
        LongPressHexCellTimer -= TimeUtil::DeltaTime();
        if (LongPressHexCellTimer <= 0) {
            LongPressHexCellTimer = -1;
            // The unit may have left or the camera may have started moving since the press, so the
            // conditions are asked only now. The hover look is taken down before the panel opens.
            if (IsCanShowPanelUnitInfo()) {
                OnMouseExitCell();
                UIManager::Instance().ShowPanelUnitInfo(GetUnit());
            }
        }
    }
}

// ---- highlights ----

void HexCell::SetSuperHighlight() {
    if (!ConfigLine || IsCoveredByFog(HumanSide())) return;
    SuperHighlightVFX = ShowIn(SuperHighlightVFX, MyString::ToText(ConfigLine->SuperHighlightVFX), Position());
}

void HexCell::RemoveSuperHighlight() {
    Clear(SuperHighlightVFX);
}

void HexCell::ShowMoveHighlight(bool isShow) {
    // Hiding comes before the row and fog tests, so a highlight can still be removed after fog has
    // covered the cell.
    if (!isShow) return Clear(MoveHighlightVFX);
    if (!ConfigLine || IsCoveredByFog(HumanSide())) return;
    MoveHighlightVFX = ShowIn(MoveHighlightVFX, MyString::ToText(ConfigLine->MoveHighlightVFX), Position());
    Player* human = HumanSide();
    // The pointer may already rest here when the highlight arrives, and no new enter event would
    // come to draw the line.
    if (IsPointerHoveringThisCell && human && human->SelectedUnit)
        BattleManager::Instance().ShowMoveLine(human->SelectedUnit, human->SelectedUnit->Cell, this);
}

void HexCell::ShowAttackHighlight(bool isShow, float efficiency) {
    if (!isShow) return Clear(AttackHighlightVFX);
    if (!ConfigLine || IsCoveredByFog(HumanSide())) return;
    // Efficiencies computed as products land a hair below 1.
    const bool isFull = efficiency >= 1 || std::fabs(efficiency - 1) < 1e-4f;
    // An efficiency of 0.99995 is within 0.0001 of 1 and gets the full highlight; 0.999 and 0.5
    // get the half one.
    const std::string id = MyString::ToText(isFull ? ConfigLine->AttackHighlightVFX : ConfigLine->HalfAttackHighlightVFX);
    // A taken slot keeps its effect, so changing from full to half needs a call with isShow false
    // in between.
    AttackHighlightVFX = ShowIn(AttackHighlightVFX, id, Position());
    Player* human = HumanSide();
    if (IsPointerHoveringThisCell && human && human->SelectedUnit)
        BattleManager::Instance().ShowAttackLine(human->SelectedUnit, this);
}

void HexCell::ShowAttackSymbol(bool isShow, const std::string& vfxID) {
    // Symbols have slots of their own: they can stand beside a highlight, and ClickCell does not
    // take them as leave to attack or move.
    if (!isShow) return Clear(AttackSymbolVFX);
    if (IsCoveredByFog(HumanSide())) return;
    AttackSymbolVFX = ShowIn(AttackSymbolVFX, vfxID, Position());
}

void HexCell::ShowMoveSymbol(bool isShow, const std::string& vfxID) {
    if (!isShow) return Clear(MoveSymbolVFX);
    if (IsCoveredByFog(HumanSide())) return;
    MoveSymbolVFX = ShowIn(MoveSymbolVFX, vfxID, Position());
}

void HexCell::ShowCanPlayAtThisCell(bool canPlay) {
    if (!ConfigLine) return;
    if (canPlay) {
        // Returns before the normal look changes, so a playable cell under fog keeps the look it
        // had.
        if (IsCoveredByFog(HumanSide())) return;
        NormalColor = ConfigLine->CanPlayCardAtColor;
        NormalWidth = MyFloat::ToFloat(ConfigLine->CanPlayCardAtWidth);
        if (HexBorder) HexBorder->SetSortingOrder(MyInt::ToInt(ConfigLine->HighlightSortingOrder));
        CanPlayVFX = ShowIn(CanPlayVFX, MyString::ToText(ConfigLine->CanPlayCardAtVFX), Position());
    } else {
        NormalColor = ConfigLine->CanNotPlayCardAtColor;
        NormalWidth = MyFloat::ToFloat(ConfigLine->CanNotPlayCardAtWidth);
        if (HexBorder) HexBorder->SetSortingOrder(MyInt::ToInt(ConfigLine->NormalSortingOrder));
        Clear(CanPlayVFX);
    }
    TweenBorderColor(NormalColor);
    SetBorderWidth(NormalWidth);
}

void HexCell::HideCanPlayAtThisCell() {
    if (!ConfigLine) return;
    // Resets the stored look as well as the border; otherwise the next OnMouseExitCell would bring
    // the card colours back.
    NormalColor = ConfigLine->NormalBorderColor;
    NormalWidth = MyFloat::ToFloat(ConfigLine->NormalBorderWidth);
    if (HexBorder) HexBorder->SetSortingOrder(MyInt::ToInt(ConfigLine->NormalSortingOrder));
    SetBorderWidth(NormalWidth);
    TweenBorderColor(NormalColor);
    Clear(CanPlayVFX);
}

void HexCell::ShowCastAreaWithUnitSelected(bool isShow, Player* player) {
    auto& cells = CellManager::Instance();
    Unit* selected = player ? player->SelectedUnit : nullptr;
    if (!isShow) {
        cells.SetSelectorSelectArea(player, this, selected, "", false);
        return;
    }
    Weapon* weapon = selected ? selected->GetFirstWeapon() : nullptr;
    // Without a weapon row there is no selector to show, and the area stays as it was.
    if (!weapon || !weapon->ConfigLine) return;
    cells.SetSelectorSelectArea(player, this, selected, MyString::ToText(weapon->ConfigLine->Selector), true);
}

void HexCell::OnRefreshSelectedUnitUIProperty(Unit* unit) {
    if (unit) unit->RefreshUIProperty();
}

// ---- image ----

void HexCell::ShowImage(const platform::Sprite& sprite, const std::vector<platform::Color>& colors) {
    if (!CellImage) return;
    CellImage->gameObject()->SetActive(true);
    CellImage->SetSprite(sprite);
    // No colours means white, one colour means a steady image because both ends of the blink are
    // equal, and two make it blink; further ones are ignored.
    CellImageColor1 = colors.empty() ? platform::Color::white() : colors.front();
    CellImageColor2 = colors.size() >= 2 ? colors[1] : CellImageColor1;
    IsFadeIn = true;
    platform::Tween::Kill(CellImage);
    platform::Color start = CellImageColor1;
    // The image starts transparent and the tween raises alpha alone, up to that of the first
    // colour. The setter reads the colour back each step, so red, green and blue stay as they are.
    start.a = 0;
    CellImage->SetColor(start);
    platform::SpriteRenderer* image = CellImage;
    const float duration = ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::BattleResultRewardTitleFadeInDuration);
    platform::Tween::To([image] { return image->color().a; },
                        [image](float a) {
                            platform::Color c = image->color();
                            c.a = a;
                            image->SetColor(c);
                        },
                        CellImageColor1.a, duration)
        .SetTarget(CellImage)
        .OnComplete([this] { IsFadeIn = false; });
}

void HexCell::HideImage() {
    if (!CellImage) return;
    CellImage->SetSprite(std::nullopt);
    // Update blinks only an active image, so this also stops the blinking.
    CellImage->gameObject()->SetActive(false);
}
