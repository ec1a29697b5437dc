// The prize crew card in the shipped demo stage: it leaves a gun camera and a prize crew on the
// human side's ship. The ship's first hit brings the camera to it and replays the hit between the
// movie banners, which close again after the gunner's line; the ship it destroys is stripped for a
// relic, shown as an icon tip, and for a tech. In pixels, the banners cover the window's top and
// bottom while the gunner speaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "app/GameScenes.h"
#include "campaign/ItemManager.h"
#include "cards/Card.h"
#include "data/ConfigManager.h"
#include "data/MyString.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Image.h"
#include "platform/engine/Scene.h"
#include "platform/views/UIView.h"
#include "presentation/MainScene.h"
#include "save/SaveData.h"
#include "startup/DemoStageFixture.h"
#include "startup/DemoStagePixels.h"
#include "support/PanelTextChecks.h"
#include "support/UiDriver.h"
#include "ui/UIItemIconTips.h"
#include "ui/UIManager.h"
#include "units/Durable.h"
#include "units/Unit.h"

namespace startup_test {
namespace {

constexpr const char* kGunCamera = "main_buff_gun_camera";
constexpr const char* kPrizeCrew = "main_buff_prize_crew";
constexpr const char* kRelic = "main_item_relic_4";

struct Language {
    const char* code;
    const char* replay;  // the gunner's line
};

// The steps of a player who arms the ship with the card and fires on an enemy one hit from its end.
template <class Base>
class PrizeCrewSteps : public Base {
protected:
    bool Play(Card* card, HexCell* cell) {
        bool done = false;
        this->human->SelectCard(card);
        this->human->PlayCard(card, cell, [&](bool) { done = true; }, nullptr);
        return this->RunUntil([&] { return done; }, 900);
    }
    bool Shows(const std::string& text) const {
        platform::GameObject* go = ui.FindByText(text);
        return go && testing_support::UiDriver::IsVisible(go);
    }
    // A tip on screen showing that item's icon.
    static bool ShowsTipOf(const std::string& item) {
        for (const auto& object : platform::Engine::Get().Objects())
            if (auto* tip = object->GetComponent<UIItemIconTips>();
                tip && tip->ConfigLine && tip->ConfigLine->ID == item && testing_support::UiDriver::IsVisible(object.get()))
                return tip->Icon && tip->Icon->sprite().find("relic_core") != std::string::npos;
        return false;
    }
    void ArmTheShip() {
        Card* prize = this->Deal("main_card_prize_1");
        ASSERT_NE(prize, nullptr);
        ASSERT_TRUE(Play(prize, ship->Cell)) << "the prize crew's play never ended";
    }
    // The ship walks up to the enemy, left with one point of hull, and is ordered to fire on it.
    void FireOnTheEnemy() {
        Player* human = this->human;
        enemy->Health->SetValue(1);
        if (human->SelectedUnit != ship) {
            ASSERT_TRUE(ui.ClickObject(ship->gameObject()));
        }
        ASSERT_EQ(human->SelectedUnit, ship);
        ASSERT_FALSE(ship->PossibleMoveCellList.empty());
        HexCell* spot = WalkNextToTheEnemy(ship, enemy);
        ASSERT_TRUE(ui.ClickObject(spot->gameObject()));
        ASSERT_TRUE(this->RunUntil([&] { return !ship->IsNowMoving() && human->SelectedUnit == ship; }));
        const auto& reach = ship->PossibleAttackCellList;
        ASSERT_NE(std::find(reach.begin(), reach.end(), enemy->Cell), reach.end()) << "the ship cannot fire on the enemy";
        ASSERT_TRUE(ui.ClickObject(enemy->gameObject()));
    }

    Unit* ship = nullptr;
    Unit* enemy = nullptr;
    testing_support::UiDriver ui{900};
};

class ShippedPrizeCrew : public PrizeCrewSteps<DemoStageFixture>, public ::testing::WithParamInterface<Language> {
protected:
    void Start() override {
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        platform::Application::SetCommandLineArgs({"startactics", "--stage", "main_stage_demo",
                                                   std::string("-lang-") + GetParam().code});
        GameScenes::Register();
        platform::SceneManager::Get().LoadScene(GameScenes::FirstScene);
    }
};

TEST_P(ShippedPrizeCrew, TheFirstHitIsReplayedBetweenTheBannersAndTheWreckYieldsARelicAndATech) {
    ship = ShipOf(human);
    enemy = ShipOf(opponent);
    ASSERT_NE(ship, nullptr);
    ASSERT_NE(enemy, nullptr);
    ASSERT_FALSE(ItemManager::Instance().IsHaveItem(kRelic));
    ASSERT_TRUE(SaveData::Data);
    const auto& teches = SaveData::Data->PlayerTeches;
    ASSERT_EQ(std::find(teches.begin(), teches.end(), "main_tech_3"), teches.end());

    // The commander meets the card among the rewards of a won battle.
    for (const char* id : {"main_profession_1", "main_profession_3"}) {
        auto profession = ConfigManager::Instance().GetConfig<ConfigProfession>()->GetItem(id);
        ASSERT_TRUE(profession);
        std::vector<std::string> pool;
        for (const auto& card : profession->PrimaryCardSet) pool.push_back(MyString::ToText(card));
        EXPECT_NE(std::find(pool.begin(), pool.end(), "main_card_prize_1"), pool.end()) << id << "'s rewards lack the card";
    }
    ASSERT_NO_FATAL_FAILURE(ArmTheShip());
    EXPECT_EQ(ship->GetBuffStacks(kGunCamera), 1);
    EXPECT_EQ(ship->GetBuffStacks(kPrizeCrew), 1);
    Frames(5);
    const std::vector<std::string> bar = BarBuffs(ship);
    for (const char* id : {kGunCamera, kPrizeCrew})
        EXPECT_NE(std::find(bar.begin(), bar.end(), id), bar.end()) << id << " is not on the ship's buff bar";

    // The hit is filmed first: the camera goes to the ship and the gunner speaks between the banners.
    platform::Camera* camera = platform::Camera::main();
    ASSERT_NE(camera, nullptr);
    const platform::Vector3 view = camera->transform()->position();
    float moved = 0;
    ASSERT_NO_FATAL_FAILURE(FireOnTheEnemy());
    ASSERT_TRUE(ui.WaitUntil(
        [&] {
            moved = std::max(moved, (camera->transform()->position() - view).Magnitude());
            return Shows(GetParam().replay);
        },
        "the gunner's replay"));
    EXPECT_GT(moved, 0.5f) << "the camera never went to the ship";
    MainScene* scene = MainScene::Instance();
    EXPECT_TRUE(UIManager::Instance().IsMovieUIOpened());
    for (platform::GameObject* banner : {scene->TopMovieBlackBanner.Get(), scene->BottomMovieBlackBanner.Get()})
        EXPECT_TRUE(banner && testing_support::UiDriver::IsVisible(banner)) << "the replay shows without a banner";
    // The line stays on screen once the movie view has come in, which hides the battle's layers.
    platform::UIView* movie = UIManager::Instance().GetLayer("MovieLayer");
    ASSERT_TRUE(ui.WaitUntil([&] { return movie && movie->IsVisible(); }, "the movie view"));
    EXPECT_TRUE(Shows(GetParam().replay)) << "the movie view hides the gunner's line";

    ASSERT_TRUE(ui.WaitUntil([&] { return enemy->IsDead() && !ship->IsNowAttacking(); }, "the attack's end", 1500));
    EXPECT_TRUE(ui.WaitUntil([&] { return !UIManager::Instance().IsMovieUIOpened(); }, "the movie view closing", 900));
    EXPECT_TRUE(ui.WaitUntil(
        [&] {
            for (platform::GameObject* banner : {scene->TopMovieBlackBanner.Get(), scene->BottomMovieBlackBanner.Get()})
                if (banner && testing_support::UiDriver::IsVisible(banner)) return false;
            return true;
        },
        "the banners leaving the battle", 300));
    EXPECT_EQ(ship->GetBuffStacks(kGunCamera), 0) << "the camera films more than the first hit";
    EXPECT_EQ(ship->GetBuffStacks(kPrizeCrew), 0) << "the crew stayed after the prize";
    EXPECT_TRUE(ItemManager::Instance().IsHaveItem(kRelic)) << "the wreck gave no relic";
    EXPECT_TRUE(ShowsTipOf(kRelic)) << "no tip shows the relic";
    EXPECT_NE(std::find(teches.begin(), teches.end(), "main_tech_3"), teches.end()) << "the wreck gave no tech";
}

INSTANTIATE_TEST_SUITE_P(DemoStage, ShippedPrizeCrew,
                         ::testing::Values(Language{"en_US", "Gun camera caught the hit. Replaying it for the fleet."},
                                           Language{"zh_CN", "炮位摄像机拍到了命中。正在回放给舰队。"}),
                         [](const auto& info) { return std::string(info.param.code); });

// The replay as the player sees it: black banners across the top and the bottom of the window,
// where the stars and the interface showed before, and the gunner's line on screen.
class PrizeCrewReplayLooks : public PrizeCrewSteps<DemoStagePixels> {
protected:
    // Pixels of the strip, a fraction of the window's height at its top or bottom, that are not black.
    int LitIn(bool top, float share) const {
        const int h = static_cast<int>(static_cast<float>(m_full.height()) * share);
        int lit = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < m_full.width(); ++x)
                lit += Distance(m_full.At(x, top ? y : m_full.height() - 1 - y), {0, 0, 0, 255}) > 12;
        return lit;
    }
};

TEST_P(PrizeCrewReplayLooks, BlackBannersCoverTheTopAndBottomOfTheWindowWhileTheGunnerSpeaks) {
    if (IsSkipped()) return;
    ship = ShipOf(human);
    enemy = ShipOf(opponent);
    ASSERT_NE(ship, nullptr);
    ASSERT_NE(enemy, nullptr);
    ASSERT_NO_FATAL_FAILURE(ArmTheShip());
    Frames(30);
    Capture("_battle");
    const int top = LitIn(true, 0.06f), bottom = LitIn(false, 0.06f);
    ASSERT_GT(top, 20) << "nothing shows at the top of the battle to be covered";
    ASSERT_GT(bottom, 20) << "nothing shows at the bottom of the battle to be covered";
    ASSERT_NO_FATAL_FAILURE(FireOnTheEnemy());
    constexpr const char* kLine = "Gun camera caught the hit. Replaying it for the fleet.";
    // While the gunner speaks, once the movie layer has come in and the battle's own layer has gone.
    auto& uis = UIManager::Instance();
    ASSERT_TRUE(ui.WaitUntil(
        [&] {
            platform::UIView* movie = uis.GetLayer("MovieLayer");
            platform::UIView* main = uis.GetLayer("MainLayer");
            return Shows(kLine) && movie && movie->IsVisible() && main && main->IsHidden();
        },
        "the gunner's line in the movie view", 600));
    Capture("_replay");
    EXPECT_LE(LitIn(true, 0.06f), top / 20) << "the top of the window is not covered";
    EXPECT_LE(LitIn(false, 0.06f), bottom / 20) << "the bottom of the window is not covered";
    // Every text on screen, the line and its speaker, reads clearly inside the window.
    platform::GameObject* line = ui.FindByText(kLine);
    ASSERT_NE(line, nullptr);
    const std::string path = testing_support::UiDriver::PathOf(line);
    EXPECT_GE(testing_support::CheckPanelTexts(m_full, path.substr(0, path.find('/'))), 2) << path;
}

INSTANTIATE_TEST_SUITE_P(DemoStage, PrizeCrewReplayLooks,
                         ::testing::Values(testing_support::WindowSize{1920, 1080},
                                           testing_support::WindowSize{1024, 768}),
                         SizeName);

}  // namespace
}  // namespace startup_test
