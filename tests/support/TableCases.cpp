/*
 * Holds the list of configuration tables the tests cover and builds the files those tests load.
 * TableCases owns the list; TableCasesOf copies out the cases of chosen groups, and FindTableCase
 * points at one case by table name. On the file side, a test starts a row with SharedCells, adds
 * the cells it cares about, gathers its rows into one node and passes that to WriteTable, which
 * puts the file below the data folder it is given. OwnFields works on a row's type description and
 * touches neither the list nor the files.
 */
#include "support/TableCases.h"

#include <filesystem>
#include <fstream>

#include "core/FieldRegistry.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigEffect.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "data/tables/UnitWeaponTables.h"

namespace testing_support {

// clang-format off
#define TABLE_CASE(Table, Row, Count, Parent, ShipsDefault, Group) \
    TableCase { #Table, #Row, Count, #Parent, ShipsDefault, TableGroup::Group, &::RegisterConfigTable<Table> }
// clang-format on

const std::vector<TableCase>& TableCases() {
    // Built on the first call and kept until the program ends, so references and pointers into it
    // stay good. TABLE_CASE turns its names into strings, but Table is also the template argument
    // of RegisterConfigTable, so a misspelt table does not compile, while a misspelt row or parent
    // is just a wrong string. Rows are spelled out because they do not all follow the table name:
    // ConfigDialog has ItemConfigConfigDialog. The registration function is stored as a pointer
    // and not called here, so building the list registers nothing. A count of 0, as for ConfigTip,
    // means the row adds no columns to its parent's.
    static const std::vector<TableCase> cases = {
        // Small tables.
        TABLE_CASE(ConfigAchievement, ItemConfigAchievement, 5, ItemConfigBase, false, Small),
        TABLE_CASE(ConfigAlertLevel, ItemConfigAlertLevel, 5, ItemConfigBase, true, Small),
        TABLE_CASE(ConfigEmblem, ItemConfigEmblem, 4, ItemConfigBase, false, Small),
        TABLE_CASE(ConfigEmoji, ItemConfigEmoji, 2, ItemConfigBase, false, Small),
        TABLE_CASE(ConfigItemEffect, ItemConfigItemEffect, 1, ItemConfigBase, false, Small),
        TABLE_CASE(ConfigKeyCode, ItemConfigKeyCode, 2, ItemConfigBase, true, Small),
        TABLE_CASE(ConfigMap, ItemConfigMap, 2, ItemConfigBase, true, Small),
        TABLE_CASE(ConfigMoney, ItemConfigMoney, 3, ItemConfigBase, true, Small),
        TABLE_CASE(ConfigOverlord, ItemConfigOverlord, 5, ItemConfigBase, false, Small),
        TABLE_CASE(ConfigPhotograph, ItemConfigPhotograph, 2, ItemConfigBase, true, Small),
        TABLE_CASE(ConfigRolePortrait, ItemConfigRolePortrait, 2, ItemConfigBase, false, Small),
        TABLE_CASE(ConfigStarLink, ItemConfigStarLink, 3, ItemConfigBase, true, Small),
        TABLE_CASE(ConfigStarNode, ItemConfigStarNode, 4, ItemConfigBase, true, Small),
        TABLE_CASE(ConfigStructureType, ItemConfigStructureType, 2, ItemConfigBase, false, Small),
        TABLE_CASE(ConfigTemplate, ItemConfigTemplate, 3, ItemConfigBase, false, Small),
        TABLE_CASE(ConfigTip, ItemConfigTip, 0, ItemConfigBase, false, Small),
        TABLE_CASE(ConfigWhiteHole, ItemConfigWhiteHole, 5, ItemConfigBase, false, Small),
        // Global settings and effects.
        TABLE_CASE(ConfigGlobalSetting, ItemConfigGlobalSetting, 395, ItemConfigBase, false,
                   SettingsAndEffects),
        TABLE_CASE(ConfigEffect, ItemConfigEffect, 292, ItemConfigBase, true, SettingsAndEffects),
        // Units and weapons.
        TABLE_CASE(ConfigUnit, ItemConfigUnit, 114, ItemConfigBase, true, UnitsAndWeapons),
        TABLE_CASE(ConfigWeapon, ItemConfigWeapon, 44, ItemConfigBase, true, UnitsAndWeapons),
        TABLE_CASE(ConfigWarhead, ItemConfigWarhead, 12, ItemConfigBase, true, UnitsAndWeapons),
        TABLE_CASE(ConfigProjectile, ItemConfigProjectile, 22, ItemConfigBase, true, UnitsAndWeapons),
        TABLE_CASE(ConfigLaser, ItemConfigLaser, 33, ItemConfigBase, true, UnitsAndWeapons),
        TABLE_CASE(ConfigAirDrop, ItemConfigAirDrop, 25, ItemConfigBase, true, UnitsAndWeapons),
        TABLE_CASE(ConfigArmor, ItemConfigArmor, 12, ItemConfigBase, true, UnitsAndWeapons),
        TABLE_CASE(ConfigCommandPoint, ItemConfigCommandPoint, 9, ItemConfigBase, true, UnitsAndWeapons),
        TABLE_CASE(ConfigBattleEXP, ItemConfigBattleEXP, 10, ItemConfigBase, false, UnitsAndWeapons),
        TABLE_CASE(ConfigFeature, ItemConfigFeature, 6, ItemConfigBase, true, UnitsAndWeapons),
        // Battle.
        TABLE_CASE(ConfigHexCell, ItemConfigHexCell, 27, ItemConfigBase, false, Battle),
        TABLE_CASE(ConfigBattleField, ItemConfigBattleField, 24, ItemConfigBase, false, Battle),
        TABLE_CASE(ConfigTurnPhase, ItemConfigTurnPhase, 36, ItemConfigBase, false, Battle),
        TABLE_CASE(ConfigPlayerState, ItemConfigPlayerState, 21, ItemConfigBase, false, Battle),
        TABLE_CASE(ConfigPlayer, ItemConfigPlayer, 10, ItemConfigBase, false, Battle),
        TABLE_CASE(ConfigBandwidth, ItemConfigBandwidth, 13, ItemConfigBase, false, Battle),
        TABLE_CASE(ConfigStageObjective, ItemConfigStageObjective, 11, ItemConfigBase, false, Battle),
        TABLE_CASE(ConfigStageMapPack, ItemConfigStageMapPack, 9, ItemConfigBase, false, Battle),
        TABLE_CASE(ConfigAI, ItemConfigAI, 43, ItemConfigBase, false, Battle),
        // Cards, buffs and targeting.
        TABLE_CASE(ConfigCard, ItemConfigCard, 59, ItemConfigBase, false, Cards),
        TABLE_CASE(ConfigCardEffect, ItemConfigCardEffect, 6, ItemConfigBase, false, Cards),
        TABLE_CASE(ConfigCardRank, ItemConfigCardRank, 35, ItemConfigBase, false, Cards),
        TABLE_CASE(ConfigCardType, ItemConfigCardType, 13, ItemConfigBase, false, Cards),
        TABLE_CASE(ConfigKeyword, ItemConfigKeyword, 7, ItemConfigBase, true, Cards),
        TABLE_CASE(ConfigAttachment, ItemConfigAttachment, 20, ItemConfigBase, false, Cards),
        TABLE_CASE(ConfigBuff, ItemConfigBuff, 38, ItemConfigBase, false, Cards),
        TABLE_CASE(ConfigWorldEnhancement, ItemConfigWorldEnhancement, 5, ItemConfigBuff, false, Cards),
        TABLE_CASE(ConfigSelector, ItemConfigSelector, 36, ItemConfigBase, false, Cards),
        TABLE_CASE(ConfigFilter, ItemConfigFilter, 40, ItemConfigBase, false, Cards),
        TABLE_CASE(ConfigChecker, ItemConfigChecker, 34, ItemConfigBase, false, Cards),
        // Star map and campaign.
        TABLE_CASE(ConfigGalaxy, ItemConfigGalaxy, 62, ItemConfigBase, false, StarMap),
        TABLE_CASE(ConfigStage, ItemConfigStage, 19, ItemConfigBase, false, StarMap),
        TABLE_CASE(ConfigStructure, ItemConfigStructure, 32, ItemConfigBase, false, StarMap),
        TABLE_CASE(ConfigStructureEffect, ItemConfigStructureEffect, 19, ItemConfigBase, false, StarMap),
        TABLE_CASE(ConfigTech, ItemConfigTech, 12, ItemConfigBase, false, StarMap),
        TABLE_CASE(ConfigTechEffect, ItemConfigTechEffect, 46, ItemConfigBase, false, StarMap),
        TABLE_CASE(ConfigEvent, ItemConfigEvent, 11, ItemConfigBase, false, StarMap),
        TABLE_CASE(ConfigEventSelection, ItemConfigEventSelection, 16, ItemConfigBase, false, StarMap),
        TABLE_CASE(ConfigBlackMarket, ItemConfigBlackMarket, 22, ItemConfigBase, false, StarMap),
        TABLE_CASE(ConfigDifficulty, ItemConfigDifficulty, 25, ItemConfigBase, false, StarMap),
        TABLE_CASE(ConfigChapter, ItemConfigChapter, 8, ItemConfigBase, false, StarMap),
        // Presentation, front end and rewards.
        TABLE_CASE(ConfigItem, ItemConfigItem, 17, ItemConfigBase, false, Presentation),
        TABLE_CASE(ConfigReward, ItemConfigReward, 27, ItemConfigBase, false, Presentation),
        TABLE_CASE(ConfigSupply, ItemConfigSupply, 10, ItemConfigBase, false, Presentation),
        TABLE_CASE(ConfigProfession, ItemConfigProfession, 32, ItemConfigBase, false, Presentation),
        TABLE_CASE(ConfigRole, ItemConfigRole, 8, ItemConfigBase, false, Presentation),
        TABLE_CASE(ConfigCG, ItemConfigCG, 11, ItemConfigBase, false, Presentation),
        TABLE_CASE(ConfigCommunication, ItemConfigCommunication, 25, ItemConfigBase, false, Presentation),
        TABLE_CASE(ConfigDialog, ItemConfigConfigDialog, 12, ItemConfigBase, false, Presentation),
        TABLE_CASE(ConfigSideMessage, ItemConfigSideMessage, 7, ItemConfigBase, false, Presentation),
        TABLE_CASE(ConfigSFX, ItemConfigSFX, 21, ItemConfigBase, false, Presentation),
        TABLE_CASE(ConfigVFX, ItemConfigVFX, 38, ItemConfigBase, false, Presentation),
        TABLE_CASE(ConfigLink, ItemConfigLink, 29, ItemConfigBase, false, Presentation),
    };
    return cases;
}

// The result follows the order of the main list, not that of the groups asked for: {Cards, Battle}
// still gives the Battle tables first. The entries are copies, so a caller may sort or trim them
// without touching the shared list. No groups give an empty vector.
std::vector<TableCase> TableCasesOf(std::initializer_list<TableGroup> groups) {
    std::vector<TableCase> out;
    // The inner loop does not stop at a match, so a group should be named once; {Small, Small}
    // would return each small table twice.
    for (const TableCase& c : TableCases())
        for (TableGroup g : groups)
            if (c.group == g) out.push_back(c);
    return out;
}

// Compares the whole table name, case included. A row name does not match: "ConfigCard" finds its
// case, "ItemConfigCard" gives null. The pointer leads into the static list, so the caller must
// not delete it and may keep it for the rest of the run.
const TableCase* FindTableCase(const std::string& table) {
    for (const TableCase& c : TableCases())
        if (c.table == table) return &c;
    return nullptr;
}

// The result points at the member descriptions inside the row type and copies none of them, so it
// is valid only while that type's member list stays in place and unchanged. Order is that of the
// member list.
std::vector<const MemberDesc*> OwnFields(const TypeDesc& row) {
    std::vector<const MemberDesc*> own;
    // A type description can also hold members that are not fields; IsField leaves those out, so
    // the result may be shorter than the member list.
    for (const MemberDesc& m : row.members)
        if (m.IsField()) own.push_back(&m);
    return own;
}

// The three texts are built from the id alone, so rows with different ids get different texts and
// a test can predict them: id "a1" gives "Rows|a1_Name", "Rows|a1_Desc" and "Rows|a1_Quote". The
// node is returned by value, and the caller sets the table's own columns on it afterwards.
platform::JsonNode SharedCells(const std::string& id) {
    platform::JsonNode row = platform::JsonNode::Object();
    row.Set("ID", id);
    row.Set("Name", "Rows|" + id + "_Name");
    row.Set("Desc", "Rows|" + id + "_Desc");
    row.Set("Quote", "Rows|" + id + "_Quote");
    return row;
}

// The rows are stored exactly as given, without a check of their shape or of the table name, so
// the caller must pass the layout that the table's loader reads. Heads and Comments are written
// empty beside them.
void WriteTable(const std::string& dataDir, const std::string& table, const platform::JsonNode& datas) {
    platform::JsonNode file = platform::JsonNode::Object();
    file.Set("ConfigName", table);
    file.Set("Heads", platform::JsonNode::Array());
    file.Set("Comments", platform::JsonNode::Object());
    file.Set("Datas", datas);
    // An output stream does not create folders, so Config must exist before the file is opened.
    // The call also makes missing parents, does nothing when the folder is already there, and
    // throws when it cannot create it.
    std::filesystem::create_directories(dataDir + "/Config");
    // The stream is a temporary that closes at the end of this statement, so the text has left its
    // buffer by the time a caller loads the table. Opening it truncates, so a second call for the
    // same table replaces the first file.
    std::ofstream(dataDir + "/Config/" + table + ".zqf") << file.ToJson(2);
}

}  // namespace testing_support
