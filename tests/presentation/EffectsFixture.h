/*
 * Builds the stage on which effect and beam tests run: data rows, two pooled particle templates,
 * and a live camera controller hooked to the scene. SetUp relies on the base fixture having made
 * the scene, then fills the pools before a test can spawn from them. Spawned effects hang under
 * the scene's three effect layers, so tests find them by walking those layers and asking the pool
 * whether a child is in use. Log echo is a process-wide switch that is off between SetUp and
 * TearDown.
 */
#pragma once
// The main scene with the battle camera rig, the effect rows of fixtures/effects and two particle
// templates: "FxBurst" (a one-shot burst of 5 to 9 particles, red) and "FxLoop" (a looping emitter
// with a "Texture" child).
#include <string>
#include <vector>

#include "PresentationFixture.h"
#include "battle/StageManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ParticleSystemRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "presentation/CameraController.h"
#include "presentation/VFXManager.h"

namespace presentation_test {

class EffectsFixture : public PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        UseDataFolder("effects");
        auto& pools = platform::PoolManager::Get();
        pools.RegisterTemplate("FxBurst", platform::PoolFiller([](platform::GameObject& go) {
            auto* ps = go.AddComponent<platform::ParticleSystem>();
            ps->loop = false;
            ps->duration = 0.5f;
            // With no steady emission the burst below is the only source of particles, so a count
            // outside 5 to 9 can't come from the rate.
            ps->emissionRate = 0;
            ps->startLifetime = 0.5f;
            ps->startColor = platform::Color{1, 0, 0, 1};
            ps->bursts = {{0, 5, 9, 1, 0.01f}};
            go.AddComponent<platform::ParticleSystemRenderer>();
        }));
        pools.RegisterTemplate("FxLoop", platform::PoolFiller([](platform::GameObject& go) {
            auto* ps = go.AddComponent<platform::ParticleSystem>();
            ps->duration = 1;
            ps->emissionRate = 4;
            ps->startLifetime = 0.75f;
            ps->startColor = platform::Color{0, 0, 1, 1};
            auto* texture = platform::GameObject::Create("Texture", go.transform());
            texture->AddComponent<platform::ParticleSystem>()->emissionRate = 2;
            auto* renderer = texture->AddComponent<platform::ParticleSystemRenderer>();
            renderer->material()->SetMainTexture("fx/template.png");
        }));
        auto* cameraGo = platform::GameObject::Create("CameraController");
        // The object stays inactive while the component is added, so that activation comes only
        // once the camera pointer is set.
        cameraGo->SetActive(false);
        camera = cameraGo->AddComponent<CameraController>();
        cameraGo->SetActive(true);
        scene->CameraController = camera;
        platform::Log::SetEcho(false);
    }
    void TearDown() override {
        platform::Log::SetEcho(true);
        PresentationFixture::TearDown();
    }
    static VFXManager& Vfx() { return VFXManager::Instance(); }
    static void SetInStage(bool inStage) { StageManager::Instance().IsInStage = inStage; }
    // The effects of a template now out of its pools.
    std::vector<platform::ParticleSystem*> Spawned(const std::string& name) const {
        // The name is compared as a prefix, so "FxLoop" also finds an object called "FxLoop2".
        // Only direct children count, which leaves out the nested "Texture" system. Results come
        // in layer order, then child order.
        std::vector<platform::ParticleSystem*> out;
        for (platform::GameObject* node : {scene->VFXLayer.Get(), scene->StrategyVFXLayer.Get(), scene->UIVFXLayer.Get()}) {
            if (!node) continue;
            platform::Transform* layer = node->transform();
            for (int i = 0; i < layer->childCount(); ++i) {
                platform::GameObject* go = layer->GetChild(i)->gameObject();
                if (go->name().rfind(name, 0) == 0 && platform::PoolManager::Get().IsSpawned(go))
                    out.push_back(go->GetComponent<platform::ParticleSystem>());
            }
        }
        return out;
    }
    // Error lines written while the call ran.
    std::vector<std::string> ErrorsOf(const std::function<void()>& call) {
        std::vector<std::string> lines;
        // The handler writes into a local list by reference, so it has to be removed before this
        // function returns.
        int id = platform::Log::AddHandler([&lines](const std::string& text, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Error) lines.push_back(text);
        });
        call();
        platform::Log::RemoveHandler(id);
        return lines;
    }

    CameraController* camera = nullptr;
};

}  // namespace presentation_test
