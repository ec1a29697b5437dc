/*
 * Builds a looping tween that writes the material's texture offset, and keeps its handle so that
 * later enables can reuse it.
 */
#include "presentation/AutoScrollOffset.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/tween/Tween.h"

void AutoScrollOffset::OnEnable() {
    // A second tween would write the same offset as the first.
    if (Tweener.IsActive()) {
        Tweener.Restart();
        return;
    }
    auto* renderer = gameObject()->GetComponent<platform::Renderer>();
    if (!renderer) return;
    platform::Material* material = renderer->material();
    // The lambdas hold a raw material pointer, hence the link to the renderer.
    Tweener = platform::Tween::To([material] { return material->mainTextureOffset(); },
                                  [material](platform::Vector2 v) { material->SetMainTextureOffset(v); }, Direction,
                                  Period)
                  .SetEase(platform::Ease::Linear)
                  .SetLoops(-1, platform::LoopType::Restart)
                  .SetKeepAlive()
                  .SetLink(renderer);
}

void AutoScrollOffset::OnDisable() {
    if (Tweener.IsActive()) Tweener.Complete();
}
