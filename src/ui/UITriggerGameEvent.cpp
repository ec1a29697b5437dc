/*
 * Passes the given event name straight to the shared dispatcher, without arguments.
 */
#include "ui/UITriggerGameEvent.h"

#include "core/GameEventDispatcher.h"

void UITriggerGameEvent::GameEvent(const std::string& eventString) {
    GameEventDispatcher::Instance().Dispatch(eventString);
}
