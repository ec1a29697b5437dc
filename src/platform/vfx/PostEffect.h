#pragma once
// An image effect on a camera: once the camera has drawn, each enabled effect on the camera's
// object, in component order, takes the image so far and writes the next one; the last writes the
// camera's target (or the screen). The engine runs this at the end of every frame.
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/RenderTexture.h"

namespace platform {

class PostEffect : public Component {
public:
    PostEffect();
    // Must write the destination; temporary textures it takes it gives back before returning.
    virtual void OnRenderImage(const RenderTexture& source, RenderTexture& destination) = 0;

protected:
    bool WantsFrameCalls() const override { return false; }
};

namespace CameraImage {
// Runs the camera's enabled effects; false when it has none.
bool Render(Camera& camera);
// The record that stands for the window's image, sized to the screen at each use.
RenderTexture& ScreenImage();
}  // namespace CameraImage

}  // namespace platform
