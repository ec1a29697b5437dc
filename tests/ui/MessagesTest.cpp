// Short messages and question boxes, driven as a player sees and clicks them.
#include <gtest/gtest.h>

#include "frontend/UIPanelQuestion.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIPopup.h"
#include "platform/views/UIPopupManager.h"
#include "platform/widgets/Label.h"
#include "support/UiFixture.h"

using testing_support::UiFixture;

using Messages = UiFixture;

TEST_F(Messages, AFormattedMessageShowsUnderItsHostAndHidesAfterItsTime) {
    // The placeholder {0} takes the 3 passed in the next call, which is how the label comes to
    // read "Need 3 bandwidth".
    AddTexts("Battle", {{"Need_X_Bandwidth", "Need {0} bandwidth"}});
    UI().ShowMessageNeedXBandwidth(3);
    auto active = platform::UIPopupManager::Active();
    ASSERT_EQ(active.size(), 1u);
    platform::UIPopup* pop = active.front();
    EXPECT_EQ(pop->transform()->parent(), View("PanelPopSimpleMessage")->transform());
    EXPECT_FLOAT_EQ(pop->autoHideDelay(), 0.5f);
    ASSERT_TRUE(ui.WaitText("PanelPopSimpleMessage/SimpleMessage/Text", "Need 3 bandwidth"));
    // It grows in from one and a half times its size.
    platform::Transform* label = pop->labels().front()->transform();
    EXPECT_GT(label->localScale().x, 1.0f);
    // The label is read through a pointer taken from the live popup, so its size must be checked
    // before the wait below empties the active list.
    Frames(30);
    EXPECT_FLOAT_EQ(label->localScale().x, 1.0f);
    ASSERT_TRUE(RunUntil([&] { return platform::UIPopupManager::Active().empty(); }, 90));
}

TEST_F(Messages, WithoutArgumentsTheTextIsNotFormatted) {
    // The text keeps a placeholder on purpose: a call that formatted it would change the label, so
    // finding "{0}" untouched shows that neither call did.
    AddTexts("Strategy", {{"Only_One_Card_In_Deck", "Keep {0} card"}});
    UI().ShowOnlyOneCardInDeck();
    // The text is named as table and key joined by a bar, and the time is given outright. The list
    // keeps the order of showing, so entry 0 has the first call's 1 s and entry 1 this call's 2 s.
    UI().ShowMessage("Strategy|Only_One_Card_In_Deck", 2, {});
    auto active = platform::UIPopupManager::Active();
    ASSERT_EQ(active.size(), 2u);  // several messages may be up at once
    for (auto* pop : active) EXPECT_EQ(pop->labels().front()->text(), "Keep {0} card");
    EXPECT_FLOAT_EQ(active[0]->autoHideDelay(), 1.0f);
    EXPECT_FLOAT_EQ(active[1]->autoHideDelay(), 2.0f);
}

TEST_F(Messages, ASureQuestionRunsItsCallbackOnceAndCloses) {
    AddTexts("Menu", {{"Sure", "OK"}, {"Cancel", "Back"}, {"Question_Title", "Question"}});
    int answered = 0;
    UI().PopQuestion(
        "", "Leave the run?", "", [&] { ++answered; }, "", false, nullptr);
    ASSERT_TRUE(ui.WaitVisible("PanelQuestion/Content/UIQuestion/Panel/Node"));
    EXPECT_EQ(ui.Text("UIQuestion/Panel/Node/Title"), "Question");
    EXPECT_EQ(ui.Text("UIQuestion/Panel/Node/Desc"), "Leave the run?");
    EXPECT_FALSE(ui.IsVisible("UIQuestion/Panel/Node/Toggle"));
    EXPECT_FALSE(ui.IsVisible("UIQuestion/Panel/Node/IconBG"));
    EXPECT_EQ(ui.FindAll("UIQuestion/Panel/Node/ButtonContent/Btn1").size(), 0u);
    EXPECT_EQ(Cancel().Blocks, 1);  // the box is modal

    // The buttons come once the box has grown in.
    ASSERT_TRUE(ui.WaitVisible("UIQuestion/Panel/Node/ButtonContent/Btn0"));
    ASSERT_TRUE(ui.ClickText("OK"));
    EXPECT_EQ(answered, 1);
    ASSERT_TRUE(ui.WaitHidden("PanelQuestion/Content/UIQuestion"));
    // Counted again once the box has gone, because closing must not run the callback a second
    // time.
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(Cancel().Blocks, 0);
    EXPECT_TRUE(Cancel().CancelStack.empty());
}

TEST_F(Messages, TheActionFormPutsACancelButtonFirstAndReportsTheToggle) {
    AddTexts("Menu", {{"Cancel", "Back"}});
    int acted = 0;
    std::vector<bool> toggles;
    UI().PopQuestion(
        "Title", "Text", "", "Delete", [&] { ++acted; }, "Don't ask again", false,
        [&](bool on) { toggles.push_back(on); });
    ASSERT_TRUE(ui.WaitVisible("UIQuestion/Panel/Node/ButtonContent/Btn1"));
    EXPECT_EQ(ui.Text("UIQuestion/Panel/Node/ButtonContent/Btn0/Text"), "Back");
    EXPECT_EQ(ui.Text("UIQuestion/Panel/Node/ButtonContent/Btn1/Text"), "Delete");
    ASSERT_TRUE(ui.Click("UIQuestion/Panel/Node/Toggle"));
    // One click on a toggle that started off gives exactly one report, and its value is the new
    // state, true.
    EXPECT_EQ(toggles, std::vector<bool>{true});
    ASSERT_TRUE(ui.Click("UIQuestion/Panel/Node/ButtonContent/Btn0"));
    EXPECT_EQ(acted, 0);  // cancel only closes
    // The next box uses the same path, so this one must be gone first or the later waits could
    // match the old box.
    ASSERT_TRUE(ui.WaitHidden("PanelQuestion/Content/UIQuestion"));

    // Three labels meet two callbacks. A has a null one, B would add 10, and C at index 2 lies
    // past the end of the list, so a count still at 0 shows that B's callback was not run in its
    // place.
    UI().PopQuestion("Title", "Text", "", std::vector<std::string>{"A", "B", "C"},
                     std::vector<UIManager::Action>{nullptr, [&] { acted += 10; }}, "", false, nullptr);
    ASSERT_TRUE(ui.WaitVisible("UIQuestion/Panel/Node/ButtonContent/Btn2"));
    ASSERT_TRUE(ui.ClickText("C"));  // no callback at its position: it only closes
    ASSERT_TRUE(ui.WaitHidden("PanelQuestion/Content/UIQuestion"));
    EXPECT_EQ(acted, 0);
}
