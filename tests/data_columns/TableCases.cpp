/*
 * Lists the config tables that parameterized tests run over, each with the figures its row class
 * is expected to have and a function that registers the table. Names are kept as text so that a
 * test can look classes up by name, while the function pointer ties each entry to the real table
 * class. The list is built once, on first use, and then handed out by reference.
 */
#include "TableCases.h"

#include "data/tables/BattleTables.h"
#include "data/tables/CardTables.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/StarMapTables.h"

namespace data_columns_test {

// Turns one line into text and code at once: ConfigHexCell becomes both the string "ConfigHexCell"
// and the template argument of RegisterConfigTable. A misspelled table therefore does not compile,
// but the row and the parent are only text, and a slip there shows up when a lookup or comparison
// by name runs. The row is given separately because it does not always follow from the table:
// ConfigDialog goes with ItemConfigConfigDialog.
#define TABLE_CASE(Table, Row, Count, Parent)                         \
    TableCase {                                                       \
#Table, #Row, Count, #Parent, &::RegisterConfigTable < Table> \
    }

// The list is a local static, so it is filled on the first call, even if that call comes while
// other sources are still initializing their globals. Counts cover a row class's own columns and
// leave inherited ones out: world enhancements state 5 although they also inherit the 38 of
// ItemConfigBuff. Adding a column to a row class means raising its number here.
const std::vector<TableCase>& TableCases() {
    static const std::vector<TableCase> cases = {
        // Battle.
        TABLE_CASE(ConfigHexCell, ItemConfigHexCell, 27, ItemConfigBase),
        TABLE_CASE(ConfigBattleField, ItemConfigBattleField, 24, ItemConfigBase),
        TABLE_CASE(ConfigTurnPhase, ItemConfigTurnPhase, 36, ItemConfigBase),
        TABLE_CASE(ConfigPlayerState, ItemConfigPlayerState, 21, ItemConfigBase),
        TABLE_CASE(ConfigPlayer, ItemConfigPlayer, 10, ItemConfigBase),
        TABLE_CASE(ConfigBandwidth, ItemConfigBandwidth, 13, ItemConfigBase),
        TABLE_CASE(ConfigStageObjective, ItemConfigStageObjective, 11, ItemConfigBase),
        TABLE_CASE(ConfigStageMapPack, ItemConfigStageMapPack, 9, ItemConfigBase),
        TABLE_CASE(ConfigAI, ItemConfigAI, 43, ItemConfigBase),
        // Cards, buffs and targeting.
        TABLE_CASE(ConfigCard, ItemConfigCard, 59, ItemConfigBase),
        TABLE_CASE(ConfigCardEffect, ItemConfigCardEffect, 6, ItemConfigBase),
        TABLE_CASE(ConfigCardRank, ItemConfigCardRank, 35, ItemConfigBase),
        TABLE_CASE(ConfigCardType, ItemConfigCardType, 13, ItemConfigBase),
        TABLE_CASE(ConfigKeyword, ItemConfigKeyword, 7, ItemConfigBase),
        TABLE_CASE(ConfigAttachment, ItemConfigAttachment, 20, ItemConfigBase),
        TABLE_CASE(ConfigBuff, ItemConfigBuff, 38, ItemConfigBase),
        TABLE_CASE(ConfigWorldEnhancement, ItemConfigWorldEnhancement, 5, ItemConfigBuff),
        TABLE_CASE(ConfigSelector, ItemConfigSelector, 36, ItemConfigBase),
        TABLE_CASE(ConfigFilter, ItemConfigFilter, 40, ItemConfigBase),
        TABLE_CASE(ConfigChecker, ItemConfigChecker, 34, ItemConfigBase),
        // Star map and campaign.
        TABLE_CASE(ConfigGalaxy, ItemConfigGalaxy, 62, ItemConfigBase),
        TABLE_CASE(ConfigStage, ItemConfigStage, 19, ItemConfigBase),
        TABLE_CASE(ConfigStructure, ItemConfigStructure, 32, ItemConfigBase),
        TABLE_CASE(ConfigStructureEffect, ItemConfigStructureEffect, 19, ItemConfigBase),
        TABLE_CASE(ConfigTech, ItemConfigTech, 12, ItemConfigBase),
        TABLE_CASE(ConfigTechEffect, ItemConfigTechEffect, 46, ItemConfigBase),
        TABLE_CASE(ConfigEvent, ItemConfigEvent, 11, ItemConfigBase),
        TABLE_CASE(ConfigEventSelection, ItemConfigEventSelection, 16, ItemConfigBase),
        TABLE_CASE(ConfigBlackMarket, ItemConfigBlackMarket, 22, ItemConfigBase),
        TABLE_CASE(ConfigDifficulty, ItemConfigDifficulty, 25, ItemConfigBase),
        TABLE_CASE(ConfigChapter, ItemConfigChapter, 8, ItemConfigBase),
        // Presentation, front end and rewards.
        TABLE_CASE(ConfigItem, ItemConfigItem, 17, ItemConfigBase),
        TABLE_CASE(ConfigReward, ItemConfigReward, 27, ItemConfigBase),
        TABLE_CASE(ConfigSupply, ItemConfigSupply, 10, ItemConfigBase),
        TABLE_CASE(ConfigProfession, ItemConfigProfession, 32, ItemConfigBase),
        TABLE_CASE(ConfigRole, ItemConfigRole, 8, ItemConfigBase),
        TABLE_CASE(ConfigCG, ItemConfigCG, 11, ItemConfigBase),
        TABLE_CASE(ConfigCommunication, ItemConfigCommunication, 25, ItemConfigBase),
        TABLE_CASE(ConfigDialog, ItemConfigConfigDialog, 12, ItemConfigBase),
        TABLE_CASE(ConfigSideMessage, ItemConfigSideMessage, 7, ItemConfigBase),
        TABLE_CASE(ConfigSFX, ItemConfigSFX, 21, ItemConfigBase),
        TABLE_CASE(ConfigVFX, ItemConfigVFX, 38, ItemConfigBase),
        TABLE_CASE(ConfigLink, ItemConfigLink, 29, ItemConfigBase),
    };
    // The reference stays valid after the call because the list is static; callers can keep
    // pointers to its entries.
    return cases;
}

}  // namespace data_columns_test
