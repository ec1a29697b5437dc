// The codex as the player reaches it: from the main menu's relic button, a locked relic unlocked
// for strangelets through the question box, the mask closing it.
#include <gtest/gtest.h>

#include "campaign/ItemManager.h"
#include "codex/CodexFixture.h"
#include "frontend/UIPanelMainMenu.h"
#include "rewards/UIRelicArea.h"
#include "support/TitleScreen.h"
#include "platform/views/UIViewButton.h"

namespace {

using codex_test::CodexFixture;

class CodexFromMainMenu : public CodexFixture {};

TEST_F(CodexFromMainMenu, TheRelicButtonOpensTheTreeAndALockedRelicIsBoughtThroughTheQuestion) {
    // Through the login and the menu's opening, as the player comes to it.
    UserData::Data->IsPolicyAgree = true;
    UserData::Data->IsBottomPolicyAgree = true;
    UserData::Data->IsFirstStartGame = true;
    UserData::Data->IsGuidePlayed = true;
    UI().ShowMainMenu();
    ASSERT_TRUE(testing_support::PassTitle(ui));
    ASSERT_TRUE(RunUntil([] { return UIPanelMainMenu::Get()->IsAllAnimPlayed; }, 400));
    ASSERT_TRUE(RunUntil([] { return UIManager::Instance().CanControlUICount == 0; }, 20));
    UserData::Data->Strangelet = 50;
    ASSERT_TRUE(ui.Click(testing_support::MainMenuButton("BtnKaoGu")));
    ASSERT_TRUE(ui.WaitVisible("PanelItems/Body/RelicArea"));
    UIItemItem* relic = nullptr;
    for (UIItemItem* item : Codex()->RelicArea->GetAllItems())
        if (item->GetItemID() == "fx_relic_b") relic = item;
    ASSERT_NE(relic, nullptr);
    ASSERT_TRUE(ui.Click(relic->gameObject()));
    EXPECT_EQ(ui.Text("PanelItems/Body/ItemContentDescArea/ItemName"), "Relic B");
    ASSERT_TRUE(ui.WaitVisible("PanelItems/Body/ItemContentDescArea/BtnForceUnlock"));
    EXPECT_EQ(ui.Text("PanelItems/Body/ItemContentDescArea/BtnForceUnlock"), "Unlock: 20 strangelets");
    ASSERT_TRUE(ui.Click("PanelItems/Body/ItemContentDescArea/BtnForceUnlock"));
    ASSERT_TRUE(ui.WaitVisible("PanelQuestion/Content/UIQuestion/Panel/Node/ButtonContent/Btn1"));
    EXPECT_EQ(QuestionText(), "Spend 20 strangelets to unlock Relic B?");
    ASSERT_TRUE(ui.Click("PanelQuestion/Content/UIQuestion/Panel/Node/ButtonContent/Btn1"));
    Frames(10);
    EXPECT_EQ(UserData::Data->Strangelet, 30);
    ASSERT_FALSE(ItemManager::Instance().AcquiredItems.empty());
    EXPECT_EQ(ItemManager::Instance().AcquiredItems.back().ID, "fx_relic_b");
    // What was bought is kept: the profile read back from its file owns the relic.
    ASSERT_TRUE(UserData::Save());
    UserData::LoadOrCreate("codex_test");
    EXPECT_TRUE(ItemManager::Instance().IsHaveItem("fx_relic_b"));
    EXPECT_EQ(UserData::Data->Strangelet, 30);
    // The mask around the codex closes it.
    // The mask shows around the codex's body: press in the screen's corner.
    ui.MoveTo(platform::Vector2{8, 8});
    ui.Frames(1);
    EXPECT_EQ(ui.ObjectAt({8, 8}), ui.Find("PanelItems/Mask"));
    ui.Press();
    ui.Frames(1);
    ui.Release();
    ASSERT_TRUE(ui.WaitUntil([] { return Codex()->IsHide(); }, "the codex closing"));
}

}  // namespace
