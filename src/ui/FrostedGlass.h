#pragma once
// The blurred background of a panel: what the interface camera shows behind it, drawn once at a
// thirty-second of the screen's size and stretched over the panel's image.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class Camera;
class Image;
class Texture2D;
}  // namespace platform

class FrostedGlass : public platform::Component {
public:
    FrostedGlass();
    ~FrostedGlass() override;

    // The screen size when the component started; 0 before.
    int mScreenx = 0;
    int mScreeny = 0;
    // Held weakly: the camera belongs to its scene.
    platform::Weak<platform::Camera> UICamera;

    void RefreshBackground();
    // The picture shown now, or none before the first refresh.
    const platform::Texture2D* Background() const { return m_background.get(); }

protected:
    void Start() override;
    void OnEnable() override;
    bool WantsFrameCalls() const override { return false; }

private:
    // Replaced by each refresh; the earlier picture goes with it.
    std::unique_ptr<platform::Texture2D> m_background;
};
