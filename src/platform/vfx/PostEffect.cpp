/*
 * Runs image effects at the end of the frame, camera by camera in the order SortedByDepth gives.
 * Constructing the first PostEffect installs the frame hook; Render then chains a camera's active
 * effects through temporary textures into its target.
 */
#include "platform/vfx/PostEffect.h"

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/vfx/TemporaryRenderTextures.h"

namespace platform {

namespace {
void RenderAllCameras() {
    // A copy: an effect may enable or disable cameras.
    std::vector<Camera*> cameras = Camera::SortedByDepth();
    // An effect run for an earlier camera may have destroyed or disabled this one, so both are
    // checked again.
    for (Camera* camera : cameras)
        if (IsAlive(camera) && camera->isActiveAndEnabled()) CameraImage::Render(*camera);
}
}  // namespace

PostEffect::PostEffect() {
    // The static initialiser runs once, however many effects are built, so each camera is not
    // rendered repeatedly per frame.
    static const bool hooked = (Engine::Get().AddFrameHook(FramePhase::EndOfFrame, &RenderAllCameras), true);
    (void)hooked;
}

namespace CameraImage {

RenderTexture& ScreenImage() {
    static RenderTexture screen(1, 1, 24, RenderTextureFormat::Default, "Screen");
    screen.SetSize(Screen::width(), Screen::height());
    return screen;
}

bool Render(Camera& camera) {
    std::vector<PostEffect*> effects;
    for (PostEffect* effect : camera.gameObject()->GetComponents<PostEffect>())
        if (effect->isActiveAndEnabled()) effects.push_back(effect);
    // Leaving here takes no temporary texture, so there is none to give back.
    if (effects.empty()) return false;
    RenderTexture& target = camera.targetTexture() ? *camera.targetTexture() : ScreenImage();
    // What the camera drew, before any effect.
    RenderTexture* image =
        TemporaryRenderTextures::Get(camera.pixelWidth(), camera.pixelHeight(), 24, target.format());
    for (size_t i = 0; i < effects.size(); ++i) {
        bool last = i + 1 == effects.size();
        RenderTexture* next =
            last ? &target
                 : TemporaryRenderTextures::Get(image->width(), image->height(), 24, image->format());
        effects[i]->OnRenderImage(*image, *next);
        // With two effects, the first reads the camera image and writes a temporary, and the
        // second reads that and writes the target. Each input is released once read; the target is
        // never released, because the loop ends when it becomes image.
        TemporaryRenderTextures::Release(image);
        image = next;
    }
    return true;
}

}  // namespace CameraImage

}  // namespace platform
