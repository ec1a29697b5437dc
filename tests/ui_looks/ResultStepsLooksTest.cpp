// The result panel of the demo battle, started as "--stage main_stage_demo" in an offscreen window
// at two sizes and in both languages, gone through as a player: the choice of rewards (the money
// picked by a click on its box), the money gained, the attachments, the way back. No text shows
// raw markup, the money names its currencies with their icons, every reward box holds its texts,
// and every Continue is clicked where it is drawn until the star map shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "battle/BattleManager.h"
#include "battle/PlayerManager.h"
#include "battle/StageManager.h"
#include "campaign/StrategyManager.h"
#include "data/EmojiText.h"
#include "data/MyString.h"
#include "data/tables/StarMapTables.h"
#include "frontend/UIPanelMainMenu.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/text/Format.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/UIGraph.h"
#include "rewards/UIPanelBattleResult.h"
#include "rewards/UIRewardChoiceWidgets.h"
#include "rewards/UIRewardContent.h"
#include "starmap/StarNodeManager.h"
#include "support/DrawnWidgets.h"
#include "support/DemoStageWindow.h"
#include "support/PanelTextChecks.h"
#include "support/UiDriver.h"

using namespace platform;

namespace {

// Plays the demo battle's result panel through once per case, a window size paired with a
// language. The base fixture opens the stage, the test replaces the stage's rewards and ends the
// battle, then takes turns between CheckStep, which examines what is drawn, and a click that moves
// the panel on. StepReady stands between the two, because a step counts as ready once the panel's
// ClickMask is gone. The order of the rewards fixes the step numbers, so the reward list,
// RewardIdx and the expected button texts have to change together.
struct ResultCase {
    testing_support::WindowSize size;
    const char* language;
    // A pattern filled in while the test runs, hence fmt::runtime at its use: "Continue ({}/4)"
    // with 2 gives "Continue (2/4)".
    const char* continueStep;  // the button's text at step {} of 4
};

class ResultStepsLooks : public testing_support::DemoStageWindow, public ::testing::WithParamInterface<ResultCase> {
protected:
    void SetUp() override {
        DemoStageWindow::SetUp();
        StartDemoStageIn(GetParam().size, GetParam().language);
    }

    PixelImage Capture(const std::string& screen) {
        Frames(20);
        PixelImage image = m_window->CaptureFrame();
        // A frame of another width would mean that the checks judge a layout other than the one
        // this case asks for.
        EXPECT_EQ(image.width(), GetParam().size.width);
        // Pictures go to RENDER_TEST_OUT if it is set, else to the test's save folder. Language
        // and size are part of the name, so the cases do not overwrite each other:
        // result_choice_en_US_1920x1080.png.
        const char* keep = std::getenv("RENDER_TEST_OUT");
        const std::string name = fmt::format("result_{}_{}_{}x{}", screen, GetParam().language, GetParam().size.width,
                                             GetParam().size.height);
        image.SavePng((keep ? std::string(keep) : m_saveRoot.str()) + "/" + name + ".png");
        return image;
    }
    bool StepReady() {
        return ui.WaitUntil([&] { return !ui.IsVisible("PanelBattleResult/ClickMask"); }, "the step's widgets");
    }
    // Strategy mode alone is not enough: the nodes must exist and the main menu must be out of
    // sight before the map counts as shown.
    static bool OnStarMap() {
        return StrategyManager::Instance().IsInStrategy() && StarNodeManager::Instance().GetNodesCount() > 0 &&
               !UIPanelMainMenu::Get()->IsVisible();
    }

    // What the panel shows now: readable, inside its boxes, and no markup left for the player to read.
    void CheckStep(const std::string& screen) {
        SCOPED_TRACE(screen);
        PixelImage image = Capture(screen);
        // Requires at least one checked text, so a panel that shows nothing cannot pass unnoticed.
        EXPECT_GT(testing_support::CheckPanelTexts(image, "PanelBattleResult"), 0);
        // Goes through all engine objects and keeps the visible labels with the panel's name
        // somewhere in their path.
        for (const auto& object : Engine::Get().Objects()) {
            auto* label = object->GetComponent<Label>();
            if (!label || !testing_support::UiDriver::IsVisible(object.get())) continue;
            if (testing_support::UiDriver::PathOf(object.get()).find("PanelBattleResult") == std::string::npos) continue;
            // Looks for the start of each tag, since what follows the colon varies. EXPECT lets
            // the loop go on, so one run reports all the leftovers of a step.
            for (const char* markup : {"[E:", "[p]", "[n]", "[L:", "[V:", "[KW:"})
                EXPECT_EQ(label->text().find(markup), std::string::npos) << "\"" << label->text() << "\" shows " << markup;
        }
        CheckBoxesHoldTheirTexts();
    }

    // Every text drawn inside a reward's choice or attachment box stays inside the box.
    void CheckBoxesHoldTheirTexts() {
        // Brings the layout up to date first, or the rectangles read below could belong to an
        // earlier text.
        Canvas::ForceUpdateCanvases();
        std::vector<std::pair<GameObject*, Rect>> boxes;
        std::vector<std::pair<GraphicVisit, Rect>> texts;
        // Boxes and texts are gathered first and compared afterwards, so the result does not
        // depend on which of them the walk meets first.
        UIGraph::Walk([&](const GraphicVisit& v) {
            if (!testing_support::UiDriver::IsVisible(v.gameObject)) return;
            const Rect screen = testing_support::ScreenRect(v);
            if (v.gameObject->GetComponent<UIItemRewardSelect>() || v.gameObject->GetComponent<UIItemRewardAttachment>())
                boxes.push_back({v.gameObject, screen});
            else if (dynamic_cast<const Label*>(v.graphic))
                texts.push_back({v, screen});
        });
        for (const auto& [box, boxRect] : boxes)
            for (const auto& [visit, screen] : texts) {
                // A text is measured against the box it sits under in the hierarchy; one that
                // merely overlaps another reward's box is not compared with it.
                if (!visit.gameObject->transform()->IsChildOf(box->transform())) continue;
                auto bounds = testing_support::TextBounds(visit, screen);
                if (!bounds) continue;
                EXPECT_TRUE(testing_support::Inside(*bounds, boxRect, 1))
                    << "\"" << dynamic_cast<const Label*>(visit.graphic)->text() << "\" runs out of its box";
            }
    }

    void ClickContinue(const std::string& text) {
        ASSERT_TRUE(StepReady());
        EXPECT_EQ(ui.Text("PanelBattleResult/BtnContinue"), text);
        // A failed ASSERT returns from this helper alone, so the caller has to ask HasFatalFailure
        // before it goes on.
        ASSERT_TRUE(ui.Click("PanelBattleResult/BtnContinue")) << text;
        Frames(20);
        const char* const skip = "PanelQuestion/Content/UIQuestion/Panel/Node/ButtonContent/Btn1";
        // The question does not follow each step, so its second button (they count from Btn0) is
        // clicked just when it is there.
        if (ui.IsVisible(skip)) {
            ASSERT_TRUE(ui.Click(skip));
        }
    }

};

TEST_P(ResultStepsLooks, EachStepIsReadableWithoutMarkupAndIsClickedThroughToTheStarMap) {
    // A reference to the stage's own config: the rewards must be replaced here before PlayerLose
    // below brings up the result panel.
    auto& stage = *StageManager::Instance().ConfigLine;
    stage.Rewards.clear();
    for (const char* id : {"main_reward_select", "main_reward_add_money", "main_reward_attachments"})
        stage.Rewards.push_back(MyString::From(id));
    // The battle is won by making the opponent lose, without playing it.
    BattleManager::Instance().PlayerLose(PlayerManager::Instance().GetOpponentPlayer());
    ASSERT_TRUE(ui.WaitVisible("PanelBattleResult/BtnContinue"));
    UIPanelBattleResult* panel = UIPanelBattleResult::Get();
    ASSERT_TRUE(StepReady());

    // The choice: three boxes; the money's box is picked by a click on it.
    CheckStep("choice");
    UIItemRewardSelect* money = nullptr;
    // Boxes without a config line are passed over, and the ID picks the money whatever its place
    // among the three.
    for (auto* box : panel->Content->gameObject()->GetComponentsInChildren<UIItemRewardSelect>(false))
        if (box->ConfigLine && box->ConfigLine->ID == "main_reward_add_money") money = box;
    ASSERT_NE(money, nullptr);
    ASSERT_TRUE(ui.Click(money->gameObject()));
    // The choice was index 0. The click on the box moves the panel on by itself, with no press of
    // Continue for this step.
    ASSERT_TRUE(ui.WaitUntil([&] { return panel->RewardIdx == 1; }, "the picked reward as the next step"));

    // The money gained, twice: each currency with its icon over its placeholder.
    int index = 2;
    // The picked reward becomes a step of its own, so three listed rewards make four steps: the
    // choice, the picked money, the listed money, the attachments. The two money steps are
    // therefore numbers 2 and 3.
    for (const char* step : {"money_picked", "money"}) {
        ASSERT_TRUE(StepReady());
        EXPECT_EQ(panel->Content->Type, ERewardType::AddMoney);
        CheckStep(step);
        // The icons belong to the component beside the text's label. Two are expected, each
        // present, visible and drawn with a "money_" sprite.
        EmojiText* emoji = panel->Content->Detail->gameObject()->GetComponent<EmojiText>();
        ASSERT_NE(emoji, nullptr);
        ASSERT_EQ(emoji->AllEmojiIcons.size(), 2u) << panel->Content->Detail->text();
        for (const EmojiIcon& icon : emoji->AllEmojiIcons) {
            ASSERT_NE(icon.Icon.Get(), nullptr);
            EXPECT_TRUE(testing_support::UiDriver::IsVisible(icon.Icon.Get()->gameObject()));
            EXPECT_NE(icon.Icon.Get()->sprite().find("money_"), std::string::npos) << icon.Icon.Get()->sprite();
        }
        ClickContinue(fmt::format(fmt::runtime(GetParam().continueStep), index++));
        if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(StepReady());
    EXPECT_EQ(panel->Content->Type, ERewardType::RandomAttachments);
    CheckStep("attachments");
    // Clicked directly from here on, so the button's words on the last two steps are not compared.
    ASSERT_TRUE(ui.Click("PanelBattleResult/BtnContinue"));
    ASSERT_TRUE(StepReady());
    CheckStep("way_back");
    ASSERT_TRUE(ui.Click("PanelBattleResult/BtnContinue"));
    // Both conditions are awaited together, as a map that is ready under a still visible result
    // panel is not yet the way back.
    EXPECT_TRUE(ui.WaitUntil([] { return OnStarMap() && !UIPanelBattleResult::Get()->IsVisible(); }, "the star map"));
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, ResultStepsLooks,
    ::testing::Values(ResultCase{{1920, 1080}, "en_US", "Continue ({}/4)"}, ResultCase{{1024, 768}, "en_US", "Continue ({}/4)"},
                      ResultCase{{1920, 1080}, "zh_CN", "继续（{}/4）"}, ResultCase{{1024, 768}, "zh_CN", "继续（{}/4）"}),
    [](const ::testing::TestParamInfo<ResultCase>& info) {
        // GoogleTest accepts letters, digits and underscores in a case name, which this keeps to:
        // en_US_1920x1080.
        return fmt::format("{}_{}x{}", info.param.language, info.param.size.width, info.param.size.height);
    });

}  // namespace
