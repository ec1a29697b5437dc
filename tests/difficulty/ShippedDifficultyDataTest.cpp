// The shipped difficulty, emblem and galaxy rows a new game needs: a chained ladder of three or more
// rungs with both health ratios and a strangelet factor, the three kinds of modifier, an emblem of
// rung 1 with a bonus and items, the four shapes of the galaxy option with their overlord, the
// custom game's chapter text, their texts in both languages, and every shape generating a map.
#include <gtest/gtest.h>

#include <set>

#include "data/ImagePath.h"
#include "data/LocalizationManager.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "platform/engine/Application.h"
#include "platform/json/JsonNode.h"
#include "starmap/GalaxyFixture.h"

namespace {

// Runs the new-game checks on the game's own data files. The base set-up comes first, because the
// purse is then written into SaveData::Data, which must exist by that time.
class ShippedNewGameData : public GalaxyFixture {
protected:
    void SetUp() override {
        GalaxyFixture::SetUp();
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        // A new run's purse: every shipped currency at 0.
        SaveData::Data->Money.Clear();
        for (const auto& [id, row] : Rows<ConfigMoney>().GetAllItems()) SaveData::Data->Money[id] = 0;
    }
    static ConfigDifficulty& Difficulties() { return *ConfigManager::Instance().GetConfig<ConfigDifficulty>(); }
    template <class Table>
    static Table& Rows() { return *ConfigManager::Instance().GetConfig<Table>(); }
};

// Every key of both shipped languages, "Category|Key".
std::set<std::string> ShippedKeys(const std::string& language) {
    std::set<std::string> keys;
    const std::string path = std::string(GAME_SOURCE_DIR) + "/gamedata/Data/Localization/" + language + "/LocalizationFile.zqf";
    platform::JsonParseResult doc = platform::JsonNode::ParseFile(path);
    // The file is two levels deep, categories with their keys inside. Only the names are kept, so
    // a key with an empty translation still counts as present.
    for (platform::JsonMember category : doc.root.Members())
        for (platform::JsonMember key : category.value.Members()) keys.insert(category.key + "|" + key.key);
    return keys;
}

void ExpectTextInBothLanguages(const TranslatedStringPtr& text, const std::string& what) {
    // A failed assertion leaves only this helper, so the calling test goes on to its next row. It
    // also keeps the lines below from reading through a null text.
    ASSERT_TRUE(text && text->IsValid()) << what << " has no text key";
    // The key is joined the same way as in ShippedKeys; the two must change together or no text
    // would be found.
    const std::string key = text->Category + "|" + text->TString;
    for (const char* language : {"zh_CN", "en_US"})
        EXPECT_TRUE(ShippedKeys(language).count(key)) << what << ": " << key << " in " << language;
}

TEST_F(ShippedNewGameData, TheLadderStartsAtAnInitRungAndChainsThreeOrMore) {
    std::vector<std::string> ladder;
    // A rung is a visible row that is not an option. The rows are taken in table order, so the
    // checks below tie the order of the table to the chain of unlocks.
    for (const auto& [id, row] : Difficulties().GetAllItems())
        if (!ValueOr(row->IsOption) && ValueOr(row->IsVisible)) ladder.push_back(id);
    // This has to stop the test, since front() below needs at least one rung.
    ASSERT_GE(ladder.size(), 3u);
    EXPECT_TRUE(ValueOr(Difficulties().GetItem(ladder.front())->IsInit));
    for (size_t i = 0; i < ladder.size(); ++i) {
        auto row = Difficulties().GetItem(ladder[i]);
        if (i > 0) {
            EXPECT_FALSE(ValueOr(row->IsInit)) << ladder[i] << " opens only after the one before";
        }
        // The last rung has no successor to compare with, so its next entry is not checked.
        if (i + 1 < ladder.size()) {
            EXPECT_EQ(MyString::ToText(row->NextDifficulty), ladder[i + 1]);
        }
        // These two ask only whether the cell is filled in; a ratio of 0 would pass.
        EXPECT_TRUE(row->PlayerMotherShipHealthRatio) << ladder[i];
        EXPECT_TRUE(row->OpponentMotherShipHealthRatio) << ladder[i];
        EXPECT_GE(ValueOr(row->StrangeletRewardFactor), 1.0f) << ladder[i];
        ExpectTextInBothLanguages(row->Name, ladder[i]);
        ExpectTextInBothLanguages(row->Detail, ladder[i]);
    }
    // The three ids may stand anywhere in the ladder. The map test below starts its runs with the
    // first of them by name.
    for (const char* id : {"main_difficulty_1", "main_difficulty_2", "main_difficulty_3"})
        EXPECT_NE(std::find(ladder.begin(), ladder.end(), id), ladder.end()) << id;
    // Cumulative: every rung's own ratios add to the ones below it; the player keeps some health.
    float player = 0;
    // A run on the top rung holds every rung's row, so the ratios are summed over the whole
    // ladder. Ratios of 1, -0.5 and -0.25, for example, would leave 0.25 and pass, while 1, -0.5
    // and -0.5 would leave 0 and fail.
    for (const auto& id : ladder) player += ValueOr(Difficulties().GetItem(id)->PlayerMotherShipHealthRatio);
    EXPECT_GT(player, 0.0f);
}

TEST_F(ShippedNewGameData, ModifiersOfEachKindAndTheEmblemOfRungOne) {
    int defaultOpen = 0, hidden = 0, needEmblem = 0;
    for (const auto& [id, row] : Difficulties().GetAllItems()) {
        if (!ValueOr(row->IsOption)) continue;
        // A hidden modifier is counted and then left, so it needs no name or detail text.
        if (!ValueOr(row->IsVisible)) {
            ++hidden;
            continue;
        }
        ExpectTextInBothLanguages(row->Name, id);
        ExpectTextInBothLanguages(row->Detail, id);
        // Counted before the emblem is looked at, so one modifier can count both as on by default
        // and as needing an emblem.
        if (ValueOr(row->IsDefaultOpen)) ++defaultOpen;
        const std::string emblem = MyString::ToText(row->NeedEmblem);
        // Most checks are done by here for a modifier that needs no emblem; the text for its
        // disabled state is asked only of those that do.
        if (emblem.empty()) continue;
        ++needEmblem;
        EXPECT_TRUE(Rows<ConfigEmblem>().IsIDExist(emblem)) << id << " needs " << emblem;
        ExpectTextInBothLanguages(row->DisabledDesc, id);
    }
    EXPECT_GE(defaultOpen, 1);
    EXPECT_GE(hidden, 1);
    EXPECT_GE(needEmblem, 1);

    bool found = false;
    for (const auto& [id, emblem] : Rows<ConfigEmblem>().GetAllItems()) {
        ExpectTextInBothLanguages(emblem->Name, id);
        ExpectTextInBothLanguages(emblem->Desc, id);
        // Stops the test on a missing icon, because the next line reads the sprite through it.
        ASSERT_TRUE(emblem->Icon) << id;
        EXPECT_NE(emblem->Icon->Sprite(), nullptr) << id << " has its picture";
        for (const auto& item : emblem->UnlockItems)
            EXPECT_TRUE(Rows<ConfigItem>().IsIDExist(MyString::ToText(item))) << id << " unlocks " << MyString::ToText(item);
        // One emblem must meet all three conditions at once; a bonus on one and items on another
        // would not do.
        if (MyString::ToText(emblem->RequireDifficulty) == "main_difficulty_1" && ValueOr(emblem->BonusStrangelet) > 0 &&
            !emblem->UnlockItems.empty())
            found = true;
    }
    EXPECT_TRUE(found) << "an emblem of rung 1 with a bonus and items";
}

TEST_F(ShippedNewGameData, TheFourShapesHaveNamesDescriptionsAndAnOverlordAndEachGenerates) {
    auto settings = ConfigGlobalSetting::GetConfig();
    // The shapes take the stored values 0 to 3. A fifth would take 4, the value that stands for
    // the random choice, so adding a shape means moving that value too.
    ASSERT_EQ(settings->AvailableGalaxy.size(), 4u) << "the Random shape is stored as 4";
    for (const auto& cell : settings->AvailableGalaxy) {
        const std::string id = MyString::ToText(cell);
        ASSERT_TRUE(Rows<ConfigGalaxy>().IsIDExist(id)) << id;
        auto galaxy = Rows<ConfigGalaxy>().GetItem(id);
        ExpectTextInBothLanguages(galaxy->Name, id);
        ExpectTextInBothLanguages(galaxy->Desc, id);
        // Checked before GetOverlord is called below, so that there is at least one to give.
        ASSERT_FALSE(galaxy->Overlord.empty()) << id;
        for (const auto& overlord : galaxy->Overlord)
            EXPECT_TRUE(Rows<ConfigOverlord>().IsIDExist(MyString::ToText(overlord))) << id;
        EXPECT_FALSE(galaxy->GetOverlord().empty());
        // Two seeds per shape, so that a shape does not pass on the strength of a single layout.
        for (uint32_t seed : {1u, 2u}) {
            // Set before each generation so that every map is made under the same single rung.
            SaveData::Data->DifficultyList = {"main_difficulty_1"};
            ASSERT_TRUE(Generate(id, seed)) << id << " seed " << seed;
            EXPECT_GT(Map().GetNodesCount(), 0) << id;
            int bosses = 0;
            for (StarNode* n : Nodes()) bosses += n->IsBossStarNode() ? 1 : 0;
            EXPECT_EQ(bosses, 1) << id;
        }
    }
    // The custom game's row is a setting of its own beside the four shapes, and only its chapter
    // text is asked for here.
    const std::string custom = MyString::ToText(settings->CustomGalaxy);
    ASSERT_TRUE(Rows<ConfigGalaxy>().IsIDExist(custom)) << custom;
    ExpectTextInBothLanguages(Rows<ConfigGalaxy>().GetItem(custom)->Chapter, custom + " Chapter");
    // Covers all eight generations, four shapes with two seeds each. The message is built only
    // when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
