#include "battle/Player.h"

std::shared_ptr<Profession> Player::GetPrimaryProfession() const {
    return ProfessionList.empty() ? nullptr : ProfessionList.front();
}

void Player::TriggerWorldEnhancement(const std::string& eventName, std::function<void()> callback,
                                     TriggerArgs args) {
    TriggerWorldEnhancementToSelfOnly(eventName, std::move(callback), std::move(args));
}

void Player::TriggerWorldEnhancementToSelfOnly(const std::string& eventName, std::function<void()> callback,
                                               TriggerArgs args) {
    (void)eventName;
    (void)args;
    if (callback) callback();
}
