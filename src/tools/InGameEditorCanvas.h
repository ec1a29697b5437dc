#pragma once
// The editor's root canvas: its creation and its enabled state are the editor manager's flags.
#include "platform/engine/Component.h"

class InGameEditorCanvas : public platform::Component {
protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCalls() const override { return false; }
};
