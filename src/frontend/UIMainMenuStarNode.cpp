/*
 * Builds and drives one star node: a highlight, a glow and a core picture under a common parent.
 * Each effect is a particle system that emits nothing, paired with a UIParticlePicture on the same
 * object that reads the effect's play state every frame. The node therefore just plays, stops or
 * recolours its effects, and the pictures follow. Highlight and Restore act while isInteractable
 * is true, so that flag decides the order of steps in TrySetInteractable.
 */
#include "frontend/UIMainMenuStarNode.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"

namespace {

// The interface draws no particles: a picture stands for an effect, shown while it plays, in its
// start colour.
class UIParticlePicture : public platform::Component {
public:
    platform::ParticleSystem* Effect = nullptr;
    platform::Image* Picture = nullptr;
    float Alpha = 1;

protected:
    void LateUpdate() override {
        // Both pointers are set after AddComponent, so a picture not yet wired up does nothing.
        if (!Effect || !Picture) return;
        const bool shown = Effect->isPlaying();
        // A stopped effect is hidden through alpha 0 rather than by deactivating the object, which
        // would also stop this LateUpdate from seeing it play again.
        const platform::Color color = Effect->startColor.Evaluate(0).WithAlpha(shown ? Alpha : 0);
        if (Picture->color() != color) Picture->SetColor(color);
    }
};

platform::ParticleSystem* Effect(const std::string& name, platform::Transform* parent,
                                 const std::string& sprite, float size, float alpha, platform::Color color,
                                 bool playOnAwake) {
    // Starts transparent; the first LateUpdate after the effect plays brings in the wanted alpha.
    auto* image = platform::UIFactory::CreateImage(name, parent, {size, size}, color.WithAlpha(0));
    image->SetSprite(sprite);
    image->SetRaycastTarget(false);
    auto* effect = image->gameObject()->AddComponent<platform::ParticleSystem>();
    effect->playOnAwake = playOnAwake;
    effect->startColor = color;
    effect->startSize = size;
    effect->startSpeed = 0;
    // Nothing is emitted: the picture is the effect.
    effect->emissionRate = 0;
    auto* picture = image->gameObject()->AddComponent<UIParticlePicture>();
    picture->Effect = effect;
    picture->Picture = image;
    picture->Alpha = alpha;
    return effect;
}

}  // namespace

UIMainMenuStarNode* UIMainMenuStarNode::Create(const std::string& name, platform::Transform* parent,
                                               platform::Vector2 position) {
    auto* rect = platform::UIFactory::CreateObject(name, parent);
    rect->SetSizeDelta({48, 48});
    rect->SetAnchoredPosition(position);
    auto* node = rect->gameObject()->AddComponent<UIMainMenuStarNode>();
    node->HighlightParicle = Effect("Highlight", rect->transform(), "ui/mainmenu_node_highlight.png", 48, 1,
                                    platform::Color(1, 0.84f, 0.4f, 1), false);
    // Begins in NormalColor and playing, which matches the initial isInteractable of true.
    node->Glow =
        Effect("Glow", rect->transform(), "ui/mainmenu_node_glow.png", 40, 1, node->NormalColor, true);
    auto* core = platform::UIFactory::CreateImage("Core", rect->transform(), {12, 12},
                                                  platform::Color(0.9f, 0.96f, 1, 1));
    core->SetRaycastTarget(false);
    return node;
}

void UIMainMenuStarNode::Highlight() {
    if (isInteractable && HighlightParicle) HighlightParicle->Play(true);
}

void UIMainMenuStarNode::Restore() {
    // The null test also covers an OnEnable that comes before Create has assigned the effect.
    if (isInteractable && HighlightParicle) HighlightParicle->Stop(true);
}

void UIMainMenuStarNode::TrySetInteractable(bool isOK) {
    // A repeated call with the same value leaves the glow running instead of restarting it.
    if (isInteractable == isOK) return;
    // While still interactable, so that the highlight stops.
    if (!isOK) Restore();
    isInteractable = isOK;
    if (!Glow) return;
    Glow->startColor = isOK ? NormalColor : DisabledColor;
    // Restarted so that the new colour shows at once.
    Glow->Stop(true, platform::ParticleSystemStopBehavior::StopEmittingAndClear);
    Glow->Play(true);
}

void UIMainMenuStarNode::OnEnable() {
    Restore();
}

void UIMainMenuStarNode::OnDisable() {
    Restore();
}
