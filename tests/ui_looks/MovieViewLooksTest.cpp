// The shipped Recon Dossier in the demo battle, drawn offscreen at two window sizes: its briefing
// plays between black banners along the top and bottom edges, and once the movie view closes the
// battle shows there again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "cards/Card.h"
#include "data/records/OneCard.h"
#include "platform/engine/GameObject.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/text/Format.h"
#include "platform/widgets/RectTransform.h"
#include "presentation/MainScene.h"
#include "support/DemoStageWindow.h"
#include "support/OffscreenWindow.h"
#include "support/UiDriver.h"
#include "support/ShippedGameWindow.h"
#include "support/WindowSizes.h"
#include "ui/UIManager.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

namespace movie_view_looks {
namespace {

using testing_support::WindowSize;

// Plays one card from the hand and compares the lit pixels inside the bottom banner's rectangle at
// three moments: before the play, during the briefing and after it. The first count is the
// yardstick for the other two, so it has to be taken while the hand is showing and before the card
// is selected. The base fixture supplies the window, the UI driver and the frame stepping, and the
// parameter sets the window size.
class MovieViewLooks : public testing_support::DemoStageWindow, public ::testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override {
        DemoStageWindow::SetUp();
        StartDemoStageIn(GetParam(), "en_US");
    }
    // How many pixels of the banner's band stand out from black.
    int LitPixelsUnder(platform::GameObject* banner, const platform::PixelImage& image) const {
        // The rectangle is read afresh on each call and has y pointing up, while picture rows run
        // down, hence the flip in At. Two rows are left out at each edge and every second column
        // is sampled. A band wholly outside the picture counts 0.
        const platform::Rect r = platform::RectTransform::Of(banner)->GetScreenRect();
        int lit = 0;
        for (int y = std::max(0, int(r.yMin()) + 2); y < std::min(image.height(), int(r.yMax()) - 2); ++y)
            for (int x = 0; x < image.width(); x += 2) {
                const platform::Color32 c = image.At(x, image.height() - 1 - y);
                // The three channels are summed: (30,30,30) gives 90 and is still black,
                // (31,30,30) is lit.
                lit += c.r + c.g + c.b > 90;
            }
        return lit;
    }
};

TEST_P(MovieViewLooks, TheDossiersBannersLeaveTheScreenWhenItsMovieViewCloses) {
    Player* human = PlayerManager::Instance().GetMainPlayer();
    ASSERT_NE(human, nullptr);
    Unit* ship = nullptr;
    const std::vector<Unit*> pylons = human->GetPylonList();
    // Takes the first living unit that is not a pylon; its cell becomes the card's target.
    for (Unit* unit : UnitManager::Instance().GetMyUnits(human))
        if (!ship && unit && !unit->IsDead() && std::find(pylons.begin(), pylons.end(), unit) == pylons.end()) ship = unit;
    ASSERT_NE(ship, nullptr);
    bool arrived = false;
    human->AddCardToHand(OneCard::Create("main_card_intel_1", false), [&] { arrived = true; });
    ASSERT_TRUE(ui.WaitUntil([&] { return arrived; }, "the dossier in the hand"));
    Card* dossier = nullptr;
    for (Card* card : human->Hand)
        if (card && card->ThisOneCard && card->ThisOneCard->ID == "main_card_intel_1") dossier = card;
    ASSERT_NE(dossier, nullptr);
    Frames(30);
    MainScene* scene = MainScene::Instance();
    ASSERT_TRUE(scene);
    platform::GameObject* bottom = scene->BottomMovieBlackBanner.Get();
    const int before = LitPixelsUnder(bottom, m_window->CaptureFrame());
    // This floor keeps the later fractions meaningful: with 51 lit samples, the briefing may show
    // at most 4 and the view afterwards needs at least 26.
    ASSERT_GT(before, 50) << "the hand shows along the bottom edge";

    bool played = false;
    human->SelectCard(dossier);
    human->PlayCard(dossier, ship->Cell, [&](bool) { played = true; }, nullptr);
    // The play first asks for a supply, and the briefing is awaited only once one has been
    // clicked.
    ASSERT_TRUE(ui.WaitVisible("PanelSelectSupply/Content/ItemPanelSelectSupply"));
    ASSERT_TRUE(ui.ClickText("Power cell"));
    ASSERT_TRUE(ui.WaitUntil([] { return UIManager::Instance().IsMovieUIOpened(); }, "the briefing"));
    Frames(30);
    platform::PixelImage briefing = m_window->CaptureFrame();
    briefing.SavePng(fmt::format("{}/dossier_briefing_{}x{}.png", m_saveRoot.str(), GetParam().width, GetParam().height));
    EXPECT_LT(LitPixelsUnder(bottom, briefing), before / 10) << "the briefing plays between the banners";

    // The play's own callback ends this wait, so the last picture is taken after the whole play,
    // not just after the briefing.
    ASSERT_TRUE(ui.WaitUntil([&] { return played; }, "the dossier's play ending", 1800));
    Frames(60);
    platform::PixelImage after = m_window->CaptureFrame();
    if (const char* keep = std::getenv("RENDER_TEST_OUT"))
        after.SavePng(fmt::format("{}/dossier_after_{}x{}.png", keep, GetParam().width, GetParam().height));
    EXPECT_FALSE(UIManager::Instance().IsMovieUIOpened());
    EXPECT_GT(LitPixelsUnder(bottom, after), before / 2) << "the bottom banner still covers the hand";
}

INSTANTIATE_TEST_SUITE_P(Shipped, MovieViewLooks, ::testing::Values(WindowSize{1920, 1080}, WindowSize{1024, 768}),
                         testing_support::WindowSizeName);

}  // namespace
}  // namespace movie_view_looks
