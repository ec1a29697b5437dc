#include "data/ReferenceCheck.h"

#include "core/Logger.h"
#include "data/ConfigManager.h"
#include "data/IConfigBase.h"
#include "data/JsonConfigObject.h"
#include "platform/json/JsonNode.h"
#include "platform/text/Format.h"

namespace ReferenceCheck {

const std::vector<Column>& Columns() {
    using S = Shape;
    static const std::vector<Column> columns = {
        {"ConfigAirDrop", "Weapons", "ConfigWeapon", S::FirstOfEach},
        {"ConfigAlertLevel", "Effect", "ConfigEffect", S::Id},
        {"ConfigBattleEXP", "Effects", "ConfigEffect", S::Ids},
        {"ConfigBattleEXP", "Selectors", "ConfigSelector", S::Ids},
        {"ConfigBattleField", "BaseLineHexCell", "ConfigHexCell", S::Id},
        {"ConfigBattleField", "HexCell", "ConfigHexCell", S::Id},
        {"ConfigCard", "BindUnit", "ConfigUnit", S::Id},
        {"ConfigCard", "CardEffects", "ConfigCardEffect", S::Ids},
        {"ConfigCard", "CardRank", "ConfigCardRank", S::Id},
        {"ConfigCard", "FlipToCard", "ConfigCard", S::Id},
        {"ConfigCard", "Profession", "ConfigProfession", S::Id},
        {"ConfigCard", "Type", "ConfigCardType", S::Id},
        {"ConfigCardEffect", "Effect", "ConfigEffect", S::Id},
        {"ConfigCardEffect", "Filter", "ConfigFilter", S::Id},
        {"ConfigCardEffect", "Selector", "ConfigSelector", S::Id},
        {"ConfigEffect", "AddCardsTo", "ConfigCard", S::FirstOfEach},
        {"ConfigEffect", "AttachBuffs", "ConfigBuff", S::FirstOfEach},
        {"ConfigEffect", "AttachWorldEnhancements", "ConfigWorldEnhancement", S::FirstOfEach},
        {"ConfigEffect", "CreateUnit", "ConfigUnit", S::Id},
        {"ConfigEffect", "Damage", "ConfigWarhead", S::First},
        {"ConfigEffect", "PushBack", "ConfigSelector", S::First},
        {"ConfigGlobalSetting", "AxisRotateClockwiseKeyCode", "ConfigKeyCode", S::Id},
        {"ConfigGlobalSetting", "AxisRotateCounterClockwiseKeyCode", "ConfigKeyCode", S::Id},
        {"ConfigGlobalSetting", "BaseLineHexCell", "ConfigHexCell", S::Id},
        {"ConfigGlobalSetting", "CameraEastKeyCode", "ConfigKeyCode", S::Id},
        {"ConfigGlobalSetting", "CameraNorthKeyCode", "ConfigKeyCode", S::Id},
        {"ConfigGlobalSetting", "CameraRotateClockwiseKeyCode", "ConfigKeyCode", S::Id},
        {"ConfigGlobalSetting", "CameraRotateCounterClockwiseKeyCode", "ConfigKeyCode", S::Id},
        {"ConfigGlobalSetting", "CameraSouthKeyCode", "ConfigKeyCode", S::Id},
        {"ConfigGlobalSetting", "CameraWestKeyCode", "ConfigKeyCode", S::Id},
        {"ConfigGlobalSetting", "CheckUnitInfoSFX", "ConfigSFX", S::Id},
        {"ConfigGlobalSetting", "CritAttackSFX", "ConfigSFX", S::Id},
        {"ConfigGlobalSetting", "DefaultLanguage", "ConfigLocalization", S::Id},
        {"ConfigGlobalSetting", "DrawPileKeyCodes", "ConfigKeyCode", S::Ids},
        {"ConfigGlobalSetting", "EndTurnKeyCode", "ConfigKeyCode", S::Id},
        {"ConfigGlobalSetting", "FlipAllHandKeyCode", "ConfigKeyCode", S::Id},
        {"ConfigGlobalSetting", "FlipHandKeyCodes", "ConfigKeyCode", S::Ids},
        {"ConfigGlobalSetting", "MineKillerFailWeapon", "ConfigWeapon", S::Id},
        {"ConfigGlobalSetting", "MineKillerHitWeapon", "ConfigWeapon", S::Id},
        {"ConfigGlobalSetting", "MineKillerMissWeapon", "ConfigWeapon", S::Id},
        {"ConfigGlobalSetting", "NoShipPylonDamagePerTurn", "ConfigWarhead", S::First},
        {"ConfigGlobalSetting", "NormalHexCell", "ConfigHexCell", S::Id},
        {"ConfigGlobalSetting", "PlayHandKeyCodes", "ConfigKeyCode", S::Ids},
        {"ConfigGlobalSetting", "PlaySelectedCardsKeyCode", "ConfigKeyCode", S::Id},
        {"ConfigGlobalSetting", "PlayerIdleState", "ConfigPlayerState", S::Id},
        {"ConfigGlobalSetting", "PlayerRewardState", "ConfigPlayerState", S::Id},
        {"ConfigGlobalSetting", "PlayerWaitState", "ConfigPlayerState", S::Id},
        {"ConfigGlobalSetting", "WhiteHoleExplosionSFX", "ConfigSFX", S::Id},
        {"ConfigHexCell", "HoverCanAttackSFX", "ConfigSFX", S::Id},
        {"ConfigHexCell", "HoverCanMoveSFX", "ConfigSFX", S::Id},
        {"ConfigHexCell", "HoverCannotMoveSFX", "ConfigSFX", S::Id},
        {"ConfigHexCell", "HoverTacticalLocationSFX", "ConfigSFX", S::Id},
        {"ConfigHexCell", "UnitAttackHereSFX", "ConfigSFX", S::Id},
        {"ConfigHexCell", "UnitMoveHereFailSFX", "ConfigSFX", S::Id},
        {"ConfigHexCell", "UnitMoveHereSFX", "ConfigSFX", S::Id},
        {"ConfigLaser", "SourcePosVFX", "ConfigVFX", S::Id},
        {"ConfigLaser", "TargetPosVFX", "ConfigVFX", S::Id},
        {"ConfigMap", "AlertLevels", "ConfigAlertLevel", S::Ids},
        {"ConfigMap", "BattleFields", "ConfigBattleField", S::Ids},
        {"ConfigPlayer", "TurnPhases", "ConfigTurnPhase", S::Ids},
        {"ConfigPlayerState", "DeselectCardToState", "ConfigPlayerState", S::Id},
        {"ConfigPlayerState", "DeselectUnitToState", "ConfigPlayerState", S::Id},
        {"ConfigPlayerState", "SelectCardToState", "ConfigPlayerState", S::Id},
        {"ConfigPlayerState", "SelectUnitToState", "ConfigPlayerState", S::Id},
        {"ConfigProfession", "Bandwidth", "ConfigBandwidth", S::Id},
        {"ConfigProfession", "ForceAddInitHand", "ConfigCard", S::Ids},
        {"ConfigProfession", "InitialCardSet", "ConfigCard", S::Ids},
        {"ConfigProfession", "InitialMoney", "ConfigMoney", S::FirstOfEach},
        {"ConfigProfession", "InitialUnits", "ConfigUnit", S::Ids},
        {"ConfigProfession", "InitialWorldEnhancements", "ConfigWorldEnhancement", S::FirstOfEach},
        {"ConfigProfession", "PylonUnits", "ConfigUnit", S::Ids},
        {"ConfigStage", "OpponentProfessions", "ConfigProfession", S::Ids},
        {"ConfigStage", "Players", "ConfigPlayer", S::Ids},
        {"ConfigStage", "StageMapPack", "ConfigStageMapPack", S::Id},
        {"ConfigStageMapPack", "RandomMaps", "ConfigMap", S::IdsOfEachSecond},
        {"ConfigStageMapPack", "StageObjectives", "ConfigStageObjective", S::IdsOfEachSecond},
        {"ConfigStageObjective", "CompleteSFX", "ConfigSFX", S::Id},
        {"ConfigTurnPhase", "ChangePlayerState", "ConfigPlayerState", S::Id},
        {"ConfigUnit", "Armor", "ConfigArmor", S::Id},
        {"ConfigUnit", "BattleEXP", "ConfigBattleEXP", S::Ids},
        {"ConfigUnit", "DeselectSFX", "ConfigSFX", S::Id},
        {"ConfigUnit", "Feature", "ConfigFeature", S::Id},
        {"ConfigUnit", "FinishMoveSFX", "ConfigSFX", S::Id},
        {"ConfigUnit", "MovingSFX", "ConfigSFX", S::Id},
        {"ConfigUnit", "SelectSFX", "ConfigSFX", S::Id},
        {"ConfigUnit", "StartMoveSFX", "ConfigSFX", S::Id},
        {"ConfigUnit", "Weapons", "ConfigWeapon", S::Ids},
        {"ConfigWeapon", "Effect", "ConfigEffect", S::Id},
        {"ConfigWeapon", "Filter", "ConfigFilter", S::Id},
        {"ConfigWeapon", "LaunchProjectile", "ConfigProjectile", S::Id},
        {"ConfigWeapon", "Selector", "ConfigSelector", S::Id},
        {"ConfigWeapon", "ShootLaser", "ConfigLaser", S::Id},
        {"ConfigWhiteHole", "Effect", "ConfigEffect", S::Id},
        {"ConfigWhiteHole", "Filter", "ConfigFilter", S::Id},
        {"ConfigWhiteHole", "Selector", "ConfigSelector", S::Id},
    };
    return columns;
}

void ReadAllTables() {
    ConfigManager& manager = ConfigManager::Instance();
    for (const std::string& name : ConfigManager::ConfigNames) {
        IConfigBase* table = manager.GetConfig(name);
        if (!table->IsRowsOnDemand) continue;
        // Rows read on demand are read now, so a bad cell is found here and not in the middle of a battle.
        auto file = manager.ConfigJSONDict.find(name);
        if (file == manager.ConfigJSONDict.end() || !file->second) continue;
        for (platform::JsonMember row : file->second->Datas().Members())
            if (!IsCommentRowKey(row.key)) manager.LoadSingleEffectLine(name, row.key);
    }
}

namespace {
// Texts that name no row: empty cells, comment cells, "-" (no row), constant references.
bool NamesARow(const std::string& id) {
    return !id.empty() && id != "//" && id != "-" && !id.starts_with("V|");
}

void AddText(const platform::JsonNode& node, std::vector<std::string>& out) {
    if (node.IsString()) out.push_back(node.Text());
}

void AddItems(const platform::JsonNode& node, std::vector<std::string>& out) {
    if (!node.IsArray()) return AddText(node, out);
    for (platform::JsonNode item : node.Items()) AddText(item, out);
}

std::vector<std::string> IdsOf(const std::string& cell, Shape shape) {
    std::vector<std::string> ids;
    if (shape == Shape::Id) {
        ids.push_back(cell);
        return ids;
    }
    platform::JsonParseResult parsed = platform::JsonNode::Parse(cell);
    // A cell in another form is its conversion's business, which reports it when it matters.
    if (!parsed.Ok() || !parsed.root.IsArray()) return ids;
    const platform::JsonNode& root = parsed.root;
    switch (shape) {
        case Shape::Id:
            break;
        case Shape::Ids:
            AddItems(root, ids);
            break;
        case Shape::First:
            if (root.Count() > 0) AddText(root.At(0), ids);
            break;
        case Shape::FirstOfEach:
            for (platform::JsonNode entry : root.Items())
                if (entry.IsArray() && entry.Count() > 0) AddText(entry.At(0), ids);
            break;
        case Shape::IdsOfEachSecond:
            for (platform::JsonNode entry : root.Items())
                if (entry.IsArray() && entry.Count() > 1) AddItems(entry.At(1), ids);
            break;
    }
    return ids;
}
}  // namespace

std::vector<std::string> BrokenReferences() {
    ConfigManager& manager = ConfigManager::Instance();
    std::vector<std::string> lines;
    for (const Column& column : Columns()) {
        auto file = manager.ConfigJSONDict.find(column.table);
        if (file == manager.ConfigJSONDict.end() || !file->second) continue;
        IConfigBase* target = manager.GetConfig(column.target);
        for (platform::JsonMember row : file->second->Datas().Members()) {
            if (IsCommentRowKey(row.key) || !row.value.IsObject()) continue;
            platform::JsonNode cell = row.value[column.column];
            if (!cell.IsString()) continue;
            for (const std::string& id : IdsOf(cell.Text(), column.shape))
                if (NamesARow(id) && !target->IsIDExist(id))
                    lines.push_back(fmt::format("{} row \"{}\", column \"{}\": names \"{}\", which is no row of {}",
                                                column.table, row.key, column.column, id, column.target));
        }
    }
    return lines;
}

void Run() {
    ReadAllTables();
    for (const std::string& line : BrokenReferences()) Logger::LogError(line);
}

}  // namespace ReferenceCheck
