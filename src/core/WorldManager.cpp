/*
 * Every call is passed on to singleton managers, and GameStatus is the only state kept here; each
 * change of it goes out as a game event.
 */
#include "core/WorldManager.h"

#include "battle/BattleManager.h"
#include "battle/PlayerManager.h"
#include "campaign/StrategyManager.h"
#include "core/AnalyticsAgent.h"
#include "core/CancelKeyManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/InputManager.h"
#include "core/MouseManager.h"
#include "core/QorviManager.h"
#include "platform/engine/Application.h"

void WorldManager::ChangeGameStatus(EGameStatus status) {
    // The new status is stored before the dispatch, so a listener reading GameStatus sees the new
    // value and learns the old one from its argument.
    EGameStatus old = GameStatus;
    GameStatus = status;
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_GameStatusChanged, old, status);
}

void WorldManager::Update() {
    MouseManager::Instance().Update();
    InputManager::Instance().Update();
    BattleManager::Instance().Update();
    StrategyManager::Instance().Update();
}

void WorldManager::LateUpdate() {
    CancelKeyManager::Instance().LateUpdate();
    MouseManager::Instance().LateUpdate();
    PlayerManager::Instance().LateUpdate();
}

void WorldManager::QuitGame() {
    // Both calls come before Quit, so neither depends on code running afterwards.
    AnalyticsAgent::Instance().OnGameQuit();
    QorviManager::Instance().ReleaseSDK();
    platform::Application::Quit();
}
