#pragma once
// Clips everything under the object to the rectangle of the graphic on it; the graphic itself is
// drawn only when asked. Pointer ray casts outside the rectangle miss the children.
#include "platform/widgets/UIBehaviour.h"
#include "platform/widgets/UIGraph.h"

namespace platform {

class Mask : public UIBehaviour {
public:
    bool showMaskGraphic() const { return m_showMaskGraphic; }
    void SetShowMaskGraphic(bool show) { m_showMaskGraphic = show; }

protected:
    void OnEnable() override { UIGraph::Touch(); }
    void OnDisable() override { UIGraph::Touch(); }

private:
    bool m_showMaskGraphic = true;
};

}  // namespace platform
