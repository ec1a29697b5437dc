#include "battle/Player.h"

int Player::GetAllBandwidth() const {
    return ShortBandwidth + LongBandwidth;
}
void Player::AddShortBandwidth(int) {}
void Player::ClearShortBandwidth() {}
void Player::AddLongBandwidth(int, bool) {}
void Player::ClearLongBandwidth() {}
void Player::FillLongBandwidth() {}
void Player::ClearAllShortNLongBandwidth() {}
void Player::AddLongBandwidthLimit(int) {}
void Player::ClearLongBandwidthLimit() {}
void Player::BlinkBandwidth(int, bool) {}
void Player::ReduceBandwidth(int) {}
void Player::FindBandwidthTran() {}
