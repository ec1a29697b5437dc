// The prize crew card in the shipped demo stage: it leaves a gun camera and a prize crew on the
// human side's ship. The ship's first hit brings the camera to it and replays the hit between the
// movie banners, which close again after the gunner's line; the ship it destroys is stripped for a
// relic, shown as an icon tip, and for a tech.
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
#include "presentation/MainScene.h"
#include "save/SaveData.h"
#include "startup/DemoStageFixture.h"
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

class ShippedPrizeCrew : public DemoStageFixture, public ::testing::WithParamInterface<Language> {
protected:
    void Start() override {
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        platform::Application::SetCommandLineArgs({"startactics", "--stage", "main_stage_demo",
                                                   std::string("-lang-") + GetParam().code});
        GameScenes::Register();
        platform::SceneManager::Get().LoadScene(GameScenes::FirstScene);
    }
    bool Play(Card* card, HexCell* cell) {
        bool done = false;
        human->SelectCard(card);
        human->PlayCard(card, cell, [&](bool) { done = true; }, nullptr);
        return RunUntil([&] { return done; }, 900);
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

    testing_support::UiDriver ui{900};
};

TEST_P(ShippedPrizeCrew, TheFirstHitIsReplayedBetweenTheBannersAndTheWreckYieldsARelicAndATech) {
    Unit* ship = ShipOf(human);
    Unit* enemy = ShipOf(opponent);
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
    Card* prize = Deal("main_card_prize_1");
    ASSERT_NE(prize, nullptr);
    ASSERT_TRUE(Play(prize, ship->Cell)) << "the prize crew's play never ended";
    EXPECT_EQ(ship->GetBuffStacks(kGunCamera), 1);
    EXPECT_EQ(ship->GetBuffStacks(kPrizeCrew), 1);
    Frames(5);
    const std::vector<std::string> bar = BarBuffs(ship);
    for (const char* id : {kGunCamera, kPrizeCrew})
        EXPECT_NE(std::find(bar.begin(), bar.end(), id), bar.end()) << id << " is not on the ship's buff bar";

    // The player walks the ship up to an enemy with one point of hull left and fires on it: the hit
    // is filmed first.
    enemy->Health->SetValue(1);
    if (human->SelectedUnit != ship) {
        ASSERT_TRUE(ui.ClickObject(ship->gameObject()));
    }
    ASSERT_EQ(human->SelectedUnit, ship);
    ASSERT_FALSE(ship->PossibleMoveCellList.empty());
    HexCell* spot = WalkNextToTheEnemy(ship, enemy);
    ASSERT_TRUE(ui.ClickObject(spot->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return !ship->IsNowMoving() && human->SelectedUnit == ship; }));
    const auto& reach = ship->PossibleAttackCellList;
    ASSERT_NE(std::find(reach.begin(), reach.end(), enemy->Cell), reach.end()) << "the ship cannot fire on the enemy";
    platform::Camera* camera = platform::Camera::main();
    ASSERT_NE(camera, nullptr);
    const platform::Vector3 view = camera->transform()->position();
    float moved = 0;
    ASSERT_TRUE(ui.ClickObject(enemy->gameObject()));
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

}  // namespace
}  // namespace startup_test
