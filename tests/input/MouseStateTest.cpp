// The mouse state over a small battle scene: a camera looking down on one cell, an interface with a
// plain element, a buff icon and a hand card, a running round, and the human side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputFixture.h"
#include "battle/Player.h"
#include "battle/Round.h"
#include "battle/TurnManager.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "core/CommonValue.h"
#include "input/CancelKeyManager.h"
#include "data/tables/BattleTables.h"
#include "platform/engine/PrimitiveColliders.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/views/UIView.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "presentation/AudioManager.h"
#include "presentation/CameraController.h"
#include "support/CaseName.h"
#include "support/SoundRecord.h"

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;
using K = platform::KeyCode;

namespace {
// Drives the mouse state with simulated input and checks what it reports. The fixture builds a
// scene in which a Spot value maps to a known screen point; a test moves the pointer there,
// presses, releases or scrolls, and steps frames so that the input is read. Listeners on the event
// bus write camera, interface and wheel events into m_log and m_wheel, and two counting subclasses
// record the calls made on the cell and the player. The tests then compare these records.
class CountingCell : public HexCell {
public:
    int rightUps = 0;
    void OnMouseRightButtonUpCell() override { ++rightUps; }
};

class CountingPlayer : public Player {
public:
    int deselects = 0;
    // Replaces the real deselection with a count. The check inside applies to any test that gets
    // here: a call that passes false fails the test even where the count is right.
    void DeselectCard(bool isInstantlyFlipBack) override {
        EXPECT_TRUE(isInstantlyFlipBack);
        ++deselects;
    }
};

// Ground is a place with nothing under the pointer; the others lie over one scene object each.
// ScreenOf turns a value into pixels, and a new value without a case there would end up at the
// ground point.
enum class Spot { Ground, Cell, Element, BuffIcon, HandCard };

class MouseFixture : public InputFixture {
protected:
    // The base and the interface come first because MakeRect hangs its objects under
    // MasterCanvas::Get(). The listeners come last, so recording starts once the scene is
    // complete.
    void SetUp() override {
        InputFixture::SetUp();
        MakeInterface();
        auto* cam = GameObject::Create("MainCamera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 10, 0});
        cam->transform()->SetEulerAngles({90, 0, 0});
        m_camera = cam->AddComponent<platform::Camera>();

        auto* cellGo = GameObject::Create("Cell");
        cellGo->SetLayer(CommonValue::Layer_Cells);
        // ScreenOf(Spot::Cell) projects this same point, so move the two together. Ground lies at
        // (-3, 0, -3), well clear of the cell.
        cellGo->transform()->SetPosition({3, 0, 0});
        cellGo->AddComponent<platform::BoxCollider>();
        m_cell = cellGo->AddComponent<CountingCell>();

        m_camController = GameObject::Create("CameraController")->AddComponent<CameraController>();

        // With centred pivots and 200 wide rectangles, the element covers x from -800 to -600 and
        // the buff icon from -400 to -200, so a pointer at one centre cannot touch the other.
        m_element = MakeRect("Element", {-700, 300}, true);
        m_buffIcon = MakeRect("BuffIcon", {-300, 300}, true);
        m_buffIcon->SetTag(CommonValue::Tag_BuffIcon);
        GameObject* cardGo = MakeRect("HandCard", {700, -300}, false);
        m_card = cardGo->AddComponent<Card>();
        m_player.Hand.push_back(m_card);
        m_player.PlayerOwnership = EPlayerOwnership::Player;
        PlayerManager::Instance().PlayerList = {&m_player};
        TurnManager::Instance().CurrentRound = &m_round;

        auto& bus = GameEventDispatcher::Instance();
        bus.AddListener(CommonValue::GameEvent_Input_PlayerStartMouseMoveCamera, this,
                        [this] { m_log.push_back("start"); });
        bus.AddListener(CommonValue::GameEvent_Input_PlayerMouseMoveCamera, this,
                        [this] { m_log.push_back("move"); });
        bus.AddListener(CommonValue::GameEvent_Input_PlayerEndMouseMoveCamera, this,
                        [this] { m_log.push_back("end"); });
        bus.AddListener(CommonValue::GameEvent_Input_PlayerMouseScrollWheelRaw, this,
                        [this](float v) { m_wheel.push_back(v); });
        bus.AddListener(CommonValue::GameEvent_UI_MouseEnterUI, this, [this] { m_log.push_back("enterUI"); });
        // The hit object is the one now under the pointer and may be null, in which case the entry
        // has no name.
        bus.AddListener(CommonValue::GameEvent_UI_MouseExitUI, this, [this](GameObject* hit) {
            m_log.push_back(hit ? "exitUI:" + hit->name() : "exitUI");
        });
    }
    // PlayerList and CurrentRound point at members of this fixture, so they are cleared before
    // those members are destroyed.
    void TearDown() override {
        PlayerManager::Instance().PlayerList.clear();
        TurnManager::Instance().CurrentRound = nullptr;
        InputFixture::TearDown();
    }

    GameObject* MakeRect(const char* name, Vector2 pos, bool withImage) {
        auto* go = GameObject::Create(name, platform::MasterCanvas::Get()->transform());
        auto* rect = platform::RectTransform::GetOrAdd(go);
        rect->SetSizeDelta({200, 200});
        rect->SetAnchoredPosition(pos);
        if (withImage) go->AddComponent<platform::Image>();
        return go;
    }

    // Interface spots ask their rectangle for its centre, while the cell and the ground go through
    // the camera, which must exist already. Ground leaves the switch and uses the last two lines.
    Vector2 ScreenOf(Spot spot) const {
        switch (spot) {
            case Spot::Cell: {
                Vector3 s = m_camera->WorldToScreenPoint({3, 0, 0});
                return {s.x, s.y};
            }
            case Spot::Element:
                return platform::RectTransform::Of(m_element)->ScreenCenter();
            case Spot::BuffIcon:
                return platform::RectTransform::Of(m_buffIcon)->ScreenCenter();
            case Spot::HandCard:
                return platform::RectTransform::Of(m_card->gameObject())->ScreenCenter();
            case Spot::Ground:
                break;
        }
        Vector3 s = m_camera->WorldToScreenPoint({-3, 0, -3});
        return {s.x, s.y};
    }
    void MoveTo(Spot spot) {
        platform::Input::SetMousePosition(ScreenOf(spot));
        Frame();
    }
    void LeftDown() {
        platform::Input::PressMouse(0);
        Frame();
    }
    void LeftUp() {
        platform::Input::ReleaseMouse(0);
        Frame();
    }

    platform::Camera* m_camera = nullptr;
    CountingCell* m_cell = nullptr;
    CameraController* m_camController = nullptr;
    GameObject* m_element = nullptr;
    GameObject* m_buffIcon = nullptr;
    Card* m_card = nullptr;
    CountingPlayer m_player;
    Round m_round;
    std::vector<std::string> m_log;
    std::vector<float> m_wheel;
};

// Guards the layout that the other tests rely on: if a spot misses its object, this fails too and
// explains the failures elsewhere.
TEST_F(MouseFixture, TheSceneIsWhereTheTestsThinkItIs) {
    MoveTo(Spot::Cell);
    EXPECT_EQ(MouseManager::Instance().RaycastFirstCell(), m_cell);
    MoveTo(Spot::HandCard);
    EXPECT_EQ(MouseManager::Instance().RaycastFirstCardInHand(), m_card);
    MoveTo(Spot::Ground);
    EXPECT_FALSE(MouseManager::Instance().IsHoveringCell());
    EXPECT_FALSE(MouseManager::Instance().IsHoveringUIExceptTag(CommonValue::Tag_BuffIcon));
    MoveTo(Spot::BuffIcon);
    EXPECT_FALSE(MouseManager::Instance().IsHoveringUIExceptTag(CommonValue::Tag_BuffIcon));
    EXPECT_TRUE(MouseManager::Instance().IsHoveringUIWithTag(CommonValue::Tag_BuffIcon));
}

struct DragCase {
    const char* what;
    Spot at;
    bool roundRunning;
    bool starts;
};
class DragStart : public MouseFixture, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragStart, StartsOnlyWhereTheCameraMayBeDragged) {
    const DragCase& c = GetParam();
    if (!c.roundRunning) TurnManager::Instance().CurrentRound = nullptr;
    MoveTo(c.at);
    m_log.clear();
    LeftDown();
    // Forty pixels to the right: the first frame should log one move, the second none, and the
    // button is still down in both.
    platform::Input::SetMousePosition(ScreenOf(c.at) + Vector2{40, 0});
    Frame();
    Frame();  // no movement: no move event
    LeftUp();
    std::vector<std::string> expected;
    // A refused press must leave the list empty: no start, and no move or end without one.
    if (c.starts) expected = {"start", "move", "end"};
    std::erase_if(m_log,
                  [](const std::string& e) { return e.starts_with("enterUI") || e.starts_with("exitUI"); });
    EXPECT_EQ(m_log, expected) << c.what;
}

// Three cases refuse the drag: no round, a plain element and a hand card. A cell or a buff icon
// under the pointer does not stop it.
INSTANTIATE_TEST_SUITE_P(Mouse, DragStart,
                         ::testing::Values(DragCase{"empty ground in a round", Spot::Ground, true, true},
                                           DragCase{"over a cell in a round", Spot::Cell, true, true},
                                           DragCase{"empty ground without a round", Spot::Ground, false,
                                                    false},
                                           DragCase{"over an interface element", Spot::Element, true, false},
                                           DragCase{"over a buff icon", Spot::BuffIcon, true, true},
                                           DragCase{"over a hand card", Spot::HandCard, true, false}),
                         [](const auto& info) { return testing_support::CaseName(info.param.what); });

TEST_F(MouseFixture, ReleaseOnEmptyGroundDeselectsOnlyWhenTheCameraStayedPut) {
    MoveTo(Spot::Ground);
    LeftDown();
    LeftUp();
    EXPECT_EQ(m_player.deselects, 1);

    LeftDown();
    // Set between press and release, because the decision to deselect falls at the release.
    m_camController->IsAtLeastMoveCamera = true;  // the drag moved the camera
    LeftUp();
    EXPECT_EQ(m_player.deselects, 1);
    // Cleared by hand: left set, it would hold the count at 1 in the loop below, and the three
    // spots would prove nothing.
    m_camController->IsAtLeastMoveCamera = false;

    for (Spot spot : {Spot::Cell, Spot::Element, Spot::HandCard}) {
        MoveTo(spot);
        LeftDown();
        LeftUp();
    }
    EXPECT_EQ(m_player.deselects, 1);
    MoveTo(Spot::BuffIcon);  // buff icons do not count as interface here
    LeftDown();
    LeftUp();
    EXPECT_EQ(m_player.deselects, 2);
}

// The same click is made twice over the same cell; the one difference is the entry on the cancel
// stack, so the count goes to 1 and stays there.
TEST_F(MouseFixture, RightReleaseOverACellReachesItOnlyWithoutAPendingCancel) {
    MoveTo(Spot::Cell);
    platform::Input::PressMouse(1);
    Frame();
    platform::Input::ReleaseMouse(1);
    Frame();
    EXPECT_EQ(m_cell->rightUps, 1);
    CancelKeyManager::Instance().CancelStack.emplace_back(this, "Close", [] {});
    platform::Input::PressMouse(1);
    Frame();
    platform::Input::ReleaseMouse(1);
    Frame();
    EXPECT_EQ(m_cell->rightUps, 1);
}

// The extra frame after entering and after leaving shows that staying inside or outside adds no
// further event.
TEST_F(MouseFixture, EnteringAndLeavingTheInterfaceRaiseOneEventEach) {
    MoveTo(Spot::Ground);
    m_log.clear();
    MoveTo(Spot::Element);
    Frame();
    MoveTo(Spot::Cell);
    Frame();
    EXPECT_EQ(m_log, (std::vector<std::string>{"enterUI", "exitUI:Cell"}));
}

TEST_F(MouseFixture, GoesIdleAfterThirtySecondsStillAndWakesOnTheFirstMove) {
    // A quarter second is exact in binary, so the sum carries no rounding: 119 x 0.25 = 29.75
    // stays below thirty and one more frame makes 30.
    SetDelta(0.25f);
    auto& mouse = MouseManager::Instance();
    platform::Input::SetMousePosition({100, 100});
    Frames(120);  // the first frame stores the position; 119 x 0.25 s still
    EXPECT_FALSE(mouse.IsFreeze);
    EXPECT_EQ(testing_support::LastState(CommonValue::AudioState::nomove), "");
    Frame();
    EXPECT_TRUE(mouse.IsFreeze);
    EXPECT_EQ(testing_support::LastState(CommonValue::AudioState::nomove), "yes");
    platform::Input::SetMousePosition({101, 100});
    Frame();
    EXPECT_FALSE(mouse.IsFreeze);
    EXPECT_EQ(testing_support::LastState(CommonValue::AudioState::nomove), "no");
    EXPECT_EQ(mouse.FreezeMouseTimer, 0);
}

TEST_F(MouseFixture, AMouseAtTheScreenOriginNeverGoesIdle) {
    SetDelta(0.5f);
    platform::Input::SetMousePosition({0, 0});
    // A hundred frames of 0.5 s make 50 s, well past the thirty that would freeze the mouse at
    // another position.
    Frames(100);
    EXPECT_FALSE(MouseManager::Instance().IsFreeze);
}

TEST_F(MouseFixture, TheDoubleClickWindowOpensForPointTwoSecondsWhenUnitInfoMayBeChecked) {
    // Three frames give 0.18 s and four give 0.24 s, so the checks fall on either side of 0.2
    // without touching the edge.
    SetDelta(0.06f);
    auto& mouse = MouseManager::Instance();
    auto state = std::make_shared<ItemConfigPlayerState>();
    m_player.State = state;
    mouse.StartDoubleClick();  // no flag: no window
    EXPECT_FALSE(mouse.IsInDoubleClickTimeInterval());
    state->CanCheckUnitInfo = std::make_shared<MyBool>(true);
    mouse.StartDoubleClick();
    EXPECT_TRUE(mouse.IsInDoubleClickTimeInterval());
    Frames(3);
    EXPECT_TRUE(mouse.IsInDoubleClickTimeInterval());
    Frame();
    EXPECT_FALSE(mouse.IsInDoubleClickTimeInterval());
}

struct WheelCase {
    const char* what;
    float scroll;  // wheel notches; the raw axis is a tenth of them
    std::vector<platform::KeyCode> keys;
    float expected;
};
class CastAxisWheel : public MouseFixture, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(CastAxisWheel, KeysStandInForTheWheelOnlyInsideTheDeadBand) {
    const WheelCase& c = GetParam();
    MouseManager::Instance().IsOpenMouseScrollWheel = true;
    platform::Input::AddScroll({0, c.scroll});
    for (auto k : c.keys) platform::Input::PressKey(k);
    Frame();
    ASSERT_EQ(m_wheel.size(), 1u) << c.what;
    EXPECT_FLOAT_EQ(m_wheel[0], c.expected) << c.what;
}

// Five notches give 0.5, which is already outside the dead band, so Q is ignored. Two notches give
// 0.2, inside it, so E replaces the value with 1; with no key the 0.2 goes through unchanged. Q
// alone gives -1, and E wins when both are down.
INSTANTIATE_TEST_SUITE_P(Mouse, CastAxisWheel,
                         ::testing::Values(WheelCase{"edge of the band passes", 5, {K::Q}, 0.5f},
                                           WheelCase{"lower edge passes", -5, {K::E}, -0.5f},
                                           WheelCase{"inside the band, clockwise key", 0, {K::Q}, -1},
                                           WheelCase{"inside the band, counter-clockwise key", 2, {K::E}, 1},
                                           WheelCase{"both keys: counter-clockwise wins", 0, {K::Q, K::E}, 1},
                                           WheelCase{"a small turn alone", 2, {}, 0.2f},
                                           WheelCase{"still", 0, {}, 0}),
                         [](const auto& info) { return testing_support::CaseName(info.param.what); });

// While open, an event with the value 0 comes even when the wheel rests, so a listener cannot take
// the event itself as a sign of movement.
TEST_F(MouseFixture, TheWheelEventComesEveryFrameOnlyWhileOpen) {
    Frames(3);
    EXPECT_TRUE(m_wheel.empty());
    MouseManager::Instance().IsOpenMouseScrollWheel = true;
    Frames(3);
    EXPECT_EQ(m_wheel, (std::vector<float>{0, 0, 0}));
}

TEST_F(MouseFixture, TheAimingLineIsMadeOnceAndRemadeAfterRemoval) {
    platform::UIView::Create("Panel", "PanelDamageNumber", platform::MasterCanvas::Get()->transform(), true);
    // The pool builds the line from this template by name, so it has to be registered before the
    // first GetMouseLine.
    platform::PoolManager::Get().RegisterTemplate("MouseLineUI", [](GameObject& go) {
        platform::RectTransform::GetOrAdd(&go);
        go.AddComponent<platform::Image>();
    });
    auto& mouse = MouseManager::Instance();
    platform::Image* line = mouse.GetMouseLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->transform()->parent()->name(), "PanelDamageNumber");
    EXPECT_EQ(mouse.GetMouseLine(), line);
    mouse.RemoveMouseLine();
    EXPECT_EQ(mouse.MouseLine, nullptr);
    EXPECT_FALSE(platform::PoolManager::Get().IsSpawned(line->gameObject()));
    // Not compared with the first line, because a pool may hand out the same object again; being
    // spawned is what counts.
    platform::Image* again = mouse.GetMouseLine();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(platform::PoolManager::Get().IsSpawned(again->gameObject()));
}
}  // namespace
