/*
 * Listens on the event bus from waking until destruction and switches its object in the handlers.
 * The listeners have to stay registered while the object is inactive, because the event that shows
 * it again arrives in that state.
 */
#include "presentation/AutoHideInBattle.h"

#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "platform/engine/GameObject.h"

void AutoHideInBattle::Awake() {
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_GamePlay_BattleStart, this, &AutoHideInBattle::OnBattleStart);
    bus.AddListener(CommonValue::GameEvent_Strategy_EnterStrategy, this, &AutoHideInBattle::OnEnterStrategy);
}

void AutoHideInBattle::OnDestroy() {
    // Only a dead object's listeners go: the bus must not call into it.
    if (!GameEventDispatcher::HasInstance()) return;
    auto& bus = GameEventDispatcher::Instance();
    // Each removal names the same event and handler that Awake registered.
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_BattleStart, this, &AutoHideInBattle::OnBattleStart);
    bus.RemoveListener(CommonValue::GameEvent_Strategy_EnterStrategy, this, &AutoHideInBattle::OnEnterStrategy);
}

void AutoHideInBattle::OnBattleStart() {
    gameObject()->SetActive(false);
}

void AutoHideInBattle::OnEnterStrategy() {
    gameObject()->SetActive(true);
}
