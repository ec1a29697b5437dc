// The shipped supply cards in the demo stage, played and answered by clicks: the supply cache
// offers its three supplies one after another, and the recon dossier has a ship pick up a power
// cell, then plays its briefing between the movie banners and hands over an item and a tech, and
// leaves an uplink on the ship that picks up credits as the next turn begins.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "battle/Player.h"
#include "campaign/ItemManager.h"
#include "cards/Card.h"
#include "data/records/ItemData.h"
#include "data/records/OneCard.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIView.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/UIGraph.h"
#include "presentation/MainScene.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "startup/DemoStageFixture.h"
#include "support/UiDriver.h"
#include "ui/UIManager.h"
#include "units/Unit.h"

namespace startup_test {
namespace {

constexpr const char* kSupplyList = "PanelSelectSupply/Content/ItemPanelSelectSupply";

class ShippedSupplyCards : public DemoStageFixture {
protected:
    void Play(Card* card, HexCell* cell) {
        human->SelectCard(card);
        human->PlayCard(card, cell, [this](bool) { played = true; }, nullptr);
    }
    bool Shows(const std::string& text) const {
        platform::GameObject* go = ui.FindByText(text);
        return go && testing_support::UiDriver::IsVisible(go);
    }

    testing_support::UiDriver ui{900};
    bool played = false;
};

TEST_F(ShippedSupplyCards, TheSupplyCacheOffersItsSuppliesOneAfterAnother) {
    Unit* ship = ShipOf(human);
    ASSERT_NE(ship, nullptr);
    Card* cache = Deal("main_card_cache_1");
    ASSERT_NE(cache, nullptr);
    const int money = human->GetMoney("main_money_1");
    Play(cache, ship->Cell);
    ASSERT_TRUE(ui.WaitVisible(kSupplyList));
    for (const char* name : {"Credit cache", "Power cell", "Scrapper", "Take nothing"})
        EXPECT_TRUE(Shows(name)) << name << " is not offered";
    ASSERT_TRUE(ui.ClickText("Credit cache"));
    ASSERT_TRUE(ui.WaitUntil([&] { return human->GetMoney("main_money_1") > money; }, "the credits"));
    // The rest stays on offer until the player takes nothing.
    ui.Frames(5);
    EXPECT_TRUE(Shows("Power cell"));
    EXPECT_FALSE(Shows("Credit cache")) << "a taken supply is still offered";
    EXPECT_FALSE(played) << "the card finished while its supplies were on offer";
    ASSERT_TRUE(ui.ClickText("Take nothing"));
    ASSERT_TRUE(ui.WaitHidden(kSupplyList));
    ASSERT_TRUE(ui.WaitUntil([&] { return played; }, "the cache's play ending"));
}

TEST_F(ShippedSupplyCards, TheReconDossierBriefsBetweenTheBannersAndHandsOverTheLensAndTheTech) {
    Unit* ship = ShipOf(human);
    ASSERT_NE(ship, nullptr);
    Card* dossier = Deal("main_card_intel_1");
    ASSERT_NE(dossier, nullptr);
    std::string held;
    for (const auto& item : UserData::Data->Items) held += " " + item->ID;
    ASSERT_FALSE(ItemManager::Instance().IsHaveItem("main_item_relic_3")) << "held:" << held;
    Play(dossier, ship->Cell);
    // The ship picks up a power cell: the one supply, and the way to leave it.
    ASSERT_TRUE(ui.WaitVisible(kSupplyList));
    EXPECT_TRUE(Shows("Power cell"));
    EXPECT_FALSE(Shows("Credit cache"));
    platform::Camera* camera = platform::Camera::main();
    ASSERT_NE(camera, nullptr);
    const platform::Vector3 view = camera->transform()->position();
    float moved = 0;
    ASSERT_TRUE(ui.ClickText("Power cell"));
    ASSERT_TRUE(ui.WaitHidden(kSupplyList)) << "the list stays with only the way to leave it";
    // The camera goes to the ship; the briefing plays between the black banners.
    MainScene* scene = MainScene::Instance();
    ASSERT_TRUE(ui.WaitUntil(
        [&] {
            moved = std::max(moved, (camera->transform()->position() - view).Magnitude());
            return Shows("The dossier holds an old lens and hull plans. Sending both to the fleet.");
        },
        "the briefing"));
    EXPECT_GT(moved, 0.5f) << "the camera never went to the ship";
    EXPECT_TRUE(UIManager::Instance().IsMovieUIOpened());
    // The briefing stays on screen once the movie view has come in, which hides the battle's layers.
    platform::UIView* movie = UIManager::Instance().GetLayer("MovieLayer");
    ASSERT_TRUE(ui.WaitUntil([&] { return movie && movie->IsVisible(); }, "the movie view"));
    EXPECT_TRUE(Shows("The dossier holds an old lens and hull plans. Sending both to the fleet."))
        << "the movie view hides the briefing";
    EXPECT_TRUE(scene->TopMovieBlackBanner && scene->TopMovieBlackBanner->activeSelf());
    EXPECT_TRUE(scene->BottomMovieBlackBanner && scene->BottomMovieBlackBanner->activeSelf());
    ASSERT_TRUE(ui.WaitUntil([&] { return played; }, "the dossier's play ending", 1200));
    EXPECT_FALSE(UIManager::Instance().IsMovieUIOpened()) << "the movie view stayed open";
    // Closing the movie view takes its black banners off the screen with it.
    ui.Frames(30);
    for (platform::GameObject* banner : {scene->TopMovieBlackBanner.Get(), scene->BottomMovieBlackBanner.Get()})
        EXPECT_FALSE(testing_support::UiDriver::IsVisible(banner)) << banner->name() << " stays on the screen";
    // Nor does the frame draw them.
    platform::UIGraph::Walk([&](const platform::GraphicVisit& v) {
        for (platform::GameObject* banner : {scene->TopMovieBlackBanner.Get(), scene->BottomMovieBlackBanner.Get()})
            if (v.gameObject == banner && v.graphic->DrawColor(v.groupAlpha).a > 0.01f)
                ADD_FAILURE() << banner->name() << " is drawn after the movie view closed";
    });
    EXPECT_TRUE(ItemManager::Instance().IsHaveItem("main_item_relic_3"));
    ASSERT_TRUE(SaveData::Data);
    const auto& teches = SaveData::Data->PlayerTeches;
    EXPECT_NE(std::find(teches.begin(), teches.end(), "main_tech_2"), teches.end()) << "the tech was not gained";

    // The uplink the dossier left on the ship hands it a credit cache as the side's next turn begins.
    EXPECT_EQ(ship->GetBuffStacks("main_buff_recon_uplink"), 1);
    RunUntil([] { return TurnManager::Instance().Blocks <= 0; }, 300);
    human->PushPhase();
    ASSERT_TRUE(RunUntil([] { return !IsHumanPhase(); }, 600));
    ASSERT_TRUE(ui.WaitVisible(kSupplyList, 20000)) << "no supply was offered at the next turn";
    EXPECT_TRUE(Shows("Credit cache"));
    const int money = human->GetMoney("main_money_1");
    ASSERT_TRUE(ui.ClickText("Credit cache"));
    ASSERT_TRUE(ui.WaitUntil([&] { return human->GetMoney("main_money_1") > money; }, "the credits"));
    ASSERT_TRUE(ui.WaitHidden(kSupplyList));
    EXPECT_TRUE(RunUntil([&] { return ship->GetBuffStacks("main_buff_recon_uplink") == 0; }, 300))
        << "the uplink stayed after it was used";
}

}  // namespace
}  // namespace startup_test
