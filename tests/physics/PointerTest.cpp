/*
 * Drives the mouse over two box colliders and checks which pointer events each frame delivers, and
 * in what order. The fixture places objects A and B under a camera that looks straight down, so a
 * world point can be turned into a mouse position. PointerLog components append to a shared list,
 * which Step clears before running one frame and returns afterwards. Input must therefore be set
 * before Step or At, since each result covers exactly one frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/PrimitiveColliders.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/IColliderPointerHandler.h"
#include "platform/engine/Input.h"
#include "platform/engine/PointerOnColliders.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {
// It is global because the components write to it while the fixture clears and reads it.
std::vector<std::string> g_events;

class PointerLog : public Component, public IColliderPointerHandler {
public:
    void OnPointerEnter() override { Add("enter"); }
    void OnPointerExit() override { Add("exit"); }
    void OnPointerDown(int b) override { Add("down" + std::to_string(b)); }
    void OnPointerUp(int b) override { Add("up" + std::to_string(b)); }
    void OnPointerClick(int b) override { Add("click" + std::to_string(b)); }

private:
    void Add(const std::string& what) { g_events.push_back(name() + ":" + what); }
};

class Pointer : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        g_events.clear();
        // The callback is static state that would outlive a test, so it is cleared both before and
        // after each one.
        PointerOnColliders::SetPointerOverInterface(nullptr);
        auto* cam = GameObject::Create("camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 10, 0});
        // The quarter turn about x maps the world's xz plane onto the screen, so A at x = -2 and B
        // at x = 2 lie apart under the mouse.
        cam->transform()->SetEulerAngles({90, 0, 0});  // looking straight down
        m_camera = cam->AddComponent<Camera>();
        for (const char* name : {"A", "B"}) {
            auto* go = GameObject::Create(name);
            go->transform()->SetPosition({name[0] == 'A' ? -2.0f : 2.0f, 0, 0});
            go->AddComponent<BoxCollider>();
            go->AddComponent<PointerLog>();
        }
    }
    void TearDown() override {
        PointerOnColliders::SetPointerOverInterface(nullptr);
        WorldFixture::TearDown();
    }
    // Puts the mouse over a world point and runs a frame; returns what happened in it.
    std::vector<std::string> At(Vector3 world) {
        Vector3 s = m_camera->WorldToScreenPoint(world);
        Input::SetMousePosition({s.x, s.y});
        return Step();
    }
    std::vector<std::string> Step() {
        g_events.clear();
        Frame();
        return g_events;
    }
    using Events = std::vector<std::string>;
    const Vector3 overA{-2, 0, 0}, overB{2, 0, 0}, overNothing{0, 0, 3};
    Camera* m_camera = nullptr;
};
}  // namespace

TEST_F(Pointer, EnterExitDownUpAndClickAsTheMouseCrossesTwoColliders) {
    EXPECT_EQ(At(overNothing), Events{});
    EXPECT_EQ(At(overA), Events{"A:enter"});
    EXPECT_EQ(At(overA), Events{});
    Input::PressMouse(0);
    EXPECT_EQ(Step(), Events{"A:down0"});
    EXPECT_EQ(PointerOnColliders::pressed(0)->name(), "A");
    // Button 0 is still held while the pointer crosses over, and B gets an enter but no down.
    EXPECT_EQ(At(overB), (Events{"A:exit", "B:enter"}));
    // The up goes to the object that took the down; no click, as the pointer left it.
    Input::ReleaseMouse(0);
    EXPECT_EQ(Step(), Events{"A:up0"});
    Input::PressMouse(1);
    EXPECT_EQ(Step(), Events{"B:down1"});
    Input::ReleaseMouse(1);
    EXPECT_EQ(Step(), (Events{"B:up1", "B:click1"}));
    // Pressed and released between two frames: the press in one frame, the release and click in the next.
    Input::PressMouse(2);
    Input::ReleaseMouse(2);
    EXPECT_EQ(Step(), Events{"B:down2"});
    EXPECT_EQ(Step(), (Events{"B:up2", "B:click2"}));
    EXPECT_EQ(At(overNothing), Events{"B:exit"});
    EXPECT_EQ(PointerOnColliders::hovered(), nullptr);
}

TEST_F(Pointer, APointerLeavingTheWindowLeavesWhatItHoveredAndComingBackEntersIt) {
    EXPECT_EQ(At(overA), Events{"A:enter"});
    Input::MouseLeft();
    EXPECT_EQ(Step(), Events{"A:exit"});
    EXPECT_EQ(PointerOnColliders::hovered(), nullptr);
    EXPECT_EQ(At(overA), Events{"A:enter"});
}

TEST_F(Pointer, TheInterfaceBlocksHoverAndPressesButNotTheUpOfAnEarlierDown) {
    bool overUi = true;
    // The lambda reads a local variable by reference, so changing overUi affects the next frame
    // without registering again. TearDown has to drop the callback before a later frame could read
    // the dead variable.
    PointerOnColliders::SetPointerOverInterface([&] { return overUi; });
    EXPECT_EQ(At(overA), Events{});
    Input::PressMouse(0);
    EXPECT_EQ(Step(), Events{});
    Input::ReleaseMouse(0);
    overUi = false;
    // The press was swallowed while the interface was in the way, so its release yields no up; the
    // frame reports the enter alone.
    EXPECT_EQ(Step(), Events{"A:enter"});
    Input::PressMouse(0);
    EXPECT_EQ(Step(), Events{"A:down0"});
    overUi = true;  // a panel opened under the pointer
    EXPECT_EQ(Step(), Events{"A:exit"});
    Input::ReleaseMouse(0);
    EXPECT_EQ(Step(), Events{"A:up0"});
}

TEST_F(Pointer, DestroyedOrDisabledTargetsGetNothing) {
    At(overA);
    Input::PressMouse(0);
    Step();
    DestroyImmediate(GameObject::Find("A"));
    Input::ReleaseMouse(0);
    EXPECT_EQ(Step(), Events{});  // nothing to send the up to, and nothing hovered
    EXPECT_EQ(At(overB), Events{"B:enter"});
    GameObject::Find("B")->GetComponent<PointerLog>()->SetEnabled(false);
    Input::PressMouse(0);
    EXPECT_EQ(Step(), Events{});
    // The press is still recorded against B although its disabled handler heard nothing.
    EXPECT_EQ(PointerOnColliders::pressed(0)->name(), "B");
}
