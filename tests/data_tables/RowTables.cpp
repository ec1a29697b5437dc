#include "RowTables.h"

#include "data/tables/ConfigEffect.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/SmallTables.h"
#include "data/tables/UnitWeaponTables.h"

namespace data_tables_test {

#define ROW_TABLE(Table, Row, Count)                         \
    RowTable {                                               \
#Table, #Row, Count, &::RegisterConfigTable < Table> \
    }

const std::vector<RowTable>& RowTables() {
    static const std::vector<RowTable> tables = {
        // Small tables.
        ROW_TABLE(ConfigAchievement, ItemConfigAchievement, 5),
        ROW_TABLE(ConfigAlertLevel, ItemConfigAlertLevel, 5),
        ROW_TABLE(ConfigEmblem, ItemConfigEmblem, 4),
        ROW_TABLE(ConfigEmoji, ItemConfigEmoji, 2),
        ROW_TABLE(ConfigItemEffect, ItemConfigItemEffect, 1),
        ROW_TABLE(ConfigKeyCode, ItemConfigKeyCode, 2),
        ROW_TABLE(ConfigMap, ItemConfigMap, 2),
        ROW_TABLE(ConfigMoney, ItemConfigMoney, 3),
        ROW_TABLE(ConfigOverlord, ItemConfigOverlord, 5),
        ROW_TABLE(ConfigPhotograph, ItemConfigPhotograph, 2),
        ROW_TABLE(ConfigRolePortrait, ItemConfigRolePortrait, 2),
        ROW_TABLE(ConfigStarLink, ItemConfigStarLink, 3),
        ROW_TABLE(ConfigStarNode, ItemConfigStarNode, 4),
        ROW_TABLE(ConfigStructureType, ItemConfigStructureType, 2),
        ROW_TABLE(ConfigTemplate, ItemConfigTemplate, 3),
        ROW_TABLE(ConfigTip, ItemConfigTip, 0),
        ROW_TABLE(ConfigWhiteHole, ItemConfigWhiteHole, 5),
        // Global settings and effects.
        ROW_TABLE(ConfigGlobalSetting, ItemConfigGlobalSetting, 395),
        ROW_TABLE(ConfigEffect, ItemConfigEffect, 292),
        // Units and weapons.
        ROW_TABLE(ConfigUnit, ItemConfigUnit, 114),
        ROW_TABLE(ConfigWeapon, ItemConfigWeapon, 44),
        ROW_TABLE(ConfigWarhead, ItemConfigWarhead, 12),
        ROW_TABLE(ConfigProjectile, ItemConfigProjectile, 22),
        ROW_TABLE(ConfigLaser, ItemConfigLaser, 33),
        ROW_TABLE(ConfigAirDrop, ItemConfigAirDrop, 25),
        ROW_TABLE(ConfigArmor, ItemConfigArmor, 12),
        ROW_TABLE(ConfigCommandPoint, ItemConfigCommandPoint, 9),
        ROW_TABLE(ConfigBattleEXP, ItemConfigBattleEXP, 10),
        ROW_TABLE(ConfigFeature, ItemConfigFeature, 6),
    };
    return tables;
}

}  // namespace data_tables_test
