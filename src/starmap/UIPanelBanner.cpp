#include "starmap/UIPanelBanner.h"

#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"

void UIPanelBanner::RefreshHealthBar(int now, int max) {
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PlayerHealthChanged, now, max);
}
