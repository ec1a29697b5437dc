// The GM overlay and the content presets change the profile as their buttons say, and only where
// the game is in the state a button needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "campaign/ItemManager.h"
#include "core/AppRoot.h"
#include "data/records/ItemData.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/widgets/UIFactory.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "tools/GMScreens.h"
#include "tools/PanelGM.h"
#include "tools/UISavesLevelMenu.h"

namespace {

class GMPanel : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        platform::UIFactory::EnsureEventSystem();
        UserData::LoadOrCreate("TestPlayer");
        auto* canvas = platform::UIFactory::CreateCanvas("GMCanvas");
        panel = GMScreens::BuildPanelGM(canvas->transform());
        // The buttons can be clicked only while the panel is active; the frame lets it come up
        // before a test presses one.
        panel->gameObject()->SetActive(true);
        Frame();
    }
    // Returns the IDs in the order gained and keeps repeats, so the tests can count how often an
    // item was given.
    std::vector<std::string> Acquired() const {
        std::vector<std::string> out;
        for (auto& a : ItemManager::Instance().AcquiredItems) out.push_back(a.ID);
        return out;
    }
    PanelGM* panel = nullptr;
    testing_support::UiDriver ui;
};

TEST_F(GMPanel, TheFullPresetTwiceDuplicatesNothingAndAddsStrangeletsEachTime) {
    ASSERT_TRUE(ui.Click("PanelGM/Box/Buttons/Btn100"));
    EXPECT_FALSE(panel->gameObject()->activeSelf());  // done: the overlay hides
    // The first press hid the overlay, so it has to be shown again and given a frame before the
    // second press can hit a button.
    panel->gameObject()->SetActive(true);
    Frame();
    ASSERT_TRUE(ui.Click("PanelGM/Box/Buttons/Btn100"));
    auto& profile = *UserData::Data;
    EXPECT_TRUE(profile.IsGuidePlayed);
    // The preset adds to the balance instead of setting it: 2 presses x 10000. The chapter and
    // difficulty lists below get no second entry.
    EXPECT_EQ(profile.Strangelet, 20000);
    EXPECT_EQ(profile.FinishChapterList,
              (std::vector<std::string>{"main_chapter_1", "main_chapter_2", "main_chapter_3", "main_chapter_4"}));
    EXPECT_EQ(profile.FinishDifficultyList, (std::vector<std::string>{"main_difficulty_1", "main_difficulty_2"}));
    // Weapons, biographies, relics and guides; not the other kinds.
    std::vector<std::string> acquired = Acquired();
    // AcquiredItems is not filtered for repeats: each of the two presses adds a guide_1.
    EXPECT_EQ(std::count(acquired.begin(), acquired.end(), "guide_1"), 2);
    EXPECT_EQ(std::count(acquired.begin(), acquired.end(), "other_1"), 0);
    // Saved: a fresh load sees the same profile.
    UserData::LoadOrCreate("TestPlayer");
    // Read through UserData::Data and not through `profile`, which refers to the object held
    // before the load.
    EXPECT_EQ(UserData::Data->Strangelet, 20000);
}

TEST_F(GMPanel, ThePartialPresetsDrawOneNumberPerEligibleRow) {
    constexpr int eligible = 12;  // one weapon, one biography, ten relics
    std::set<size_t> gained;
    // Counts the random draws without seeing them. After the preset the next number is noted, then
    // the same seed is replayed, 12 numbers are skipped and the thirteenth must match. With 11 or
    // 13 draws in the preset the two sequences would be out of step.
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        // Emptied for every seed, so that Acquired() below counts the gains of one run only.
        ItemManager::Instance().AcquiredItems.clear();
        platform::Random::InitState(seed);
        PanelGM::Preset30();
        float next = platform::Random::value();
        platform::Random::InitState(seed);
        for (int i = 0; i < eligible; ++i) platform::Random::value();
        EXPECT_EQ(next, platform::Random::value()) << "seed " << seed;
        for (auto& id : Acquired()) EXPECT_TRUE(id.starts_with("relic_") || id == "weapon_1" || id == "bio_1") << id;
        gained.insert(Acquired().size());
    }
    EXPECT_GT(gained.size(), 1u) << "the count gained should vary from seed to seed";
    EXPECT_EQ(UserData::Data->FinishChapterList, (std::vector<std::string>{"main_chapter_1", "main_chapter_2"}));
    // Six runs x 100, while the two chapters were entered just once. Preset70 then adds 200 and a
    // third chapter.
    EXPECT_EQ(UserData::Data->Strangelet, 600);
    PanelGM::Preset70();
    EXPECT_EQ(UserData::Data->FinishChapterList.size(), 3u);
    EXPECT_EQ(UserData::Data->Strangelet, 800);
}

TEST_F(GMPanel, StarMapAndStageButtonsOnlyHideThePanelOutsideTheirState) {
    // With run data in place, it is the game status that keeps these buttons from acting, and not
    // a missing save.
    SaveData::Data = std::make_unique<SaveDataStruct>();
    for (const char* button : {"BtnAllAttachment", "BtnWin", "BtnLose", "BtnBlackSheep", "BtnExpose"}) {
        panel->gameObject()->SetActive(true);
        Frame();
        ASSERT_TRUE(ui.Click(std::string("PanelGM/Box/Buttons/") + button)) << button;
        EXPECT_FALSE(panel->gameObject()->activeSelf()) << button;
    }
    EXPECT_TRUE(SaveData::Data->Attachments.empty());
    // On the star map the attachments that can be obtained arrive.
    AppRoot::Get()->ChangeGameStatus(EGameStatus::Play);
    panel->OnClickBtnAllAttachment();
    // The status is now Play, so the same handler that did nothing above adds the one attachment
    // that can be obtained.
    EXPECT_EQ(SaveData::Data->Attachments, (std::vector<std::string>{"att_1"}));
}

TEST_F(GMPanel, DeleteWipesBothFilesAndQuitsWithoutHiding) {
    SaveData::Data = std::make_unique<SaveDataStruct>();
    // Writes the save file first; otherwise its absence after the delete would prove nothing.
    SaveData::Save();
    ASSERT_TRUE(UserData::IsFileExist());
    panel->OnClickBtnDelete();
    EXPECT_FALSE(UserData::IsFileExist());
    EXPECT_FALSE(SaveData::IsSaveFileExist());
    EXPECT_TRUE(platform::Application::IsQuitting());
    // Unlike the other buttons this one leaves the overlay up, as the program is already quitting.
    EXPECT_TRUE(panel->gameObject()->activeSelf());
}

TEST_F(GMPanel, StartingOverLeavesAFreshProfileWithTheInitialItems) {
    auto* canvas = platform::UIFactory::CreateCanvas("Menu");
    UISavesLevelMenu* menu = GMScreens::BuildSavesLevelMenu(canvas->transform());
    // Gives the profile a balance and a finished chapter and saves them, so anything left over
    // from the old file would show after the reset.
    UserData::Data->AddStrangelet(500);
    UserData::Data->FinishChapter("main_chapter_1");
    UserData::Save();
    menu->UnlockProgress(0);
    // Starting over replaces the profile, so the new one is checked before it is read.
    ASSERT_NE(UserData::Data, nullptr);
    EXPECT_EQ(UserData::Data->Strangelet, 0);
    EXPECT_TRUE(UserData::Data->FinishChapterList.empty());
    ASSERT_EQ(UserData::Data->Items.size(), 1u);
    EXPECT_EQ(UserData::Data->Items[0]->ID, "weapon_1");
    // The full preset from the menu starts from a fresh profile too.
    UserData::Data->AddStrangelet(7);
    UserData::Save();
    menu->UnlockProgress(3);
    // Had the old balance survived, this would be 10007.
    EXPECT_EQ(UserData::Data->Strangelet, 10000);
}

}  // namespace
