// A run save and a profile judged against the shipped tables: a run that names what the tables lack
// where it cannot do without is refused with a line naming file, record and field; what can go is
// dropped or mended with one warning each, and what is left is the run or profile as it should be.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "data/StringIntPair.h"
#include "data/records/CustomRoleSet.h"
#include "data/records/ItemData.h"
#include "data/records/OneCard.h"
#include "data/records/StarNodeData.h"
#include "platform/engine/Log.h"
#include "save/SaveCheck.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "support/WorldFixture.h"

namespace save_check_test {

// Only a name for the messages. The checks work on a run or profile already in memory, and the
// tests expect this path back in each line.
constexpr const char* kFile = "/saves/SaveFile.json";
// The cases rest on no shipped table having a row with this id.
constexpr const char* kNowhere = "nowhere";

// The card has one attachment slot, and it is empty. That is a valid state: the good run passes
// with it in silence, and a slot emptied by the check equals it again.
std::shared_ptr<OneCard> Card(const std::string& id) {
    auto card = std::make_shared<OneCard>();
    card->ID = id;
    card->Attachments = {""};
    return card;
}

std::shared_ptr<StringIntPair> Pair(const std::string& id, int count) {
    auto pair = std::make_shared<StringIntPair>();
    pair->Str->SetValue(id);
    pair->Int->SetValue(count);
    return pair;
}

// The index is what links refer to, while messages also count records by their place in
// StarNodeData. GoodRun keeps the two equal, so node 1 is reported as "record 1 (index 1)".
std::shared_ptr<StarNodeData> Node(int index, int row, std::vector<int> links) {
    auto node = std::make_shared<StarNodeData>();
    node->Index = index;
    node->Row = row;
    node->ConfigID = "main_starnode_1";
    node->LinkedNodeIDs = std::move(links);
    node->StageIDs = {"main_stage_near_1"};
    node->Status = EStarNodeStatus::Exposed;
    return node;
}

// A run of shipped ids only, with a second node that has no extras of its own.
SaveDataStruct GoodRun() {
    // Everything is built anew on each call, because cards, pairs and nodes are held by shared
    // pointers. If two runs shared them, mangling one would change the run it is compared with.
    SaveDataStruct run;
    run.ProfessionsList = {"main_profession_1"};
    run.PlayerDeck = {Card("main_card_ship_1"), Card("main_card_laser_1")};
    run.PlayerWorldEnhancements = {Pair("main_we_relay", 1)};
    run.Money["main_money_1"] = 5;
    run.GalaxyID = "main_galaxy_1";
    run.GalaxyOverlordID = "main_overlord_1";
    run.BlackMarketID = "main_blackmarket_1";
    // The two nodes link each other. Both indices exist and neither node links itself, so the
    // check has no link to drop.
    run.StarNodeData = {Node(0, 0, {1}), Node(1, 1, {0})};
    // As the generator leaves a node without a battle.
    run.StarNodeData[1]->StageIDs = {"main_stage_0"};
    // Node 0 carries extras with shipped ids and node 1 has none, so the good run covers both a
    // valid id and an empty field. The mended cases dirty node 1, where clearing a field restores
    // the good state.
    run.StarNodeData[0]->StructureID = "main_structure_1";
    run.StarNodeData[0]->EventID = "main_event_vanilla_1";
    run.StarNodeData[0]->AwakeEventTechID = "main_tech_2";
    run.StarNodeData[0]->Miracle = Pair("main_unit_ship_1", 1);
    run.PlayerTeches = {"main_tech_1"};
    run.CompletedAwakeEvent = {"main_tech_2"};
    run.EventEffects = {"main_techeffect_1"};
    run.DifficultyList = {"main_difficulty_1"};
    run.ChronoWeapons = {"main_item_weapon_1"};
    run.Attachments = {"main_attachment_1"};
    return run;
}

// The comma after each id makes an empty id visible: one empty slot gives "," and no slot gives an
// empty text. An emptied slot can so be told from a removed one.
std::string Ids(const std::vector<std::string>& ids) {
    std::string out;
    for (const auto& id : ids) out += id + ",";
    return out;
}

// A null pair is written as a word and not dereferenced. Only the ids go in, not the counts.
std::string PairIds(const std::vector<std::shared_ptr<StringIntPair>>& pairs) {
    std::string out;
    for (const auto& p : pairs) out += (p ? MyString::ToText(p->Str) : "null") + ",";
    return out;
}

// The attachments stand in brackets behind their card, so a card of the good run reads
// "main_card_ship_1[,],": one slot, empty.
std::string CardIds(const std::vector<std::shared_ptr<OneCard>>& cards) {
    std::string out;
    for (const auto& c : cards) out += c->ID + "[" + Ids(c->Attachments) + "],";
    return out;
}

// Every id the check may drop or clear, as one text.
std::string Summary(const SaveDataStruct& run) {
    // Runs are compared as text because their records sit behind shared pointers, whose ==
    // compares addresses and not contents. Fields whose faults refuse the run, such as GalaxyID,
    // are left out, as the check is not expected to mend them.
    std::string out = "deck " + CardIds(run.PlayerDeck) + " we " + PairIds(run.PlayerWorldEnhancements) + " " +
                      PairIds(run.OpponentWorldEnhancements) + " money ";
    for (const auto& [id, amount] : run.Money) out += id + "=" + std::to_string(amount) + ",";
    for (const auto& n : run.StarNodeData) {
        // Node 0 of the good run gives "node 0 links 1,
        // main_structure_1/main_event_vanilla_1/main_tech_2//main_unit_ship_1". The double slash
        // is its empty OpportunityTechID, so each field keeps its place even when it is cleared.
        out += " node " + std::to_string(n->Index) + " links ";
        for (int link : n->LinkedNodeIDs) out += std::to_string(link) + ",";
        out += " " + n->StructureID + "/" + n->EventID + "/" + n->AwakeEventTechID + "/" + n->OpportunityTechID + "/" +
               (n->Miracle ? MyString::ToText(n->Miracle->Str) : "");
    }
    return out + " teches " + Ids(run.PlayerTeches) + " awake " + Ids(run.CompletedAwakeEvent) + " effects " +
           Ids(run.EventEffects) + " difficulty " + Ids(run.DifficultyList) + " weapons " + Ids(run.ChronoWeapons) +
           " attachments " + Ids(run.Attachments);
}

// Gathers in lines whatever is logged above the plain Log type. The silent tests want the list
// empty and the mending tests want exactly one entry, so any additional warning fails them.
class SaveCheckFixture : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Set before a test body runs, so the ids are judged against the shipped tables.
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        // Added after the base SetUp, so lines logged while the world starts do not count. The
        // handler holds a pointer to this fixture, and its number is kept so that TearDown can
        // remove it.
        m_handler = platform::Log::AddHandler([this](const std::string& text, const std::string&, platform::LogType type) {
            if (type != platform::LogType::Log) lines.push_back(text);
        });
    }
    void TearDown() override {
        // The handler goes first: lines logged while the world is taken down are not gathered, and
        // no handler is left pointing at a destroyed fixture.
        platform::Log::RemoveHandler(m_handler);
        WorldFixture::TearDown();
    }
    std::vector<std::string> lines;

private:
    int m_handler = 0;
};

TEST_F(SaveCheckFixture, ARunOfShippedIdsPassesUntouchedAndSilently) {
    SaveDataStruct run = GoodRun();
    EXPECT_EQ(SaveCheck::CheckRun(run, kFile), std::nullopt);
    // Compared with a newly built run, since the check gets its run by reference and may change
    // it.
    EXPECT_EQ(Summary(run), Summary(GoodRun()));
    // The streamed text is evaluated only when the expectation fails, and then there is a first
    // line to show.
    EXPECT_TRUE(lines.empty()) << lines.front();
}

// Each case puts one fault into a good run, so the refusal can be traced to that fault alone.
struct RefusedCase {
    const char* name;
    std::function<void(SaveDataStruct&)> mangle;
    const char* field;  // as the message names it
    const char* value;
    const char* line;  // the fault, after file, record and field
};
// gtest finds this function through the type's namespace and prints the case by its name. Without
// it a failure would show the raw bytes of the struct.
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedRun : public SaveCheckFixture, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedRun, IsRefusedNamingFileRecordAndField) {
    const RefusedCase& c = GetParam();
    SaveDataStruct run = GoodRun();
    c.mangle(run);
    const auto refusal = SaveCheck::CheckRun(run, kFile);
    // An ASSERT, because the lines below dereference the optional.
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->field, c.field);
    EXPECT_EQ(refusal->value, c.value);
    EXPECT_NE(refusal->line.find(std::string("The run save ") + kFile + ", "), std::string::npos) << refusal->line;
    EXPECT_NE(refusal->line.find(c.line), std::string::npos) << refusal->line;
    EXPECT_NE(refusal->line.find("the run is not continued and the file is kept"), std::string::npos);
}

// Turns an edit of the first node into an edit of the run. The function is captured by value,
// because the returned lambda is stored in the table and outlives this call.
auto Node0(std::function<void(StarNodeData&)> f) {
    return [f](SaveDataStruct& run) { f(*run.StarNodeData[0]); };
}

// An unknown id is reported with the id as its value, an empty field with an empty value. Each
// line is a fragment, so a row quotes only what sets it apart. The two status cases try a number
// above and one below the valid ones. In the last case the only card has no row: dropping it would
// leave an empty deck, so the run is refused and not mended.
const RefusedCase kRefused[] = {
    {"UnknownProfession", [](SaveDataStruct& r) { r.ProfessionsList.push_back(kNowhere); }, "ProfessionsList", kNowhere,
     "the run, field \"ProfessionsList\": names \"nowhere\", which is no row of ConfigProfession"},
    {"NoProfession", [](SaveDataStruct& r) { r.ProfessionsList.clear(); }, "ProfessionsList", "",
     "field \"ProfessionsList\": is empty"},
    {"UnknownGalaxy", [](SaveDataStruct& r) { r.GalaxyID = kNowhere; }, "GalaxyID", kNowhere,
     "names \"nowhere\", which is no row of ConfigGalaxy"},
    {"NoGalaxy", [](SaveDataStruct& r) { r.GalaxyID.clear(); }, "GalaxyID", "", "field \"GalaxyID\": is empty"},
    {"UnknownOverlord", [](SaveDataStruct& r) { r.GalaxyOverlordID = kNowhere; }, "GalaxyOverlordID", kNowhere,
     "no row of ConfigOverlord"},
    {"UnknownBlackMarketLevel", [](SaveDataStruct& r) { r.BlackMarketID = kNowhere; }, "BlackMarketID", kNowhere,
     "no row of ConfigBlackMarket"},
    {"NoNodes", [](SaveDataStruct& r) { r.StarNodeData.clear(); }, "StarNodeData", "", "field \"StarNodeData\": is empty"},
    {"UnknownNodeLook", Node0([](StarNodeData& n) { n.ConfigID = kNowhere; }), "StarNodeData[0].ConfigID", kNowhere,
     "star node record 0 (index 0), field \"ConfigID\": names \"nowhere\", which is no row of ConfigStarNode"},
    {"UnknownStage", Node0([](StarNodeData& n) { n.StageIDs.push_back(kNowhere); }), "StarNodeData[0].StageIDs",
     kNowhere, "field \"StageIDs\": names \"nowhere\", which is no row of ConfigStage"},
    {"Status99", Node0([](StarNodeData& n) { n.Status = static_cast<EStarNodeStatus>(99); }), "StarNodeData[0].Status",
     "99", "field \"Status\": holds 99, which is no status"},
    {"StatusMinus3", Node0([](StarNodeData& n) { n.Status = static_cast<EStarNodeStatus>(-3); }),
     "StarNodeData[0].Status", "-3", "holds -3"},
    {"NoCardWithARow", [](SaveDataStruct& r) { r.PlayerDeck = {Card(kNowhere)}; }, "PlayerDeck", "",
     "field \"PlayerDeck\": holds no card that has a row"},
};
// The case names become part of the test names, where gtest takes only letters, digits and
// underscores; hence a name such as StatusMinus3.
INSTANTIATE_TEST_SUITE_P(SaveCheck, RefusedRun, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

// A case may cause one warning only, and what it adds must vanish completely, because the test
// compares the mended run with an untouched good one.
struct MendedCase {
    const char* name;
    std::function<void(SaveDataStruct&)> mangle;  // adds what the check takes away again
    const char* warning;
};
void PrintTo(const MendedCase& c, std::ostream* os) {
    *os << c.name;
}

class MendedRun : public SaveCheckFixture, public ::testing::WithParamInterface<MendedCase> {};

TEST_P(MendedRun, PlaysOnAsTheGoodRunWithOneWarning) {
    const MendedCase& c = GetParam();
    SaveDataStruct run = GoodRun();
    c.mangle(run);
    EXPECT_EQ(SaveCheck::CheckRun(run, kFile), std::nullopt);
    // Equal texts show two things at once: the stray entry is gone, and the good entries beside it
    // are still there in their order.
    EXPECT_EQ(Summary(run), Summary(GoodRun()));
    // An ASSERT, as the checks below read the first line.
    ASSERT_EQ(lines.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the line begins with the text.
    EXPECT_EQ(lines[0].rfind(std::string("The run save ") + kFile + ", ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(c.warning), std::string::npos) << lines[0];
}

// The second node has no extras, so clearing a field there gives the good run back. On the first
// node the same edit would overwrite a shipped id, and the cleared field would differ from the
// good run.
auto Node1(std::function<void(StarNodeData&)> f) {
    return [f](SaveDataStruct& run) { f(*run.StarNodeData[1]); };
}

// The stray card is put between two good ones, so both neighbours have to survive. Node 1 links 0
// and then also 7; the records have only the indices 0 and 1, so 7 is dropped and 0 stays. A bad
// attachment empties its slot but keeps the slot and the card. A bad miracle leaves the node with
// none, as the good node 1 has.
const MendedCase kMended[] = {
    {"DeckCardWithNoRow", [](SaveDataStruct& r) { r.PlayerDeck.insert(r.PlayerDeck.begin() + 1, Card(kNowhere)); },
     "the run, field \"PlayerDeck\": names \"nowhere\", which is no row of ConfigCard; the card is dropped."},
    {"CardAttachmentWithNoRow", [](SaveDataStruct& r) { r.PlayerDeck[0]->Attachments[0] = kNowhere; },
     "field \"PlayerDeck (card \"main_card_ship_1\") Attachments\": names \"nowhere\", which is no row of "
     "ConfigAttachment; the slot is emptied."},
    {"WorldEnhancement", [](SaveDataStruct& r) { r.OpponentWorldEnhancements.push_back(Pair(kNowhere, 2)); },
     "field \"OpponentWorldEnhancements\": names \"nowhere\", which is no row of ConfigWorldEnhancement"},
    {"Currency", [](SaveDataStruct& r) { r.Money[kNowhere] = 3; }, "field \"Money\": names \"nowhere\""},
    {"LinkToAMissingIndex", Node1([](StarNodeData& n) { n.LinkedNodeIDs.push_back(7); }),
     "star node record 1 (index 1), field \"LinkedNodeIDs\": links index 7, which no node record has; the link is "
     "dropped."},
    {"LinkToItself", Node1([](StarNodeData& n) { n.LinkedNodeIDs.push_back(1); }), "links the node to itself (1)"},
    {"Structure", Node1([](StarNodeData& n) { n.StructureID = kNowhere; }),
     "field \"StructureID\": names \"nowhere\", which is no row of ConfigStructure; it is cleared."},
    {"Event", Node1([](StarNodeData& n) { n.EventID = kNowhere; }), "field \"EventID\": names \"nowhere\", which is no row of ConfigEvent"},
    {"AwakeTech", Node1([](StarNodeData& n) { n.AwakeEventTechID = kNowhere; }),
     "field \"AwakeEventTechID\": names \"nowhere\", which is no row of ConfigTech"},
    {"OpportunityTech", Node1([](StarNodeData& n) { n.OpportunityTechID = kNowhere; }),
     "field \"OpportunityTechID\": names \"nowhere\", which is no row of ConfigTech"},
    {"MiracleUnit", Node1([](StarNodeData& n) { n.Miracle = Pair(kNowhere, 1); }),
     "field \"Miracle\": names \"nowhere\", which is no row of ConfigUnit; the node has no miracle."},
    {"Tech", [](SaveDataStruct& r) { r.PlayerTeches.push_back(kNowhere); }, "field \"PlayerTeches\": names \"nowhere\", which is no row of ConfigTech; it is dropped."},
    {"AwakeEvent", [](SaveDataStruct& r) { r.CompletedAwakeEvent.push_back(kNowhere); }, "field \"CompletedAwakeEvent\""},
    {"EventEffect", [](SaveDataStruct& r) { r.EventEffects.push_back(kNowhere); }, "no row of ConfigTechEffect"},
    {"Difficulty", [](SaveDataStruct& r) { r.DifficultyList.push_back(kNowhere); }, "no row of ConfigDifficulty"},
    {"ChronoWeapon", [](SaveDataStruct& r) { r.ChronoWeapons.push_back(kNowhere); }, "field \"ChronoWeapons\": names \"nowhere\", which is no row of ConfigItem"},
    {"Attachment", [](SaveDataStruct& r) { r.Attachments.push_back(kNowhere); }, "field \"Attachments\": names \"nowhere\", which is no row of ConfigAttachment"},
};
INSTANTIATE_TEST_SUITE_P(SaveCheck, MendedRun, ::testing::ValuesIn(kMended),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the profile

UserDataStruct GoodProfile() {
    // As with the run, each call builds its own records, so a mangled profile shares nothing with
    // the one it is compared with. NextGameCard stays null, and that is what the check has to
    // bring back after a card without a row.
    UserDataStruct p;
    p.Items = {std::make_shared<ItemData>(3, "main_item_weapon_1")};
    p.WeaponSlots = {"main_item_weapon_1"};
    p.NewUnlockItems = {"main_item_relic_2"};
    p.Emblems = {"main_emblem_1"};
    p.FinishDifficultyList = {"main_difficulty_1"};
    p.FinishChapterList = {"main_chapter_guide"};
    p.CardsInBox = {Card("main_card_ship_1")};
    // The list is itself behind a pointer and has to be made before the first entry goes in.
    p.NextGameMoney = std::make_shared<std::vector<std::shared_ptr<StringIntPair>>>();
    p.NextGameMoney->push_back(Pair("main_money_1", 2));
    auto role = std::make_shared<CustomRoleSet>();
    role->Name = "Vega";
    role->Professions = {"main_profession_1"};
    role->ChronoWeapons = {"main_item_weapon_1"};
    p.CustomRoles = {role};
    // All four are 1 because that is the value an option out of range is set to. With any other
    // number here a mended profile would not equal the good one.
    p.GalaxyShapeOption = p.GalaxySizeOption = p.GalaxyAgeOption = p.GalaxyEventOption = 1;
    return p;
}

std::string Summary(const UserDataStruct& p) {
    std::string out = "items ";
    for (const auto& i : p.Items) out += i->ID + ",";
    // A missing card or money list is written as "none", so a null list differs from an empty one,
    // which adds no text.
    out += " slots " + Ids(p.WeaponSlots) + " new " + Ids(p.NewUnlockItems) + " emblems " + Ids(p.Emblems) +
           " difficulty " + Ids(p.FinishDifficultyList) + " chapters " + Ids(p.FinishChapterList) + " box " +
           CardIds(p.CardsInBox) + " next " + (p.NextGameCard ? p.NextGameCard->ID : "none") + " money " +
           (p.NextGameMoney ? PairIds(*p.NextGameMoney) : "none") + " roles ";
    // The good role gives "Vega:main_profession_1,/main_item_weapon_1,,": each id has its comma,
    // and one more closes the role.
    for (const auto& r : p.CustomRoles) out += r->Name + ":" + Ids(r->Professions) + "/" + Ids(r->ChronoWeapons) + ",";
    // The four options run together, "1111" when all is well. A size left at 99 would read
    // "19911".
    return out + " options " + std::to_string(p.GalaxyShapeOption) + std::to_string(p.GalaxySizeOption) +
           std::to_string(p.GalaxyAgeOption) + std::to_string(p.GalaxyEventOption);
}

// Profiles have no table of refusals beside this one: in each case here the profile is mended and
// used.
struct ProfileCase {
    const char* name;
    std::function<void(UserDataStruct&)> mangle;
    const char* warning;
};
void PrintTo(const ProfileCase& c, std::ostream* os) {
    *os << c.name;
}

class MendedProfile : public SaveCheckFixture, public ::testing::WithParamInterface<ProfileCase> {};

TEST_F(SaveCheckFixture, AProfileOfShippedIdsPassesUntouchedAndSilently) {
    UserDataStruct profile = GoodProfile();
    SaveCheck::MendProfile(profile, kFile);
    EXPECT_EQ(Summary(profile), Summary(GoodProfile()));
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_P(MendedProfile, GoesOnAsTheGoodProfileWithOneWarning) {
    const ProfileCase& c = GetParam();
    UserDataStruct profile = GoodProfile();
    c.mangle(profile);
    SaveCheck::MendProfile(profile, kFile);
    // The options are part of this text, so a number out of range must have been replaced and not
    // just reported.
    EXPECT_EQ(Summary(profile), Summary(GoodProfile()));
    ASSERT_EQ(lines.size(), 1u);
    // The line has to begin with the word for a profile and not for a run save, as both checks are
    // given the same path here.
    EXPECT_EQ(lines[0].rfind(std::string("The profile ") + kFile + ", ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(c.warning), std::string::npos) << lines[0];
}

// The name shows up in the warnings as the label of the record. The role has no weapons, so its
// professions are the only thing that can be wrong with it.
std::shared_ptr<CustomRoleSet> Role(std::vector<std::string> professions) {
    auto role = std::make_shared<CustomRoleSet>();
    role->Name = "Stray";
    role->Professions = std::move(professions);
    return role;
}

// An added role is reported as custom role 1, since Vega holds place 0. A role without a known
// profession goes as a whole, while a stray weapon is taken from Vega and the role stays. The
// options are valid from 0 to 3: 99 and INT_MAX, which is 2147483647, lie above and -1 lies below,
// and each comes back as 1.
const ProfileCase kProfile[] = {
    {"Item", [](UserDataStruct& p) { p.Items.push_back(std::make_shared<ItemData>(1, kNowhere)); },
     "profile, field \"Items\": names \"nowhere\", which is no row of ConfigItem; the item is dropped."},
    {"WeaponSlot", [](UserDataStruct& p) { p.WeaponSlots.push_back(kNowhere); }, "field \"WeaponSlots\": names \"nowhere\""},
    {"Emblem", [](UserDataStruct& p) { p.Emblems.push_back(kNowhere); }, "no row of ConfigEmblem"},
    {"NewUnlockItem", [](UserDataStruct& p) { p.NewUnlockItems.push_back(kNowhere); }, "field \"NewUnlockItems\""},
    {"NextGameCard", [](UserDataStruct& p) { p.NextGameCard = Card(kNowhere); },
     "field \"NextGameCard\": names \"nowhere\", which is no row of ConfigCard; the card is dropped."},
    {"NextGameMoney", [](UserDataStruct& p) { p.NextGameMoney->push_back(Pair(kNowhere, 4)); },
     "field \"NextGameMoney\": names \"nowhere\", which is no row of ConfigMoney"},
    {"RoleOfAnUnknownProfession", [](UserDataStruct& p) { p.CustomRoles.push_back(Role({kNowhere})); },
     "custom role 1 (\"Stray\"), field \"Professions\": names \"nowhere\", which is no row of ConfigProfession; the "
     "role is dropped."},
    {"RoleWithoutProfessions", [](UserDataStruct& p) { p.CustomRoles.push_back(Role({})); },
     "custom role 1 (\"Stray\"), field \"Professions\": is empty; the role is dropped."},
    {"RoleWeapon", [](UserDataStruct& p) { p.CustomRoles[0]->ChronoWeapons.push_back(kNowhere); },
     "custom role 0 (\"Vega\"), field \"ChronoWeapons\""},
    {"FinishedDifficulty", [](UserDataStruct& p) { p.FinishDifficultyList.push_back(kNowhere); }, "field \"FinishDifficultyList\""},
    {"BoxCard", [](UserDataStruct& p) { p.CardsInBox.push_back(Card(kNowhere)); }, "field \"CardsInBox\": names \"nowhere\""},
    {"FinishedChapter", [](UserDataStruct& p) { p.FinishChapterList.push_back(kNowhere); }, "no row of ConfigChapter"},
    {"Size99", [](UserDataStruct& p) { p.GalaxySizeOption = 99; },
     "field \"GalaxySizeOption\": holds 99, outside 0 .. 3; it is set to 1."},
    {"AgeMinus1", [](UserDataStruct& p) { p.GalaxyAgeOption = -1; }, "field \"GalaxyAgeOption\": holds -1"},
    {"EventIntMax", [](UserDataStruct& p) { p.GalaxyEventOption = INT_MAX; }, "holds 2147483647, outside 0 .. 3"},
    {"Shape99", [](UserDataStruct& p) { p.GalaxyShapeOption = 99; }, "field \"GalaxyShapeOption\": holds 99"},
};
INSTANTIATE_TEST_SUITE_P(SaveCheck, MendedProfile, ::testing::ValuesIn(kProfile),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace save_check_test
