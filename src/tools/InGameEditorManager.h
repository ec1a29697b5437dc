#pragma once
// The in-game table editor. While it is shown the root gives the managers no frame work.
#include "core/Singleton.h"

class InGameEditorManager : public Singleton<InGameEditorManager> {
public:
    bool IsEditorShowing = false;
    bool IsInitialised = false;

    // Sets the status Editor; the first time loads the editor scene, later times show it again.
    void Enter();

private:
    friend class Singleton<InGameEditorManager>;
    InGameEditorManager() = default;
};
