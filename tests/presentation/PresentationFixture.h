#pragma once
// The main scene built as the game builds it, over an interface camera with its engine listener,
// with the timers hosted on it and a fixed frame of 1/64 s, so times land on whole frames.
#include <functional>
#include <string>
#include <vector>

#include "core/CommonValue.h"
#include "data/MyFloat.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/audio/Middleware.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/views/MasterCanvas.h"
#include "presentation/MainScene.h"
#include "support/HostRoot.h"
#include "support/WorldFixture.h"

namespace presentation_test {

constexpr float Delta = 1.0f / 64.0f;

class PresentationFixture : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        SetDelta(Delta);
        auto* uiCameraGo = platform::GameObject::Create("UICamera");
        uiCamera = uiCameraGo->AddComponent<platform::Camera>();
        uiListener = uiCameraGo->AddComponent<platform::AudioListener>();
        platform::MasterCanvas::Create(uiCamera);
        auto* sceneGo = platform::GameObject::Create("MainScene");
        sceneGo->SetActive(false);
        scene = sceneGo->AddComponent<MainScene>();
        sceneGo->SetActive(true);
        scene->MainUICamera = uiCamera;
        root = std::make_unique<testing_support::ScopedHostRoot>(scene);
    }
    void TearDown() override {
        root.reset();
        WorldFixture::TearDown();
    }
    static platform::audio::Middleware& Audio() { return platform::audio::Middleware::Get(); }
    // Steps frames until the condition holds; the scaled time it first held, or -1.
    float TimeWhen(const std::function<bool()>& condition, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return platform::Time::time() - start;
            Frame();
        }
        return -1;
    }
    void MarkStart() { start = platform::Time::time(); }
    // Middleware calls as "op:name" (post and stop ids as "#n").
    std::vector<std::string> CallTexts() const {
        std::vector<std::string> out;
        for (const auto& c : Audio().Calls()) {
            if (c.op == "PostEvent") out.push_back(c.name + "#" + std::to_string(c.id));
            else if (c.op == "StopPlayingID") out.push_back("Stop#" + std::to_string(c.id));
            else out.push_back(c.op + ":" + c.name);
        }
        return out;
    }

    MainScene* scene = nullptr;
    platform::Camera* uiCamera = nullptr;
    platform::AudioListener* uiListener = nullptr;
    std::unique_ptr<testing_support::ScopedHostRoot> root;
    float start = 0;
};

}  // namespace presentation_test
