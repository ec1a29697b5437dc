/*
 * Builds the root canvas of the interface and remembers one canvas as the current one. Create
 * configures the canvas and ends in Set, so a later Create or Set replaces what Get returns
 * without destroying the earlier canvas.
 */
#include "platform/views/MasterCanvas.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WorldState.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasScaler.h"
#include "platform/widgets/UIFactory.h"

namespace platform {
namespace {
// A weak reference, so remembering the canvas does not own it.
Weak<Canvas>& Current() {
    static Weak<Canvas>& c = WorldState::Static<Weak<Canvas>>();
    return c;
}
}  // namespace

Canvas* MasterCanvas::Create(Camera* uiCamera, Vector2 referenceResolution) {
    Canvas* c = UIFactory::CreateCanvas(
        "MasterCanvas", uiCamera ? RenderMode::ScreenSpaceCamera : RenderMode::ScreenSpaceOverlay);
    if (uiCamera) c->SetWorldCamera(uiCamera);
    auto* scaler = c->gameObject()->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution(referenceResolution);
    // A match of 1 scales by height alone: with the 1080 reference, a screen 2160 high draws at
    // twice the size whatever its width.
    scaler->SetMatchWidthOrHeight(1);
    scaler->SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    UIFactory::EnsureEventSystem();
    Set(c);
    return c;
}

Canvas* MasterCanvas::Get() {
    return Current().Get();
}

void MasterCanvas::Set(Canvas* canvas) {
    Current() = Weak<Canvas>(canvas);
}

}  // namespace platform
