// The main menu's small parts: a button's label colours (disabled when the title reaches it,
// highlighted under the pointer), the strip of newly unlocked items and the codex button's red dot.
#include <gtest/gtest.h>

#include <cmath>

#include "core/GameEventDispatcher.h"
#include "frontend/UIItemNewItemIcon.h"
#include "frontend/UIMainMenuButton.h"
#include "main_menu/MainMenuFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "ui/RedDotManager.h"

namespace {

using main_menu_test::MainMenuFixture;

// The colouring component sits on the same game object as the button view, so it is looked up from
// there.
UIMainMenuButton* Widget(platform::UIViewButton* button) {
    return button->gameObject()->GetComponent<UIMainMenuButton>();
}

// Compares each channel, alpha included, with a tolerance of 0.01, because a fade need not end on
// the exact value: 0.500 matches 0.505 but not 0.520.
bool SameColour(platform::Color a, platform::Color b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f &&
           std::abs(a.a - b.a) < 0.01f;
}

TEST_F(MainMenuFixture, ADisabledButtonFadesInToItsDisabledColourAndAnOpenOneLightsUpUnderThePointer) {
    ASSERT_TRUE(PassTitle());
    Frames(10);  // past the fade
    UIMainMenuButton* cont = Widget(Menu()->BtnContinue);
    UIMainMenuButton* fresh = Widget(Menu()->BtnNewGame);
    EXPECT_FALSE(Menu()->BtnContinue->interactable()) << "no run to continue";
    EXPECT_TRUE(SameColour(cont->Label->color(), cont->DisableColor));
    EXPECT_TRUE(SameColour(fresh->Label->color(), fresh->NormalLabelColor));
    ASSERT_TRUE(ui.MoveTo(Button("BtnNewGame")));
    Frames(10);
    EXPECT_TRUE(SameColour(fresh->Label->color(), fresh->HighlightLabelColor));
    // An empty corner of the screen: the pointer has to leave the button before the label goes
    // back to its normal colour.
    ui.MoveTo({5, 5});
    Frames(10);
    EXPECT_TRUE(SameColour(fresh->Label->color(), fresh->NormalLabelColor));
    // A disabled button takes no highlight.
    ASSERT_TRUE(ui.MoveTo(Button("BtnContinue")));
    // The same ten frames were enough for the open button to light up, so an unchanged colour here
    // means no highlight was started.
    Frames(10);
    EXPECT_TRUE(SameColour(cont->Label->color(), cont->DisableColor));
}

TEST_F(MainMenuFixture, NewlyUnlockedItemsShowInTheStripUntilTheMenuHides) {
    ASSERT_TRUE(PassTitle());
    EXPECT_FALSE(Menu()->NewUnlockItemsTransform->gameObject()->activeSelf());
    // The first call also turns the strip on; icons are then added in call order, so child 0 is
    // the relic.
    Menu()->ShowNewUnlockItem("item_relic");
    Menu()->ShowNewUnlockItem("item_guide_1");
    ASSERT_TRUE(Menu()->NewUnlockItemsTransform->gameObject()->activeSelf());
    platform::Transform* content = Menu()->NewUnlockItemsContent->transform();
    ASSERT_EQ(content->childCount(), 2);
    auto* first = content->GetChild(0)->gameObject()->GetComponent<UIItemNewItemIcon>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ID, "item_relic");
    EXPECT_FALSE(first->Icon->gameObject()->activeSelf()) << "a row without an icon shows no picture";
    ASSERT_TRUE(Menu()->Hide());
    // The icons leave the content but are not destroyed, which is why the pointer taken before
    // hiding can still be read on the next line.
    EXPECT_EQ(content->childCount(), 0) << "returned to the pool";
    EXPECT_EQ(first->ID, "") << "a returned icon forgets its item";
    EXPECT_FALSE(Menu()->NewUnlockItemsTransform->gameObject()->activeSelf());
}

struct RedDotCase {
    const char* name;
    bool isGuidePlayed;
    bool dot;
};

class CodexDot : public MainMenuFixture, public ::testing::WithParamInterface<RedDotCase> {};

TEST_P(CodexDot, MarksTheCodexButtonOnlyOnceTheGuideIsPlayed) {
    const RedDotCase& c = GetParam();
    // Set before the title so that the menu already opens with the case's profile.
    UserData::Data->IsGuidePlayed = c.isGuidePlayed;
    ASSERT_TRUE(PassTitle());
    auto& dots = RedDotManager::Instance().AllRedDots;
    // Red dots are filed under the transform of the widget they mark, so the button's transform is
    // the key to look up.
    const platform::Transform* items = Menu()->BtnItems->transform();
    GameEventDispatcher::Instance().Dispatch("GameEvent_UI_IsHaveRestOfNewUnlockItem");
    // The count is tested first because the index operator would insert an entry for a missing
    // key. An entry whose dot is gone counts as no dot.
    EXPECT_EQ(dots.count(items) == 1 && dots[items].Get() != nullptr, c.dot);
    GameEventDispatcher::Instance().Dispatch("GameEvent_UI_IsNotHaveRestOfNewUnlockItem");
    // Both forms of "no dot" pass: no entry for the button, or an entry left behind with nothing
    // in it.
    EXPECT_TRUE(dots.count(items) == 0 || dots[items].Get() == nullptr);
}

INSTANTIATE_TEST_SUITE_P(MainMenu, CodexDot,
                         ::testing::Values(RedDotCase{"GuidePlayed", true, true}, RedDotCase{"GuideNotPlayed", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
