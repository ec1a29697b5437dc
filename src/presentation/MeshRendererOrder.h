#pragma once
// Gives the renderer on its object a sorting order each time it is switched on.
#include "platform/engine/Component.h"

class MeshRendererOrder : public platform::Component {
public:
    int Order = 0;

protected:
    void OnEnable() override;
    bool WantsFrameCalls() const override { return false; }
};
