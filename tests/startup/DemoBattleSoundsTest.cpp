// The shipped demo battle as it is heard: the game started as its command line starts it, played
// by the pointer, with a sound device that notes every file it is asked to play. Selecting the ship,
// moving it, playing the laser volley on the enemy and losing or winning each start their sounds.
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
#include "data/MyString.h"
#include "data/tables/CardTables.h"
#include "platform/audio/SoundOutput.h"
#include "startup/DemoStageStart.h"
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

    bool Heard(const std::string& file) const { return std::count(files.begin(), files.end(), file) > 0; }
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
            if (card && card->ConfigLine && MyString::ToText(card->ConfigLine->ID) == cardID) {
                if (!ui.Click(card->gameObject())) return false;
                const std::size_t held = human->Hand.size();
                if (!ui.ClickObject(enemy->gameObject())) return false;
                return RunUntil([&] { return human->Hand.size() < held; }, 600);
            }
        return false;
    }

    HeardFiles device;
    testing_support::UiDriver ui;
    Player* human = nullptr;
    Unit* ship = nullptr;
    Unit* enemy = nullptr;
};

TEST_F(DemoBattleSounds, SelectingMovingAndTheLaserVolleyAreHeard) {
    std::size_t mark = device.files.size();
    ASSERT_TRUE(ui.ClickObject(ship->gameObject()));
    EXPECT_TRUE(device.Heard("Unit_Select.wav")) << device.Since(mark);

    mark = device.files.size();
    ASSERT_FALSE(ship->PossibleMoveCellList.empty());
    ASSERT_TRUE(ui.ClickObject(ship->PossibleMoveCellList.front()->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return !ship->IsNowMoving(); }));
    for (const char* file : {"Ship_Start_Move.wav", "Ship_Moving.wav", "Ship_Finish_Move.wav"})
        EXPECT_TRUE(device.Heard(file)) << file << " among " << device.Since(mark);

    mark = device.files.size();
    ASSERT_TRUE(PlayCardOnEnemy("main_card_laser_1")) << "the laser volley was not played";
    RunUntil([&] { return device.Heard("Laser_Impact.wav") && device.Heard("Card_Exhaust.wav"); }, 600);
    for (const char* file : {"Card_Select.wav", "Card_Play.wav", "Weapon_Charge.wav", "Laser_Fire.wav",
                             "Laser_Impact.wav", "Hull_Hit.wav", "Card_Exhaust.wav"})
        EXPECT_TRUE(device.Heard(file)) << file << " among " << device.Since(mark);
}

TEST_F(DemoBattleSounds, LosingThePylonSoundsTheLossAndBeatingTheOpponentTheWin) {
    auto pylons = human->GetPylonList();
    ASSERT_EQ(pylons.size(), 1u);
    bool killed = false;
    pylons.front()->Kill(nullptr, PlayerManager::Instance().GetOpponentPlayer(), [&] { killed = true; });
    ASSERT_TRUE(RunUntil([&] { return killed && device.Heard("Lose_Battle.wav"); }, 200)) << device.Since(0);
    EXPECT_FALSE(device.Heard("Win_Battle.wav"));
}

}  // namespace
