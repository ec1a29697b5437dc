// The shipped demo battle as it is heard: the game started as its command line starts it, played
// by the pointer, with a sound device that notes every file it is asked to play. Selecting the ship,
// moving it, playing the laser volley on the enemy, firing at it, a card burning away
// each start their sounds, and so do winning and losing. The laser volley also sets the battle's
// ambience surging, and each battle opens calm.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "data/tables/CardTables.h"
#include "platform/audio/Middleware.h"
#include "platform/audio/SoundOutput.h"
#include "startup/DemoStageStart.h"
#include "support/SoundRecord.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "units/Unit.h"

namespace {

// A device that plays nothing and keeps the name of every file it was given, in order.
class HeardFiles : public platform::audio::SoundOutput {
public:
    int Play(const std::string& path, float, platform::audio::SoundGroup, bool) override {
        files.push_back(std::filesystem::path(path).filename().string());
        playing[next] = true;
        return next++;
    }
    void Stop(int handle) override { playing[handle] = false; }
    bool IsPlaying(int handle) const override { return playing.count(handle) && playing.at(handle); }
    void SetVolume(int, float) override {}
    void SetGroupVolume(platform::audio::SoundGroup, float) override {}

    bool Heard(const std::string& file, std::size_t from = 0) const {
        return std::find(files.begin() + static_cast<std::ptrdiff_t>(std::min(from, files.size())), files.end(), file) !=
               files.end();
    }
    // Handles count from 1, one per file asked for, so a handle's file is files[handle - 1].
    bool IsPlayingFile(const std::string& file) const {
        for (const auto& [handle, on] : playing)
            if (on && handle >= 1 && static_cast<std::size_t>(handle) <= files.size() && files[handle - 1] == file)
                return true;
        return false;
    }
    // What was heard from `from` on, for a failure message.
    std::string Since(std::size_t from) const {
        std::string out;
        for (std::size_t i = from; i < files.size(); ++i) out += files[i] + " ";
        return out;
    }
    std::vector<std::string> files;
    std::map<int, bool> playing;
    int next = 1;
};

class DemoBattleSounds : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        platform::audio::SetOutput(&device);
        startup_test::StartDemoStage();
        ASSERT_TRUE(startup_test::WaitForTheOpening(ui));
        human = PlayerManager::Instance().GetMainPlayer();
        startup_test::FindShipAndEnemy(human, ship, enemy);
        ASSERT_NE(ship, nullptr);
        ASSERT_NE(enemy, nullptr);
    }
    void TearDown() override {
        platform::audio::SetOutput(nullptr);
        WorldFixture::TearDown();
    }
    // Plays the first hand card of that row on the enemy's cell.
    bool PlayCardOnEnemy(const std::string& cardID) {
        for (Card* card : human->Hand)
            if (card && card->ConfigLine && card->ConfigLine->ID == cardID) {
                if (!ui.Click(card->gameObject())) return false;
                const std::size_t held = human->Hand.size();
                if (!ui.ClickObject(enemy->gameObject())) return false;
                return RunUntil([&] { return human->Hand.size() < held; }, 600);
            }
        return false;
    }

    // Brings the ship next to the enemy, as a player does before a short-ranged card.
    void WalkToTheEnemy() {
        ASSERT_TRUE(ui.ClickObject(ship->gameObject()));
        ASSERT_FALSE(ship->PossibleMoveCellList.empty());
        HexCell* target = startup_test::WalkNextToTheEnemy(ship, enemy);
        ASSERT_TRUE(ui.ClickObject(target->gameObject()));
        ASSERT_TRUE(RunUntil([&] { return !ship->IsNowMoving() && human->SelectedUnit == ship; }));
    }

    HeardFiles device;
    testing_support::UiDriver ui;
    Player* human = nullptr;
    Unit* ship = nullptr;
    Unit* enemy = nullptr;
};

TEST_F(DemoBattleSounds, SelectingMovingTheLaserVolleyShootingAndAnExhaustAreHeard) {
    std::size_t mark = device.files.size();
    ASSERT_TRUE(ui.ClickObject(ship->gameObject()));
    EXPECT_TRUE(device.Heard("Unit_Select.wav", mark)) << device.Since(mark);

    // The ship walks next to the enemy.
    mark = device.files.size();
    ASSERT_FALSE(ship->PossibleMoveCellList.empty());
    HexCell* target = startup_test::WalkNextToTheEnemy(ship, enemy);
    ASSERT_TRUE(ui.ClickObject(target->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return !ship->IsNowMoving() && human->SelectedUnit == ship; }));
    for (const char* file : {"Ship_Start_Move.wav", "Ship_Moving.wav", "Ship_Finish_Move.wav"})
        EXPECT_TRUE(device.Heard(file, mark)) << file << " among " << device.Since(mark);

    mark = device.files.size();
    ASSERT_TRUE(PlayCardOnEnemy("main_card_laser_1")) << "the laser volley was not played";
    RunUntil([&] { return device.Heard("Laser_Impact.wav", mark); }, 600);
    for (const char* file : {"Card_Select.wav", "Card_Play.wav", "Laser_Fire.wav", "Laser_Impact.wav"})
        EXPECT_TRUE(device.Heard(file, mark)) << file << " among " << device.Since(mark);

    // Then the ship, chosen again, fires at what is left of the enemy.
    mark = device.files.size();
    ASSERT_FALSE(enemy->IsDead());
    if (human->SelectedUnit != ship) {
        ASSERT_TRUE(ui.ClickObject(ship->gameObject()));
    }
    ASSERT_EQ(human->SelectedUnit, ship);
    ASSERT_TRUE(ui.ClickObject(enemy->gameObject()));
    RunUntil([&] { return device.Heard("Missile_Impact.wav", mark) && device.Heard("Hull_Hit.wav", mark); }, 600);
    for (const char* file : {"Weapon_Fire.wav", "Missile_Launch.wav", "Missile_Impact.wav", "Hull_Hit.wav"})
        EXPECT_TRUE(device.Heard(file, mark)) << file << " among " << device.Since(mark);
    RunUntil([&] { return !ship->IsNowAttacking(); }, 600);

    // A card burnt away from the hand, as an exhausting card or cost does it.
    ASSERT_FALSE(human->Hand.empty());
    mark = device.files.size();
    CardManager::Instance().ExhaustCard(human, human->Hand.front(), nullptr);
    EXPECT_TRUE(RunUntil([&] { return device.Heard("Card_Exhaust.wav", mark); }, 300)) << device.Since(mark);
}

TEST_F(DemoBattleSounds, TheLaserVolleySetsTheAmbienceSurging) {
    EXPECT_EQ(testing_support::LastState("battle_intensity"), "calm");
    EXPECT_TRUE(device.IsPlayingFile("Stage_Amb.wav")) << device.Since(0);
    EXPECT_FALSE(device.Heard("Stage_Amb_surge.wav"));

    WalkToTheEnemy();
    const std::size_t mark = device.files.size();
    ASSERT_TRUE(PlayCardOnEnemy("main_card_laser_1")) << "the laser volley was not played";
    ASSERT_TRUE(RunUntil([&] { return device.IsPlayingFile("Stage_Amb_surge.wav"); }, 600)) << device.Since(mark);
    EXPECT_EQ(testing_support::LastState("battle_intensity"), "surge");
    EXPECT_FALSE(device.IsPlayingFile("Stage_Amb.wav"));
    // The layers of the world enhancements play on under the new track.
    EXPECT_TRUE(device.IsPlayingFile("Stage_Amb_war.wav"));
}

// A battle left surging, as the one before may have been, opens calm all the same.
class DemoBattleAfterASurge : public DemoBattleSounds {
protected:
    void SetUp() override {
        platform::audio::Middleware::Get().SetState("battle_intensity", "surge");
        DemoBattleSounds::SetUp();
    }
};

TEST_F(DemoBattleAfterASurge, TheNextBattleOpensCalm) {
    EXPECT_EQ(testing_support::LastState("battle_intensity"), "calm");
    EXPECT_TRUE(device.IsPlayingFile("Stage_Amb.wav")) << device.Since(0);
    EXPECT_FALSE(device.IsPlayingFile("Stage_Amb_surge.wav"));
}

// How the battle is decided, and what is heard then and not.
struct BattleEnd {
    const char* name;
    bool won;
    const char* heard;
    const char* notHeard;
};
class DemoBattleEndSounds : public DemoBattleSounds, public ::testing::WithParamInterface<BattleEnd> {};

TEST_P(DemoBattleEndSounds, TheBattlesEndSoundsTheWinOrTheLoss) {
    const BattleEnd& c = GetParam();
    bool over = false;
    if (c.won) {
        // As the stage's objective does when its rounds are lived through.
        BattleManager::Instance().PlayerWin(human);
        over = true;
    } else {
        auto pylons = human->GetPylonList();
        ASSERT_EQ(pylons.size(), 1u);
        pylons.front()->Kill(nullptr, PlayerManager::Instance().GetOpponentPlayer(), [&] { over = true; });
    }
    ASSERT_TRUE(RunUntil([&] { return over && device.Heard(c.heard); }, 300)) << device.Since(0);
    EXPECT_FALSE(device.Heard(c.notHeard));
}

INSTANTIATE_TEST_SUITE_P(DemoBattle, DemoBattleEndSounds,
                         ::testing::Values(BattleEnd{"Won", true, "Win_Battle.wav", "Lose_Battle.wav"},
                                           BattleEnd{"LostThePylon", false, "Lose_Battle.wav", "Win_Battle.wav"}),
                         [](const ::testing::TestParamInfo<BattleEnd>& info) { return std::string(info.param.name); });

}  // namespace
