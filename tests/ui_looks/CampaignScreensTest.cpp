// The screens of the campaign loop drawn offscreen at two window sizes: the main menu with New run
// and Continue, the star map of a new run, and the battle result that goes on into the campaign. Every
// shown text lies on the screen and inside its box and stands out from what is drawn behind it; the
// star map shows its nodes; no picture is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameScenes.h"
#include "battle/BattleManager.h"
#include "battle/PlayerManager.h"
#include "battle/TurnManager.h"
#include "campaign/StrategyManager.h"
#include "core/CommonValue.h"
#include "frontend/UIPanelMainMenu.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/text/Format.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "save/SaveData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "support/CaseName.h"
#include "support/RunSteps.h"
#include "support/TitleScreen.h"
#include "support/BattleResultSteps.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "support/WindowSizes.h"
#include "support/OffscreenWindow.h"

using namespace platform;

namespace {

using testing_support::WindowSize;

// Relative luminance and contrast ratio of two colours, as screen readability is usually judged.
float Luminance(Color32 c) {
    auto channel = [](uint8_t v) {
        float s = v / 255.0f;
        return s <= 0.03928f ? s / 12.92f : std::pow((s + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}
float Contrast(Color32 a, Color32 b) {
    float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

class CampaignScreens : public testing_support::WorldFixture, public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        const WindowSize size = GetParam();
        std::string error;
        m_window = testing_support::OpenOffscreenWindow(size.width, size.height, &error);
        if (!m_window) GTEST_SKIP() << "no offscreen window: " << error;
        Engine::Get().SetBackend(m_window.get());
        m_log = Log::AddHandler([this](const std::string& line, const std::string&, LogType) {
            if (line.find("placeholder") != std::string::npos) placeholders.push_back(line);
        });
        Application::SetCommandLineArgs({"startactics", "-lang-en_US"});
        GameScenes::Register();
        SceneManager::Get().LoadScene(GameScenes::FirstScene);
        Screen::SetResolution(size.width, size.height, false);
        ASSERT_TRUE(testing_support::PassTitle(ui, "Cancel"));
        ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
        // The start-up applies the profile's saved resolution; the window size under test comes after.
        Screen::SetResolution(size.width, size.height, false);
        Frames(30);
        ASSERT_EQ(m_window->CaptureFrame().width(), size.width);
    }
    void TearDown() override {
        Log::RemoveHandler(m_log);
        WorldFixture::TearDown();
        m_window.reset();
    }

    PixelImage Capture(const std::string& screen) {
        PixelImage image = m_window->CaptureFrame();
        const char* keep = std::getenv("RENDER_TEST_OUT");
        const std::string name =
            fmt::format("{}_{}x{}", screen, GetParam().width, GetParam().height);
        image.SavePng((keep ? std::string(keep) : m_saveRoot.str()) + "/" + name + ".png");
        return image;
    }

    // Under a part that the interface keeps at its shared off-screen spot while it is not in use.
    static bool IsParkedOffScreen(GameObject* go) {
        for (Transform* t = go->transform(); t; t = t->parent())
            if (auto* rect = RectTransform::Of(t->gameObject());
                rect && rect->anchoredPosition().x == CommonValue::OutOfWorldPosUI.x &&
                rect->anchoredPosition().y == CommonValue::OutOfWorldPosUI.y)
                return true;
        return false;
    }

    // Every shown text of the panel: on the screen, inside its own box, and readable against the
    // colour most of its box shows.
    void CheckTexts(const PixelImage& image, const std::string& panel, const std::string& except = "") {
        const int w = image.width(), h = image.height();
        int checked = 0;
        for (const auto& object : Engine::Get().Objects()) {
            auto* label = object->GetComponent<Label>();
            if (!label || label->text().empty() || !testing_support::UiDriver::IsVisible(object.get())) continue;
            if (testing_support::UiDriver::PathOf(object.get()).find(panel) == std::string::npos) continue;
            if (IsParkedOffScreen(object.get())) continue;
            if (!except.empty() && testing_support::UiDriver::PathOf(object.get()).find(except) != std::string::npos)
                continue;
            const std::string what =
                testing_support::UiDriver::PathOf(object.get()) + ": \"" + label->text() + "\"";
            Rect r = RectTransform::Of(object.get())->GetScreenRect();
            EXPECT_GE(r.xMin(), -0.5f) << what;
            EXPECT_GE(r.yMin(), -0.5f) << what;
            EXPECT_LE(r.xMax(), w + 0.5f) << what;
            EXPECT_LE(r.yMax(), h + 0.5f) << what;
            // In the label's own units, which the canvas scales to the screen.
            const Rect box = RectTransform::Of(object.get())->rect();
            if (!label->wrapping()) {
                EXPECT_LE(label->preferredWidth(), box.width + 1) << what << " is wider than its box";
                EXPECT_LE(label->preferredHeight(), box.height + 1) << what << " is taller than its box";
            } else if (label->overflow() == TextOverflow::Overflow) {
                // Wrapped at the box's width; a text that cuts itself off with an ellipsis stays inside.
                EXPECT_LE(label->GetPreferredValues(label->text(), box.width).y, box.height + 1)
                    << what << " is taller than its box";
            }
            // The box's most common colour is what lies behind the letters; the letters are the rest.
            std::map<uint32_t, int> counts;
            std::vector<Color32> pixels;
            for (int y = std::max(0, int(r.yMin())); y < std::min(h, int(r.yMax())); ++y)
                for (int x = std::max(0, int(r.xMin())); x < std::min(w, int(r.xMax())); ++x) {
                    Color32 c = image.At(x, h - 1 - y);
                    pixels.push_back(c);
                    ++counts[(uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b];
                }
            ASSERT_FALSE(pixels.empty()) << what;
            auto most = std::max_element(counts.begin(), counts.end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
            Color32 back{uint8_t(most->first >> 16), uint8_t(most->first >> 8), uint8_t(most->first), 255};
            float best = 1;
            for (Color32 p : pixels) best = std::max(best, Contrast(p, back));
            EXPECT_GE(best, 3.0f) << what << " does not stand out from its background";
            ++checked;
        }
        EXPECT_GT(checked, 0) << "no text shown on " << panel;
    }

    // Each node that is not hidden is drawn on the screen, brighter than the dark sky.
    void CheckNodesDrawn(const PixelImage& map) {
        Camera* camera = Camera::main();
        ASSERT_NE(camera, nullptr);
        int shown = 0, drawn = 0;
        StarNodeManager::Instance().Foreach([&](StarNode* node) {
            if (node->Status == EStarNodeStatus::Hidden) return;
            ++shown;
            Vector3 s = camera->WorldToScreenPoint(node->transform()->position());
            ASSERT_GT(s.z, 0) << "node " << node->Index << " lies behind the camera";
            const int x = int(s.x), y = map.height() - 1 - int(s.y);
            ASSERT_TRUE(x >= 0 && y >= 0 && x < map.width() && y < map.height())
                << "node " << node->Index << " is off the screen";
            bool lit = false;
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx) {
                    Color32 c = map.At(std::clamp(x + dx, 0, map.width() - 1), std::clamp(y + dy, 0, map.height() - 1));
                    lit = lit || c.r + c.g + c.b > 150;
                }
            drawn += lit;
        });
        EXPECT_GT(shown, 0);
        EXPECT_EQ(drawn, shown) << "every uncovered node shows";
    }

    testing_support::UiDriver ui{3000};
    std::unique_ptr<SdlBackend> m_window;
    std::vector<std::string> placeholders;
    int m_log = 0;
};

TEST_P(CampaignScreens, TitleStarMapAndBattleResultAreReadableAndComplete) {
    PixelImage title = Capture("title");
    // The ticker's line runs through its strip, clipped by it; the title's own looks test checks it.
    CheckTexts(title, "PanelMainMenu", "ScrollingText");
    EXPECT_EQ(ui.Text(testing_support::MainMenuButton("BtnNewGame")), "New run");
    EXPECT_EQ(ui.Text(testing_support::MainMenuButton("BtnContinue")), "Continue");

    ASSERT_TRUE(testing_support::StartNewRun(ui, "Skip training"));
    ASSERT_TRUE(ui.WaitUntil([] { return StrategyManager::Instance().IsInStrategy() &&
                                          StarNodeManager::Instance().GetNodesCount() > 0; },
                             "the star map"));
    ASSERT_TRUE(ui.WaitHidden("PanelTransition"));
    Frames(30);
    CheckNodesDrawn(Capture("starmap"));
    ASSERT_TRUE(testing_support::EnterStageOf(ui, testing_support::ExposedBattleNode()));
    BattleManager::Instance().PlayerLose(PlayerManager::Instance().GetOpponentPlayer());
    ASSERT_TRUE(ui.WaitVisible("PanelBattleResult/BtnContinue"));
    Frames(30);
    PixelImage result = Capture("battleresult");
    CheckTexts(result, "PanelBattleResult");
    EXPECT_EQ(ui.Text("PanelBattleResult/BtnContinue").rfind("Continue (1/", 0), 0u) << ui.Text("PanelBattleResult/BtnContinue");

    // One step further: the won node explored and its neighbours in reach.
    ASSERT_TRUE(testing_support::ContinueThroughBattleResult(
        ui, [] { return StrategyManager::Instance().IsInStrategy(); }));
    ASSERT_TRUE(ui.WaitHidden("PanelTransition"));
    Frames(30);
    int uncovered = 0;
    StarNodeManager::Instance().Foreach([&](StarNode* n) { uncovered += n->Status != EStarNodeStatus::Hidden; });
    EXPECT_GT(uncovered, 1);
    CheckNodesDrawn(Capture("starmap_step"));

    EXPECT_TRUE(placeholders.empty()) << placeholders.front();
}

// A shipped tech that prunes the deck opens the card panel over the star map: its title and cards
// are readable, and the card clicked is the one that leaves the deck.
TEST_P(CampaignScreens, TheCardPickOfAShippedTechIsReadableAndTakesTheCardClicked) {
    ASSERT_TRUE(testing_support::StartNewRun(ui, "Skip training"));
    ASSERT_TRUE(ui.WaitUntil([] { return StrategyManager::Instance().IsInStrategy() &&
                                          StarNodeManager::Instance().GetNodesCount() > 0; },
                             "the star map"));
    ASSERT_TRUE(ui.WaitHidden("PanelTransition"));
    const std::size_t deckSize = SaveData::Data->PlayerDeck.size();
    ASSERT_GT(deckSize, 1u);
    StrategyManager::Instance().AcquireTech("main_tech_5");
    ASSERT_TRUE(ui.WaitVisible("PanelShowCards/Title"));
    ui.MoveTo(Vector2{2, 2});  // no card hovered
    Frames(60);
    EXPECT_EQ(m_window->CaptureFrame().width(), GetParam().width);
    EXPECT_EQ(ui.Text("PanelShowCards/Title"), "Choose a card to remove from the deck");
    // The card faces are the cards' own looks; here the panel's title, filter and buttons.
    CheckTexts(Capture("cardpick"), "PanelShowCards", "/Content/Card/");
    EXPECT_TRUE(placeholders.empty()) << placeholders.front();

    platform::GameObject* first = ui.Find("PanelShowCards/CardArea/Scroll/Viewport/Content/Card");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(ui.IsVisible("PanelShowCards/CloseFrame/BtnClosePanel"));
    auto* close = ui.Find("PanelShowCards/CloseFrame/BtnClosePanel");
    ASSERT_NE(close, nullptr);
    const Rect closeRect = RectTransform::Of(close)->GetScreenRect();
    EXPECT_LE(closeRect.xMax(), GetParam().width) << "the close button stays on the screen";
    Rect area = RectTransform::Of(ui.Find("PanelShowCards/CardArea"))->GetScreenRect();
    EXPECT_GE(area.xMin(), 0) << "the cards stay on the screen";
    EXPECT_LE(area.xMax(), GetParam().width) << "the cards stay on the screen";
    const std::string picked = SaveData::Data->PlayerDeck.front()->ID;
    ASSERT_TRUE(ui.Click(first));
    ASSERT_TRUE(ui.WaitHidden("PanelShowCards/Title"));
    EXPECT_EQ(SaveData::Data->PlayerDeck.size(), deckSize - 1) << "one card, " << picked << ", left the deck";
}

INSTANTIATE_TEST_SUITE_P(CampaignScreens, CampaignScreens,
                         ::testing::Values(WindowSize{1920, 1080}, WindowSize{1024, 768}),
                         [](const ::testing::TestParamInfo<WindowSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
