/*
 * Keeps the state of one battlefield cell: the units on it, what crossing it costs, whether the
 * human side sees it and which mine number it shows. Units enter through SetUnit and leave through
 * RemoveUnit, and both mark CellWalkTable changed, as spawning and despawning do. Init hands a
 * cell its config row, from which ApplyLook copies the border look and pass cost. The mine queries
 * read back the sprite that OnRefreshAllMineCountNumber set, not the units, so they are only as
 * fresh as the last refresh.
 */
#include "battlefield/HexCell.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "battlefield/CellFogLook.h"
#include "battlefield/CellLooks.h"
#include "battlefield/CellWalkTable.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battlefield/CellManager.h"
#include "battlefield/FOWObject.h"
#include "battlefield/FogOfWarManager.h"
#include "battlefield/FogSweeper.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/StringStringArray.h"
#include "data/TranslatedString.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/EBuffEventsName.h"
#include "effects/Filter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "presentation/MainScene.h"
#include "presentation/VFXManager.h"
#include "ui/UIManager.h"
#include "units/Unit.h"

using platform::hexgrid::AxialCoordinates;

namespace {
constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr const char* MoveBeaconUnitID = "main_unit_new_guide_move_beacon_1";

// Returns a pointer into the scene's own list, which the caller copies from at once. Null without
// a scene or for an index past the end, and the caller then shows no number.
const platform::Sprite* BlueNumber(size_t index) {
    MainScene* scene = MainScene::Instance();
    if (!scene || index >= scene->BlueNumbers.size()) return nullptr;
    return &scene->BlueNumbers[index];
}
}  // namespace

// Corners run clockwise from the upper right, so a looped line through them closes the outline.
// With Sqrt3 at 0.2885 the top corner lies 0.577 from the centre, and a side corner at (0.5,
// 0.2885) lies equally far, which keeps the hexagon regular.
const std::vector<platform::Vector3> HexCell::CornersOffset = {
    {0.5f, Sqrt3, 0}, {0.5f, -Sqrt3, 0}, {0, -2 * Sqrt3, 0}, {-0.5f, -Sqrt3, 0}, {-0.5f, Sqrt3, 0}, {0, 2 * Sqrt3, 0}};
// The index is the direction number that GetDirection returns: a neighbour at offset {1, -1} gives
// 2. Reordering the list would break that match.
const std::vector<AxialCoordinates> HexCell::Directions = {{0, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}};

HexCell::HexCell() = default;

float HexCell::TimeScale() const {
    // The two scales multiply: 0.5 from the base and 2 shared by all cells give 1.
    return BaseGO<HexCell>::TimeScale() * HexCellTimeScale;
}

void HexCell::Awake() {
    // The corners, the number and the image are drawn in their x-y plane: turned to lie on the ground.
    auto flat = [this](const char* name) {
        auto* go = platform::GameObject::Create(name, transform());
        go->transform()->SetLocalEulerAngles({90, 0, 0});
        return go;
    };
    HexBorder = flat("Border")->AddComponent<platform::LineRenderer>();
    // Local space lets the corner offsets follow the cell's own position and the flat rotation of
    // the border object.
    HexBorder->SetUseWorldSpace(false);
    MineCountRenderer = flat("MineCount")->AddComponent<platform::SpriteRenderer>();
    CellImage = flat("CellImage")->AddComponent<platform::SpriteRenderer>();
    BindInput();
}

// A pooled cell comes back with whatever it held before, so the unit slots are emptied before the
// listeners can bring in any event.
void HexCell::OnSpawned() {
    BaseGO<HexCell>::OnSpawned();
    CellWalkTable::MarkChanged();
    ImpassableUnit = nullptr;
    PassableUnits.clear();
    AddListeners();
}

void HexCell::OnDespawned() {
    RemoveListeners();
    CellWalkTable::MarkChanged();
    ImpassableUnit = nullptr;
    PassableUnits.clear();
    // Runs after the unit slots are emptied: the flag and the looping effect are cleared, but no
    // unit is left to hear a departure.
    SetTacticalLocation(false, nullptr);
    BaseGO<HexCell>::OnDespawned();
}

// Playing a card and cancelling its selection share one handler, since both only end the hover.
// Each pair added here needs its match in RemoveListeners, or a despawned cell would go on
// answering events.
void HexCell::AddListeners() {
    auto& events = GameEventDispatcher::Instance();
    events.AddListener(CommonValue::GameEvent_GamePlay_PlayerPlayedCard, this, &HexCell::OnPlayerPlayedCard);
    events.AddListener(CommonValue::GameEvent_GamePlay_PlayerCancelSelectingCard, this, &HexCell::OnPlayerPlayedCard);
    events.AddListener(CommonValue::GameEvent_GamePlay_PlayerCancelSelectingUnit, this,
                       &HexCell::OnPlayerCancelSelectingUnit);
    events.AddListener(CommonValue::GameEvent_GamePlay_RefreshAllMineCountNumber, this,
                       &HexCell::OnRefreshAllMineCountNumber);
    events.AddListener(CommonValue::GameEvent_UI_MouseEnterUI, this, &HexCell::OnMouseEnterUI);
    events.AddListener(CommonValue::GameEvent_UI_MouseExitUI, this, &HexCell::OnMouseExitUI);
}

void HexCell::RemoveListeners() {
    auto& events = GameEventDispatcher::Instance();
    events.RemoveListener(CommonValue::GameEvent_GamePlay_PlayerPlayedCard, this, &HexCell::OnPlayerPlayedCard);
    events.RemoveListener(CommonValue::GameEvent_GamePlay_PlayerCancelSelectingCard, this,
                          &HexCell::OnPlayerPlayedCard);
    events.RemoveListener(CommonValue::GameEvent_GamePlay_PlayerCancelSelectingUnit, this,
                          &HexCell::OnPlayerCancelSelectingUnit);
    events.RemoveListener(CommonValue::GameEvent_GamePlay_RefreshAllMineCountNumber, this,
                          &HexCell::OnRefreshAllMineCountNumber);
    events.RemoveListener(CommonValue::GameEvent_UI_MouseEnterUI, this, &HexCell::OnMouseEnterUI);
    events.RemoveListener(CommonValue::GameEvent_UI_MouseExitUI, this, &HexCell::OnMouseExitUI);
}

void HexCell::OnPlayerPlayedCard(Player* player, Card* card) {
    (void)card;
    ClearHoverOfHumanSide(player);
}

void HexCell::OnPlayerCancelSelectingUnit(Player* player, Unit* unit) {
    (void)unit;
    ClearHoverOfHumanSide(player);
}

void HexCell::ClearHoverOfHumanSide(Player* player) {
    // Every spawned cell hears these events, so each drops its own highlight. Actions of the other
    // side are ignored, so they don't disturb what the human player is pointing at.
    if (!player || player->PlayerOwnership != EPlayerOwnership::Player) return;
    RemoveSuperHighlight();
    UIManager::Instance().ClearAllPredictBillboards();
}

void HexCell::Init(std::shared_ptr<ItemConfigHexCell> config, bool isMineKillerStage) {
    ConfigLine = std::move(config);
    // The counters are zeroed directly instead of through the setters, because those would call
    // RefreshBaseLineID and replace the config row just passed in.
    PlayerBaseLineCounter = 0;
    OpponentBaseLineCounter = 0;
    IsMineKillerStage = isMineKillerStage;
    if (MineCountRenderer) MineCountRenderer->gameObject()->SetActive(isMineKillerStage);
    if (auto* fog = gameObject()->GetComponent<CellFogLook>(); fog && fog->Haze) {
        const float scale = isMineKillerStage ? CellLooks::MineHazeScale : 1.0f;
        fog->Haze->transform()->SetLocalScale({scale, scale, scale});
    }
    // Needs ConfigLine to be set already; without a row it leaves the previous look and pass cost
    // in place.
    ApplyLook();
    SetTacticalLocation(false, nullptr);
    if (CellImage) CellImage->gameObject()->SetActive(false);
}

void HexCell::ChangeID(const std::string& id) {
    // Baseline changes call this each time, so an unchanged ID skips both the table lookup and the
    // redraw.
    if (ConfigLine && ConfigLine->ID == id) return;
    ConfigLine = ConfigManager::Instance().GetConfig<ConfigHexCell>()->GetItem(id);
    ApplyLook();
}

void HexCell::ApplyLook() {
    if (!ConfigLine) return;
    PassCost = MyFloat::ToFloat(ConfigLine->PassCost);
    NormalColor = ConfigLine->NormalBorderColor;
    NormalWidth = MyFloat::ToFloat(ConfigLine->NormalBorderWidth);
    // The cost and the normal colour and width are stored before this check, so a cell without a
    // border line still has them.
    if (!HexBorder) return;
    HexBorder->SetLoop(true);
    HexBorder->SetPositions(CornersOffset);
    HexBorder->SetStartWidth(NormalWidth);
    HexBorder->SetEndWidth(NormalWidth);
    HexBorder->SetStartColor(NormalColor);
    HexBorder->SetEndColor(NormalColor);
    HexBorder->SetSortingOrder(MyInt::ToInt(ConfigLine->NormalSortingOrder));
}

// ---- units ----

void HexCell::SetUnit(Unit* unit) {
    // A unit without a config row is not registered at all, since its pass cost decides which slot
    // it belongs in.
    if (!unit || !unit->ConfigLine) return;
    CellWalkTable::MarkChanged();
    // A negative cost means the unit blocks the cell: -1 goes to the single impassable slot, while
    // 0 or 2 joins the passable list. The search before the push keeps a unit from being listed
    // twice.
    if (MyInt::ToInt(unit->ConfigLine->PassCost) < 0) {
        ImpassableUnit = unit;
    } else if (std::find(PassableUnits.begin(), PassableUnits.end(), unit) == PassableUnits.end()) {
        PassableUnits.push_back(unit);
    }
}

void HexCell::RemoveUnit(Unit* unit) {
    if (!unit) return;
    CellWalkTable::MarkChanged();
    // Looks in both places instead of reading the pass cost again, so removal doesn't depend on
    // the unit's config. The blocking slot is cleared only if it holds this very unit.
    auto it = std::find(PassableUnits.begin(), PassableUnits.end(), unit);
    if (it != PassableUnits.end()) {
        PassableUnits.erase(it);
        return;
    }
    if (ImpassableUnit == unit) ImpassableUnit = nullptr;
}

Unit* HexCell::GetUnit() const {
    if (ImpassableUnit) return ImpassableUnit;
    return PassableUnits.empty() ? nullptr : PassableUnits.back();
}

std::unique_ptr<std::vector<Unit*>> HexCell::AllUnits() const {
    // Callers must test the pointer before using it, as an empty cell gives null. Passable units
    // come in order of arrival here, the reverse of the order used by FindUnits.
    if (IsEmpty()) return nullptr;
    auto all = std::make_unique<std::vector<Unit*>>();
    if (ImpassableUnit) all->push_back(ImpassableUnit);
    all->insert(all->end(), PassableUnits.begin(), PassableUnits.end());
    return all;
}

std::vector<Unit*> HexCell::FindUnits(const UnitCheck& check) const {
    std::vector<Unit*> found;
    // An empty std::function would throw when called, so a missing check counts as matching
    // nothing.
    if (!check) return found;
    if (ImpassableUnit && check(ImpassableUnit)) found.push_back(ImpassableUnit);
    for (auto it = PassableUnits.rbegin(); it != PassableUnits.rend(); ++it)
        if (check(*it)) found.push_back(*it);
    return found;
}

Unit* HexCell::FindUnit(const UnitCheck& check) const {
    if (!check) return nullptr;
    if (ImpassableUnit && check(ImpassableUnit)) return ImpassableUnit;
    for (auto it = PassableUnits.rbegin(); it != PassableUnits.rend(); ++it)
        if (check(*it)) return *it;
    return nullptr;
}

bool HexCell::IsContainSpecificUnit(const UnitCheck& check) const {
    return FindUnit(check) != nullptr;
}

bool HexCell::IsContainMoveBeacon() const {
    return IsContainSpecificUnit([](Unit* u) { return u->ConfigLine && u->ConfigLine->ID == MoveBeaconUnitID; });
}

bool HexCell::IsContainPlayerUnit(Player* player) const {
    // The owner is compared by pointer, so a null player matches units that have no owner.
    return IsContainSpecificUnit([player](Unit* u) { return u->Owner == player; });
}

bool HexCell::IsContainPlayerUnitExceptInvisible(Player* player, Player* observer) const {
    return IsContainSpecificUnit([&](Unit* u) { return u->Owner == player && u->IsPlayerSeeMe(observer); });
}

bool HexCell::IsContainFilteredUnit(Player* player, const std::string& filter) const {
    return IsContainSpecificUnit([&](Unit* u) { return Filter::CheckSingleUnit(filter, u, u, player); });
}

bool HexCell::IsPlayerKnowOneOfUnitsOnCell(Player* player) const {
    // The four knowledge tests form two opposite pairs: this one negates
    // IsPlayerDontKnowAllUnitsOnCell, and IsPlayerKnowAllUnitsOnCell negates
    // IsPlayerDontKnowOneOfUnitsOnCell. With one seen and one hidden unit, both "one of" tests are
    // true and both "all" tests false. An empty cell counts as not known in all four, which the
    // any_of and all_of calls alone would not give.
    if (IsEmpty()) return false;
    if (ImpassableUnit && ImpassableUnit->IsPlayerSeeMe(player)) return true;
    return std::any_of(PassableUnits.begin(), PassableUnits.end(), [player](Unit* u) { return u->IsPlayerSeeMe(player); });
}

bool HexCell::IsPlayerDontKnowOneOfUnitsOnCell(Player* player) const {
    if (IsEmpty()) return true;
    if (ImpassableUnit && !ImpassableUnit->IsPlayerSeeMe(player)) return true;
    return std::any_of(PassableUnits.begin(), PassableUnits.end(), [player](Unit* u) { return !u->IsPlayerSeeMe(player); });
}

bool HexCell::IsPlayerKnowAllUnitsOnCell(Player* player) const {
    if (IsEmpty()) return false;
    if (ImpassableUnit && !ImpassableUnit->IsPlayerSeeMe(player)) return false;
    return std::all_of(PassableUnits.begin(), PassableUnits.end(), [player](Unit* u) { return u->IsPlayerSeeMe(player); });
}

bool HexCell::IsPlayerDontKnowAllUnitsOnCell(Player* player) const {
    if (IsEmpty()) return true;
    if (ImpassableUnit && ImpassableUnit->IsPlayerSeeMe(player)) return false;
    return std::none_of(PassableUnits.begin(), PassableUnits.end(), [player](Unit* u) { return u->IsPlayerSeeMe(player); });
}

// ---- baselines and tactical location ----

void HexCell::SetPlayerBaseLine(bool isSet) {
    // A counter instead of a flag lets several sources overlap: set twice and cleared once leaves
    // 1, and the cell stays a baseline. Each set must therefore be paired with one clear.
    PlayerBaseLineCounter += isSet ? 1 : -1;
    RefreshBaseLineID();
}

void HexCell::SetOpponentBaseLine(bool isSet) {
    OpponentBaseLineCounter += isSet ? 1 : -1;
    RefreshBaseLineID();
}

void HexCell::RefreshBaseLineID() {
    // One row serves the baselines of both sides, so the cell turns normal again only when neither
    // counter is above zero.
    const bool isBaseLine = PlayerBaseLineCounter > 0 || OpponentBaseLineCounter > 0;
    ChangeID(isBaseLine ? ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::BaseLineHexCell)
                        : ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::NormalHexCell));
}

void HexCell::SetTacticalLocation(bool isSet, std::function<void()> callback) {
    const bool was = IsTacticalLocation;
    IsTacticalLocation = isSet;
    // The effect is handled before the test for a change, so a repeated set can still start an
    // effect that is missing, for example because there was no ConfigLine earlier.
    if (isSet && !TacticalLocationVFX && ConfigLine)
        TacticalLocationVFX = VFXManager::Instance().PlayVFXAtPosLoop(MyString::ToText(ConfigLine->SetTacticalLocationVFX),
                                                                      Position());
    if (!isSet && TacticalLocationVFX) {
        VFXManager::Instance().RemoveLoopVFX(TacticalLocationVFX, true);
        TacticalLocationVFX = nullptr;
    }
    // Nothing changed, so no unit is told, but the callback still runs so that a waiting caller
    // can go on.
    if (was == isSet) {
        if (callback) callback();
        return;
    }
    const std::string first = ToString(isSet ? EBuffEventsName::OnUnitFinishMoveToTacticalLocation
                                             : EBuffEventsName::OnUnitStartMoveFromTacticalLocation);
    const std::string second = ToString(isSet ? EBuffEventsName::OnUnitEnterTacticalLocation
                                              : EBuffEventsName::OnUnitLeaveTacticalLocation);
    // Becomes the continuation of the impassable unit's triggers: the passable units start only
    // after it is done, or at once if there is none.
    auto passables = [this, first, second, callback = std::move(callback)] {
        // A copy, because the triggers may move units and so change PassableUnits during the loop.
        const std::vector<Unit*> units = PassableUnits;
        if (units.empty()) {
            if (callback) callback();
            return;
        }
        // Shared by all the completions, which may come in any order and after this call has
        // returned. With three units the callback runs when the count reaches 3; a dead unit
        // reports done at once and so still counts.
        auto finished = std::make_shared<size_t>(0);
        for (Unit* unit : units)
            TriggerTacticalEvents(unit, first, second, [finished, n = units.size(), callback] {
                if (++*finished == n && callback) callback();
            });
    };
    TriggerTacticalEvents(ImpassableUnit, first, second, std::move(passables));
}

void HexCell::TriggerTacticalEvents(Unit* unit, const std::string& first, const std::string& second,
                                    std::function<void()> done) {
    // A missing or dead unit must still report done, otherwise the chain in SetTacticalLocation
    // would stop here.
    if (!unit || unit->IsDead()) {
        done();
        return;
    }
    // Handles, not the unit: a step that comes later acts only while the unit still lives.
    auto handle = unit->Pointer;
    auto cellHandle = Pointer;
    auto alive = [handle] { return handle && handle->Target && !handle->Target->IsDead(); };
    auto weArgs = [handle, cellHandle] {
        return Player::TriggerArgs{handle, std::any{}, cellHandle, std::any{}};
    };
    auto buffArgs = [cellHandle] { return Buff::TriggerArgs{cellHandle, std::any{}}; };
    // The steps are built from last to first because each captures the next by value, which keeps
    // the chain alive if a trigger finishes later. They run as the owner's enhancement for the
    // first event, the unit's buffs for it, then the same two for the second. A unit that dies on
    // the way skips the rest and goes straight to done.
    auto step4 = [=] {
        if (!alive()) return done();
        handle->Target->TriggerBuff(second, done, buffArgs());
    };
    auto step3 = [=] {
        if (!alive()) return done();
        handle->Target->Owner->TriggerWorldEnhancement(second, step4, weArgs());
    };
    auto step2 = [=] {
        if (!alive()) return done();
        handle->Target->TriggerBuff(first, step3, buffArgs());
    };
    unit->Owner->TriggerWorldEnhancement(first, step2, weArgs());
}

// ---- geometry ----

int HexCell::GetDistance(const HexCell* another) const {
    return CellManager::GetDirectDistance(this, another);
}

int HexCell::GetDirection(const HexCell* another) const {
    if (!another) return 0;
    // Each sector includes one of its two edges, so a tie has a single answer. An offset of (1, 2)
    // has z -3 and gives 0; (1, 1), halfway between directions 0 and 1, fails x < y and gives 1. A
    // null cell also gives 0, so callers can't tell it from a real direction 0.
    const AxialCoordinates d = another->Coordinates - Coordinates;
    const int x = d.X, y = d.Y, z = d.Z();
    if (x < y && z <= x && y >= 1 && z < 0) return 0;
    if (z < y && x >= y && x >= 1 && z < 0) return 1;
    if (z < x && x >= 1 && y < 0 && z >= y) return 2;
    if (x > y && z >= x && y < 0 && z > 0) return 3;
    if (z > y && x <= y && x < 0 && z > 0) return 4;
    if (z > x && z <= y && y >= 1 && x < 0) return 5;
    return 0;
}

bool HexCell::IsInTheSaveStraightLine(const HexCell* another) const {
    if (!another) return false;
    const AxialCoordinates a = Coordinates, b = another->Coordinates;
    // Cells on one hex line share one of the three cube coordinates: offset (3, -3) keeps Z and is
    // in line, while (1, 2) changes all three and is not. A cell is in line with itself.
    return a.X == b.X || a.Y == b.Y || a.Z() == b.Z();
}

platform::Vector3 HexCell::Position() const {
    return transform()->position();
}

// ---- pass cost, fog, mines, features ----

float HexCell::GetPassCost(Player* player, bool isIgnoreUnit, bool isIgnoreObsolutelyImpassableUnit) const {
    // Fog comes first and no flag lifts it: a cell the human side can't see is impassable to it,
    // even when units are ignored.
    if (IsCoveredByFog(player)) return Infinity;
    if (isIgnoreUnit) {
        if (IsEmpty()) return PassCost;
        // Ignoring units still leaves those marked IsObsolutelyImpassable in the way, unless the
        // last flag waives them too. The cell's own cost applies otherwise.
        const bool blocked = IsContainSpecificUnit(
            [](Unit* u) { return u->ConfigLine && MyBool::ToBool(u->ConfigLine->IsObsolutelyImpassable); });
        return blocked && !isIgnoreObsolutelyImpassableUnit ? Infinity : PassCost;
    }
    if (ImpassableUnit) return Infinity;
    if (PassableUnits.empty()) return PassCost;
    // Units replace the cell's cost rather than add to it, and the dearest one counts: units
    // costing 1 and 3 on a cell costing 5 give 3.
    float cost = std::numeric_limits<float>::lowest();
    for (Unit* unit : PassableUnits)
        if (unit->ConfigLine) cost = std::max(cost, static_cast<float>(MyInt::ToInt(unit->ConfigLine->PassCost)));
    return cost;
}

FogSweeper* HexCell::GetSweeper(Player* seePlayer) const {
    if (!seePlayer || seePlayer->PlayerOwnership != EPlayerOwnership::Player) return nullptr;
    return FogOfWarManager::Instance().GetSweeper(Coordinates);
}

bool HexCell::IsCoveredByFog(Player* player) const {
    // Other sides must leave here, because GetSweeper returns null for them and a null tile would
    // read as fogged below.
    if (!player || player->PlayerOwnership != EPlayerOwnership::Player) return false;
    FogSweeper* sweeper = GetSweeper(player);
    return !sweeper || !sweeper->IsShow();
}

void HexCell::OnFogCleared() {
    if (!IsMineKillerStage) return;
    VFXManager::Instance().PlayVFXAtPosOneShot(ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::RevealCellVFX),
                                               Position());
}

void HexCell::OnFogCovered() {}

void HexCell::OnRefreshAllMineCountNumber() {
    if (!IsMineKillerStage || !MineCountRenderer) return;
    Player* human = PlayerManager::Instance().GetMainPlayer();
    if (!human) {
        MineCountRenderer->SetSprite(std::nullopt);
        return;
    }
    // The mines are the units of the side the human side faces this round.
    Player* mineOwner = human->GetOpponentPlayer();
    auto show = [this](size_t entry) {
        const platform::Sprite* sprite = BlueNumber(entry);
        MineCountRenderer->SetSprite(sprite ? std::optional<platform::Sprite>(*sprite) : std::nullopt);
    };
    // Entry 7 marks a mine on the cell itself. It can't clash with a count, since the ring at
    // distance 1 has at most six cells. Changing these entries means changing IsHaveMineCell and
    // IsAdjacentMineCell as well.
    if (mineOwner && IsContainPlayerUnit(mineOwner)) return show(7);
    size_t mines = 0;
    for (HexCell* cell : CellManager::Instance().GetCellsInRing(this, 1))
        if (mineOwner && cell->IsContainPlayerUnit(mineOwner)) ++mines;
    // No mines nearby clears the sprite instead of showing entry 0, and IsEmptyMineCell relies on
    // that.
    if (mines == 0) return MineCountRenderer->SetSprite(std::nullopt);
    show(mines);
}

namespace {
// Which BlueNumbers entry the renderer shows; -1 for none or a sprite not from the list.
int MineEntryOf(const platform::SpriteRenderer* renderer) {
    if (!renderer || !renderer->sprite()) return -1;
    MainScene* scene = MainScene::Instance();
    if (!scene) return -1;
    // Sprites are matched by name, so the names in the list must be distinct. Entry 0 is skipped
    // because it is never shown as a count.
    for (size_t i = 1; i < scene->BlueNumbers.size(); ++i)
        if (scene->BlueNumbers[i].name == renderer->sprite()->name) return static_cast<int>(i);
    return -1;
}
}  // namespace

bool HexCell::IsHaveMineCell() const {
    return IsMineKillerStage && MineEntryOf(MineCountRenderer) == 7;
}

bool HexCell::IsAdjacentMineCell() const {
    const int entry = MineEntryOf(MineCountRenderer);
    return IsMineKillerStage && entry >= 1 && entry <= 6;
}

bool HexCell::IsEmptyMineCell() const {
    return IsMineKillerStage && MineCountRenderer && !MineCountRenderer->sprite();
}

std::string HexCell::GetFeatureDesc(const std::string& newFeature) const {
    Unit* featureUnit =
        FindUnit([](Unit* u) { return u->ConfigLine && MyBool::ToBool(u->ConfigLine->IsFeature); });
    if (!featureUnit) return "";
    auto& features = *ConfigManager::Instance().GetConfig<ConfigFeature>();
    auto oldRow = features.GetItem(MyString::ToText(featureUnit->ConfigLine->Feature));
    auto newRow = features.GetItem(newFeature);
    if (!oldRow || !newRow) return "";
    auto names = [](const std::shared_ptr<ItemConfigFeature>& row, const std::string& id) {
        for (const auto& entry : row->ChainReaction)
            if (entry && entry->Str && entry->Str->Value() == id) return true;
        return false;
    };
    // A reaction listed in either feature's row is enough, so the tables need to name each pair
    // only once. The text puts the new feature first and the one on the cell second.
    if (!names(oldRow, newFeature) && !names(newRow, oldRow->ID)) return "";
    auto text = [](const TranslatedStringPtr& s) { return s ? s->ToString() : std::string(); };
    return TranslatedString::Get("Battle|React_Feature_X_And_Y")->ToStringFormat(text(newRow->Name), text(oldRow->Name));
}

// ---- highlights ----

void HexCell::SetCanEffectHighlight() {
    // A filled slot means the effect is already looping; a second one would overwrite the pointer
    // and leave the first impossible to remove.
    if (CanEffectHighlightVFX || !ConfigLine) return;
    CanEffectHighlightVFX =
        VFXManager::Instance().PlayVFXAtPosLoop(MyString::ToText(ConfigLine->CanEffectHighlightVFX), Position());
    // The area a card can reach shows on fogged cells too: drawn above the fog, whatever it covers.
    if (platform::ParticleSystem* effect = CanEffectHighlightVFX ? CanEffectHighlightVFX->Effect.Get() : nullptr)
        effect->gameObject()->GetOrAddComponent<FOWObject>()->ForceSetToLayer(CommonValue::Layer_AfterFOW);
}

void HexCell::RemoveCanEffectHighlight() {
    if (!CanEffectHighlightVFX) return;
    VFXManager::Instance().RemoveLoopVFX(CanEffectHighlightVFX, true);
    // Emptying the slot is what lets SetCanEffectHighlight start the effect again.
    CanEffectHighlightVFX = nullptr;
}
