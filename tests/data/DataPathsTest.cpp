// The data folder layout, the mod folder switch and the local-file loaders.
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/FilePathAndExtensionManager.h"
#include "data/Mod.h"
#include "data/WWWManager.h"
#include "platform/engine/Application.h"

using data_test::DataFixture;

namespace {

FilePathAndExtensionManager& Paths() {
    return FilePathAndExtensionManager::Instance();
}

TEST_F(DataFixture, TheFoldersLieInsideTheDataFolder) {
    std::string data = platform::Application::dataPath();
    EXPECT_EQ(Paths().MainDataPath(), data);
    EXPECT_EQ(Paths().MainConfigPath(), data + "/Config");
    EXPECT_EQ(Paths().MainAtlasPath(), data + "/Assets/Atlas");
    EXPECT_EQ(Paths().MainAudioPath(), data + "/Assets/Audio");
    EXPECT_EQ(Paths().MainVideoPath(), data + "/Assets/Video");
    EXPECT_EQ(Paths().MainLocalizationPath(), data + "/Localization");
    EXPECT_EQ(std::string(FilePathAndExtensionManager::ConfigExtension), ".zqf");
    // The paths are worked out from the current data folder on each call, so a switch takes effect
    // at once. A cached path would fail here.
    UseDataFolder("elsewhere");
    EXPECT_EQ(Paths().MainConfigPath(), std::string(TEST_FIXTURE_DIR) + "/elsewhere/Config");
}

// CurrentLoadingMod redirects the config, atlas and localization folders, but MainDataPath stays
// with the application. Code that needs the base folder during a mod load can therefore still get
// it.
TEST_F(DataFixture, WhileAModLoadsItsFolderReplacesTheBaseFolders) {
    auto mod = std::make_shared<Mod>("F", "/mods/F", false);
    Paths().CurrentLoadingMod = mod;
    EXPECT_EQ(Paths().MainConfigPath(), "/mods/F/Config");
    EXPECT_EQ(Paths().MainAtlasPath(), "/mods/F/Assets/Atlas");
    EXPECT_EQ(Paths().MainLocalizationPath(), "/mods/F/Localization");
    EXPECT_EQ(Paths().MainDataPath(), platform::Application::dataPath());
}

// The answer is true even for paths like these, so a caller cannot use it to find out whether
// something is there.
TEST_F(DataFixture, ExistenceTestsAnswerTrue) {
    EXPECT_TRUE(Paths().IsFileExist("/no/such/file"));
    EXPECT_TRUE(Paths().IsDirectoryExist("/no/such/folder"));
    EXPECT_TRUE(Paths().IsLanguageFoldExist("xx_XX"));
}

// JoinInside returns an empty optional when the result would leave the root. "ui/../../a.png" goes
// down one level and up two, so it ends outside even though it begins with a subfolder. An
// absolute or empty part is refused as well.
TEST_F(DataFixture, PathsBuiltFromDataStayInsideTheirFolder) {
    EXPECT_EQ(FilePathAndExtensionManager::JoinInside("/root", "ui/a.png"),
              std::optional<std::string>("/root/ui/a.png"));
    EXPECT_FALSE(FilePathAndExtensionManager::JoinInside("/root", "../a.png"));
    EXPECT_FALSE(FilePathAndExtensionManager::JoinInside("/root", "ui/../../a.png"));
    EXPECT_FALSE(FilePathAndExtensionManager::JoinInside("/root", "/etc/passwd"));
    EXPECT_FALSE(FilePathAndExtensionManager::JoinInside("/root", ""));
}

TEST_F(DataFixture, AFailedLoadLogsThePathAndNeverCallsBack) {
    data_test::LogCapture log;
    std::string path = std::string(TEST_FIXTURE_DIR) + "/Assets/Atlas/ui/missing.png";
    int calls = 0;
    WWWManager::Instance().LoadTexture2D(path, [&](std::shared_ptr<Texture2D>) { ++calls; });
    // A few frames pass so that a late callback would be counted. A caller gets no signal of
    // failure other than the log line, so nothing may wait on the callback alone.
    Frames(3);
    EXPECT_EQ(calls, 0);
    ASSERT_EQ(log.Count(platform::LogType::Error), 1);
    EXPECT_TRUE(log.lines.back().text.ends_with("    Path: " + path));
}

TEST_F(DataFixture, LoadersCallBackInALaterFrame) {
    std::string texture = std::string(TEST_FIXTURE_DIR) + "/Assets/Atlas/ui/icon.png";
    std::shared_ptr<Texture2D> loaded;
    std::string text;
    WWWManager::Instance().LoadTexture2D(texture,
                                         [&](std::shared_ptr<Texture2D> t) { loaded = std::move(t); });
    WWWManager::Instance().LoadText(std::string(TEST_FIXTURE_DIR) + "/Config/ConfigVal.zqf",
                                    [&](const std::string& t) { text = t; });
    // Even for a local file the result is not there when the call returns, so callers must not use
    // it on the next line. The callbacks write to locals by reference, which is why the frame has
    // to run inside this test.
    EXPECT_FALSE(loaded);
    Frame();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->width, 4);
    EXPECT_EQ(loaded->height, 2);
    EXPECT_NE(text.find("\"ConfigName\": \"ConfigVal\""), std::string::npos);
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
