#pragma once
// The battle's white hole, far below the battlefield: the further the battle's star node lies from
// the galaxy's centre, the deeper it sits. Its explosion brings the movie bars, fades the fog out,
// then shakes the battle camera. One at a time, made at a stage start and removed at its end.
#include <functional>

#include "platform/engine/Object.h"
#include "platform/engine/WorldState.h"
#include "ui/BaseUI.h"

namespace platform {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace platform

class WhiteHoleInBattle : public BaseUI {
public:
    static constexpr const char* TemplateName = "WhiteHoleInBattle";
    static constexpr const char* InsaneTemplateName = "WhiteHoleInBattleInsaneMode";
    static void RegisterTemplates();

    // None while no stage has made one.
    static WhiteHoleInBattle* Instance() { return s_instance.Get(); }
    // The existing hole, or a new one (the insane mode's look in an insane run) under `parent`.
    static WhiteHoleInBattle* Get(platform::Transform* parent);

    platform::ParticleSystem* Distortion = nullptr;
    platform::ParticleSystem* Explosion = nullptr;
    platform::ParticleSystem* WhiteHoleTarget = nullptr;
    // Carries the hole; its local height tells the node's distance from the centre.
    platform::Transform* Pos = nullptr;

    void Init();
    // `callback` runs once, WhiteHoleExplosionDelay seconds after the blast, as the shake starts.
    void Explode(std::function<void()> callback);
    // Back to the pool at once.
    void Remove();

protected:
    void OnDestroy() override;

private:
    static void BuildTemplate(platform::GameObject& go, bool isInsane);

    static inline platform::Weak<WhiteHoleInBattle>& s_instance =
        platform::WorldState::Static<platform::Weak<WhiteHoleInBattle>>();
};
