// What stands at the profile's path when it is no readable profile: anything that is not a file goes
// aside like an unreadable file, and what cannot be moved aside is never written over.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <filesystem>
#include <string>

#include "SaveTestSupport.h"
#include "save/UserData.h"

namespace {

using save_test::kProfile;

class ProfilePath : public save_test::SaveFixture {};

TEST_F(ProfilePath, AFolderInItsPlaceIsMovedAsideAndTheNewProfileSaved) {
    std::filesystem::create_directories(SavePath(kProfile) / "inside");
    UserData::LoadOrCreate("TestPlayer");
    ASSERT_TRUE(UserData::Data);
    EXPECT_TRUE(std::filesystem::is_directory(SavePath(std::string(kProfile) + ".bad") / "inside"));
    EXPECT_TRUE(Logged("TestPlayer.sv.bad"));
    EXPECT_TRUE(std::filesystem::is_regular_file(SavePath(kProfile)));
    UserData::Data->Strangelet = 9;
    ASSERT_TRUE(UserData::Save());
    UserData::Data.reset();
    platform::KvStore::Shared().ClearCache();
    UserData::LoadOrCreate("TestPlayer");
    EXPECT_EQ(UserData::Data->Strangelet, 9);
}

TEST_F(ProfilePath, AProfileThatCannotBeMovedAsideIsNeverWrittenOver) {
    // Every name it could be moved to is taken.
    WriteRaw(std::string(kProfile) + ".bad", "");
    for (int n = 2; n < 1000; ++n) WriteRaw(fmt::format("{}.bad{}", kProfile, n), "");
    for (const auto& bad : save_test::BadFormsOf("{\"SaveFileName\": {\"Strangelet\": 77}}")) {
        SCOPED_TRACE(bad.name);
        lines.clear();
        WriteRaw(kProfile, bad.bytes);
        platform::KvStore::Shared().ClearCache();
        UserData::LoadOrCreate("TestPlayer");
        ASSERT_TRUE(UserData::Data) << "the session still has a profile";
        EXPECT_TRUE(Logged("not saved"));
        UserData::Data->Strangelet = 5;
        EXPECT_FALSE(UserData::Save());
        EXPECT_EQ(ReadRaw(kProfile), bad.bytes);
    }
}

}  // namespace
