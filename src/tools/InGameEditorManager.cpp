/*
 * Switches the app to the Editor status and loads the editor scene on the first entry; later
 * entries announce SetActive instead.
 */
#include "tools/InGameEditorManager.h"

#include "core/AppRoot.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"

void InGameEditorManager::Enter() {
    if (AppRoot* app = AppRoot::Get()) app->ChangeGameStatus(EGameStatus::Editor);
    if (IsEditorInited) {
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_InGameEditor_SetActive);
        return;
    }
    // Set before the load is asked for, so another Enter during loading starts no second one.
    IsEditorInited = true;
    if (AppRoot* app = AppRoot::Get()) app->LoadEditorScene([this] { LoadSceneCompleted(); });
}

void InGameEditorManager::LoadSceneCompleted() {
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_InGameEditor_Init);
}
