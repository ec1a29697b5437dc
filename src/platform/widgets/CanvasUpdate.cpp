/*
 * Holds the registered canvases and layout groups and runs the pass that brings them up to date.
 * Canvases are scaled and placed first, because layout depends on their size; then groups check
 * their children, and queued rebuilds come last so that they include what the earlier steps
 * queued. Registering the first canvas or group also installs the end-of-frame hook.
 */
#include "platform/widgets/CanvasUpdate.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasScaler.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/LayoutRebuilder.h"

namespace platform {
namespace {
struct UpdateState {
    std::vector<Canvas*> canvases;
    std::vector<LayoutGroup*> groups;
    bool installed = false;
    bool running = false;
};
UpdateState& State() {
    // Never destroyed: canvases and groups left at exit still unregister from it.
    static auto* s = new UpdateState;
    return *s;
}
}  // namespace

void CanvasUpdate::Install() {
    auto& s = State();
    if (s.installed) return;
    s.installed = true;
    Engine::Get().AddFrameHook(FramePhase::EndOfFrame, [] { Run(); });
}

void CanvasUpdate::Run() {
    auto& s = State();
    // A call made from inside the pass, such as Canvas::ForceUpdateCanvases, returns at once
    // instead of recursing.
    if (s.running) return;
    s.running = true;
    auto canvases = s.canvases;  // placing a canvas may create or destroy others
    for (Canvas* c : canvases) {
        if (c->IsDestroyed() || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        // The scaler goes before the placement, which reads the scale factor to size the
        // rectangle.
        if (auto* scaler = c->GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
            scaler->Apply();
        c->UpdateRootPlacement();
    }
    // Copied only after the canvas loop, so groups registered during it are included, while
    // changes to the list during the next loop do not disturb it.
    auto groups = s.groups;
    for (LayoutGroup* g : groups)
        if (!g->IsDestroyed() && g->isActiveAndEnabled()) g->CheckChildren();
    LayoutRebuilder::RebuildQueued();
    s.running = false;
}

void CanvasUpdate::RegisterCanvas(Canvas* canvas) {
    Install();
    State().canvases.push_back(canvas);
}
void CanvasUpdate::UnregisterCanvas(Canvas* canvas) {
    std::erase(State().canvases, canvas);
}
const std::vector<Canvas*>& CanvasUpdate::Canvases() {
    return State().canvases;
}

void CanvasUpdate::RegisterLayoutGroup(LayoutGroup* group) {
    Install();
    State().groups.push_back(group);
}
void CanvasUpdate::UnregisterLayoutGroup(LayoutGroup* group) {
    std::erase(State().groups, group);
}

}  // namespace platform
