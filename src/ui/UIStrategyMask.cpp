/*
 * Turns a pointer click into one argument-free game event and ignores the pointer data.
 */
#include "ui/UIStrategyMask.h"

#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"

void UIStrategyMask::OnPointerClick(platform::PointerEventData*) {
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_ClickStrategyMask);
}
