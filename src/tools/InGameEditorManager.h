#pragma once
// The in-game table editor's entry. While the editor is shown the root gives the managers no frame
// work; the editor stays until the process ends.
#include "core/Singleton.h"

class InGameEditorManager : public Singleton<InGameEditorManager> {
public:
    // The editor scene was asked for, or the editor canvas exists.
    bool IsEditorInited = false;
    // The editor canvas is enabled.
    bool IsEditorShowing = false;

    // Sets the status Editor; the first time loads the editor scene, later times only announce it.
    void Enter();
    void LoadSceneCompleted();

private:
    friend class Singleton<InGameEditorManager>;
    InGameEditorManager() = default;
};
