/*
 * Exercises the player profile in UserData: first start, the round trip through its file, the
 * language choice, damaged files and saves grouped by SaveOnceAfter. UserData::Data is one static
 * record, and tests reset it, often together with the store's cache, to act out a new start of the
 * game. LoadOrCreate then reads the profile's file or makes a new one. Inside SaveOnceAfter a Save
 * is held back until the outermost call ends.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "SaveTestSupport.h"
#include "data/records/ItemData.h"
#include "data/records/OneCard.h"
#include "data/StringIntPair.h"
#include "data/records/CustomRoleSet.h"
#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"
#include "platform/kvstore/KvStore.h"
#include "save/MissionRecord.h"
#include "save/UserData.h"
#include "support/CaseName.h"

namespace {

using save_test::kProfile;

class Profile : public save_test::SaveFixture {};

TEST_F(Profile, FirstStartCreatesTheFileWithTheDefaults) {
    // The default resolution is taken from the screen, so the screen is set before the profile is
    // made.
    platform::Screen::SetSupportedResolutions({{1920, 1080, 60}}, {1920, 1080, 60});
    UserData::LoadOrCreate("TestPlayer");
    ASSERT_TRUE(UserData::Data);
    EXPECT_TRUE(std::filesystem::exists(SavePath(kProfile)));
    const UserDataStruct& d = *UserData::Data;
    EXPECT_EQ(d.UserName, "TestPlayer");
    EXPECT_EQ(d.Language, "zh_CN");
    EXPECT_FLOAT_EQ(d.MainVolume, 1);
    EXPECT_FLOAT_EQ(d.SoundVolume, 0.6f);
    EXPECT_FLOAT_EQ(d.MusicVolume, 1);
    EXPECT_EQ(d.ScreenResolutionX, 1920);
    EXPECT_EQ(d.ScreenResolutionY, 1080);
    EXPECT_TRUE(d.IsOpenCameraShake);
    EXPECT_TRUE(d.IsMultiFlip);
    EXPECT_TRUE(d.IsBrieflyKeyword);
    EXPECT_FALSE(d.IsCameraMoveFree);
    for (int option : {d.GalaxyShapeOption, d.GalaxySizeOption, d.GalaxyAgeOption, d.GalaxyEventOption})
        EXPECT_EQ(option, 1);
    EXPECT_EQ(d.IsPauseGameWhenLeaveGame, !platform::Application::runInBackground());
    // A missing file is normal on a first start and must not log a warning or an error.
    EXPECT_TRUE(lines.empty());
}

TEST_F(Profile, WrittenProfileReadsBackUnchanged) {
    UserData::LoadOrCreate("TestPlayer");
    UserDataStruct& d = *UserData::Data;
    d.Strangelet = -3;
    d.Language = "en_US";
    d.SeenCards = {"a", "b"};
    d.ShowedGuide = {4, 1};
    auto role = std::make_shared<CustomRoleSet>();
    role->Name = "Vega";
    role->Professions = {"pilot", "engineer"};
    d.CustomRoles.push_back(role);
    auto item = std::make_shared<ItemData>();
    item->ID = "relic";
    item->EXP = 30;
    d.Items.push_back(item);
    d.NextGameCard = std::make_shared<OneCard>();
    d.NextGameCard->ID = "strike";
    d.NextGameCard->Attachments = {"", "att"};
    auto money = std::make_shared<StringIntPair>();
    money->Str = MyString::From("gold");
    money->Int = MyInt::From(9);
    auto record = std::make_shared<MissionRecord>();
    record->RoleName = "Vega";
    record->Money.push_back(money);
    record->MinutesPlayed = 12.25;
    d.Records.push_back(record);
    d.DataDict["TUD_x"] = 2.5f;
    ASSERT_TRUE(UserData::Save());
    const std::string first = ReadRaw(kProfile);

    // With both the record and the cache gone, the values checked below have to come from the
    // file.
    UserData::Data.reset();
    platform::KvStore::Shared().ClearCache();
    UserData::LoadOrCreate("TestPlayer");
    ASSERT_TRUE(UserData::Data);
    const UserDataStruct& r = *UserData::Data;
    EXPECT_EQ(r.Strangelet, -3);
    EXPECT_EQ(r.SeenCards, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(r.ShowedGuide, (std::vector<int>{4, 1}));
    ASSERT_EQ(r.CustomRoles.size(), 1u);
    EXPECT_EQ(r.CustomRoles[0]->Professions, role->Professions);
    ASSERT_EQ(r.Items.size(), 1u);
    EXPECT_EQ(r.Items[0]->EXP, 30);
    ASSERT_TRUE(r.NextGameCard);
    EXPECT_EQ(r.NextGameCard->Attachments, (std::vector<std::string>{"", "att"}));
    EXPECT_EQ(r.NextGameMoney, nullptr);
    ASSERT_EQ(r.Records.size(), 1u);
    EXPECT_DOUBLE_EQ(r.Records[0]->MinutesPlayed, 12.25);
    EXPECT_EQ(r.Records[0]->Money[0]->Int->Value(), 9);
    EXPECT_FLOAT_EQ(UserData::GetData<float>("TUD_x", 0), 2.5f);
    // Saving what was read writes the same bytes: nothing was lost or reshaped on the way.
    ASSERT_TRUE(UserData::Save());
    EXPECT_EQ(ReadRaw(kProfile), first);
}

TEST_F(Profile, RecordsKeepTheNewestTenOldestFirst) {
    UserData::Create("TestPlayer");
    // Eleven records numbered 0 to 10 go in and ten are kept, so number 0 is dropped and the front
    // becomes 1.
    for (int i = 0; i < 11; ++i) {
        auto r = std::make_shared<MissionRecord>();
        r->RoundCount = i;
        UserData::Data->AddMissionRecord(r);
    }
    const auto& records = UserData::Data->Records;
    ASSERT_EQ(records.size(), 10u);
    EXPECT_EQ(records.front()->RoundCount, 1);
    EXPECT_EQ(records.back()->RoundCount, 10);
}

TEST_F(Profile, SeenCardsAndChaptersAreNotRepeated) {
    UserData::Create("TestPlayer");
    UserData::Data->PlayerSeeCard("x");
    UserData::Data->PlayerSeeCard("x");
    EXPECT_EQ(UserData::Data->SeenCards.size(), 1u);
    UserData::Data->FinishChapter("main_chapter_2");
    UserData::Data->FinishChapter("main_chapter_2");
    EXPECT_EQ(UserData::Data->FinishChapterList.size(), 1u);
    EXPECT_FLOAT_EQ(UserData::Data->GetNextGameHPFct(), 1);
    // The health factor depends on this card: 1 while there is none, 1.5 with scout_mk3.
    UserData::Data->NextGameCard = OneCard::Create("scout_mk3");
    EXPECT_FLOAT_EQ(UserData::Data->GetNextGameHPFct(), 1.5f);
}

struct LangCase {
    const char* arg;
    const char* expected;
    // True where the code is refused: the language falls back to en_US and the warning names it.
    bool warns;
};

class ProfileLanguage : public save_test::SaveFixture, public ::testing::WithParamInterface<LangCase> {};

// The code from the command line becomes part of a path and is saved for good, so only a plain
// folder name whose folder exists is taken.
TEST_P(ProfileLanguage, CodeIsTakenOnlyForAnExistingPlainFolder) {
    const LangCase c = GetParam();
    // The order matters: the first pass removes the profile's folder and leaves a new profile
    // behind, which the second pass then finds.
    for (bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "profile existed" : "first start");
        lines.clear();
        UserData::Data.reset();
        if (!existing) std::filesystem::remove_all(SavePath("MyGame"));
        platform::Application::SetCommandLineArgs({"game", std::string("-lang-") + c.arg});
        UserData::LoadOrCreate("TestPlayer");
        ASSERT_TRUE(UserData::Data);
        EXPECT_EQ(UserData::Data->Language, c.expected);
        EXPECT_EQ(Logged("en_US"), c.warns);
        // The choice is saved at once.
        UserData::Data.reset();
        // No language argument this time, so the expected value has to come from the saved
        // profile.
        platform::Application::SetCommandLineArgs({"game"});
        UserData::LoadOrCreate("TestPlayer");
        EXPECT_EQ(UserData::Data->Language, c.expected);
    }
}

// A code with a path step is refused even when it contains the name of a real folder, as in
// ../zh_CN, and so is one with a space. An empty code counts as no choice: the default zh_CN stays
// and nothing is logged.
INSTANTIATE_TEST_SUITE_P(Profile, ProfileLanguage,
                         ::testing::Values(LangCase{"fr_FR", "fr_FR", false},
                                           LangCase{"de_DE", "en_US", true},
                                           LangCase{"../zh_CN", "en_US", true},
                                           LangCase{"zh_CN/..", "en_US", true},
                                           LangCase{"fr FR", "en_US", true}, LangCase{"", "zh_CN", false}),
                         [](const auto& info) {
                             return testing_support::CaseNameOf("{} argument {}", info.index, info.param.arg);
                         });

TEST_F(Profile, UnreadableFileIsKeptAsideAndANewProfileMade) {
    UserData::Create("TestPlayer");
    // 77 differs from the default 0, so the check below can tell a new profile from one read out
    // of the damaged file.
    UserData::Data->Strangelet = 77;
    ASSERT_TRUE(UserData::Save());
    const std::string good = ReadRaw(kProfile);
    for (const auto& bad : save_test::BadFormsOf(good)) {
        SCOPED_TRACE(bad.name);
        lines.clear();
        std::filesystem::remove(SavePath(std::string(kProfile) + ".bad"));
        WriteRaw(kProfile, bad.bytes);
        platform::KvStore::Shared().ClearCache();
        UserData::Data.reset();
        UserData::LoadOrCreate("TestPlayer");
        ASSERT_TRUE(UserData::Data);
        EXPECT_EQ(UserData::Data->Strangelet, 0);
        // The damaged bytes are kept untouched beside the new profile, and the warning says where.
        EXPECT_EQ(ReadRaw(std::string(kProfile) + ".bad"), bad.bytes);
        EXPECT_TRUE(Logged("TestPlayer.sv.bad"));
        // A second start must be able to read the new profile that replaced the damaged one.
        UserData::Data.reset();
        platform::KvStore::Shared().ClearCache();
        UserData::LoadOrCreate("TestPlayer");
        EXPECT_EQ(UserData::Data->Language, "zh_CN");
    }
}

// The profile as a new start reads it from disk.
const UserDataStruct& Reloaded() {
    // Changes that were not saved are lost here, and references taken from the former Data no
    // longer hold. The returned reference lasts until Data is next replaced.
    UserData::Data.reset();
    platform::KvStore::Shared().ClearCache();
    UserData::LoadOrCreate("TestPlayer");
    return *UserData::Data;
}

TEST_F(Profile, ChangesSavedInOneGoAreWrittenOnceAtItsEndEvenWhenItThrows) {
    UserData::LoadOrCreate("TestPlayer");
    const std::string created = ReadRaw(kProfile);
    UserData::SaveOnceAfter([&] {
        UserData::Data->Strangelet = 5;
        // Save reports success although the write is still to come, so true does not mean that the
        // file has changed yet.
        EXPECT_TRUE(UserData::Save());
        UserData::SaveOnceAfter([&] {
            UserData::Data->PlayerSeeCard("strike");
            UserData::Save();
        });
        EXPECT_EQ(ReadRaw(kProfile), created) << "nothing is written before the outermost end";
    });
    EXPECT_EQ(Reloaded().Strangelet, 5);
    EXPECT_EQ(UserData::Data->SeenCards, std::vector<std::string>{"strike"});

    // The pending write happens while the exception passes through, and the caller still receives
    // the exception. The change to 9 is therefore on disk although the step failed.
    EXPECT_THROW(UserData::SaveOnceAfter([] {
                     UserData::Data->Strangelet = 9;
                     UserData::Save();
                     throw std::runtime_error("a step failed");
                 }),
                 std::runtime_error);
    EXPECT_EQ(Reloaded().Strangelet, 9);
    // Saving goes back to writing at once.
    UserData::Data->Strangelet = 11;
    // If the throw had left saves held back, this one would not reach the disk and the reload
    // would give 9 instead of 11.
    UserData::Save();
    EXPECT_EQ(Reloaded().Strangelet, 11);
}

TEST_F(Profile, InOneGoADeletedProfileStaysDeletedAndAReloadKeepsWhatWasChangedBefore) {
    UserData::LoadOrCreate("TestPlayer");
    UserData::SaveOnceAfter([] {
        UserData::Data->Strangelet = 3;
        UserData::Save();
        // Deleting also cancels the save requested just before; writing it at the end would bring
        // the file back.
        UserData::Delete();
    });
    EXPECT_FALSE(std::filesystem::exists(SavePath(kProfile)));

    UserData::LoadOrCreate("TestPlayer");
    UserData::SaveOnceAfter([] {
        UserData::Data->Strangelet = 4;
        UserData::Save();
        // The file does not have the 4 yet when this reload starts, since the save is held back.
        // The change must survive both in memory and, after the end, on disk.
        UserData::LoadOrCreate("TestPlayer");
        EXPECT_EQ(UserData::Data->Strangelet, 4);
    });
    EXPECT_EQ(Reloaded().Strangelet, 4);
}

TEST_F(Profile, GalaxyDiameterWithoutEntryIsFive) {
    UserData::Create("TestPlayer");
    // Starts at -1 so that the 0 below proves the call wrote to it.
    int index = -1;
    EXPECT_EQ(UserData::Data->GetGalaxyDiameter("nowhere", index), 5);
    EXPECT_EQ(index, 0);
}

TEST_F(Profile, FreeValuesNeedAProfile) {
    // Without a profile the value is dropped, and creating one later does not bring it back: the
    // default 9 is returned until SetData is called again.
    UserData::SetData("k", 3);
    EXPECT_EQ(UserData::GetData<int>("k", 9), 9);
    UserData::Create("TestPlayer");
    EXPECT_EQ(UserData::GetData<int>("k", 9), 9);
    UserData::SetData("k", 3);
    EXPECT_EQ(UserData::GetData<int>("k", 9), 3);
}

}  // namespace
