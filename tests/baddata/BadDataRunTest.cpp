// Bad data, bad flags and a spoiled save folder, each run through the game program as a player
// would: every run ends by itself, with the status and the line the player sees.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/json/JsonNode.h"
#include "support/GameProgram.h"
#include "support/WorldFixture.h"

namespace {
namespace fs = std::filesystem;
using testing_support::HasLine;

using testing_support::kShippedData;
using testing_support::ReadText;
using testing_support::WriteText;

fs::path TableFile(const fs::path& data, const std::string& table) {
    return data / "Config" / (table + ".zqf");
}

// Edits the rows of a table file in place.
void EditRows(const fs::path& data, const std::string& table, const std::function<void(platform::JsonNode)>& edit) {
    // Parses the whole file, since the rows are only one member of the root object and the rest
    // has to be written back with them.
    platform::JsonParseResult parsed = platform::JsonNode::ParseFile(TableFile(data, table));
    // A fatal assertion returns from this helper only. The table then stays as it was, the failure
    // is recorded, and the calling test body runs on.
    ASSERT_TRUE(parsed.Ok()) << table;
    // The callback gets a node by value, yet its changes must show up in the text written from
    // parsed.root below. The edit therefore relies on a node being a handle onto the parsed tree.
    edit(parsed.root.Get("Datas"));
    // Writes to the path that was read, so the data folder passed in must be a copy the test may
    // change. The test body hands over such a copy.
    WriteText(TableFile(data, table), parsed.root.ToJson(1));
}

// Returns an edit to be run later, not one done now: the case tables are built before there is a
// data folder to work on. Number cases pass their value as text, such as "2147483647", while null
// and object cases pass a real JSON value. A column name the table lacks, such as "Heath", is a
// valid use too and adds that cell.
std::function<void(const fs::path&)> SetCell(std::string table, std::string row, std::string column,
                                             platform::JsonNode value) {
    // The copy capture matters, because the arguments are gone by the time the test calls this
    // function.
    return [=](const fs::path& data) {
        // Capturing by reference is enough here, since EditRows calls the inner function before it
        // returns.
        EditRows(data, table, [&](platform::JsonNode rows) { rows.Get(row).Set(column, value); });
    };
}

// Deletes the whole table file, to show what the program does when a table is absent instead of
// damaged.
std::function<void(const fs::path&)> Remove(std::string table) {
    return [=](const fs::path& data) { fs::remove(TableFile(data, table)); };
}

// Replaces the whole file with the given text, which need not be JSON: an empty text gives a file
// of zero bytes that still exists, unlike Remove.
std::function<void(const fs::path&)> Write(std::string table, std::string text) {
    return [=](const fs::path& data) { WriteText(TableFile(data, table), text); };
}

// The first half of the file's bytes.
std::function<void(const fs::path&)> Cut(std::string table) {
    // Reads the file only when the case runs, so the cut always fits the table's present length.
    return [=](const fs::path& data) {
        std::string text = ReadText(TableFile(data, table));
        // The half is rounded down, so 1001 bytes leave 500. The closing braces of the root object
        // are lost, which leaves text that is not complete JSON.
        WriteText(TableFile(data, table), text.substr(0, text.size() / 2));
    };
}

// One run of the game program: what to spoil beforehand, which arguments to add, and what must
// hold afterwards. It stays an aggregate, so the tables below fill it by position and the order of
// the fields must not change.
struct RunCase {
    const char* name;
    // When this is empty no copy of the data is made, which keeps the command line and save folder
    // cases cheaper.
    std::function<void(const fs::path& data)> spoilData;  // none: the shipped data as it is
    // These go after the three options the test sets itself, so repeating one of those here is how
    // a case gives it twice.
    std::vector<std::string> args;                        // besides --headless, --data and --save-dir
    // In the tables below 0 is a run that went through its frames, 1 one ended by an exception
    // line, and 2 a refused command line.
    int status;
    std::vector<std::vector<std::string>> lines;  // lines the player sees, each by the texts it holds
    // Runs on the save folder before the program starts. The default lets the cases that only
    // spoil data or flags leave it out.
    std::function<void(const fs::path& saves)> spoilSaves = nullptr;
    // Looks at the save folder after the program has ended, for effects that the output alone
    // cannot prove.
    std::function<void(const fs::path& saves)> checkSaves = nullptr;
};
// GoogleTest finds this by argument-dependent lookup and prints the case by its name. Without it a
// failure would show the struct as raw bytes. It has to stay in the namespace of RunCase to be
// found.
void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

// Holds no state of its own; it only ties the shared test body to the case type, so each table
// below can be added as its own group of tests.
class BadDataRun : public ::testing::TestWithParam<RunCase> {};

// Prepares the folders, runs the program once, then checks in order that it ended, that it did not
// crash, its status, its lines and its save folder. Every BadDataRun table goes through this one
// body.
TEST_P(BadDataRun, EndsByItselfWithWhatThePlayerSees) {
    const RunCase& c = GetParam();
    // Data and saves get separate folders, so spoiling one cannot disturb the other and no run
    // meets the saves of an earlier case.
    testing_support::TempDir data, saves;
    // Cases that spoil no data read the shipped folder directly.
    std::string dataDir = kShippedData;
    // The copy comes first and the edit second, and dataDir is switched last, so an edit never
    // reaches the shipped tables that the other cases read.
    if (c.spoilData) {
        testing_support::CopyData(kShippedData, data.path());
        c.spoilData(data.path());
        dataDir = data.str();
    }
    // Must come before the run, because these cases are about what the program finds in the folder
    // when it starts.
    if (c.spoilSaves) c.spoilSaves(saves.path());
    // Giving --data and --save-dir every time keeps the run on the folders of this test. It also
    // means one more --data in a case's arguments already counts as the second.
    std::vector<std::string> args = {"--headless", "--data", dataDir, "--save-dir", saves.str()};
    // With kTitle, for example, the full line is --headless, --data, its folder, --save-dir, its
    // folder, --frames 300.
    args.insert(args.end(), c.args.begin(), c.args.end());
    // The last argument is the time limit: a run that loops for ever comes back as timedOut
    // instead of holding up the whole test program.
    testing_support::ProgramRun run = testing_support::RunProgram(GAME_EXECUTABLE, args, 30);
    // A looping program can print a great deal, so only the last 4000 characters are shown: 10000
    // characters are printed from position 6000, and 4000 or fewer from 0. It is fatal, since a
    // run that was stopped has no exit status worth comparing.
    ASSERT_FALSE(run.timedOut) << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    // A crash ends the run through a signal instead of an exit status, so it is told apart here
    // before the status is read.
    ASSERT_FALSE(run.signalled) << run.output;
    // Not fatal from here on, so one failing case reports its status, its lines and its save
    // folder together.
    EXPECT_EQ(run.status, c.status) << run.output;
    // The texts of one inner list must be found in the same output line, so a "[Warning] "
    // elsewhere cannot stand in for the right one. The failure message names the last text of the
    // list, so no inner list may be empty.
    for (const auto& line : c.lines) EXPECT_TRUE(HasLine(run.output, line)) << line.back() << "\n" << run.output;
    if (c.checkSaves) c.checkSaves(saves.path());
}

// Starts a stage, so the tables and rows a battle needs are really used. The frame count bounds
// the run, which lets a healthy game end by itself. Defined above the tables because objects in
// one source file are initialised from top to bottom, and the tables copy it.
const std::vector<std::string> kDemo = {"--frames", "300", "--stage", "main_stage_demo"};
// The same number of frames without a stage. It suits faults that are reported while the tables
// load and need no battle.
const std::vector<std::string> kTitle = {"--frames", "300"};
// One expected line with a single text, to be put into a case's list of lines. It proves that play
// went on after a warning or a refusal, which a status of 0 alone would not.
const std::vector<std::string> kBattleGoesOn = {"stage main_stage_demo in combat: round 1"};

// Hands its argument back unchanged. Its parameter type makes a braced list a vector of strings,
// which keeps a case's arguments easy to tell from the nested lists of expected lines beside them.
std::vector<std::string> Args(std::vector<std::string> a) {
    return a;
}

// Tables first read by a battle: unreadable in every way, each ends the run at start-up.
const RunCase kUnreadableTables[] = {
    {"MissingPlayerTable", Remove("ConfigPlayer"), kDemo, 1,
     {{"[Exception] ", "ConfigPlayer.zqf: the table file cannot be read"}}},
    {"EmptyTurnPhaseTable", Write("ConfigTurnPhase", ""), kDemo, 1,
     {{"[Exception] ", "ConfigTurnPhase.zqf", "not valid JSON"}}},
    {"CutPlayerStateTable", Cut("ConfigPlayerState"), kDemo, 1,
     {{"[Exception] ", "ConfigPlayerState.zqf", "not valid JSON"}}},
    {"BadUtf8PlayerTable", Write("ConfigPlayer", "{\"ConfigName\": \"\xff\xfe\", \"Heads\": [], \"Datas\": {}}"), kDemo,
     1, {{"[Exception] ", "ConfigPlayer.zqf"}}},
    {"WrongTypeCellInPlayerTable", SetCell("ConfigPlayer", "main_player_1", "StartExtraHandLimit", "five"), kDemo, 1,
     {{"[Exception] ", "ConfigPlayer.zqf: row \"main_player_1\", column \"StartExtraHandLimit\""}}},
    {"CutKeywordTable", Cut("ConfigKeyword"), kDemo, 1, {{"[Exception] ", "ConfigKeyword.zqf"}}},
    {"MissingCardTypeTable", Remove("ConfigCardType"), kDemo, 1,
     {{"[Exception] ", "ConfigCardType.zqf: the table file cannot be read"}}},
    {"EmptyFilterTable", Write("ConfigFilter", ""), kDemo, 1, {{"[Exception] ", "ConfigFilter.zqf"}}},
    {"CutWorldEnhancementTable", Cut("ConfigWorldEnhancement"), kDemo, 1,
     {{"[Exception] ", "ConfigWorldEnhancement.zqf"}}},
    {"ObjectInATextCell", SetCell("ConfigCard", "main_card_ship_1", "Profession", platform::JsonNode::Object()), kTitle,
     1,
     {{"[Exception] ", "ConfigCard.zqf: row \"main_card_ship_1\", column \"Profession\": the cell is object, not a "
                       "single value"}}},
};
// The last argument turns the case name into the end of the test name, as in
// UnreadableTables/BadDataRun.EndsByItselfWithWhatThePlayerSees/MissingPlayerTable. GoogleTest
// therefore needs each name to be unique in its table and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(UnreadableTables, BadDataRun, ::testing::ValuesIn(kUnreadableTables),
                         [](const auto& info) { return std::string(info.param.name); });

// Numbers that build objects or loop: refused or brought inside their bounds, with one line each.
const RunCase kExtremeNumbers[] = {
    {"NegativePassCost", SetCell("ConfigHexCell", "main_hexcell_normal", "PassCost", "-1"), kDemo, 1,
     {{"[Exception] ", "ConfigHexCell.zqf: row \"main_hexcell_normal\", column \"PassCost\": -1 is below 0"}}},
    {"NegativeFractionPassCost", SetCell("ConfigHexCell", "main_hexcell_normal", "PassCost", "-0.5"), kDemo, 1,
     {{"[Exception] ", "column \"PassCost\": -0.5 is below 0"}}},
    {"HugeHealth", SetCell("ConfigUnit", "main_unit_ship_1", "Health", "2147483647"), kDemo, 0,
     {{"[Warning] ", "ConfigUnit.zqf: row \"main_unit_ship_1\", column \"Health\": 2147483647 is above 99999; "
                     "99999 is taken"},
      {"stage main_stage_demo in combat: round 1"}}},
    {"LowestHealth", SetCell("ConfigUnit", "main_unit_ship_1", "Health", "-2147483648"), kDemo, 0,
     {{"[Warning] ", "column \"Health\": -2147483648 is below 0; 0 is taken"}}},
    {"HugeBandwidthLimit", SetCell("ConfigPlayer", "main_player_1", "StartExtraBandwidthLimit", "2147483647"), kDemo, 0,
     {{"[Warning] ", "ConfigPlayer.zqf: row \"main_player_1\", column \"StartExtraBandwidthLimit\": 2147483647 is "
                     "above 99; 99 is taken"},
      {"stage main_stage_demo in combat: round 1"}}},
    {"HugeHandLimit", SetCell("ConfigPlayer", "main_player_1", "StartExtraHandLimit", "2147483647"), kDemo, 0,
     {{"[Warning] ", "column \"StartExtraHandLimit\": 2147483647 is above 99"}}},
    {"HugeSpeed", SetCell("ConfigUnit", "main_unit_ship_1", "Speed", "2147483647"), kDemo, 0,
     {{"[Warning] ", "column \"Speed\": 2147483647 is above 99"}, {"stage main_stage_demo in combat: round 1"}}},
    {"HugeViewRadius", SetCell("ConfigUnit", "main_unit_ship_1", "ViewRadius", "2147483647"), kDemo, 0,
     {{"[Warning] ", "column \"ViewRadius\": 2147483647 is above 99"}, {"stage main_stage_demo in combat: round 1"}}},
    {"HugeAlertThreshold",
     SetCell("ConfigGlobalSetting", "main_globalsetting_1", "TestInitAlertLevelThreshold", "-2147483648"), kDemo, 0,
     {{"[Warning] ", "column \"TestInitAlertLevelThreshold\": -2147483648 is below -999999"},
      {"stage main_stage_demo in combat: round 1"}}},
    // The cell parser takes no word for a number: the start ends naming the cell.
    {"NotANumberFraction", SetCell("ConfigUnit", "main_unit_ship_1", "MoveVelocity", "NaN"), kDemo, 1,
     {{"[Exception] ", "ConfigUnit.zqf: row \"main_unit_ship_1\", column \"MoveVelocity\": \"NaN\" is not a number"}}},
    {"FractionPastTheFloatRange", SetCell("ConfigUnit", "main_unit_ship_1", "MoveVelocity", "1e308"), kDemo, 0,
     {{"[Warning] ", "ConfigUnit.zqf: row \"main_unit_ship_1\", column \"MoveVelocity\": inf is above 99999; 99999 "
                     "is taken"},
      kBattleGoesOn}},
    {"LongDuration", SetCell("ConfigGlobalSetting", "main_globalsetting_1", "BattleResultDelay", "86400"), kDemo, 0,
     {{"[Warning] ", "column \"BattleResultDelay\": 86400 is above 10; 10 is taken"}, kBattleGoesOn}},
    {"HugeAttachmentSlots", SetCell("ConfigCardRank", "main_cardrank_1", "AttachmantSlotCount", "2147483647"), kDemo, 0,
     {{"[Warning] ", "ConfigCardRank.zqf: row \"main_cardrank_1\", column \"AttachmantSlotCount\": 2147483647 is "
                     "above 99"},
      {"stage main_stage_demo in combat: round 1"}}},
};
// The status tells the two outcomes apart. A negative PassCost ends the run with 1, while other
// numbers out of range are replaced by the nearest bound and the run ends with 0: a Health of
// 2147483647 becomes 99999 and one of -2147483648 becomes 0. The cell 1e308 is past what a float
// can hold, about 3.4e38, so the warning speaks of inf, and 99999 is taken.
INSTANTIATE_TEST_SUITE_P(ExtremeNumbers, BadDataRun, ::testing::ValuesIn(kExtremeNumbers),
                         [](const auto& info) { return std::string(info.param.name); });

// Cells that name rows of another table, and rows the loader takes with a word.
const RunCase kReferences[] = {
    {"StageSideNamesNoRow", SetCell("ConfigStage", "main_stage_demo", "Players", "[\"main_player_1\",\"no_player\"]"),
     kDemo, 1,
     {{"[Error] ", "ConfigStage row \"main_stage_demo\", column \"Players\": names \"no_player\", which is no row of "
                   "ConfigPlayer"},
      {"[Exception] ", "Stage \"main_stage_demo\": side \"no_player\" is no row of ConfigPlayer"}}},
    {"StageWithoutSides", SetCell("ConfigStage", "main_stage_demo", "Players", "[]"), kDemo, 1,
     {{"[Exception] ", "Stage \"main_stage_demo\": Players is empty; the stage does not start"}}},
    // The first side missing left the other passing its turns for ever inside one frame.
    {"FirstStageSideNamesNoRow",
     SetCell("ConfigStage", "main_stage_demo", "Players", "[\"no_player\",\"main_player_2\"]"), kDemo, 1,
     {{"[Exception] ", "Stage \"main_stage_demo\": side \"no_player\" is no row of ConfigPlayer; the stage does not "
                       "start"}}},
    {"SideNamesNoPhaseInABattle", SetCell("ConfigPlayer", "main_player_1", "TurnPhases", "[\"no_phase\"]"), kDemo, 1,
     {{"[Exception] ", "Stage \"main_stage_demo\": side row \"main_player_1\" names phase \"no_phase\", which is no "
                       "row of ConfigTurnPhase; the stage does not start"}}},
    {"SideNamesNoPhase", SetCell("ConfigPlayer", "main_player_1", "TurnPhases", "[\"no_phase\"]"), kTitle, 0,
     {{"[Error] ", "ConfigPlayer row \"main_player_1\", column \"TurnPhases\": names \"no_phase\", which is no row of "
                   "ConfigTurnPhase"}}},
    {"StageNamesNoMapPack", SetCell("ConfigStage", "main_stage_demo", "StageMapPack", "no_pack"), kTitle, 0,
     {{"[Error] ", "ConfigStage row \"main_stage_demo\", column \"StageMapPack\": names \"no_pack\", which is no row "
                   "of ConfigStageMapPack"}}},
    {"StageNamesNoProfession", SetCell("ConfigStage", "main_stage_demo", "OpponentProfessions", "[\"no_profession\"]"),
     kTitle, 0,
     {{"[Error] ", "column \"OpponentProfessions\": names \"no_profession\", which is no row of ConfigProfession"}}},
    {"NullConfigValueCell", SetCell("ConfigCardRank", "main_cardrank_1", "BandwidthCost", nullptr), kTitle, 0,
     {{"[Warning] ", "ConfigCardRank.zqf: row \"main_cardrank_1\", column \"BandwidthCost\": null leaves the "
                     "column without a value"}}},
    {"SecondDefaultRow",
     [](const fs::path& data) {
         // Written out by hand because SetCell changes one cell of a row, while this case needs a
         // whole new row.
         EditRows(data, "ConfigUnit", [](platform::JsonNode rows) {
             platform::JsonNode row = platform::JsonNode::Object();
             // The ID cell is what makes this a second default row; its key in the table is a
             // different one.
             row.Set("ID", "default");
             // The key has to be new. Setting "default" itself would replace the first row and
             // leave nothing doubled.
             rows.Set("default_again", row);
         });
     },
     kTitle, 0, {{"[Warning] ", "ConfigUnit.zqf: row \"default_again\" is a second \"default\" row; it replaces the "
                                "first"}}},
    {"IdCellDiffersFromKey", SetCell("ConfigArmor", "main_armor_1", "ID", "main_armor_9"), kTitle, 0,
     {{"[Warning] ", "ConfigArmor.zqf: row \"main_armor_1\" has the ID \"main_armor_9\""},
      {"[Error] ", "ConfigUnit row \"main_unit_ship_1\", column \"Armor\": names \"main_armor_1\""}}},
    {"CardRankCostNamesNoMoney", SetCell("ConfigCardRank", "main_cardrank_1", "Cost", "[[\"no_money\",[1,2]]]"),
     kTitle, 0,
     {{"[Error] ", "ConfigCardRank row \"main_cardrank_1\", column \"Cost\": names \"no_money\", which is no row "
                   "of ConfigMoney"}}},
    {"CardRankTrailNamesNoEffect", SetCell("ConfigCardRank", "main_cardrank_1", "HandMoveToDiscardTrailVFX", "no_vfx"),
     kTitle, 0, {{"[Error] ", "column \"HandMoveToDiscardTrailVFX\": names \"no_vfx\", which is no row of ConfigVFX"}}},
    {"CardRankExhaustNamesNoEffect", SetCell("ConfigCardRank", "main_cardrank_1", "CardExhaustVFX", "no_vfx"), kTitle,
     0, {{"[Error] ", "column \"CardExhaustVFX\": names \"no_vfx\", which is no row of ConfigVFX"}}},
    {"CardRankExhaustNamesNoSound", SetCell("ConfigCardRank", "main_cardrank_1", "CardExhaustSFX", "no_sfx"), kTitle,
     0, {{"[Error] ", "column \"CardExhaustSFX\": names \"no_sfx\", which is no row of ConfigSFX"}}},
    {"CardRankExhaustSoundListNamesNoSound",
     SetCell("ConfigCardRank", "main_cardrank_1", "CardExhaustSFX", " [\"no_sfx_in_list\", 1]"), kTitle, 0,
     {{"[Error] ", "column \"CardExhaustSFX\": names \"no_sfx_in_list\", which is no row of ConfigSFX"}}},
    {"BuffTriggerNamesNoRows",
     SetCell("ConfigBuff", "main_buff_ship_orders", "EventTriggerEffects",
             "[[\"OnUnitEnterPhase|no_phase\", \"no_selector\", \"main_filter_self\", [[\"no_effect\"]]]]"),
     kTitle, 0,
     {{"[Error] ", "ConfigBuff row \"main_buff_ship_orders\", column \"EventTriggerEffects\": names \"no_phase\", "
                   "which is no row of ConfigTurnPhase"},
      {"[Error] ", "column \"EventTriggerEffects\": names \"no_selector\", which is no row of ConfigSelector"},
      {"[Error] ", "column \"EventTriggerEffects\": names \"no_effect\", which is no row of ConfigEffect"}}},
    {"BuffStackReductionNamesNoPhase",
     SetCell("ConfigBuff", "main_buff_countdown", "EventReduceStacks", "[[\"OnUnitEnterPhase|no_phase\", \"1\"]]"),
     kTitle, 0,
     {{"[Error] ", "ConfigBuff row \"main_buff_countdown\", column \"EventReduceStacks\": names \"no_phase\", which "
                   "is no row of ConfigTurnPhase"}}},
    {"ConstantNamesNoRow", SetCell("ConfigCardRank", "main_cardrank_1", "AttachmantSlotCount", "V|no_constant|Int"),
     kTitle, 0,
     {{"[Error] ", "ConfigCardRank row \"main_cardrank_1\", column \"AttachmantSlotCount\": names the constant "
                   "\"V|no_constant|Int\", which is no row of ConfigVal"}}},
    {"WrongConfigName",
     [](const fs::path& data) {
         // EditRows hands over only the rows, but "ConfigName" sits beside "Datas" at the root, so
         // this case parses and writes the file itself.
         platform::JsonParseResult parsed = platform::JsonNode::ParseFile(TableFile(data, "ConfigArmor"));
         ASSERT_TRUE(parsed.Ok());
         // One letter more than the table's real name, so the file stays valid JSON with sound
         // rows and only the name check can object.
         parsed.root.Set("ConfigName", "ConfigArmour");
         WriteText(TableFile(data, "ConfigArmor"), parsed.root.ToJson(1));
     },
     kTitle, 0, {{"[Error] ", "ConfigArmor.zqf: \"ConfigName\" is \"ConfigArmour\", not \"ConfigArmor\""}}},
    {"UnknownColumn", SetCell("ConfigUnit", "main_unit_ship_1", "Heath", "5"), kTitle, 0,
     {{"[Error] ", "ConfigUnit.zqf: row \"main_unit_ship_1\", column \"Heath\": ConfigUnit has no such column; the "
                   "cell is not read"}}},
};
// A name that leads nowhere is an error line and status 0 while only the title is shown, and ends
// the run with 1 when the stage needs that row. The TurnPhases cell naming "no_phase" is run both
// ways to pin this down. One edit may also call for two lines: changing the ID of main_armor_1
// gives a warning for the armor row and an error for the unit that names it.
INSTANTIATE_TEST_SUITE_P(References, BadDataRun, ::testing::ValuesIn(kReferences),
                         [](const auto& info) { return std::string(info.param.name); });

// A mod folder under the data folder's "Mods" with its info file and the given files.
std::function<void(const fs::path&)> AddMod(std::vector<std::pair<std::string, std::string>> files) {
    // Takes pairs of a path inside the mod folder and the text for that file, and returns an edit
    // that works like the table edits above, on the copied data folder.
    return [=](const fs::path& data) {
        const fs::path mod = data / "Mods" / "broken";
        // Makes "Mods" as well when the data folder has none, and is no error when it is already
        // there.
        fs::create_directories(mod);
        // The info file is sound in every case, so a refusal must come from the other files. The
        // folder and the Name given here appear again in kRefused and have to be changed together
        // with it.
        WriteText(mod / "modinfo.ini", "ID=broken\nName=Broken mod\nPriority=1\n");
        for (const auto& [file, text] : files) {
            // WriteText is given a path whose folder may not exist yet: "Config/ConfigUnit.zqf"
            // needs broken/Config, and the language files need two levels.
            fs::create_directories((mod / file).parent_path());
            WriteText(mod / file, text);
        }
    };
}
// Wraps rows in a complete table, so a mod case differs from a good file in one point only. The
// rows are pasted in as JSON text without any escaping, so callers write the quotes themselves; an
// empty text gives a table with "Datas": {}.
std::string Table(const std::string& name, const std::string& rows) {
    return "{\"ConfigName\": \"" + name + "\", \"Heads\": [], \"Comments\": {}, \"Datas\": {" + rows + "}}";
}
// The start shared by the refusal lines. Each case adds a text for its own reason, so a mod
// refused for some other reason does not pass.
const std::string kRefused = "The mod \"Broken mod\" (folder broken) is not loaded: ";

// Mods broken in each way a table can be: each is refused with its name and the battle goes on.
const RunCase kBrokenMods[] = {
    {"ModTableNotJson", AddMod({{"Config/ConfigUnit.zqf", "{ not json"}}), kDemo, 0,
     {{"[Error] ", kRefused, "ConfigUnit.zqf", "not valid JSON"}, kBattleGoesOn}},
    {"ModTableWithoutRows", AddMod({{"Config/ConfigUnit.zqf", "{\"ConfigName\": \"ConfigUnit\"}"}}), kDemo, 0,
     {{"[Error] ", kRefused, "ConfigUnit.zqf: the table file has no"}, kBattleGoesOn}},
    {"ModFileIsNoTable", AddMod({{"Config/ConfigUnits.zqf", Table("ConfigUnits", "")}}), kDemo, 0,
     {{"[Error] ", kRefused, "\"ConfigUnits\" is not a table name"}, kBattleGoesOn}},
    {"ModWrongConfigName",
     AddMod({{"Config/ConfigUnit.zqf", Table("ConfigCard", "\"main_unit_ship_1\": {\"Health\": \"7\"}")}}), kDemo, 0,
     {{"[Error] ", kRefused, "\"ConfigName\" is \"ConfigCard\", not \"ConfigUnit\""}, kBattleGoesOn}},
    {"ModUnknownColumn",
     AddMod({{"Config/ConfigUnit.zqf", Table("ConfigUnit", "\"main_unit_ship_1\": {\"Heath\": \"7\"}")}}), kDemo, 0,
     {{"[Error] ", kRefused, "column \"Heath\": ConfigUnit has no such column"}, kBattleGoesOn}},
    {"ModBadCell",
     AddMod({{"Config/ConfigPlayer.zqf",
              Table("ConfigPlayer", "\"main_player_1\": {\"StartExtraHandLimit\": \"five\"}")}}),
     kDemo, 0, {{"[Error] ", kRefused, "row \"main_player_1\", column \"StartExtraHandLimit\""}, kBattleGoesOn}},
    {"ModNamesNoRow",
     AddMod({{"Config/ConfigUnit.zqf", Table("ConfigUnit", "\"main_unit_ship_1\": {\"Armor\": \"no_armor\"}")}}),
     kDemo, 0, {{"[Error] ", kRefused, "names \"no_armor\", which is no row of ConfigArmor"}, kBattleGoesOn}},
    {"ModConstantNamesNoRow",
     AddMod({{"Config/ConfigUnit.zqf",
              Table("ConfigUnit", "\"main_unit_ship_1\": {\"Health\": \"V|no_constant|Int\"}")}}),
     kDemo, 0, {{"[Error] ", kRefused, "names the constant \"V|no_constant|Int\""}, kBattleGoesOn}},
    {"ModConstantsNotJson", AddMod({{"Config/ConfigVal.zqf", "[1,"}}), kDemo, 0,
     {{"[Error] ", kRefused, "ConfigVal.zqf", "not valid JSON"}, kBattleGoesOn}},
    {"ModTextsNotJson",
     AddMod({{"Localization/zh_CN/LocalizationFile.zqf", "{ nope"}, {"Localization/en_US/LocalizationFile.zqf", "{ nope"}}),
     kDemo, 0, {{"[Error] ", kRefused, "the language file is not valid JSON"}, kBattleGoesOn}},
};
// Each case asks for status 0, the refusal line and the battle line together. The mod's fault must
// neither end the game nor go unreported, and the battle must still start on the shipped tables.
INSTANTIATE_TEST_SUITE_P(BrokenMods, BadDataRun, ::testing::ValuesIn(kBrokenMods),
                         [](const auto& info) { return std::string(info.param.name); });

// The command line: refused with the usage and the reason before the start-up.
const RunCase kFlags[] = {
    {"UnknownStage", nullptr, Args({"--stage", "no_such_stage"}), 2,
     {{"--stage: \"no_such_stage\" is not a stage id of "}, {"usage: startactics"}}},
    {"DefaultRowIsNoStage", nullptr, Args({"--stage", "default"}), 2, {{"--stage: \"default\" is not a stage id"}}},
    {"PathIsNoStage", nullptr, Args({"--stage", "../x"}), 2, {{"--stage: \"../x\" is not a stage id"}}},
    {"VeryLongStage", nullptr, Args({"--stage", std::string(5000, 's')}), 2, {{"--stage: \"sss", "...\" is not"}}},
    {"EmptyStage", nullptr, Args({"--stage", ""}), 2, {{"--stage: no stage id given"}}},
    {"EmptyPieceOfStages", nullptr, Args({"--stage", "a,,b"}), 2, {{"--stage: \"a,,b\" has an empty stage id"}}},
    {"UnknownPieceOfStages", nullptr, Args({"--stage", "main_stage_demo,no_such_stage"}), 2,
     {{"--stage: \"no_such_stage\" is not a stage id"}}},
    {"StageTwice", nullptr, Args({"--stage", "main_stage_demo", "--stage", "main_stage_demo"}), 2,
     {{"--stage is given twice"}}},
    {"FramesTwice", nullptr, Args({"--frames", "5", "--frames", "6"}), 2, {{"--frames is given twice"}}},
    {"SeedTwice", nullptr, Args({"--seed", "5", "--seed", "6"}), 2, {{"--seed is given twice"}}},
    {"DataTwice", nullptr, Args({"--data", kShippedData}), 2, {{"--data is given twice"}}},
    {"LanguageTwice", nullptr, Args({"-lang-en_US", "-lang-zh_CN"}), 2, {{"-lang- is given twice"}}},
    {"SaveDirTwice", nullptr, Args({"--save-dir", "/tmp"}), 2, {{"--save-dir is given twice"}}},
};
// DataTwice and SaveDirTwice give their option only once, because the test body has already given
// it. The other repeated options are written out twice in full. The stage id of 5000 letters
// expects "sss and "..." in one line, so the message must shorten what it quotes.
INSTANTIATE_TEST_SUITE_P(Flags, BadDataRun, ::testing::ValuesIn(kFlags),
                         [](const auto& info) { return std::string(info.param.name); });

// Values that are missing, empty or another option; these runs give their own --save-dir.
struct ValueCase {
    // Becomes the end of the test name, so the rules for RunCase names hold here too.
    const char* name;
    std::vector<std::string> args;
    // A single text is enough, since the status and the usage line are the same for every case and
    // the test checks them itself.
    std::string line;
};
// A suite of its own, because BadDataRun always passes a good --save-dir, and a second one would
// be refused for being given twice before its value mattered.
class FlagValue : public ::testing::TestWithParam<ValueCase> {};
// Runs the program with a throwaway home folder, so that anything written in spite of the refusal
// can be seen.
TEST_P(FlagValue, IsRefusedBeforeTheStartUp) {
    // Starts out empty, which is what the check at the end relies on.
    testing_support::TempDir home;
    // The small frame count keeps the run short should a bad value ever be accepted, so the test
    // then fails on the status and not by waiting.
    std::vector<std::string> args = {"--headless", "--frames", "5"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    testing_support::ProgramRun run = testing_support::RunProgram(
        "/usr/bin/env", [&] {
            // The env tool takes NAME=value pairs first and then the program to run, so the order
            // in this list matters. Setting both variables keeps the tester's own home and data
            // folders out of the run. As env replaces itself with the program, the status that
            // comes back is the game's own.
            std::vector<std::string> a = {"HOME=" + home.str(), "XDG_DATA_HOME=", GAME_EXECUTABLE};
            a.insert(a.end(), args.begin(), args.end());
            return a;
        }(), 30);
    // Not fatal, so a wrong status still lets the checks on the output and the folders report.
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_TRUE(HasLine(run.output, {GetParam().line})) << run.output;
    EXPECT_TRUE(HasLine(run.output, {"usage: startactics"})) << run.output;
    // Nothing was written: not into the home folder, not into a folder named after an option.
    EXPECT_TRUE(fs::is_empty(home.path())) << run.output;
    // The path is relative, so it looks in the test's working directory. It matters most for
    // OptionAsSaveDir, where taking the next option as the value would name a save folder
    // "--headless".
    EXPECT_FALSE(fs::exists("--headless"));
}
// The prefix Flags is used above as well, but with another suite, so the full test names stay
// different. The /proc cases work for root too, because the kernel lets nobody create files or
// folders there.
INSTANTIATE_TEST_SUITE_P(
    Flags, FlagValue,
    ::testing::Values(ValueCase{"EmptySaveDir", {"--save-dir", ""}, "--save-dir: the value is empty"},
                      ValueCase{"OptionAsSaveDir", {"--save-dir", "--headless"},
                                "--save-dir needs a value, not the option --headless"},
                      ValueCase{"OptionAsData", {"--data", "--stage"}, "--data needs a value, not the option --stage"},
                      ValueCase{"EmptyScreenshot", {"--screenshot", ""}, "--screenshot: the value is empty"},
                      ValueCase{"LanguageWithoutCode", {"-lang-"}, "-lang-: no language code given"},
                      // A save folder that takes no files: a file, a folder that cannot be made, one
                      // that cannot be written to even by root.
                      ValueCase{"SaveDirIsAFile", {"--save-dir", std::string(GAME_SOURCE_DIR) + "/README.md"},
                                "--save-dir: " + std::string(GAME_SOURCE_DIR) + "/README.md is not a folder"},
                      ValueCase{"SaveDirCannotBeMade", {"--save-dir", "/proc/startactics-saves"},
                                "--save-dir: /proc/startactics-saves cannot be made"},
                      ValueCase{"SaveDirNotWritable", {"--save-dir", "/proc"}, "--save-dir: /proc cannot be written to"}),
    [](const auto& info) { return std::string(info.param.name); });

// The save folder: what is not a file at the analytics log or at a temporary path goes aside, and a
// profile's unknown ids are dropped.
const RunCase kSaveFolder[] = {
    {"PipeAtTheAnalyticsLog", nullptr, kTitle, 0,
     {{"[Warning] ", "analytics/events.log is not a file; it was moved to ", "events.log.bad"}},
     [](const fs::path& saves) {
         // mkfifo does not make missing parent folders, so the analytics folder has to exist
         // first.
         fs::create_directories(saves / "analytics");
         // Opening a pipe for writing normally waits until somebody reads from it. A program that
         // opened its log here without looking would hang, and the time limit of the run would
         // catch it.
         ASSERT_EQ(mkfifo((saves / "analytics/events.log").c_str(), 0644), 0);
     },
     [](const fs::path& saves) {
         // A new, ordinary log must stand at the old path: the program moved the pipe and then
         // went on logging.
         EXPECT_TRUE(fs::is_regular_file(saves / "analytics/events.log"));
         // Still a pipe under its new name, so the entry was moved aside as it was and not
         // deleted.
         EXPECT_TRUE(fs::is_fifo(saves / "analytics/events.log.bad"));
     }},
    {"FolderAtTheProfileTemporaryPath", nullptr, kTitle, 0,
     {{"[Warning] ", "TestPlayer.sv.tmp is not a file; it was moved to ", "TestPlayer.sv.tmp.bad"}},
     [](const fs::path& saves) { fs::create_directories(saves / "MyGame/DemoSaves/TestPlayer.sv.tmp/inside"); },
     [](const fs::path& saves) {
         // The profile itself was saved. A file cannot be renamed from a temporary path that is
         // still a folder, so this shows the way was cleared first.
         EXPECT_TRUE(fs::is_regular_file(saves / "MyGame/DemoSaves/TestPlayer.sv"));
         // The inner folder proves that the whole tree was moved. It also makes the obstacle one
         // that a plain, non-recursive delete could not clear.
         EXPECT_TRUE(fs::is_directory(saves / "MyGame/DemoSaves/TestPlayer.sv.tmp.bad/inside"));
     }},
    // A profile naming what the tables lack: the game starts, drops or mends each with a warning.
    {"ProfileWithUnknownIds", nullptr, kTitle, 0,
     {{"[Warning] ", "TestPlayer.sv, profile, field \"Items\": names \"no_item\", which is no row of ConfigItem; "
                     "the item is dropped."},
      {"[Warning] ", "field \"Emblems\": names \"no_emblem\", which is no row of ConfigEmblem"},
      {"[Warning] ", "custom role 0 (\"Stray\"), field \"Professions\": names \"no_profession\""},
      {"[Warning] ", "field \"GalaxySizeOption\": holds 99, outside 0 .. 3; it is set to 1."},
      {"[Warning] ", "field \"GalaxyAgeOption\": holds -1"},
      {"[Warning] ", "field \"GalaxyEventOption\": holds 2147483647"}},
     [](const fs::path& saves) {
         // On a fresh save folder nothing has made this path yet, and the profile must be in place
         // before the game first looks for it.
         fs::create_directories(saves / "MyGame/DemoSaves");
         // The profile is valid JSON, so only its values can be objected to. The three bad options
         // lie just below the range, well above it and at the largest 32-bit number;
         // GalaxyShapeOption holds 1 and has no expected warning. A size of 99 is outside 0 .. 3
         // and is set to 1.
         WriteText(saves / "MyGame/DemoSaves/TestPlayer.sv",
                   R"({"SaveFileName": {"IsPolicyAgree": true, "Items": [{"ID": "no_item", "EXP": 1}],
                       "Emblems": ["no_emblem"], "CustomRoles": [{"Name": "Stray", "Professions": ["no_profession"]}],
                       "GalaxyShapeOption": 1, "GalaxySizeOption": 99, "GalaxyAgeOption": -1,
                       "GalaxyEventOption": 2147483647}})");
     }},
};
// These cases leave the data alone and show only the title, so their warnings come from the save
// folder. Each expects status 0, since a spoiled save folder must not keep the player from
// starting the game.
INSTANTIATE_TEST_SUITE_P(SaveFolder, BadDataRun, ::testing::ValuesIn(kSaveFolder),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
