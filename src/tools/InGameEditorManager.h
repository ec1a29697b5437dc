#pragma once
// The in-game table editor. While it is shown the root gives the managers no frame work.
#include "core/Singleton.h"

class InGameEditorManager : public Singleton<InGameEditorManager> {
public:
    bool IsEditorShowing = false;

private:
    friend class Singleton<InGameEditorManager>;
    InGameEditorManager() = default;
};
