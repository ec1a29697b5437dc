// The localization store: loading a language file over frames, lookups by category and key, the
// random text of a category, and what a missing or broken file does.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/LocalizationManager.h"
#include "data/RoutineHost.h"
#include "data/tables/ConfigLocalization.h"
#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "save/UserData.h"
#include "support/WorldFixture.h"

namespace {

// The tests run on the language files of the "store" data folder. As used here, "two" has the
// categories Menu and Story, "extra" has Menu and Extra, and "broken" cannot be read as a language
// file.
class LocalizationStore : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        UseDataFolder("store");
    }
    LocalizationManager& Store() { return LocalizationManager::Instance(); }

    // Starts the load and returns the number of frames until its callback ran (-1: never).
    int FramesToLoad(const std::string& language) {
        // The first callback ends the wait, and 20 frames without one give it up. A callback that
        // runs inside the load call itself gives 0 frames, so tests that accept any finished load
        // check for at least 0.
        int calls = 0;
        Store().LoadLocalizationFileAsync(language, [&] { ++calls; });
        int frames = 0;
        while (calls == 0 && frames < 20) {
            Frame();
            ++frames;
        }
        // Three more frames let a second, late callback show up in the count before it is judged.
        Frames(3);
        EXPECT_LE(calls, 1) << "the callback runs once";
        return calls == 1 ? frames : -1;
    }
    std::vector<std::string> Categories() {
        std::vector<std::string> names;
        for (const auto& c : Store().TextDict) names.push_back(c.name);
        return names;
    }
    // GetText writes its result over the key it is given. The by-value parameter is the working
    // copy, so it comes back holding the translated text, or the key itself when nothing was
    // found.
    std::string Text(std::string_view category, std::string key) {
        Store().GetText(category, key);
        return key;
    }
};

// Pins the timing from both sides: no callback after two frames, one after the third, and still
// one two frames later. The tests that expect FramesToLoad to give 3 rely on the same timing.
TEST_F(LocalizationStore, TwoCategoriesLoadInThreeFramesInFileOrder) {
    int calls = 0;
    Store().LoadLocalizationFileAsync("two", [&] { ++calls; });
    Frames(2);
    EXPECT_EQ(calls, 0);
    Frame();
    EXPECT_EQ(calls, 1);
    Frames(2);
    EXPECT_EQ(calls, 1);

    EXPECT_EQ(Categories(), (std::vector<std::string>{"Menu", "Story"}));
    EXPECT_EQ(Store().CurrentLanguage, "two");
    const OrderedTextMap* menu = Store().FindCategory("Menu");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->size(), 3u);
    EXPECT_EQ(menu->at(0).first, "Start");
    EXPECT_EQ(menu->at(2).second, "3") << "a value that is not a string gives its text";
    EXPECT_EQ(Errors(), 0);
}

TEST_F(LocalizationStore, LookupsByCategoryAndKey) {
    ASSERT_EQ(FramesToLoad("two"), 3);
    struct Case {
        const char* category;
        const char* key;
        const char* expected;
    };
    // For "Shared" the category decides the result. Story holds "from Story", but "-" reaches the
    // earlier category's entry first and its text is looked up once more, which gives "translated
    // twice".
    const Case cases[] = {
        {"Menu", "Start", "Begin"},
        {"Menu", "Missing", "Missing"},  // a missing key shows the key
        {"Nowhere", "Start", "Start"},   // so does a missing category
        {"", "Start", "Start"},          // no category: the key is the text
        {"-", "Only", "story only"},     // "-" finds the key in any category
        {"-", "Start", "Begin"},
        {"-", "Shared", "translated twice"},  // earlier category first, then translated again
        {"Story", "Shared", "from Story"},
    };
    for (const Case& c : cases) EXPECT_EQ(Text(c.category, c.key), c.expected) << c.category << "|" << c.key;

    // The result is true for the empty category and false for a named one or "-". Each call also
    // rewrites key: the Menu lookup turns "Start" into "Begin", so the last call looks up "Begin".
    std::string key = "Start";
    EXPECT_TRUE(Store().GetText("", key));
    EXPECT_FALSE(Store().GetText("Menu", key));
    EXPECT_FALSE(Store().GetText("-", key));
}

TEST_F(LocalizationStore, MissingOrBrokenFilesStillCallBackAndKeepTheStore) {
    // A good load comes first because the rule differs with an empty store: with texts already
    // present, a broken file still leads to the callback.
    ASSERT_EQ(FramesToLoad("two"), 3);
    for (const char* language : {"absent", "broken", "../two", ""}) {
        // Errors() keeps counting through the loop, so each language is judged by the difference
        // it makes.
        int before = Errors();
        EXPECT_GE(FramesToLoad(language), 0) << language;
        EXPECT_GE(Errors() - before, 1) << language;
        EXPECT_EQ(Store().CurrentLanguage, "two") << language;
        EXPECT_EQ(Text("Menu", "Start"), "Begin") << language;
    }
}

// With nothing loaded before, the callback still runs and exactly two errors are counted. No
// language becomes current.
TEST_F(LocalizationStore, MissingFileAtStartLeavesTheStoreEmpty) {
    EXPECT_GE(FramesToLoad("absent"), 0);
    EXPECT_EQ(Errors(), 2);
    EXPECT_TRUE(Store().TextDict.empty());
    EXPECT_EQ(Store().CurrentLanguage, "");
}

TEST_F(LocalizationStore, AnotherLanguageReplacesAndAnOverlayMerges) {
    ASSERT_EQ(FramesToLoad("two"), 3);
    bool done = false;
    std::string extra = LocalizationManager::LocalizationFilePath("extra");
    // The third argument makes this load an overlay, and the coroutine is started by hand to pass
    // it. Keys of "extra" overwrite or extend Menu, Story stays untouched, the new category Extra
    // goes to the end, and the current language remains "two".
    RoutineHost()->StartCoroutine(Store().LoadLocalizationFile("extra", extra, true, [&] { done = true; }));
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_EQ(Categories(), (std::vector<std::string>{"Menu", "Story", "Extra"}));
    EXPECT_EQ(Store().CurrentLanguage, "two");
    EXPECT_EQ(Text("Menu", "Start"), "Go");
    EXPECT_EQ(Text("Menu", "Added"), "new key");
    EXPECT_EQ(Text("Story", "Only"), "story only");
    ASSERT_EQ(Store().FindCategory("Menu")->at(0).first, "Start") << "overwritten keys keep their place";

    // The same file loaded the ordinary way replaces the whole store. Story is gone, so looking up
    // its key "Only" now gives back the key.
    ASSERT_EQ(FramesToLoad("extra"), 3);
    EXPECT_EQ(Categories(), (std::vector<std::string>{"Menu", "Extra"}));
    EXPECT_EQ(Text("Story", "Only"), "Only");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(LocalizationStore, RandomTextOfACategory) {
    // Asked before any load, so the category is unknown. A category that exists but has no texts
    // gives a different marker, checked below with an entry pushed straight into TextDict.
    EXPECT_EQ(Store().GetRandomTextWithCategory("Story"), "MISSING_CATEGORY_Story");
    ASSERT_EQ(FramesToLoad("two"), 3);
    Store().TextDict.push_back({"Empty", {}});
    EXPECT_EQ(Store().GetRandomTextWithCategory("Empty"), "NO_CONTENT_IN_CATEGORY_Empty");
    // The fixed seed makes the draws repeatable. The 200 draws have to hit each of Story's three
    // texts at least once and nothing else for the sets to match.
    platform::Random::InitState(7);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Store().GetRandomTextWithCategory("Story"));
    EXPECT_EQ(seen, (std::set<std::string>{"from Story", "translated twice", "story only"}));
}

TEST_F(LocalizationStore, WithoutAProfileTheGlobalDefaultLanguageLoads) {
    bool done = false;
    Store().LoadDefaultLanguageLocalizationFileAsync([&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_EQ(Store().CurrentLanguage, "two");
    EXPECT_EQ(Errors(), 0);
}

TEST_F(LocalizationStore, AProfileFileChoosesItsLanguage) {
    UserData::Create("TestPlayer");
    ASSERT_NE(UserData::Data, nullptr);
    // The language is set on the profile object in memory with no save call in this test, and the
    // default load has to pick it up from there.
    UserData::Data->Language = "extra";
    ASSERT_TRUE(UserData::IsFileExist());
    bool done = false;
    Store().LoadDefaultLanguageLocalizationFileAsync([&] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_EQ(Store().CurrentLanguage, "extra");
    // Data is static and would otherwise carry this profile into later tests, such as one that
    // expects to run without a profile.
    UserData::Data.reset();
}

// The existence check and the path lookup treat a missing row differently. "two" has no row of its
// own, so the check says false, while the path for an unlisted language such as "fr_FR" comes from
// the default row, without an error.
TEST_F(LocalizationStore, LanguageTableGivesFilesAndFallsBackToItsDefaultRow) {
    EXPECT_TRUE(ConfigLocalization::IsLanguageFileExist("extra"));
    EXPECT_FALSE(ConfigLocalization::IsLanguageFileExist("two")) << "only the default row stands for it";
    EXPECT_EQ(ConfigLocalization::GetLocalizationFilePath("extra"),
              "Localization/extra/LocalizationFile.zqf");
    EXPECT_EQ(ConfigLocalization::GetLocalizationFilePath("fr_FR"), "Localization/two/LocalizationFile.zqf");
    EXPECT_EQ(Errors(), 0);
}

}  // namespace

// A file that is there but is no language file says what is wrong with it and where; with no texts
// loaded before it, it ends the loading as a broken table does. A missing one is logged as missing.
TEST_F(LocalizationStore, AnUnreadableFileRaisesWhyNotThatItIsMissing) {
    std::vector<std::string> errors, exceptions;
    // The handler stores lines in the two local vectors by reference, so both have to outlive its
    // registration. Errors and exceptions are kept apart because the kind of entry is what tells
    // the two failures apart.
    int handler =
        platform::Log::AddHandler([&](const std::string& line, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Error) errors.push_back(line);
            if (type == platform::LogType::Exception) exceptions.push_back(line);
        });
    const std::string path = LocalizationManager::LocalizationFilePath("broken");
    EXPECT_EQ(FramesToLoad("broken"), -1) << "the loading stops at the broken file";
    ASSERT_EQ(exceptions.size(), 1u);
    // The message must name the file followed by the position 2:1. The next check makes sure it
    // does not contain the words for "does not exist".
    EXPECT_NE(exceptions[0].find(path + ":2:1: "), std::string::npos) << exceptions[0];
    EXPECT_EQ(exceptions[0].find("不存在"), std::string::npos) << exceptions[0];
    EXPECT_TRUE(errors.empty());

    // The handler is still recording, so the first half's entry is dropped before the missing file
    // is tried. That one finishes with its callback and logs errors, but raises no exception.
    exceptions.clear();
    EXPECT_GE(FramesToLoad("absent"), 0);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("不存在"), std::string::npos) << errors[0];
    EXPECT_TRUE(exceptions.empty());
    platform::Log::RemoveHandler(handler);
}
