#include "battle/UIUnitInfo.h"

#include "platform/engine/GameObject.h"

void UIUnitInfo::Init(Unit* unit) {
    ShowingUnit = unit;
    gameObject()->SetActive(true);
}

void UIUnitInfo::Hide() {
    ShowingUnit = nullptr;
    gameObject()->SetActive(false);
}
