/*
 * Keeps a side's bandwidth as two pools, short and long, whose sum is the announced total. A
 * change to either pool follows one order: store the new value, have BandwidthManager refresh that
 * pool, then dispatch the change event, so listeners read settled numbers. The long pool is capped
 * by a limit of its own, while the short pool has just a floor of zero. Spending drains short
 * before long, and blinking splits its count the same way.
 */
#include <algorithm>

#include "battle/BandwidthManager.h"
#include "battle/Player.h"
#include "core/CommonValue.h"
#include "core/SaturatingInt.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/BattleTables.h"
#include "data/tables/PresentationTables.h"
#include "platform/views/UIView.h"
#include "platform/widgets/RectTransform.h"
#include "presentation/AudioManager.h"
#include "ui/UIManager.h"

namespace {
void Announce(Player* side) {
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PlayerBandwidthChanged, side,
                                             side->GetAllBandwidth());
}

// Silent when the side has no primary profession, the profession has no row, or its bandwidth row
// has no sound.
void PlayAddSFX(const Player& side) {
    auto profession = side.GetPrimaryProfession();
    if (!profession || !profession->ConfigLine) return;
    auto row = ConfigManager::Instance().GetConfig<ConfigBandwidth>()->GetItem(
        ValueOr(profession->ConfigLine->Bandwidth));
    if (row && row->AddSFX) row->AddSFX->Play(nullptr);
}
}  // namespace

int Player::GetAllBandwidth() const {
    return ShortBandwidth + LongBandwidth;
}

void Player::AddShortBandwidth(int count) {
    ShortBandwidth = std::max(0, ShortBandwidth + count);
    BandwidthManager::Instance().RefreshShortBandwidth(this);
    Announce(this);
}

void Player::ClearShortBandwidth() {
    ShortBandwidth = 0;
    BandwidthManager::Instance().RefreshShortBandwidth(this);
    Announce(this);
}

void Player::AddLongBandwidth(int count, bool isPlaySFX) {
    if (count == 0) return;
    // With 3 pips and a limit of 5, adding 4 stops at 5 and adding -4 stops at 0.
    LongBandwidth = std::clamp(LongBandwidth + count, 0, LongBandwidthLimit);
    if (isPlaySFX) PlayAddSFX(*this);
    BandwidthManager::Instance().RefreshLongBandwidth(this);
    Announce(this);
}

void Player::ClearLongBandwidth() {
    LongBandwidth = 0;
    BandwidthManager::Instance().RefreshLongBandwidth(this);
    Announce(this);
}

void Player::FillLongBandwidth() {
    // Adding the whole limit reaches the cap from any starting value because AddLongBandwidth
    // clamps. With a limit of 0 the count is 0, so nothing is refreshed or announced.
    AddLongBandwidth(LongBandwidthLimit, false);
}

void Player::ClearAllShortNLongBandwidth() {
    ClearShortBandwidth();
    ClearLongBandwidth();
}

namespace {
constexpr int kMaxLongBandwidthLimit = 99;
}

void Player::AddLongBandwidthLimit(int count) {
    // Each unit of the limit is a pip on the bar: a limit beyond what the bar can show only comes from
    // data out of all proportion.
    LongBandwidthLimit = std::clamp(SaturatingInt::Add(LongBandwidthLimit, count), 0, kMaxLongBandwidthLimit);
    BandwidthManager::Instance().RefreshLongBandwidthLimit(this);
}

void Player::ClearLongBandwidthLimit() {
    // The pips go first, so the pool is already empty when the limit drops to 0.
    ClearLongBandwidth();
    LongBandwidthLimit = 0;
    BandwidthManager::Instance().RefreshLongBandwidthLimit(this);
}

void Player::BlinkBandwidth(int count, bool isBlink) {
    auto& manager = BandwidthManager::Instance();
    if (!isBlink) {
        manager.StopBlinkBandwidth(this);
        return;
    }
    // A count of 5 with 2 short blinks 2 short and 3 long.
    int fromShort = std::min(count, ShortBandwidth);
    manager.BlinkBandwidth(this, fromShort, count - fromShort);
}

void Player::ReduceBandwidth(int count) {
    if (ShortBandwidth >= count) {
        AddShortBandwidth(-count);
        return;
    }
    // Kept before the clear zeroes it: short 2, long 5 and a count of 4 pass -2 on, so long ends
    // at 3.
    int shortBefore = ShortBandwidth;
    ClearShortBandwidth();
    AddLongBandwidth(shortBefore - count, false);
}

void Player::FindBandwidthTran() {
    platform::UIView* panel = UIManager::Instance().GetPanel("PanelBandwidth");
    BandwidthContent = panel ? platform::RectTransform::Of(panel->gameObject()) : nullptr;
}
