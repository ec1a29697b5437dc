// Key expressions, bindings by row id, the card keys of a stage and the any-key/cancel events, as
// the keyboard and mouse feed them frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputFixture.h"
#include "core/CommonValue.h"
#include "input/CancelKeyManager.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/SmallTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/RectTransform.h"
#include "support/CaseName.h"
#include "ui/UIManager.h"

using platform::KeyCode;
using K = KeyCode;

namespace {
// Frames of key presses (each entry pressed before its frame, all kept held), then the three
// expression tests as they stand after the last frame.
struct ExpressionCase {
    // Serves both as the failure message and, through CaseName, as the name of the test case.
    const char* what;
    // An empty inner list runs a frame without a new press, which turns a fresh press into a held
    // key.
    std::vector<std::vector<KeyCode>> frames;
    const char* expression;
    bool down;
    bool held;
};

// Brings the parameter into the input fixture, so each case starts from its own SetUp with the
// frame hooks in place.
class KeyExpression : public InputFixture, public ::testing::WithParamInterface<ExpressionCase> {};

TEST_P(KeyExpression, FiresAsTheExpressionSays) {
    const ExpressionCase& c = GetParam();
    MakeInterface();
    // Nothing is released between frames, so the keys add up, and the expectations below see only
    // the last frame's edges.
    for (const auto& frame : c.frames) {
        for (KeyCode k : frame) platform::Input::PressKey(k);
        Frame();
    }
    auto& input = InputManager::Instance();
    EXPECT_EQ(input.IsSpecificKeyDown(c.expression), c.down) << c.what;
    EXPECT_EQ(input.IsSpecificKey(c.expression), c.held) << c.what;
}

// The cases pin three rules. A plain key or alternative is blocked while a modifier it does not
// name is held. A chord fires only if its last key goes down with the modifier already or
// simultaneously held: A first and Control later gives held but not down. A modifier alone, or an
// empty expression, matches nothing.
INSTANTIATE_TEST_SUITE_P(
    Input, KeyExpression,
    ::testing::Values(
        ExpressionCase{"a single key", {{K::A}}, "A", true, true},
        ExpressionCase{"a single key with Control held", {{K::LeftControl, K::A}}, "A", false, false},
        ExpressionCase{"a single key with Alt held", {{K::RightAlt}, {K::A}}, "A", false, false},
        ExpressionCase{"a chord pressed together", {{K::LeftControl, K::A}}, "LeftControl+A", true, true},
        ExpressionCase{"a chord in its order", {{K::LeftControl}, {K::A}}, "LeftControl+A", true, true},
        ExpressionCase{"a chord out of order", {{K::A}, {K::LeftControl}}, "LeftControl+A", false, true},
        ExpressionCase{"a chord missing a key", {{K::A}}, "LeftControl+A", false, false},
        ExpressionCase{"a lone modifier binding", {{K::LeftShift}}, "LeftShift", false, false},
        ExpressionCase{"an alternative", {{K::E}}, "Q|E", true, true},
        ExpressionCase{"an alternative under Shift", {{K::LeftShift, K::E}}, "Q|E", false, false},
        ExpressionCase{"an alternative not pressed", {{K::W}}, "Q|E", false, false},
        ExpressionCase{"a key held from an earlier frame", {{K::A}, {}}, "A", false, true},
        ExpressionCase{"the empty expression", {{K::A}}, "", false, false}),
    [](const auto& info) { return testing_support::CaseName(info.param.what); });

TEST_F(InputFixture, ReleasedTestFollowsTheSameRules) {
    MakeInterface();
    auto& input = InputManager::Instance();
    Press({K::LeftControl, K::A});
    // Letting go of the chord's last key while Control stays down counts as the chord's release.
    Release({K::A});
    EXPECT_TRUE(input.IsSpecificKeyUp("LeftControl+A"));
    EXPECT_FALSE(input.IsSpecificKeyUp("A"));  // Control is still held
    // A went up in an earlier frame, so releasing the modifier now does not report the chord a
    // second time.
    Release({K::LeftControl});
    EXPECT_FALSE(input.IsSpecificKeyUp("LeftControl+A"));
    Press({K::Q});
    Release({K::Q});
    EXPECT_TRUE(input.IsSpecificKeyUp("Q|E"));
}

TEST_F(InputFixture, AnUnknownKeyNameIsOneErrorAndFiresNothing) {
    MakeInterface();
    auto& input = InputManager::Instance();
    // Makes the binding table load now, so that anything logged while loading falls before the
    // reset.
    ConfigKeyCode::GetKeyCode("k_a");
    platform::Log::ResetCounts();
    Press({K::A});
    // Repeats the lookups to show that a bad expression is reported once and not at each call: six
    // calls and the k_bad lookup leave two errors.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(input.IsSpecificKeyDown("A|"));
        EXPECT_FALSE(input.IsSpecificKey("Nope+A"));
    }
    EXPECT_FALSE(input.IsKeyCodeDown("k_bad"));
    EXPECT_EQ(platform::Log::Count(platform::LogType::Error), 2);  // one per bad expression
}

TEST_F(InputFixture, BindingsAnswerNothingWhileTheInterfaceRefusesControlOrATextFieldHasFocus) {
    auto& input = InputManager::Instance();
    Press({K::A});
    // No interface yet: it refuses control, while the fixed tests still answer.
    EXPECT_EQ(ConfigKeyCode::GetKeyCode("k_a"), "");
    EXPECT_FALSE(input.IsKeyCodeDown("k_a"));
    EXPECT_FALSE(input.IsSpecificKeyDown("A"));
    EXPECT_TRUE(input.IsAnyKeyDown());
    // The key has to go up first, or the next Press would find it already held and give no down
    // edge.
    Release({K::A});

    MakeInterface();
    Press({K::A});
    EXPECT_EQ(ConfigKeyCode::GetKeyCode("k_a"), "A");
    EXPECT_TRUE(input.IsKeyCodeDown("k_a"));
    Release({K::A});

    // Taking control away silences the bindings, but cancel and escape still answer, so the player
    // can always back out.
    UIManager::Instance().CanControlUI(false);
    Press({K::Escape, K::A});
    EXPECT_FALSE(input.IsKeyCodeDown("k_a"));
    EXPECT_TRUE(input.IsCancelKeyDown());
    EXPECT_TRUE(input.IsESCKeyDown());
    // Control is given back here, so the block that follows depends on the text field's focus
    // alone.
    UIManager::Instance().CanControlUI(true);
    Release({K::Escape, K::A});

    auto* fieldGo = platform::GameObject::Create("Field", platform::MasterCanvas::Get()->transform());
    platform::RectTransform::GetOrAdd(fieldGo);
    fieldGo->AddComponent<platform::InputField>();
    // Selecting the object with the InputField is what silences the bindings: even the expression
    // of k_a reads as empty from here on.
    platform::EventSystem::current()->SetSelectedGameObject(fieldGo);
    Press({K::A});
    EXPECT_EQ(ConfigKeyCode::GetKeyCode("k_a"), "");
    EXPECT_FALSE(input.IsKeyCodeDown("k_a"));
    EXPECT_TRUE(input.IsSpecificKeyDown("A"));  // an expression is not a binding
    EXPECT_TRUE(input.IsAnyKeyDown());
}

TEST_F(InputFixture, AStageBindingWorksOnlyInAStage) {
    MakeInterface();
    auto& input = InputManager::Instance();
    Press({K::B});
    EXPECT_EQ(ConfigKeyCode::GetKeyCode("k_stage_b"), "");
    EXPECT_FALSE(input.IsKeyCodeDown("k_stage_b"));
    // Releasing B lets the second Press make a new down edge inside the stage.
    Release({K::B});
    StageManager::Instance().IsInStage = true;
    Press({K::B});
    EXPECT_TRUE(input.IsKeyCodeDown("k_stage_b"));
    EXPECT_TRUE(input.IsKeyCode("k_stage_b"));
}

TEST_F(InputFixture, CardKeysRaiseOneEventPerSlotInSlotOrderAndOnlyInAStage) {
    MakeInterface();
    // Each reference stays valid while further lists are added, because a deque does not move its
    // elements when it grows at the end.
    auto& downs = Record(CommonValue::GameEvent_GamePlay_DownThePlayHandKeyCode);
    auto& ups = Record(CommonValue::GameEvent_GamePlay_UpThePlayHandKeyCode);
    auto& draws = Record(CommonValue::GameEvent_GamePlay_DownTheDrawPileKeyCode);
    auto& flips = Record(CommonValue::GameEvent_GamePlay_DownTheFlipHandKeyCode);
    int flipAll = 0;
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_DownTheFlipAllHandKeyCode,
                                                this, [&flipAll] { ++flipAll; });

    // The same keys are pressed outside a stage first, as the counterpart to the identical press
    // below.
    Press({K::C, K::Z, K::Alpha2, K::F});
    EXPECT_TRUE(downs.empty());
    EXPECT_TRUE(draws.empty());
    EXPECT_EQ(flipAll, 0);
    Release({K::C, K::Z, K::Alpha2, K::F});

    StageManager::Instance().IsInStage = true;
    Press({K::C, K::Z, K::Alpha2, K::F});
    // C was pressed ahead of Z, yet slot 0 (Z) is reported before slot 2 (C): events follow the
    // slots and not the order of the presses.
    EXPECT_EQ(downs, (std::vector<int>{0, 2}));
    EXPECT_EQ(draws, (std::vector<int>{1}));
    EXPECT_EQ(flipAll, 1);
    Release({K::Z});
    // Only Z went up in the stage. The earlier release of all four keys happened outside one and
    // must have added nothing here.
    EXPECT_EQ(ups, (std::vector<int>{0}));

    Press({K::LeftAlt, K::V});  // a chord binding fires with its modifier
    EXPECT_EQ(flips, (std::vector<int>{0}));
}

TEST_F(InputFixture, CancelWithAPendingCancelActionIsNotAlsoAnyKey) {
    MakeInterface();
    std::vector<std::string> order;
    auto& input = InputManager::Instance();
    input.EventAnyKeyDown.AddListener([&] { order.push_back("any"); });
    input.EventCancelKeyDown.AddListener([&] { order.push_back("cancel"); });

    // Mouse button 1 acts as cancel and also counts as any key. With no action pending both events
    // are raised, any key first.
    platform::Input::PressMouse(1);
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"any", "cancel"}));
    platform::Input::ReleaseMouse(1);
    Frame();

    order.clear();
    // With an action waiting on the stack, the same click belongs to cancel alone, so any-key
    // listeners do not react to it as well.
    CancelKeyManager::Instance().CancelStack.emplace_back(this, "Close", [] {});
    platform::Input::PressMouse(1);
    Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"cancel"}));
    platform::Input::ReleaseMouse(1);
    Frame();

    order.clear();
    Press({K::A});  // any other key still counts
    EXPECT_EQ(order, (std::vector<std::string>{"any"}));
}

TEST_F(InputFixture, MousePositionTakesTheCanvasPlaneOnceTheInterfaceExists) {
    auto& input = InputManager::Instance();
    platform::Input::SetMousePosition({12, 34});
    Frame();
    EXPECT_EQ(input.GetMousePosZDist(), (platform::Vector3{12, 34, 0}));
    MakeInterface();
    // No frame runs between creating the interface and this call, so the depth must be picked up
    // at once. Before that, with no canvas, z was 0.
    platform::Vector3 p = input.GetMousePosZDist();
    EXPECT_EQ(p.z, platform::MasterCanvas::Get()->planeDistance());
    // The public field has to agree with the getter without waiting for the next Update().
    EXPECT_EQ(input.m_MousePosZDist, p);
}

class KeyBindingWithoutDefaultRow : public InputFixture {
protected:
    // The base set-up comes first, and the folder is switched before the test body asks for its
    // first binding.
    void SetUp() override {
        InputFixture::SetUp();
        UseDataFolder("nodefault");
    }
};

TEST_F(KeyBindingWithoutDefaultRow, AnUnknownIdIsNoBindingWithOneWarning) {
    MakeInterface();
    EXPECT_EQ(ConfigKeyCode::GetKeyCode("k_a"), "A");  // the tables are read before counting
    // This table is read ahead of the reset too, so its loading cannot add to the counts checked
    // at the end.
    ConfigGlobalSetting::GetConfig();
    platform::Log::ResetCounts();
    StageManager::Instance().IsInStage = true;
    Press({K::A});
    // Ten lookups over five frames must leave a single warning, so the report is neither per call
    // nor per frame.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ConfigKeyCode::GetKeyCode("no_such_binding"), "");
        EXPECT_FALSE(InputManager::Instance().IsKeyCodeDown("no_such_binding"));
        Frame();
    }
    EXPECT_EQ(platform::Log::Count(platform::LogType::Warning), 1);
    EXPECT_EQ(platform::Log::Count(platform::LogType::Error), 0);
    // The failed lookups must not disturb bindings that do exist.
    EXPECT_EQ(ConfigKeyCode::GetKeyCode("k_a"), "A");
}
}  // namespace
