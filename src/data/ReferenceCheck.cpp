/*
 * Finds cells that name a row their target table does not have, and logs a line for each. Run has
 * ReadAllTables read the rows left for later, then BrokenReferences hands the JSON of each loaded
 * table to ProblemsOfRows. The columns to check come from the Columns list and from the cell types
 * of the row class; IdsOf turns a cell into pairs of table and id according to its Shape, and a
 * lookup passed in says whether the row exists. The same walk reports unknown columns and
 * constants that ConfigVal lacks.
 */
#include "data/ReferenceCheck.h"

#include <optional>
#include <set>
#include <string_view>

#include "core/FieldRegistry.h"
#include "core/Logger.h"
#include "data/ConfigManager.h"
#include "data/ConfigVal.h"
#include "data/IConfigBase.h"
#include "data/JsonConfigObject.h"
#include "platform/json/JsonNode.h"
#include "platform/text/Format.h"

namespace ReferenceCheck {

// Ids in these columns are plain text, and nothing in the cell says which table they belong to, so
// a new reference column needs an entry here unless ShapeOfType knows its cell type. A misspelt
// table or column name raises no error: it matches nothing, and the column goes unchecked. The
// list is built at the first call and kept, so the returned reference stays valid.
const std::vector<Column>& Columns() {
    using S = Shape;
    // Id takes the whole cell as one id, Ids reads a list such as ["a","b"], and First takes the
    // head of ["a",3]. FirstOfEach takes the heads "a" and "b" of [["a",3],["b",1]], and
    // IdsOfEachSecond takes "a" and "b" from [[1,["a","b"]]].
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
        {"ConfigCardRank", "CardExhaustVFX", "ConfigVFX", S::Id},
        {"ConfigCardRank", "Cost", "ConfigMoney", S::FirstOfEach},
        {"ConfigCardRank", "HandMoveToDiscardTrailVFX", "ConfigVFX", S::Id},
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
        // A table without a loaded file is passed over here and in BrokenReferences alike, so its
        // absence is not reported by this check.
        if (file == manager.ConfigJSONDict.end() || !file->second) continue;
        for (platform::JsonMember row : file->second->Datas().Members())
            if (!IsCommentRowKey(row.key)) manager.LoadSingleEffectLine(name, row.key);
    }
}

namespace {
// Texts that name no row: empty cells, comment cells, "-" (no row), constant references.
bool NamesARow(const std::string& id) {
    // Constants are left out because AddConstants collects them and they are looked up in
    // ConfigVal; kept here, they would be reported as missing rows of the column's own table.
    return !id.empty() && id != "//" && id != "-" && !id.starts_with("V|");
}

// An id a cell names, with the table it must be a row of.
struct Named {
    // Not owned: the names come from string literals, which outlive the ids.
    const char* target;
    std::string id;
};
using NamedIds = std::vector<Named>;

void AddText(const platform::JsonNode& node, const char* target, NamedIds& out) {
    // A number or a nested list gives no id and no report, and the remaining elements of the cell
    // are still checked.
    if (node.IsString()) out.push_back({target, node.Text()});
}

void AddItems(const platform::JsonNode& node, const char* target, NamedIds& out) {
    // A single text counts as a list of one, so IdsOfEachSecond accepts both [1,"a"] and
    // [1,["a","b"]].
    if (!node.IsArray()) return AddText(node, target, out);
    for (platform::JsonNode item : node.Items()) AddText(item, target, out);
}

// A sound cell: the sound's id, or [id, how it plays].
void AddSound(const platform::JsonNode& node, NamedIds& out) {
    // An empty array falls through to AddText, which ignores it because it is not a string.
    if (node.IsArray() && node.Count() > 0) return AddText(node.At(0), "ConfigSFX", out);
    AddText(node, "ConfigSFX", out);
}

// A list of effect ids, or of [selector, filter, effect] triples.
void AddEffects(const platform::JsonNode& node, NamedIds& out) {
    if (!node.IsArray()) return;
    for (platform::JsonNode item : node.Items()) {
        // Both forms may stand in one list, so the choice is made for each item: a bare text is an
        // effect, an array is a triple.
        if (!item.IsArray()) {
            AddText(item, "ConfigEffect", out);
            continue;
        }
        // Each place is tested by itself, so a triple cut short still has the ids it does hold
        // checked.
        if (item.Count() > 0) AddText(item.At(0), "ConfigSelector", out);
        if (item.Count() > 1) AddText(item.At(1), "ConfigFilter", out);
        if (item.Count() > 2) AddText(item.At(2), "ConfigEffect", out);
    }
}

// An event a buff listens to; the phase events carry the phase after a "|".
void AddEvent(const platform::JsonNode& node, NamedIds& out) {
    if (!node.IsString()) return;
    const std::string name = node.Text();
    // "OnUnitEnterPhase|Main" adds the ConfigTurnPhase id "Main". The "|" is part of the match, so
    // an event without a phase adds nothing.
    for (std::string_view phaseEvent : {"OnUnitEnterPhase|", "OnPlayerEnterPhase|"})
        if (name.starts_with(phaseEvent)) out.push_back({"ConfigTurnPhase", name.substr(phaseEvent.size())});
}

NamedIds IdsOf(const std::string& cell, Shape shape, const char* target) {
    NamedIds ids;
    // The cell is the id as it stands and is never parsed, so an id that looks like JSON, such as
    // 12, stays whole. Empty and "-" cells pass through as well; NamesARow drops them later.
    if (shape == Shape::Id) {
        ids.push_back({target, cell});
        return ids;
    }
    // Most cells are plain ids or empty: a text that cannot start a JSON value is no list, and for
    // a sound it is the id itself, so the parser (and its error report) is not asked.
    const std::size_t first = cell.find_first_not_of(" \t\r\n");
    const char lead = first == std::string::npos ? '\0' : cell[first];
    if (lead != '[') {
        // These are the characters that can begin a JSON value other than an array. A sound id may
        // begin with one by chance: "fire" is sent to the parser because of its "f", fails there
        // and is then taken as an id, while "explosion" is taken at once.
        bool mayBeJson = lead != '\0' && std::string_view("{\"-0123456789tfn").find(lead) != std::string_view::npos;
        if (shape == Shape::Sound && (lead == '\0' || !mayBeJson)) ids.push_back({"ConfigSFX", cell});
        // Only sound cells that may be JSON go on to the parser from here; for the other shapes a
        // cell that is no list yields no ids.
        if (shape != Shape::Sound || !mayBeJson) return ids;
    }
    platform::JsonParseResult parsed = platform::JsonNode::Parse(cell);
    if (shape == Shape::Sound && !parsed.Ok()) {
        ids.push_back({"ConfigSFX", cell});
        return ids;
    }
    // A cell in another form is its conversion's business, which reports it when it matters.
    if (!parsed.Ok() || !parsed.root.IsArray()) return ids;
    // A reference into `parsed`, which therefore has to live until the walk is done; the collected
    // ids are strings of their own.
    const platform::JsonNode& root = parsed.root;
    switch (shape) {
        // Id cells have returned before the parse, so this case is not reached.
        case Shape::Id:
            break;
        case Shape::Ids:
            AddItems(root, target, ids);
            break;
        case Shape::First:
            if (root.Count() > 0) AddText(root.At(0), target, ids);
            break;
        case Shape::FirstOfEach:
            for (platform::JsonNode entry : root.Items())
                if (entry.IsArray() && entry.Count() > 0) AddText(entry.At(0), target, ids);
            break;
        case Shape::IdsOfEachSecond:
            for (platform::JsonNode entry : root.Items())
                if (entry.IsArray() && entry.Count() > 1) AddItems(entry.At(1), target, ids);
            break;
        case Shape::Sound:
            AddSound(root, ids);
            break;
        case Shape::Sounds:
            for (platform::JsonNode entry : root.Items()) AddSound(entry, ids);
            break;
        case Shape::Effects:
            AddEffects(root, ids);
            break;
        case Shape::EventTriggers:
            // [event, effects], [event, effects, checker], [event, selector, filter, effects(, checker)]
            for (platform::JsonNode entry : root.Items()) {
                if (!entry.IsArray() || entry.Count() == 0) continue;
                AddEvent(entry.At(0), ids);
                // The length alone decides where the effects stand: at place 1 with 2 or 3
                // elements, at place 3 with 4 or 5, after the selector and filter. With another
                // length only the event is looked at, and a checker is not examined in either
                // form.
                platform::JsonNode effects;
                if (entry.Count() == 2 || entry.Count() == 3) effects = entry.At(1);
                if (entry.Count() == 4 || entry.Count() == 5) {
                    AddText(entry.At(1), "ConfigSelector", ids);
                    AddText(entry.At(2), "ConfigFilter", ids);
                    effects = entry.At(3);
                }
                // The effects are a list of effect lists, hence the two levels: each inner list
                // goes to AddEffects, which takes ids and triples.
                if (effects.IsArray())
                    for (platform::JsonNode list : effects.Items()) AddEffects(list, ids);
            }
            break;
        case Shape::EventReductions:
            for (platform::JsonNode entry : root.Items())
                if (entry.IsArray() && entry.Count() > 0) AddEvent(entry.At(0), ids);
            break;
    }
    return ids;
}

// The shape of a column found by its cell type, for the kinds of cell that always name rows.
std::optional<Shape> ShapeOfType(const std::string& typeName) {
    // The texts are compared exactly with the type name that reflection gives a field. A type not
    // named here yields none, and its columns are checked only where Columns lists them.
    if (typeName == "SFXPlayer") return Shape::Sound;
    if (typeName == "SFXPlayer[]") return Shape::Sounds;
    if (typeName == "EffectArray") return Shape::Effects;
    if (typeName == "EventTriggerEffects[]") return Shape::EventTriggers;
    if (typeName == "EventReduceStacks[]") return Shape::EventReductions;
    return std::nullopt;
}

struct TableColumn {
    std::string column;
    const char* target;  // none where the shape names the tables
    Shape shape;
};

// The listed reference columns of a table, then those its cell types make references.
std::vector<TableColumn> ReferenceColumnsOf(const std::string& table, const TypeDesc* rowType) {
    std::vector<TableColumn> columns;
    for (const Column& c : Columns())
        if (table == c.table) columns.push_back({c.column, c.target, c.shape});
    // Without a row class there are no cell types to go by, and the listed columns are all that
    // can be checked.
    if (!rowType) return columns;
    for (const MemberDesc* m : rowType->Fields()) {
        auto shape = ShapeOfType(m->typeName);
        if (!shape) continue;
        bool listed = false;
        // A column that is both listed and known by its type keeps the listed entry, so its cells
        // are not checked and reported twice.
        for (const TableColumn& c : columns) listed = listed || c.column == m->name;
        // The null target is never used, because the shapes from ShapeOfType write their own table
        // names in IdsOf. A shape added there must do the same.
        if (!listed) columns.push_back({m->name, nullptr, *shape});
    }
    return columns;
}

// Whether a text of JSON may hold a constant reference at any depth: a "V" and a "|" come into a
// nested text as themselves or by a \u escape, so a text with neither "V|" nor "\u" holds none
// and is not parsed.
bool MayHoldConstant(std::string_view text) {
    // A hit that turns out to be no constant costs just a parse that finds nothing.
    return text.find("V|") != std::string_view::npos || text.find("\\u") != std::string_view::npos;
}

// Every constant reference ("V|row|Field...") among the texts of a cell, nested ones included.
void AddConstants(const platform::JsonNode& node, std::vector<std::string>& out, int depth = 0) {
    // Depth counts array levels and texts holding JSON together, and at 8 the descent stops, which
    // bounds the recursion. A cell whose text is ["V|a|X"] is a string at depth 0, an array at
    // depth 1 after parsing, and gives the constant "V|a|X" at depth 2.
    if (node.IsArray() && depth < 8) {
        for (platform::JsonNode item : node.Items()) AddConstants(item, out, depth + 1);
        return;
    }
    if (!node.IsString()) return;
    const std::string text = node.Text();
    if (text.starts_with("V|")) {
        out.push_back(text);
    } else if (text.starts_with("[") && depth < 8 && MayHoldConstant(text)) {
        platform::JsonParseResult parsed = platform::JsonNode::Parse(text);
        // A nested text that does not parse is passed over without a report.
        if (parsed.Ok()) AddConstants(parsed.root, out, depth + 1);
    }
}

std::string FileName(const std::string& path, const std::string& table) {
    // "Data/ConfigCard.json" gives "ConfigCard.json"; with no path the table's name stands in.
    if (path.empty()) return table;
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

// Each row is walked twice: over the cells it has, for unknown columns and constants, and then
// over the table's reference columns, for ids. Nothing is logged here; the lines come back in row
// order, after one for a wrong "ConfigName". Ids are judged by `exists` alone, while the manager
// is asked only for the row class.
std::vector<std::string> ProblemsOfRows(const std::string& table, const std::string& path,
                                        const platform::JsonNode& file, const IdExists& exists) {
    ConfigManager& manager = ConfigManager::Instance();
    std::vector<std::string> lines;
    // Begins the lines about the file's own form, "ConfigName" and unknown columns; lines about
    // constants and references begin with the table's name.
    const std::string name = FileName(path, table);
    // A file whose "ConfigName" is absent or not a text is let pass; only a differing name is
    // reported.
    if (platform::JsonNode configName = file["ConfigName"]; configName.IsString() && configName.Text() != table)
        lines.push_back(fmt::format("{}: \"ConfigName\" is \"{}\", not \"{}\"", name, configName.Text(), table));
    // Stays null when the table cannot be had. Column names can then not be judged, so each counts
    // as known, and the listed reference columns are still checked.
    const TypeDesc* rowType = nullptr;
    try {
        rowType = manager.GetConfig(table)->ItemConfigType();
    } catch (const std::exception&) {
        // A table that cannot be read is reported where it is read; its cells are still checked.
    }
    const std::vector<TableColumn> columns = ReferenceColumnsOf(table, rowType);
    // Names already reported, so a misspelt column gives one line, at the first row that has it,
    // and not one for each row.
    std::set<std::string> unknown;
    // The columns found at each place of the row before: rows list their columns in one order.
    std::vector<std::optional<std::string>> knownAt;
    platform::JsonNode rows = file["Datas"];
    if (!rows.IsObject()) return lines;
    for (platform::JsonMember row : rows.Members()) {
        if (IsCommentRowKey(row.key) || !row.value.IsObject()) continue;
        std::size_t at = 0;
        for (platform::JsonMember cell : row.value.Members()) {
            if (at == knownAt.size()) knownAt.emplace_back();
            // The vector has just grown if needed, so the index is valid. The reference must not
            // be kept for the next cell, whose emplace_back may move the elements.
            std::optional<std::string>& known = knownAt[at++];
            // A name equal to the one last found at this place needs no lookup, and an unset place
            // equals no name. When a row orders its columns differently, FindField is asked and
            // the place takes the new name. An unknown name is never stored, so it is looked up in
            // each row.
            bool isColumn = !rowType || known == cell.key;
            // The row class cannot be null here, because isColumn is already true without one.
            if (!isColumn && rowType->FindField(cell.key)) {
                isColumn = true;
                known = cell.key;
            }
            // A column the row class does not have is read by nothing: a misspelt name loses the cell.
            if (!isColumn && unknown.insert(cell.key).second)
                lines.push_back(fmt::format("{}: row \"{}\", column \"{}\": {} has no such column; the cell is "
                                            "not read",
                                            name, row.key, cell.key, table));
            std::vector<std::string> constants;
            // Constants are looked for in every cell of the row, whatever its column, since a
            // constant may stand where no reference column is listed.
            AddConstants(cell.value, constants);
            for (const std::string& constant : constants) {
                const std::string id = ConfigVal::GetValKey(constant);
                // The id "default" is reported even if ConfigVal has a row of that name.
                if (!exists("ConfigVal", id) || id == "default")
                    lines.push_back(fmt::format("{} row \"{}\", column \"{}\": names the constant \"{}\", which is no "
                                                "row of ConfigVal",
                                                table, row.key, cell.key, constant));
            }
        }
        for (const TableColumn& column : columns) {
            platform::JsonNode cell = row.value[column.column];
            if (!cell.IsString()) continue;
            // For a ConfigCard row with CardEffects ["a","-"], IdsOf gives both texts, NamesARow
            // drops "-", and "a" is looked up in ConfigCardEffect.
            for (const Named& named : IdsOf(cell.Text(), column.shape, column.target))
                if (NamesARow(named.id) && !exists(named.target, named.id))
                    lines.push_back(fmt::format("{} row \"{}\", column \"{}\": names \"{}\", which is no row of {}",
                                                table, row.key, column.column, named.id, named.target));
        }
    }
    return lines;
}

std::vector<std::string> BrokenReferences() {
    ConfigManager& manager = ConfigManager::Instance();
    // Asks the manager's tables; it holds `manager` by reference and is used only during this
    // call.
    const IdExists live = [&](const std::string& table, const std::string& id) {
        return manager.GetConfig(table)->IsIDExist(id);
    };
    std::vector<std::string> lines;
    for (const std::string& table : ConfigManager::ConfigNames) {
        auto file = manager.ConfigJSONDict.find(table);
        if (file == manager.ConfigJSONDict.end() || !file->second) continue;
        // The returned vector lives until the loop ends and belongs to nobody else, so its lines
        // can be moved out instead of copied.
        for (std::string& line : ProblemsOfRows(table, file->second->Path, file->second->Json.Node, live))
            lines.push_back(std::move(line));
    }
    return lines;
}

void Run() {
    // Rows are read before references are checked, so whatever the reading logs comes ahead of the
    // broken references.
    ReadAllTables();
    for (const std::string& line : BrokenReferences()) Logger::LogError(line);
}

}  // namespace ReferenceCheck
