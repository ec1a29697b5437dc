#pragma once
// A star node of the main menu's galaxy: a glow whose colour says whether the menu entry it stands
// for can be used, and a highlight played while that entry is pointed at. It holds no game state.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace platform {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace platform

class UIMainMenuStarNode : public platform::Component {
public:
    platform::ParticleSystem* Glow = nullptr;
    platform::Color NormalColor = platform::Color(0.55f, 0.8f, 1, 1);
    platform::Color DisabledColor = platform::Color(0.42f, 0.44f, 0.52f, 1);
    platform::ParticleSystem* HighlightParicle = nullptr;
    bool isInteractable = true;

    void Highlight();
    void Restore();
    void TrySetInteractable(bool isOK);

    // The menu's node template under `parent` at `position`: the highlight, the glow and the core,
    // back to front, each effect shown by a picture that follows it.
    static UIMainMenuStarNode* Create(const std::string& name, platform::Transform* parent,
                                      platform::Vector2 position);

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCalls() const override { return false; }
};
