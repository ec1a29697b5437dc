#include "units/BattleEXPContainer.h"

#include <limits>
#include <utility>

BattleEXPContainer::BattleEXPContainer(std::vector<std::string> ids) {
    Init(std::move(ids));
    m_value = 0;
}

void BattleEXPContainer::Init(std::vector<std::string> ids) {
    MaxValue(std::numeric_limits<int>::max());
    IDArray = std::move(ids);
    NextIndex = 0;
}

void BattleEXPContainer::SetValue(int value) {
    GetValue(HowToClamp(value));
    EventOnLevelsUp.Invoke(this, {}, nullptr);
}

void BattleEXPContainer::Clear() {
    SetValue(0);
}
