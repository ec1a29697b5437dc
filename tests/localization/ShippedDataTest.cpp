// The shipped data folder: every table of the game and both language files load without an error
// line, the languages hold the same keys, and every text key the tables and the code name is there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "campaign/EUnlockItem.h"
#include "campaign/ItemManager.h"
#include "core/FieldRegistry.h"
#include "data/ConfigManager.h"
#include "data/ItemConfigBase.h"
#include "data/LocalizationManager.h"
#include "data/TranslatedString.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigLocalization.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "data/MyValue.h"
#include "data/StringIntPair.h"
#include "data/StringStringArray.h"
#include "data/cells/BuffAndStacks.h"
#include "platform/engine/Application.h"
#include "support/WorldFixture.h"

namespace {

// Loads the game's real data folder through ConfigManager and LocalizationManager and follows the
// names in it to the rows and texts they stand for. The fixture points the data path at the source
// tree, so a test reads what ships and not a sample. The first test gathers text keys from the
// tables by reflection and holds them against each language; the other three walk ids from one
// table to the next. Each test ends by expecting an error count of zero, so a load that only logs
// an error fails too.
const char* const kLanguages[] = {"zh_CN", "en_US"};

// Keys the code asks for by name.
const char* const kCodeKeys[] = {
    "Punctuation|BracketLeft", "Punctuation|BracketRight",
    "Punctuation|Star",        "Menu|Relaunch_Game_To_Change_Language",
    "Menu|Mod_Is_Active",      "Menu|Mod_Is_Disactive",
    "Menu|Mod_Needs_X",        "Battle|Player",
    "Battle|Opponent",         "Battle|Neutral",
    "Punctuation|Colon",       "BattleEXP|Max_Military_Rank_Reached",
    "BattleEXP|Need_X_EXP_To_Promote_To_Y", "BattleEXP|How_To_Require_Battle_EXP",
    "Menu|Select_One_Card",    "Menu|Remove_One_Card",
    "Menu|Sell_One_Card",      "Menu|Put_One_Card_Into_Box",
    "Menu|Put_One_Card_Out_Box", "Menu|Select_One_Card_To_Bring_To_Next_Game",
    "Menu|Dont_Select_Same_Type_Card_Twice",
};

class ShippedData : public testing_support::WorldFixture {
protected:
    // The path is set after the base set-up, so nothing done there can replace it. It has to be in
    // place before a test asks for its first table or language.
    void SetUp() override {
        WorldFixture::SetUp();
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
    }
    // Loads one language and returns its keys as "category|key", the same form kCodeKeys and
    // CollectKeys use, so the sets compare directly. The result owns its strings, so the first
    // language's keys stay usable after the second load changes TextDict.
    std::set<std::string> LoadLanguage(const std::string& language) {
        bool done = false;
        // The callback writes to a local by reference, so this function has to stay alive until
        // the load reports back; the wait below sees to that in a normal run.
        LocalizationManager::Instance().LoadLocalizationFileAsync(language, [&] { done = true; });
        // Not a fatal assertion, because those only compile in functions that return void. After a
        // timeout the function goes on and returns whatever TextDict holds.
        EXPECT_TRUE(RunUntil([&] { return done; }));
        std::set<std::string> keys;
        for (const auto& category : LocalizationManager::Instance().TextDict)
            for (const auto& [key, text] : category.texts) {
                keys.insert(category.name + "|" + key);
                // A key with an empty text still goes into the set, so it counts as present in the
                // comparisons; this check is what catches it.
                EXPECT_FALSE(text.empty()) << language << " " << category.name << "|" << key;
            }
        return keys;
    }
};

// The text keys with a category held by one row's translated-string fields.
void CollectKeys(const ItemConfigBase& row, std::set<std::string>& keys) {
    // The fields are found through the registry, so one function serves the rows of all the
    // tables, and a new translated field is picked up without a change here.
    auto& registry = FieldRegistry::Get();
    ObjectRef ref = registry.RefOf(std::any(&row));
    // A fatal assertion leaves only this function: the row adds no keys and the caller goes on
    // with the next one.
    ASSERT_TRUE(ref);
    // Unset fields and strings without a category are passed over, as neither forms a
    // "category|key" pair to look up.
    auto add = [&](const TranslatedStringPtr& text) {
        if (text && !text->Category.empty()) keys.insert(text->Category + "|" + text->TString);
    };
    // Two shapes of field are read, a single translated string and a list of them; text nested
    // deeper inside another type is not followed. The type test must name exactly the type that is
    // then cast to, since std::any_cast throws on a mismatch.
    for (const MemberDesc* m : ref.type->Fields()) {
        if (m->valueType == typeid(TranslatedStringPtr))
            add(std::any_cast<TranslatedStringPtr>(ref.type->Get(ref.ptr, *m)));
        else if (m->valueType == typeid(std::vector<TranslatedStringPtr>))
            for (const auto& t : std::any_cast<std::vector<TranslatedStringPtr>>(ref.type->Get(ref.ptr, *m)))
                add(t);
    }
}

TEST_F(ShippedData, EveryTableAndBothLanguagesLoadAndEveryKeyIsTranslated) {
    auto& configs = ConfigManager::Instance();
    // Pins the number of tables, so adding or dropping one means changing this number as well. It
    // also keeps the loop below from passing on a short or empty list.
    ASSERT_EQ(ConfigManager::ConfigNames.size(), 74u);
    // Starts with the keys named in code; the loop over the tables adds theirs, and only then are
    // the languages checked.
    std::set<std::string> usedKeys(std::begin(kCodeKeys), std::end(kCodeKeys));
    for (const std::string& name : ConfigManager::ConfigNames) {
        SCOPED_TRACE(name);
        // Errors are compared table by table so that a failure is traced to its own table. If one
        // table raises the count from 0 to 2, it fails, and the next starts from 2 and passes as
        // long as it adds none.
        int before = Errors();
        // Stays null when GetConfig throws, so the fatal check after the call stops the test
        // before the pointer is used.
        IConfigBase* table = nullptr;
        EXPECT_NO_THROW(table = configs.GetConfig(name));
        ASSERT_NE(table, nullptr);
        // Rows converted on demand are asked for one by one, as play would.
        if (table->IsRowsOnDemand)
            for (const auto& [key, cells] : configs.ConfigJSONDict.at(name)->Datas().Members())
                if (!IsCommentRowKey(key)) table->GetItemBase(key);
        // Comes after the on-demand rows have been requested, because those requests are what
        // convert them.
        for (std::size_t i = 0; i < table->Count(); ++i) CollectKeys(*table->ItemAt(i), usedKeys);
        // A table may have no default row; where there is one, its texts must be translated as
        // well.
        if (auto fallback = table->DefaultItem()) CollectKeys(*fallback, usedKeys);
        // Taken after the rows were converted and read, so errors logged at either step count
        // against this table.
        EXPECT_EQ(Errors(), before);
    }

    std::vector<std::set<std::string>> languages;
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        EXPECT_TRUE(ConfigLocalization::IsLanguageFileExist(language));
        std::string file = std::string(GAME_SOURCE_DIR) + "/gamedata/Data/" +
                           ConfigLocalization::GetLocalizationFilePath(language);
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
        languages.push_back(LoadLanguage(language));
        // Checks the language just loaded and reports each missing key, not only the first.
        for (const std::string& key : usedKeys) EXPECT_TRUE(languages.back().count(key)) << key;
    }
    // Goes further than the loop above, which looks only at used keys: a key that no table or code
    // list names but that stands in one language alone is caught here.
    EXPECT_EQ(languages[0], languages[1]) << "both languages hold the same keys";
    EXPECT_EQ(Errors(), 0);
}

// Every chapter names a galaxy whose looks, miracles and stages the tables hold.
TEST_F(ShippedData, EveryChaptersGalaxyNamesRowsThatExist) {
    auto& configs = ConfigManager::Instance();
    auto* chapters = configs.GetConfig<ConfigChapter>();
    auto* galaxies = configs.GetConfig<ConfigGalaxy>();
    // Without this an empty table would pass, since the loop would have nothing to check. The two
    // list checks further down guard their loops in the same way.
    ASSERT_FALSE(chapters->GetAllItems().empty());
    for (const auto& [id, chapter] : chapters->GetAllItems()) {
        SCOPED_TRACE(id);
        const std::string galaxyID = MyString::ToText(chapter->Galaxy);
        // Fatal, because the galaxy row is dereferenced from here on.
        ASSERT_TRUE(galaxies->IsIDExist(galaxyID)) << galaxyID;
        auto galaxy = galaxies->GetItem(galaxyID);
        EXPECT_TRUE(configs.GetConfig<ConfigStarNode>()->IsIDExist(MyString::ToText(galaxy->StarNode)));
        for (const auto& link : {galaxy->NormalStarLink, galaxy->ExploreableStarLink, galaxy->HiddenStarLink})
            EXPECT_TRUE(configs.GetConfig<ConfigStarLink>()->IsIDExist(MyString::ToText(link))) << MyString::ToText(link);
        ASSERT_FALSE(galaxy->PossibleMiracles.empty());
        for (const auto& miracle : galaxy->PossibleMiracles) {
            // Fetches the row instead of only asking for the id, since the unit must also be
            // flagged as a miracle. The null test comes first, so an unknown id fails without
            // being dereferenced.
            auto unit = configs.GetConfig<ConfigUnit>()->GetItem(MyString::ToText(miracle->Str));
            EXPECT_TRUE(unit && ValueOr(unit->IsMiracle)) << MyString::ToText(miracle->Str);
        }
        ASSERT_FALSE(galaxy->FinalBossStage.empty());
        for (const auto& stage : galaxy->FinalBossStage)
            EXPECT_TRUE(configs.GetConfig<ConfigStage>()->IsIDExist(MyString::ToText(stage))) << MyString::ToText(stage);
    }
    EXPECT_EQ(Errors(), 0);
}

// Every shipped profession has techs of ranks 1 to 3, and every id a tech, a tech effect, an event
// or an event choice names is a row of its table.
TEST_F(ShippedData, TechsOfEveryProfessionSpanThreeRanksAndNameRowsThatExist) {
    auto& configs = ConfigManager::Instance();
    auto* techs = configs.GetConfig<ConfigTech>();
    auto* effects = configs.GetConfig<ConfigTechEffect>();
    auto* professions = configs.GetConfig<ConfigProfession>();
    auto* cards = configs.GetConfig<ConfigCard>();
    auto* money = configs.GetConfig<ConfigMoney>();
    auto* enhancements = configs.GetConfig<ConfigWorldEnhancement>();
    auto* choices = configs.GetConfig<ConfigEventSelection>();
    // Profession id to the ranks its techs have. It is filled while walking the techs and read
    // while walking the professions, so that order must stay.
    std::map<std::string, std::set<int>> ranks;
    for (const auto& [id, tech] : techs->GetAllItems()) {
        SCOPED_TRACE(id);
        // Rows of another type are left out altogether: they add no rank, and their prerequisites
        // and effects are not checked here.
        if (id == "default" || MyString::ToText(tech->Type) != "Tech") continue;
        ASSERT_FALSE(tech->BelongToProfessions.empty());
        for (const auto& profession : tech->BelongToProfessions) {
            EXPECT_TRUE(professions->IsIDExist(MyString::ToText(profession)));
            // A tech shared by two professions counts for both, so one of rank 2 adds 2 to each
            // set. Several techs of the same rank leave a single entry.
            ranks[MyString::ToText(profession)].insert(ValueOr(tech->Rank));
        }
        for (const auto& need : tech->PrerequisiteTeches) EXPECT_TRUE(techs->IsIDExist(MyString::ToText(need)));
        EXPECT_FALSE(tech->Effects.empty());
        // Both lists are checked for unknown ids, but only Effects has to hold something;
        // OffEffects may be empty.
        for (const auto* list : {&tech->Effects, &tech->OffEffects})
            for (const auto& effect : *list) EXPECT_TRUE(effects->IsIDExist(MyString::ToText(effect)));
    }
    for (const auto& [id, profession] : professions->GetAllItems()) {
        if (id == "default") continue;
        // Indexing creates an empty set for a profession no tech names, so it is reported as
        // lacking all three ranks. Ranks {1, 3} fail on 2 alone, and ranks above 3 are not
        // objected to.
        for (int rank : {1, 2, 3}) EXPECT_TRUE(ranks[id].count(rank)) << id << " has no tech of rank " << rank;
    }
    for (const auto& [id, effect] : effects->GetAllItems()) {
        SCOPED_TRACE(id);
        for (const auto& sub : effect->SubEffects) EXPECT_TRUE(effects->IsIDExist(MyString::ToText(sub)));
        // Only the id half of each pair is checked. The pointers let one loop serve both lists
        // without copying them.
        for (const auto* list : {&effect->AddCardsToDeck, &effect->AddCardsToDeckForOpponent})
            for (const auto& pair : *list) EXPECT_TRUE(cards->IsIDExist(MyString::ToText(pair->Str)));
        for (const auto* list : {&effect->AddMoney, &effect->AddMoneyInNextGame})
            for (const auto& pair : *list) EXPECT_TRUE(money->IsIDExist(MyString::ToText(pair->Str)));
        for (const auto* list : {&effect->AddWorldEnhancementInStrategyAndAddToBattle,
                                 &effect->AddWorldEnhancementInStrategyAndAddToBattleForOpponent})
            for (const auto& entry : *list) EXPECT_TRUE(enhancements->IsIDExist(MyString::ToText(entry->BuffID)));
    }
    // An empty effect list is allowed for a single choice, so the loop alone would pass if no
    // choice had effects. The count makes sure at least one id was really looked up.
    int choicesWithEffects = 0;
    for (const auto& [id, choice] : choices->GetAllItems()) {
        SCOPED_TRACE(id);
        choicesWithEffects += choice->Effects.empty() ? 0 : 1;
        for (const auto& effect : choice->Effects) EXPECT_TRUE(effects->IsIDExist(MyString::ToText(effect)));
    }
    EXPECT_GT(choicesWithEffects, 0) << "some event choice runs a tech effect";
    for (const auto& [id, event] : configs.GetConfig<ConfigEvent>()->GetAllItems())
        for (const auto& choice : event->EventSelections)
            EXPECT_TRUE(choices->IsIDExist(MyString::ToText(choice))) << id;
    EXPECT_EQ(Errors(), 0);
}

// Every shipped item names a prerequisite kind, level thresholds that rise, item effects that exist
// and run tech effects that exist; a set names items of the table, and the guide's lessons are there.
TEST_F(ShippedData, ItemsNameKnownUnlocksRisingLevelsAndEffectsThatExist) {
    auto& configs = ConfigManager::Instance();
    auto* items = configs.GetConfig<ConfigItem>();
    auto* itemEffects = configs.GetConfig<ConfigItemEffect>();
    auto* techEffects = configs.GetConfig<ConfigTechEffect>();
    // The prerequisite kinds met in the table, used after the loop to prove that the kinds listed
    // there really occur.
    std::set<std::string> kinds;
    for (const auto& [id, item] : items->GetAllItems()) {
        SCOPED_TRACE(id);
        if (id == "default") continue;
        const std::string prerequisite = MyString::ToText(item->Prerequisite);
        // An item may go without a prerequisite; only a non-empty name has to be a known one.
        if (!prerequisite.empty()) {
            EXPECT_NE(std::find(EUnlockItemNames.begin(), EUnlockItemNames.end(), prerequisite), EUnlockItemNames.end())
                << prerequisite;
            kinds.insert(prerequisite);
        }
        if (prerequisite == "Suit") {
            const std::string target = MyString::ToText(item->PrerequisiteTarget);
            ASSERT_NE(target.find('&'), std::string::npos) << "a set of one item is that item";
            // Splits the target at each '&'. For "a&b", start 0 gives end 1 and "a", start 2 gives
            // end 3 and "b", then start 4 is past the size of 3 and the loop ends. With "<=" a
            // trailing '&' yields an empty last id, which is looked up too and not dropped
            // silently.
            for (std::size_t start = 0, end; start <= target.size(); start = end + 1) {
                // When no further '&' is found, find returns npos, the largest value of its type,
                // and min turns that into the end of the text.
                end = std::min(target.find('&', start), target.size());
                EXPECT_TRUE(items->IsIDExist(target.substr(start, end - start))) << target;
            }
        }
        const std::vector<int> thresholds = ItemManager::Thresholds(*item);
        // Starts at the second threshold, so items with none or one pass. Equal neighbours fail:
        // 2, 5, 5 breaks at the third.
        for (std::size_t i = 1; i < thresholds.size(); ++i) EXPECT_GT(thresholds[i], thresholds[i - 1]);
        for (const auto& level : item->ItemEffects)
            for (const auto& effect : level->Array) EXPECT_TRUE(itemEffects->IsIDExist(MyString::ToText(effect)));
    }
    // If the table had no "Suit" item, the splitting above would never run and nobody would
    // notice; this makes its absence a failure.
    for (const char* kind : {"Suit", "BuildStructure", "Locked"}) EXPECT_TRUE(kinds.count(kind)) << kind;
    for (const char* guide : {"main_item_guide_14", "main_item_guide_15"}) {
        ASSERT_TRUE(items->IsIDExist(guide)) << guide;
        EXPECT_EQ(MyString::ToText(items->GetItem(guide)->Type), "Guide");
    }
    for (const char* weapon : {"main_item_weapon_1", "main_item_weapon_2"}) {
        auto row = items->GetItem(weapon);
        EXPECT_EQ(MyString::ToText(row->Type), "ChronoWeapon");
        // Pins three levels for each weapon. The general loop over items accepts a level with an
        // empty list, so the emptiness of these levels is checked separately.
        ASSERT_EQ(row->ItemEffects.size(), 3u) << weapon;
        for (const auto& level : row->ItemEffects) EXPECT_FALSE(level->Array.empty()) << weapon << " opens nothing";
    }
    // No row is skipped here, so each item effect the table returns must run at least one tech
    // effect.
    for (const auto& [id, effect] : itemEffects->GetAllItems()) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(effect->Effects.empty());
        for (const auto& tech : effect->Effects) EXPECT_TRUE(techEffects->IsIDExist(MyString::ToText(tech)));
    }
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
