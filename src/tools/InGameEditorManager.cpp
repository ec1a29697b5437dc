#include "tools/InGameEditorManager.h"

#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/WorldManager.h"

void InGameEditorManager::Enter() {
    WorldManager::Instance().ChangeGameStatus(EGameStatus::Editor);
    if (!IsInitialised) {
        IsInitialised = true;
        WorldManager::Instance().LoadEditorScene([this] {
            IsEditorShowing = true;
            GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_InGameEditor_Init);
        });
        return;
    }
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_InGameEditor_SetActive);
}
