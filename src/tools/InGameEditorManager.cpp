#include "tools/InGameEditorManager.h"

#include "core/AppRoot.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"

void InGameEditorManager::Enter() {
    if (AppRoot* app = AppRoot::Get()) app->ChangeGameStatus(EGameStatus::Editor);
    if (!IsInitialised) {
        IsInitialised = true;
        AppRoot* app = AppRoot::Get();
        if (!app) return;
        app->LoadEditorScene([this] {
            IsEditorShowing = true;
            GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_InGameEditor_Init);
        });
        return;
    }
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_InGameEditor_SetActive);
}
