#pragma once
// A clean world with the key-binding tables of the fixture folder, the interface root, and the
// mouse and key steps hooked into the frame in the root's order. Keys go in through the engine's
// input feed between frames, as a backend would put them.
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "battle/PlayerManager.h"
#include "battle/StageManager.h"
#include "core/GameEventDispatcher.h"
#include "input/InputManager.h"
#include "input/MouseManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/views/MasterCanvas.h"
#include "platform/widgets/Canvas.h"
#include "support/WorldFixture.h"

class InputFixture : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        auto& engine = platform::Engine::Get();
        m_hooks[0] = engine.AddFrameHook(platform::FramePhase::BeforeUpdate, [] {
            MouseManager::Instance().Update();
            InputManager::Instance().Update();
        });
        m_hooks[1] = engine.AddFrameHook(platform::FramePhase::AfterLateUpdate,
                                         [] { MouseManager::Instance().LateUpdate(); });
    }
    void TearDown() override {
        for (int id : m_hooks) platform::Engine::Get().RemoveFrameHook(id);
        WorldFixture::TearDown();
    }

    void MakeInterface() {
        if (!platform::MasterCanvas::Get()) platform::MasterCanvas::Create();
    }

    // Presses the keys together, runs one frame; the keys stay held.
    void Press(std::initializer_list<platform::KeyCode> keys) {
        for (auto k : keys) platform::Input::PressKey(k);
        Frame();
    }
    void Release(std::initializer_list<platform::KeyCode> keys) {
        for (auto k : keys) platform::Input::ReleaseKey(k);
        Frame();
    }

    // Records the slot indices of an int card-key event.
    template <class Name>
    std::vector<int>& Record(Name name) {
        auto& list = m_slotEvents.emplace_back();
        GameEventDispatcher::Instance().AddListener(name, &list, [&list](int slot) { list.push_back(slot); });
        return list;
    }

    std::deque<std::vector<int>> m_slotEvents;
    int m_hooks[2] = {0, 0};
};
