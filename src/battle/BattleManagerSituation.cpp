// The battle situation handed to the music, the battle speed and the save-and-load timer.
#include "battle/BattleManager.h"

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/StageManager.h"
#include "battle/TurnManager.h"
#include "battlefield/CellManager.h"
#include "core/TimeUtil.h"
#include "data/MyBool.h"
#include "data/MyValue.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/Time.h"
#include "presentation/AudioManager.h"
#include "save/SaveData.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

namespace {

// Most rows leave IsShip empty.
bool IsShip(const Unit* unit) {
    return unit && unit->ConfigLine && ValueOr(unit->ConfigLine->IsShip, false);
}

// Fog isn't part of this test; GradeBattle asks about it separately.
bool IsEnemyShipSeenBy(Unit* unit, Player* human) {
    return human && IsShip(unit) && unit->IsEnemy(human) && unit->IsPlayerSeeMe(human);
}

}  // namespace

// SLTimeTimer counts in unscaled time, so the battle speed doesn't shorten it. Once below 0 it
// stops: 0.01 less a frame of 0.016 gives -0.006 and stays there.
void BattleManager::Update() {
    OnGradeBattle();
    CellManager::Instance().Update();
    if (SLTimeTimer >= 0) SLTimeTimer -= platform::Time::unscaledDeltaTime();
}

// Not forced, so the audio state is sent only when the grade changes, not on each update.
void BattleManager::OnGradeBattle() {
    SetBattleSituation(GradeBattle(), false);
}

// Can only raise lv1 to lv2. Any other level is returned as it is and changes through attacks,
// losses and the end phase.
EBattleSituation BattleManager::GradeBattle() const {
    if (CurrentBattleSituation != EBattleSituation::lv1) return CurrentBattleSituation;
    Player* human = PlayerManager::Instance().GetMainPlayer();
    int ships = 0;
    bool isEnemyInSight = false;
    for (Unit* unit : UnitManager::Instance().AllUnits) {
        if (!IsShip(unit)) continue;
        // Counts the ships of both sides.
        ++ships;
        if (IsEnemyShipSeenBy(unit, human) && !unit->IsCoveredByFog(human)) {
            isEnemyInSight = true;
            break;
        }
    }
    // One visible enemy ship is enough. Without one, two ships stay at lv1 and a third makes it
    // lv2.
    return isEnemyInSight || ships > 2 ? EBattleSituation::lv2 : EBattleSituation::lv1;
}

void BattleManager::SetBattleSituation(EBattleSituation sit, bool isForce) {
    if (!isForce && CurrentBattleSituation == sit) return;
    CurrentBattleSituation = sit;
    AudioManager::Instance().SetState("situation", ToString(sit));
}

// Forced, because the stored level may already be lv1 while the audio still holds the state of an
// earlier battle.
void BattleManager::InitBattleSituation() {
    SetBattleSituation(EBattleSituation::lv1, true);
}

// The flag is set at any level, since the end phase reads it; lv3 and lv4 themselves stay as they
// are.
void BattleManager::MainPlayerIsUnderAttack() {
    IsMainPlayerUnderAttackInCurrentRound = true;
    if (CurrentBattleSituation == EBattleSituation::lv1 || CurrentBattleSituation == EBattleSituation::lv2)
        SetBattleSituation(EBattleSituation::lv3, false);
}

// Losses count at every level but raise only lv3. The first loss is enough when enemy ships are in
// contact, otherwise it takes the second. A loss at lv2 still counts once an attack has raised the
// level to lv3.
void BattleManager::MainPlayerLoseUnit() {
    ++MainPlayerLoseUnitCountInCurrentRound;
    if (CurrentBattleSituation != EBattleSituation::lv3) return;
    if (MainPlayerLoseUnitCountInCurrentRound >= 2 || IsBattleSituationContact())
        SetBattleSituation(EBattleSituation::lv4, false);
}

// Only lv4 comes down here, and only after a round without losses: to lv3 if the human side was
// attacked or is in contact, else to lv2.
void BattleManager::OnGradeBattleInEndPhase() {
    if (CurrentBattleSituation == EBattleSituation::lv4 && MainPlayerLoseUnitCountInCurrentRound == 0)
        SetBattleSituation(IsMainPlayerUnderAttackInCurrentRound || IsBattleSituationContact() ? EBattleSituation::lv3
                                                                                                : EBattleSituation::lv2,
                           false);
    // Cleared last, because the grading above still needs the values of the round that is ending.
    IsMainPlayerUnderAttackInCurrentRound = false;
    MainPlayerLoseUnitCountInCurrentRound = 0;
}

// True when a ship of the human side has a visible enemy ship within 2 cells. Units without a cell
// are passed over, as there is no distance to measure.
bool BattleManager::IsBattleSituationContact() const {
    Player* human = PlayerManager::Instance().GetMainPlayer();
    if (!human) return false;
    const auto& units = UnitManager::Instance().AllUnits;
    for (Unit* mine : units) {
        if (!IsShip(mine) || mine->Owner != human || !mine->Cell) continue;
        for (Unit* other : units)
            if (other->Cell && IsEnemyShipSeenBy(other, human) &&
                CellManager::GetDirectDistance(mine->Cell, other->Cell) <= 2)
                return true;
    }
    return false;
}

// The speed is remembered in any case but applied only inside a stage, so choosing it elsewhere
// doesn't change the time scale.
void BattleManager::SetBattleSpeed(float speed) {
    BattleSpeed = speed;
    if (StageManager::Instance().IsInStage) {
        TimeUtil::BattleTimeScale = speed;
        SyncTimeScaleAndBattleTimeScale();
    }
}

void BattleManager::SyncTimeScaleAndBattleTimeScale() {
    TimeUtil::SetTimeScale(TimeUtil::BattleTimeScale);
}

// A countdown of 0 or more starts the timer, as Update leaves negative values alone.
void BattleManager::StartCheckSL(float countdown) {
    SLTimeTimer = countdown;
}

void BattleManager::StopCheckSL() {
    // Any negative value means off; Update doesn't count it down further.
    SLTimeTimer = -1;
}

// At any selected node other than 0 flipping is open from the start. At node 0, or without save
// data, it has to wait: not in round 2, but from round 3 on.
bool BattleManager::IsCanFlipCardInGuide() const {
    return (SaveData::Data && SaveData::Data->StarNodeSelected != 0) || TurnManager::Instance().RoundIndex() > 2;
}
