/*
 * Builds one fixed list that ties each config table to its row class name, its expected number of
 * own columns, its default-row flag and the function that registers it. The macro takes the table
 * name once and uses it both as text and as the template argument, so the two cannot drift apart.
 * The row class name is turned into text only, so the compiler does not notice a misspelled one.
 * Building the list registers nothing; a caller has to call an entry's registerTable first.
 */
#include "RowTables.h"

#include "data/tables/ConfigEffect.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/SmallTables.h"
#include "data/tables/UnitWeaponTables.h"

namespace data_tables_test {

// clang-format off
#define ROW_TABLE(Table, Row, Count, ShipsDefault) \
    RowTable { #Table, #Row, Count, ShipsDefault, &::RegisterConfigTable<Table> }
// clang-format on

const std::vector<RowTable>& RowTables() {
    // Built on the first call and shared by all later ones. ConfigTip, for example, becomes
    // "ConfigTip", "ItemConfigTip", 0, false and the address of RegisterConfigTable<ConfigTip>;
    // its 0 means that the row class adds no columns of its own.
    static const std::vector<RowTable> tables = {
        // Small tables.
        ROW_TABLE(ConfigAchievement, ItemConfigAchievement, 5, false),
        ROW_TABLE(ConfigAlertLevel, ItemConfigAlertLevel, 5, true),
        ROW_TABLE(ConfigEmblem, ItemConfigEmblem, 4, false),
        ROW_TABLE(ConfigEmoji, ItemConfigEmoji, 2, false),
        ROW_TABLE(ConfigItemEffect, ItemConfigItemEffect, 1, false),
        ROW_TABLE(ConfigKeyCode, ItemConfigKeyCode, 2, true),
        ROW_TABLE(ConfigMap, ItemConfigMap, 2, true),
        ROW_TABLE(ConfigMoney, ItemConfigMoney, 3, true),
        ROW_TABLE(ConfigOverlord, ItemConfigOverlord, 5, false),
        ROW_TABLE(ConfigPhotograph, ItemConfigPhotograph, 2, true),
        ROW_TABLE(ConfigRolePortrait, ItemConfigRolePortrait, 2, false),
        ROW_TABLE(ConfigStarLink, ItemConfigStarLink, 3, true),
        ROW_TABLE(ConfigStarNode, ItemConfigStarNode, 4, true),
        ROW_TABLE(ConfigStructureType, ItemConfigStructureType, 2, false),
        ROW_TABLE(ConfigTemplate, ItemConfigTemplate, 3, false),
        ROW_TABLE(ConfigTip, ItemConfigTip, 0, false),
        ROW_TABLE(ConfigWhiteHole, ItemConfigWhiteHole, 5, false),
        // Global settings and effects.
        ROW_TABLE(ConfigGlobalSetting, ItemConfigGlobalSetting, 395, false),
        ROW_TABLE(ConfigEffect, ItemConfigEffect, 292, true),
        // Units and weapons.
        ROW_TABLE(ConfigUnit, ItemConfigUnit, 114, true),
        ROW_TABLE(ConfigWeapon, ItemConfigWeapon, 44, true),
        ROW_TABLE(ConfigWarhead, ItemConfigWarhead, 12, true),
        ROW_TABLE(ConfigProjectile, ItemConfigProjectile, 22, true),
        ROW_TABLE(ConfigLaser, ItemConfigLaser, 33, true),
        ROW_TABLE(ConfigAirDrop, ItemConfigAirDrop, 25, true),
        ROW_TABLE(ConfigArmor, ItemConfigArmor, 12, true),
        ROW_TABLE(ConfigCommandPoint, ItemConfigCommandPoint, 9, true),
        ROW_TABLE(ConfigBattleEXP, ItemConfigBattleEXP, 10, false),
        ROW_TABLE(ConfigFeature, ItemConfigFeature, 6, true),
    };
    // The list lives until the program ends, so callers may keep the reference.
    return tables;
}

}  // namespace data_tables_test
