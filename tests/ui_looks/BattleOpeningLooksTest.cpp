// The demo battle's camera work as the window shows it, offscreen: the intro pulls the view in from
// afar over its 1.2 s; the opponent's turn asks for its filter, which shows nothing, so the view
// stays unframed through both turns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/Driver.h"
#include "battle/PlayerManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SdlBackend.h"
#include "presentation/CameraController.h"
#include "startup/DemoStageStart.h"
#include "support/OffscreenWindow.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"

namespace {

constexpr int kWidth = 1024, kHeight = 768;

// The battlefield's cells are dark blue; their span across the middle band of the window, where no
// panel lies, tells how near the camera is.
int FieldWidth(const platform::PixelImage& image) {
    int left = kWidth, right = -1;
    for (int y = 230; y < 520; y += 4)
        for (int x = 340; x < 760; ++x) {
            platform::Color32 c = image.At(x, y);
            if (c.b > 30 && c.b > c.r + 12) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    return right < left ? 0 : right - left;
}

// Pixels of the left edge where red clearly leads, as a hexagon frame would tint them.
int OrangeInTheCorner(const platform::PixelImage& image) {
    int orange = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            platform::Color32 c = image.At(x, 300 + y);
            orange += c.r > c.g + 25 && c.r > c.b + 25;
        }
    return orange;
}

class BattleOpeningLooks : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        std::string error;
        m_window = testing_support::OpenOffscreenWindow(kWidth, kHeight, &error);
        if (!m_window) GTEST_SKIP() << "no offscreen window: " << error;
        platform::Engine::Get().SetBackend(m_window.get());
        startup_test::StartDemoStage();
    }
    void TearDown() override {
        WorldFixture::TearDown();
        m_window.reset();
    }
    platform::PixelImage Picture(const std::string& name) {
        platform::PixelImage image = m_window->CaptureFrame();
        if (const char* keep = std::getenv("RENDER_TEST_OUT")) image.SavePng(std::string(keep) + "/" + name + ".png");
        return image;
    }
    std::unique_ptr<platform::SdlBackend> m_window;
};

TEST_F(BattleOpeningLooks, TheIntroPullsTheViewInAndTheEnemyTurnLeavesTheViewUnframed) {
    ASSERT_TRUE(RunUntil([] { return CameraController::Instance() && CameraController::Instance()->IsBattleCameraPlaying; },
                         3000));
    Frames(36);  // 0.6 s, half the intro
    ASSERT_TRUE(CameraController::Instance()->IsBattleCameraPlaying);
    const int far = FieldWidth(Picture("intro_half_way"));
    testing_support::UiDriver ui;
    ASSERT_TRUE(startup_test::WaitForTheOpening(ui));
    platform::PixelImage opened = Picture("intro_over");
    const int near = FieldWidth(opened);
    EXPECT_GT(far, 100) << "the field shows during the intro";
    EXPECT_GT(near, far + 60) << "the view ends nearer than it was half-way";
    EXPECT_LT(OrangeInTheCorner(opened), 40) << "no frame on the human's turn";

    ASSERT_TRUE(ui.Click("PanelBattleInfo/BtnEndTurn"));
    ui.Frames(2);
    if (ui.IsVisible("PanelQuestion/Content/UIQuestion")) {
        ASSERT_TRUE(ui.Click("UIQuestion/Panel/Node/ButtonContent/Btn1"));
    }
    Player* opponent = PlayerManager::Instance().GetOpponentPlayer();
    ASSERT_TRUE(RunUntil([&] { return TurnManager::Instance().CurrentRound->GetCurrentParticipant() == opponent; }, 600));
    Frames(40);
    EXPECT_LT(OrangeInTheCorner(Picture("enemy_turn")), 40) << "the opponent's turn asks for a filter that shows nothing";
    ASSERT_TRUE(RunUntil([] { return startup_test::IsBattleOpenForTheHuman(testing_support::UiDriver{}); }, 3000));
    Frames(60);
    EXPECT_LT(OrangeInTheCorner(Picture("human_turn_again")), 40);
}

}  // namespace
