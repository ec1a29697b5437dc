/*
 * Asks configuration rows the questions the game puts to them, about stages, health, prices,
 * texts, items, cards, professions, rewards and attachments, and compares each answer, flattened
 * to a string, with the expected one. Small helpers fetch a row and turn texts and prices into
 * strings. The cases form one table that is built first, and their functions run only after the
 * user and save data have been created. They run in table order on shared global state, so what
 * one case leaves behind is seen by those after it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/records/DynamicBattleTier.h"
#include "battle/Player.h"
#include "data/records/Profession.h"
#include "battle/StageManager.h"
#include "data/records/ItemData.h"
#include "campaign/StrategyManager.h"
#include "data/records/OneCard.h"
#include "data/ConfigManager.h"
#include "data/StringIntPair.h"
#include "data/StringStringArray.h"
#include "data/TranslatedString.h"
#include "data/tables/CardTables.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/StarMapTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNode.h"
#include "support/WorldFixture.h"

namespace {

// The return type follows the table's row type. Callers use the result without a check, so the id
// must exist in the data folder that the fixture selects.
template <class TConfig>
auto Row(const std::string& id) {
    return ConfigManager::Instance().GetConfig<TConfig>()->GetItem(id);
}

// Expected texts go through the same lookup as the rows' own texts, so the cases check which keys
// are joined and how, not the wording.
std::string Key(const char* key) {
    return TranslatedString::Get(key)->ToString();
}

// "currency:amount" pairs of a price, in order; "none" for no price.
std::string Price(const std::shared_ptr<std::vector<std::shared_ptr<StringIntPair>>>& pairs) {
    // A missing list and an empty one are different answers: a free structure gives "none", while
    // a structure with an empty cost gives "".
    if (!pairs) return "none";
    std::string text;
    for (const auto& p : *pairs)
        text += (text.empty() ? "" : " ") + p->Str->Value() + ":" + std::to_string(p->Int->Value());
    return text;
}

class RowQueries : public testing_support::WorldFixture {
protected:
    // The folder is chosen after the base set-up; the short ids in the cases, such as "s3" or
    // "relic", are rows of its tables.
    void SetUp() override {
        WorldFixture::SetUp();
        UseDataFolder("Data");
    }
};

// One row of the table. The question is a function so that it runs late, when the data it needs is
// ready, and the answer is a string so that numbers, lists and texts can share one table. The name
// tells which case failed.
struct QueryCase {
    const char* name;
    std::function<std::string()> run;
    std::string expected;
};

TEST_F(RowQueries, Cases) {
    // The two sides differ only in ownership, which is what the health cases turn on.
    Player opponent;
    opponent.PlayerOwnership = EPlayerOwnership::Opponent;
    Player human;
    human.PlayerOwnership = EPlayerOwnership::Player;
    auto& stage = StageManager::Instance();
    // The owner may be null, as in the case of zero health, which must still come out as 1.
    auto hp = [](const char* unit, const Player* owner, bool ironMan) {
        return std::to_string(Row<ConfigUnit>(unit)->GetHealth(owner, ironMan));
    };
    // Tries each depth from -1 to 5 and joins those that fit, so "345" reads as depths 3, 4 and 5,
    // and an empty string means that none fits.
    auto depths = [](const char* id) {
        std::string fits;
        for (int d = -1; d <= 5; ++d)
            if (Row<ConfigStage>(id)->IsInDepth(d)) fits += std::to_string(d);
        return fits;
    };
    // Flattens the stage to its id, whether it was merged, its difficulty, its first player and
    // its professions, each of these followed by a comma. GetStage reports the merging through its
    // second argument.
    auto hybrid = [](std::vector<std::string> ids) {
        bool isHybrid = false;
        auto row = ConfigStage::GetStage(ids, isHybrid);
        std::string professions;
        for (const auto& p : row->OpponentProfessions) professions += p->Value() + ",";
        return row->ID + " " + (isHybrid ? "hybrid " : "single ") + std::to_string(row->Difficulty->Value()) +
               " " + row->Players.at(0)->Value() + " " + professions;
    };
    std::vector<QueryCase> cases{
        // Hybrid stages: the last of the hardest leads, its difficulty plus the threshold.
        {"hybrid of 3, 5, 5",
         [&] {
             // s5a and s5b are the hardest at 5, and the later one, s5b, leads: its player c and
             // its profession p5b come first. The difficulty is 5 + 2 = 7. The id keeps the order
             // of the request, not the leader first, and p3 stands twice because repeated
             // professions are kept.
             return hybrid({"s3", "s5a", "s5b"});
         },
         "s3|s5a|s5b hybrid 7 c p5b,p3,p3,p5a,"},
        {"hybrid of 5, 3",
         [&] {
             // Here the leader comes first in the request, so its player b is taken; the
             // difficulty is again 5 + 2 = 7.
             return hybrid({"s5a", "s3"});
         },
         "s5a|s3 hybrid 7 b p5a,p3,"},
        {"single stage", [&] { return hybrid({"s3"}); }, "s3 single 3 a p3,"},
        {"hybrid candidates below two", [] { return ConfigStage::GetHybridStageIDs(2) ? "list" : "none"; },
         "none"},
        {"hybrid candidates drawn",
         [] {
             // Checks only how many ids are drawn and that none of them contains "solo", not which
             // ones come or in what order. The list is used without a null check, so the argument
             // must be one that yields candidates, unlike the 2 of the case before.
             const auto ids = ConfigStage::GetHybridStageIDs(9);
             std::string text;
             for (const auto& id : *ids) text += id + ",";
             return std::to_string(ids->size()) +
                    (text.find("solo") == std::string::npos ? " no solo" : " solo");
         },
         "3 no solo"},
        // Depth rules.
        {"depth number", [&] { return depths("s3"); }, "4"},
        {"depth array", [&] { return depths("s5a"); }, "24"},
        {"depth tag", [&] { return depths("s5b"); }, ""},
        {"depth comparison", [&] { return depths("s1"); }, "345"},
        {"depth range", [&] { return depths("s2"); }, "23"},
        {"depth not an operator", [&] { return depths("chapter"); }, ""},
        {"boss tag ignores case", [] { return std::to_string(Row<ConfigStage>("s5b")->IsBossStage()); }, "1"},
        {"chapter stage in custom galaxy",
         [] { return std::to_string(Row<ConfigStage>("chapter")->IsSuitForGalaxy(true)); }, "0"},
        // Health factors.
        {"zero health is one", [&] { return hp("zero", nullptr, true); }, "1"},
        {"iron man for the human side", [&] { return hp("ship", &human, true); }, "25"},
        {"no iron man without the row flag", [&] { return hp("plain", &human, true); }, "10"},
        {"no iron man for the opponent", [&] { return hp("ship", &opponent, true); }, "10"},
        {"next-game factor for the opponent in a stage",
         [&] {
             // The iron man flag is off in both calls, so only the next-game factor can show: the
             // opponent's 10 becomes 15 and the human side's stays 10. The stage flag and the card
             // are reset before returning, or they would act on later cases.
             stage.IsInStage = true;
             UserData::Data->NextGameCard = std::make_shared<OneCard>();
             UserData::Data->NextGameCard->MyRankID = "boosted";
             std::string in = hp("plain", &opponent, false);
             std::string human10 = hp("plain", &human, false);
             stage.IsInStage = false;
             UserData::Data->NextGameCard.reset();
             return in + " " + human10;
         },
         "15 10"},
        // Structure prices: reductions, then the discount; 0 (or an empty cell) makes it free.
        {"full price less reductions", [] { return Price(Row<ConfigStructure>("full")->GetCost()); },
         "gold:8 ore:3"},
        {"half price", [] { return Price(Row<ConfigStructure>("half")->GetCost()); }, "gold:4 ore:1"},
        {"no discount cell is free", [] { return Price(Row<ConfigStructure>("free")->GetCost()); }, "none"},
        {"reduction below zero", [] { return Price(Row<ConfigStructure>("cheap")->GetCost()); }, "gold:-3"},
        {"empty cost stays empty", [] { return Price(Row<ConfigStructure>("nocost")->GetCost()); }, ""},
        {"half refund", [] { return Price(Row<ConfigStructure>("half")->GetDemolishRefund()); }, "gold:7"},
        {"full refund", [] { return Price(Row<ConfigStructure>("full")->GetDemolishRefund()); }, "gold:15"},
        {"free refunds nothing", [] { return Price(Row<ConfigStructure>("free")->GetDemolishRefund()); },
         "none"},
        // Structure texts.
        {"pure prerequisites", [] { return Row<ConfigStructure>("needs")->GetPurePrequisite(); },
         Key("Structure|A") + " " + Key("Common|Or") + " " + Key("Structure|B")},
        {"prerequisites standing elsewhere",
         [] {
             // With both structures registered and no node given, the text is the heading alone.
             // The list is not cleared, and the next case relies on it.
             StrategyManager::Instance().Structures = {{"s_a", 1}, {"s_b", 2}};
             return Row<ConfigStructure>("needs")->GetPrerequisiteDesc(nullptr);
         },
         Key("Strategy|Prerequisite_Structures_Are")},
        {"prerequisite on this node is missing",
         [] {
             // The same structures are registered as in the case before, but the node asked about
             // holds s_b itself, and now Structure|B is named after the heading.
             auto* node = platform::GameObject::Create("n")->AddComponent<StarNode>();
             node->StructureID = "s_b";
             return Row<ConfigStructure>("needs")->GetPrerequisiteDesc(node);
         },
         Key("Strategy|Prerequisite_Structures_Are") + Key("Structure|B")},
        {"no prerequisites", [] { return Row<ConfigStructure>("full")->GetPurePrequisite(); },
         Key("Common|Nothing")},
        {"structure text", [] { return Row<ConfigStructure>("needs")->GetDesc(); },
         Key("Menu|Structures_Type_Title") + "\n" + Key("StructureType|Power") + "\n\n" +
             Key("Menu|Structures_Tier_Title") + "\n" +
             TranslatedString::Get("Menu|Structures_Tier_Is_X")->ToStringFormat(2) + "\n\n" +
             Key("Menu|Prerequisite_Structures_Title") + "\n" + Key("Structure|A") + " " + Key("Common|Or") +
             " " + Key("Structure|B") + "\n\n" + Key("Menu|Structure_Desc_Title") + "\n\n\n" +
             Key("Menu|Mission_Finished_Need_Title") + "\n" +
             TranslatedString::Get("Menu|Mission_Finished_Need_X")->ToStringFormat(3) + "\n"},
        {"correct miracle",
         [] {
             // Two answers side by side: "10" means yes for m1 and no for m2.
             auto s = Row<ConfigStructure>("needs");
             return std::to_string(s->IsCorrectMiracle("m1")->Value()) +
                    std::to_string(s->IsCorrectMiracle("m2")->Value());
         },
         "10"},
        // Items.
        {"force upgrade past the list",
         [] { return std::to_string(Row<ConfigItem>("relic")->GetForceUpgradeNeedStrangelet(3)); }, "-1"},
        {"force upgrade in the list",
         [] { return std::to_string(Row<ConfigItem>("relic")->GetForceUpgradeNeedStrangelet(2)); }, "20"},
        {"unlock of any card", [] { return Row<ConfigItem>("relic")->GetUnlockDesc(); },
         Key("Menu|Acquire_Any_Card")},
        {"develop has no heading", [] { return Row<ConfigItem>("dev")->GetUnlockNeedAndDesc(); },
         Key("Menu|Item_Is_Developping")},
        {"locked has no text", [] { return Row<ConfigItem>("locked")->GetUnlockNeedAndDesc(); }, ""},
        {"next threshold",
         [] {
             // The threshold comes back through the second argument and the text itself is
             // ignored. With 30 points the next step of the relic is at 50.
             int next = 0;
             Row<ConfigItem>("relic")->GetEffectsDesc(30, next, true);
             return std::to_string(next);
         },
         "50"},
        {"only the first counted step acts",
         [] {
             // Counts the places where the part occurs, going on one character after each find.
             auto count = [](const std::string& text, const std::string& part) {
                 int n = 0;
                 for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
                 return std::to_string(n);
             };
             // Both calls write to the same variable, so the number printed below is what the
             // second call left in it.
             int next = 0;
             const std::string primary = Row<ConfigItem>("triple")->GetEffectsDesc(30, next, true);
             const std::string secondary = Row<ConfigItem>("triple")->GetEffectsDesc(30, next, false);
             // The first two counts are joined as text: "13" is one white part and three
             // struck-through ones, not thirteen. Then come the threshold, -1, and the single note
             // in the secondary text that the item is not primary.
             return count(primary, "<color=white>") + count(primary, "<s>") + " " + std::to_string(next) +
                    " " +
                    count(secondary, TranslatedString::Get("ItemEffect|Is_Not_Primary")->ToStringFormat(1));
         },
         "13 -1 1"},
        {"experience progress",
         [] {
             // Replaces the user's items with a single relic at 30 points, so the text reads 30/50
             // with the same next step as above. The item stays in the user data afterwards.
             auto data = std::make_shared<ItemData>();
             data->ID = "relic";
             data->EXP = 30;
             UserData::Data->Items = {data};
             return Row<ConfigItem>("relic")->GetEXPDesc();
         },
         Key("ItemEffect|EXP_Prefix") + "30/50"},
        // Cards.
        {"keywords without brief option",
         [] {
             // With the option off the list has one entry, Fast; with it on, FlameWarhead comes
             // before Fast. Only the first two entries of the second list are looked at, and the
             // option stays on for the cases after this one.
             UserData::Data->IsBrieflyKeyword = false;
             auto ids = Row<ConfigCard>("c_ship")->GetKeywordsIDs();
             UserData::Data->IsBrieflyKeyword = true;
             auto brief = Row<ConfigCard>("c_ship")->GetKeywordsIDs();
             return std::to_string(ids.size()) + ids.at(0) + " " + brief.at(0) + brief.at(1);
         },
         "1Fast FlameWarheadFast"},
        {"card cost adds the rank's",
         [] {
             // A space follows each pair, hence the one at the end of the expected text.
             std::string text;
             for (const auto& p : Row<ConfigCard>("c_ship")->GetCost())
                 text += p->Str->Value() + ":" + std::to_string(p->Int->Value()) + " ";
             return text;
         },
         "gold:8 ore:2 "},
        {"unique card cost", [] { return std::to_string(Row<ConfigCard>("c_spell")->GetCost().size()); },
         "1"},
        {"cards within ranks",
         [] {
             // The two answers run into one string without a break, so the expected text fixes the
             // overall order but not where the first answer ends.
             std::string t;
             for (auto& id : ConfigCard::GetCardsWithinRanks({"r2", "r1"}, false)) t += id + ",";
             for (auto& id : ConfigCard::GetCardsWithinRanks({"r2"}, true)) t += id + ",";
             return t;
         },
         "c_ship,c_spell,c_locked,"},
        {"same-as card types",
         [] {
             // Only t_ship is listed as valid, yet t_ship2 comes back as well, after it.
             auto att = std::make_shared<ItemConfigAttachment>();
             att->ValidCardTypes = {MyString::From("t_ship")};
             std::string t;
             for (auto& id : att->GetValidCardTypes()) t += id + ",";
             return t;
         },
         "t_ship,t_ship2,"},
        {"warheads taken out in order",
         [] {
             // The call changes the list it is given: the two warheads leave it, so 2 of 4 ids
             // remain, and they are returned in the order they stood in. A list without warheads
             // gives null, not an empty list.
             std::vector<std::string> ids{"A", "FrostWarhead", "B", "LightWarhead"};
             auto taken = ItemConfigCard::GetAndRemoveWarheadKeywords(ids);
             std::vector<std::string> none{"A"};
             return taken->at(0) + taken->at(1) + " " + std::to_string(ids.size()) +
                    (ItemConfigCard::GetAndRemoveWarheadKeywords(none) ? " list" : " none");
         },
         "FrostWarheadLightWarhead 2 none"},
        // Professions.
        {"mapping chains",
         [] {
             // The deck is changed in place and each card keeps its position. A and B both end as
             // C, while X, which has no mapping, stays as it is.
             std::vector<std::string> deck{"A", "X", "B"};
             Row<ConfigProfession>("pilot")->MappingInitDeck(deck);
             return deck[0] + deck[1] + deck[2];
         },
         "CXC"},
        {"next profession",
         [] {
             // The relation has a direction: ace follows pilot, but pilot does not follow ace.
             return std::to_string(Row<ConfigProfession>("ace")->IsNextProfession({"pilot"})) +
                    std::to_string(Row<ConfigProfession>("pilot")->IsNextProfession({"ace"}));
         },
         "10"},
        {"units of the side's professions",
         [] {
             // A side that holds only the pilot profession gets the ship and no other unit.
             Player side;
             auto p = std::make_shared<Profession>();
             p->ConfigLine = Row<ConfigProfession>("pilot");
             side.ProfessionList = {p};
             std::string t;
             for (auto& u : ConfigUnit::GetUnitsWithinPlayerProfessions(side)) t += u->ID + ",";
             return t;
         },
         "ship,"},
        // Rewards: the run's latest matching substitution first, then the campaign's.
        {"reward mapping",
         [] {
             // One substitution, from a reward id to a list that here holds a single target.
             auto entry = [](const char* from, const char* to) {
                 auto e = std::make_shared<StringStringArray>();
                 e->Str = MyString::From(from);
                 e->Array = {MyString::From(to)};
                 return e;
             };
             // The first lookup of "base" is made before the run gets a list of its own, so the
             // campaign's entry answers.
             StrategyManager::Instance().RewardsMapping = {entry("base", "campaign"),
                                                           entry("other", "early")};
             std::string t = ConfigReward::GetMappingItem("base")->ID + ",";
             // Now the run has two entries for "base" and the later one wins, giving "late". It
             // has none for "other", so that one still falls back to the campaign's list.
             SaveData::Data->RewardsMapping =
                 std::make_shared<std::vector<std::shared_ptr<StringStringArray>>>(
                     std::vector{entry("base", "early"), entry("base", "late")});
             t += ConfigReward::GetMappingItem("base")->ID + "," + ConfigReward::GetMappingItem("other")->ID +
                  ",";
             // An id without a substitution comes back as its own row.
             t += ConfigReward::GetMappingItem("early")->ID;
             // Both lists are emptied again so that no substitution reaches the cases that follow.
             SaveData::Data->RewardsMapping.reset();
             StrategyManager::Instance().RewardsMapping.clear();
             return t;
         },
         "campaign,late,early,early"},
        // Attachments for a side: once per profession match, none (not empty) without a match.
        {"attachments of a side",
         [] {
             Player side;
             auto p = std::make_shared<Profession>();
             p->ConfigLine = Row<ConfigProfession>("pilot");
             side.ProfessionList = {p};
             std::string t;
             // The two overloads differ in argument order and meaning: rank first asks for that
             // rank alone, side first asks for all ranks up to the given one. So a2 appears only
             // in the second list, and a1 appears twice in each because repeats are not merged.
             auto ofRank = ConfigAttachment::GetValidItems(1, &side);
             auto upTo = ConfigAttachment::GetValidItems(&side, 2);
             for (auto& a : *ofRank) t += a->ID + ",";
             t += " ";
             for (auto& a : *upTo) t += a->ID + ",";
             // A player without professions matches nothing, and the answer is then null.
             Player stranger;
             return t + (ConfigAttachment::GetValidItems(1, &stranger) ? " list" : " none");
         },
         "a1,a1, a1,a1,a2, none"},
    };

    // Created after the table, which is possible because the functions have not run yet. The
    // expected texts, however, were already looked up while the table was being built.
    UserData::Create("TestPlayer");
    SaveData::Data = std::make_unique<SaveDataStruct>();
    SaveData::Data->IsIronManMode = true;
    // The iron man cases depend on this factor: a ship of 10 health becomes 10 x 2.5 = 25 for the
    // human side. Changing it means changing that expected value too.
    SaveData::Data->IronManMaxHPFactor = 2.5f;
    SaveData::Data->DBT = DynamicBattleTier::Get(10);
    // A mismatch is reported under the case's name and the loop goes on, so one run shows all the
    // cases that differ.
    for (const auto& c : cases) EXPECT_EQ(c.run(), c.expected) << c.name;
    // Texts that are no operator string fit no depth quietly; nothing above is an error.
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
