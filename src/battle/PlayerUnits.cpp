/*
 * Tells whether a side has a ship left anywhere and applies damage and healing to its health. A
 * hit on the human side also switches the under-attack audio state on and restarts the timer that
 * switches it off. Once the side is waiting for win or lose, damage is ignored and healing passes
 * just when forced.
 */
#include "battle/Player.h"

#include <algorithm>

#include "cards/Card.h"
#include "core/CommonValue.h"
#include "core/TimerManager.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyString.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "presentation/AudioManager.h"
#include "starmap/UIPanelBanner.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

int Player::GetPylonCount() const {
    return static_cast<int>(GetPylonList().size());
}

// The row's Type decides, and either of two type ids counts. A null card or one without a row is
// no ship.
bool Player::IsShipCard(const std::shared_ptr<OneCard>& card) {
    if (!card) return false;
    auto row = ConfigManager::Instance().GetConfig<ConfigCard>()->GetItem(card->ID);
    std::string type = row ? MyString::ToText(row->Type) : std::string();
    return type == "main_cardtype_2" || type == "main_cardtype_10";
}

// Looks through units in play, then the hand, then the draw and discard piles, and stops at the
// first ship. Units go by their row's IsShip flag, cards by IsShipCard.
bool Player::IsHaveNoShip() const {
    for (Unit* unit : UnitManager::Instance().GetMyUnits(this))
        if (unit && unit->ConfigLine && MyBool::ToBool(unit->ConfigLine->IsShip)) return false;
    for (const Card* card : Hand)
        if (card && IsShipCard(card->ThisOneCard)) return false;
    for (const OneCardList* pile : {&DrawPile, &DiscardPile})
        if (std::any_of(pile->begin(), pile->end(), IsShipCard)) return false;
    return true;
}

// ---- health ----

namespace {
// The under-attack music holds this long after the last hit, in real time.
constexpr float kBeAttackAudioStateHold = 8.0f;
}  // namespace

void Player::Damage(int value) {
    if (IsWaitingWinLose) return;
    if (Health) Health->SubtractValue(value);
    if (PlayerOwnership != EPlayerOwnership::Player) return;
    using State = CommonValue::AudioState;
    AudioManager::Instance().SetState(State::beattack, State::v_yes);
    auto& timers = TimerManager::Instance();
    // Dropping the pending timer makes each hit extend the hold: hits at 0 and 5 seconds switch
    // the state off at 13, not at 8.
    timers.StopTimer(BeAttackAudioStateTimerID);
    BeAttackAudioStateTimerID = timers.SetTimer(
        kBeAttackAudioStateHold, [] { AudioManager::Instance().SetState(State::beattack, State::v_no); }, true);
}

void Player::Heal(int value, bool isForce) {
    if ((IsWaitingWinLose && !isForce) || !Health) return;
    Health->AddValue(value);
}

void Player::OnHealthChanged(int now, int, int max, int) {
    if (PlayerOwnership == EPlayerOwnership::Player) UIPanelBanner::RefreshHealthBar(now, max);
}

// The bar running out or filling up again decides nothing by itself.
void Player::OnKilled(int) {}
void Player::OnRecover(int) {}
