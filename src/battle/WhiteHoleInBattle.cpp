/*
 * Keeps at most one hole registered through a weak static reference that Init sets and Remove or
 * OnDestroy clears. Get returns the registered hole or takes one from the pool template that fits
 * the run's mode, then Init sets its depth and starts the looping effect. Explode plays the
 * one-shot effects, announces the blast and hides the fog, and leaves the second half to a timer
 * that does not depend on the hole.
 */
#include "battle/WhiteHoleInBattle.h"

#include "campaign/StrategyManager.h"
#include "core/CommonValue.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "core/TimerManager.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyValue.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "presentation/AudioManager.h"
#include "presentation/MainScene.h"
#include "presentation/VFXManager.h"
#include "save/SaveData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "ui/UIManager.h"

namespace {
// The hole sits at -2500 under the galaxy's centre and 1000 deeper for every 2500 units out.
constexpr float GalaxyRadius = 2500;
// Both heights are local to the parent: -3500 + 1000 gives the -2500 at the centre, and -3500 is
// reached at GalaxyRadius.
constexpr float DepthRange = 1000;
constexpr float DeepestHeight = -3500;

// The effect stays silent until Play is called, as playOnAwake is off; the looping one then runs
// until it is stopped.
platform::ParticleSystem* Effect(const char* name, platform::Transform* parent, platform::Color colour, bool loop) {
    auto* particle = platform::GameObject::Create(name, parent)->AddComponent<platform::ParticleSystem>();
    particle->playOnAwake = false;
    particle->loop = loop;
    particle->startColor = colour;
    return particle;
}
}  // namespace

// Both modes share this structure and differ in colour only, so Init and Explode need not know
// which template they run on.
void WhiteHoleInBattle::BuildTemplate(platform::GameObject& go, bool isInsane) {
    auto* hole = go.AddComponent<WhiteHoleInBattle>();
    hole->Pos = platform::GameObject::Create("Pos", go.transform())->transform();
    // The insane mode's hole burns red.
    const platform::Color colour = isInsane ? platform::Color(1, 0.3f, 0.25f, 1) : platform::Color::white();
    hole->WhiteHoleTarget = Effect("WhiteHoleTarget", hole->Pos, colour, true);
    hole->Distortion = Effect("Distortion", hole->Pos, colour, false);
    hole->Explosion = Effect("Explosion", hole->Pos, colour, false);
}

void WhiteHoleInBattle::RegisterTemplates() {
    auto& pools = platform::PoolManager::Get();
    // The check lets Get call this each time it makes a hole without registering a name twice.
    if (!pools.HasTemplate(TemplateName))
        pools.RegisterTemplate(std::string(TemplateName), [](platform::GameObject& go) { BuildTemplate(go, false); });
    if (!pools.HasTemplate(InsaneTemplateName))
        pools.RegisterTemplate(std::string(InsaneTemplateName),
                               [](platform::GameObject& go) { BuildTemplate(go, true); });
}

WhiteHoleInBattle* WhiteHoleInBattle::Get(platform::Transform* parent) {
    // An existing hole is returned as it is: `parent` is ignored and Init does not run again.
    if (WhiteHoleInBattle* hole = Instance()) return hole;
    RegisterTemplates();
    const char* name = StrategyManager::Instance().IsOpenInsaneMode ? InsaneTemplateName : TemplateName;
    platform::Transform* t = Factory::Instance().Create(name, parent);
    WhiteHoleInBattle* hole = t ? t->gameObject()->GetComponent<WhiteHoleInBattle>() : nullptr;
    if (hole) hole->Init();
    return hole;
}

void WhiteHoleInBattle::Init() {
    // Without save data or a selected node the distance counts as 0, which places the hole at its
    // highest, -2500.
    const StarNode* node = SaveData::Data ? StarNodeManager::Instance().GetNode(SaveData::Data->StarNodeSelected) : nullptr;
    const float m = node ? node->transform()->position().Magnitude() : 0.0f;
    if (Pos) {
        platform::Vector3 local = Pos->localPosition();
        // A node 1250 out gives (1 - 0.5) * 1000 - 3500 = -3000. Nothing is clamped, so a node
        // beyond the radius sinks the hole below -3500.
        local.y = (1 - m / GalaxyRadius) * DepthRange + DeepestHeight;
        Pos->SetLocalPosition(local);
    }
    // From here on Instance and Get find this hole; one that never ran Init stays unknown to them.
    s_instance = platform::Weak<WhiteHoleInBattle>(this);
    if (WhiteHoleTarget) WhiteHoleTarget->Play(true);
}

void WhiteHoleInBattle::Explode(std::function<void()> callback) {
    if (Distortion) Distortion->Play(true);
    if (Explosion) Explosion->Play(true);
    auto& bus = GameEventDispatcher::Instance();
    // Listeners hear of the coming blast before the movie bars open and the fog starts to fade.
    bus.Dispatch(CommonValue::GameEvent_GamePlay_WhiteHoleWillExplodeInBattle);
    UIManager::Instance().OpenMovieUI(true, true, true);
    auto settings = ConfigGlobalSetting::GetConfig();
    if (MainScene* scene = MainScene::Instance())
        scene->HideFOW(settings ? ValueOr(settings->HideFOWFadeTimeWhenWhiteHoleExplode, 0.0f) : 0.0f);
    if (settings && settings->WhiteHoleExplosionSFX) settings->WhiteHoleExplosionSFX->Play(nullptr);
    // With no settings or no value set the delay is 0.
    const float delay = settings ? ValueOr(settings->WhiteHoleExplosionDelay, 0.0f) : 0.0f;
    // Nothing of the hole is needed after the delay: a stage ended meanwhile still gets its call.
    TimerManager::Instance().SetTimerAndForget(delay, [callback = std::move(callback)] {
        UIManager::Instance().OpenMovieUI(false);
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_WhiteHoleExplodedInBattle);
        if (auto s = ConfigGlobalSetting::GetConfig())
            VFXManager::Instance().ShakeCamera(ValueOr(s->WhiteHoleExplosionShakeNum, 0), s->WhiteHoleExplosionShakeXYZAmount,
                                               s->WhiteHoleExplosionShakeXYZRotation,
                                               ValueOr(s->WhiteHoleExplosionShakeDistance, 0.0f),
                                               ValueOr(s->WhiteHoleExplosionShakeSpeed, 0.0f),
                                               ValueOr(s->WhiteHoleExplosionShakeDecay, 0.0f));
        // The callback comes last, after the bars are told to close, the exploded event is sent
        // and the shake is started.
        if (callback) callback();
    });
}

void WhiteHoleInBattle::Remove() {
    // Cleared before the object is given back, so a Get right after this makes a new hole. The
    // comparison keeps a hole that is not the registered one from clearing another's entry.
    if (s_instance.Get() == this) s_instance = platform::Weak<WhiteHoleInBattle>();
    Factory::Instance().Destroy(transform());
}

void WhiteHoleInBattle::OnDestroy() {
    // Covers a hole destroyed without Remove; after Remove the reference is already empty and this
    // does nothing.
    if (s_instance.Get() == this) s_instance = platform::Weak<WhiteHoleInBattle>();
    if (WhiteHoleTarget) WhiteHoleTarget->Stop(true);
    BaseUI::OnDestroy();
}
