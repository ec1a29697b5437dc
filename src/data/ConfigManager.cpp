/*
 * Reads configuration tables from one JSON file per table, turns the cells of each row into typed
 * fields through the field registry, and keeps the finished tables by name. A table is read at
 * once when GetConfig first needs it, or spread over frames by Co_LoadTable; both paths go through
 * ProcessMember and FillRow, apply the column bounds and then register. The on-demand table keeps
 * its parsed file in ConfigJSONDict, from which ReadEffectLine fills single rows later.
 * m_configDict owns the registered tables, and m_registrationOrder must hold the same names, since
 * saving walks that list.
 */
#include "data/ConfigManager.h"

#include "core/FieldRegistry.h"
#include "platform/text/Format.h"

#include <utility>

#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/Logger.h"
#include "data/CellReadContext.h"
#include "data/CellConvert.h"
#include "data/ColumnBounds.h"
#include "data/ConfigVal.h"
#include "data/FilePathAndExtensionManager.h"
#include "data/ItemConfigVal.h"
#include "data/ModManager.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/RoutineHost.h"
#include "data/TranslatedString.h"
#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "save/SaveTypes.h"

// GetAllConfigNames does not use this list; it returns the names registered so far.
const std::vector<std::string> ConfigManager::ConfigNames = {"ConfigAchievement",
                                                             "ConfigAI",
                                                             "ConfigAirDrop",
                                                             "ConfigAlertLevel",
                                                             "ConfigArmor",
                                                             "ConfigAttachment",
                                                             "ConfigBandwidth",
                                                             "ConfigBattleEXP",
                                                             "ConfigBattleField",
                                                             "ConfigBlackMarket",
                                                             "ConfigBuff",
                                                             "ConfigCard",
                                                             "ConfigCardEffect",
                                                             "ConfigCardRank",
                                                             "ConfigCardType",
                                                             "ConfigCG",
                                                             "ConfigChapter",
                                                             "ConfigChecker",
                                                             "ConfigCommandPoint",
                                                             "ConfigCommunication",
                                                             "ConfigDialog",
                                                             "ConfigDifficulty",
                                                             "ConfigEffect",
                                                             "ConfigEmblem",
                                                             "ConfigEmoji",
                                                             "ConfigEvent",
                                                             "ConfigEventSelection",
                                                             "ConfigFeature",
                                                             "ConfigFilter",
                                                             "ConfigGalaxy",
                                                             "ConfigGlobalSetting",
                                                             "ConfigHexCell",
                                                             "ConfigItem",
                                                             "ConfigItemEffect",
                                                             "ConfigKeyCode",
                                                             "ConfigKeyword",
                                                             "ConfigLaser",
                                                             "ConfigLink",
                                                             "ConfigLocalization",
                                                             "ConfigMap",
                                                             "ConfigMoney",
                                                             "ConfigOverlord",
                                                             "ConfigPhotograph",
                                                             "ConfigPlayer",
                                                             "ConfigPlayerState",
                                                             "ConfigProfession",
                                                             "ConfigProjectile",
                                                             "ConfigReward",
                                                             "ConfigRole",
                                                             "ConfigRolePortrait",
                                                             "ConfigSelector",
                                                             "ConfigSFX",
                                                             "ConfigSideMessage",
                                                             "ConfigStage",
                                                             "ConfigStageMapPack",
                                                             "ConfigStageObjective",
                                                             "ConfigStarLink",
                                                             "ConfigStarNode",
                                                             "ConfigStructure",
                                                             "ConfigStructureEffect",
                                                             "ConfigStructureType",
                                                             "ConfigSupply",
                                                             "ConfigTech",
                                                             "ConfigTechEffect",
                                                             "ConfigTemplate",
                                                             "ConfigTip",
                                                             "ConfigTurnPhase",
                                                             "ConfigUnit",
                                                             "ConfigVal",
                                                             "ConfigVFX",
                                                             "ConfigWarhead",
                                                             "ConfigWeapon",
                                                             "ConfigWhiteHole",
                                                             "ConfigWorldEnhancement"};

namespace {
// Rows that Co_LoadTable handles before it waits for the next frame. A table of 40 rows pauses
// after row 17 and after row 34; comment rows count too.
constexpr int kBlockSize = 17;
// The one table that NewTable marks as IsRowsOnDemand: loading it parses the file but fills no
// row.
const char* const kEffectTable = "ConfigEffect";
// Co_LoadAllConfig loads these one after another in this order, each waiting for the one before.
// Other tables are read when GetConfig first asks for them.
const char* const kStartUpTables[] = {"ConfigVal", "ConfigGlobalSetting", "ConfigEffect", "ConfigStructure",
                                      "ConfigAttachment"};

// A member's cell text: a string as it is, a number in invariant notation, a flag as "True"/"False".
std::string CellText(const platform::JsonNode& node) {
    if (node.IsBool()) return node.AsBool() ? "True" : "False";
    return node.Text();
}

// Matches the exact type only, so a class derived from T does not count; a null descriptor matches
// nothing.
template <class T>
bool Is(const TypeDesc* d) {
    return d && d->type == std::type_index(typeid(T));
}

// The largest size_t, so it also fails the "place < plan.fields.size()" test in FillRow and can
// never index a field.
constexpr std::size_t kNoField = static_cast<std::size_t>(-1);

void LogRegistered(const std::string& name, bool registered) {
    Logger::LogOrange(fmt::format("configName   {}   {}", name, registered ? "True" : "False"));
}
}  // namespace

namespace {
// Runs a table read; whatever stops it becomes a TableLoadError with the same text.
template <class F>
auto AsTableLoad(F&& read) -> decltype(read()) {
    try {
        return read();
    } catch (const TableLoadError&) {
        // Caught ahead of std::exception so that an error already turned into a TableLoadError by
        // a nested table read passes through unchanged.
        throw;
    } catch (const std::exception& e) {
        throw TableLoadError(e.what());
    }
}
}  // namespace

// The wrapper kinds whose field is a pointer. FillRow warns when a base row gives one of them
// null, because the pointer then stays as the new row had it.
bool ConfigManager::IsConfigValue(FieldKind kind) {
    return kind == FieldKind::MyInt || kind == FieldKind::MyFloat || kind == FieldKind::MyBool ||
           kind == FieldKind::MyString;
}

// Object and Other are the kinds that may receive the text of a JSON array or object; for the rest
// FillRow rejects such a cell.
bool ConfigManager::IsSingleValue(FieldKind kind) {
    return kind != FieldKind::Object && kind != FieldKind::Other;
}

// A key such as "//old sword" marks a row to skip. ReadEffectLine uses the same test, so asking
// for such an ID gives the default row instead.
bool IsCommentRowKey(const std::string& key) {
    return key.empty() || key.starts_with("//");
}

ConfigManager::ConfigManager() {
    CellConvert::Install();
}

// The ".." test looks anywhere in the name, so "a..b" is refused as well as "../a".
void ConfigManager::CheckTableName(const std::string& configName) const {
    // Table names also come from data (text markup names tables); they must name a file of the folder.
    if (configName.empty() || configName.find_first_of("/\\") != std::string::npos ||
        configName.find("..") != std::string::npos)
        throw DataError(fmt::format("\"{}\" is not a table name", configName));
}

std::string ConfigManager::GetConfigSavePath(const std::string& configName) const {
    return fmt::format("{}/{}{}", FilePathAndExtensionManager::Instance().MainConfigPath(), configName,
                       FilePathAndExtensionManager::ConfigExtension);
}

std::vector<std::string> ConfigManager::GetAllConfigNames() const {
    return m_registrationOrder;
}

// The returned pointer does not own the table: it is good only while the dictionary, or another
// holder, keeps that table. A table not yet registered is read on the spot, so this call can block
// on a file and can throw TableLoadError.
IConfigBase* ConfigManager::GetConfig(const std::string& configName) {
    if (auto it = m_configDict.find(configName); it != m_configDict.end()) return it->second.get();
    return LoadConfig(configName);
}

// The table name doubles as the registered class name, so a new table needs a registered class of
// exactly that name, derived from IConfigBase and creatable. The result is empty and unregistered.
std::shared_ptr<IConfigBase> ConfigManager::NewTable(const std::string& configName) const {
    CheckTableName(configName);
    const TypeDesc* desc = FieldRegistry::Get().Find(configName);
    const TypeDesc* tableBase = FieldRegistry::Get().Of<IConfigBase>();
    if (!desc || !desc->isClass || !desc->IsA(tableBase) || !desc->newObject)
        throw DataError(fmt::format("there is no table class named {}", configName));
    std::shared_ptr<IConfigBase> table = desc->NewShared<IConfigBase>();
    if (!table) throw DataError(fmt::format("the table class {} cannot be created", configName));
    table->ConfigName = configName;
    table->IsRowsOnDemand = configName == kEffectTable;
    // Checked here so that a table without a row class fails when it is created, even if its file
    // has no rows.
    if (!table->ItemConfigType())
        throw DataError(fmt::format("the table class {} has no row class", configName));
    return table;
}

std::shared_ptr<ItemConfigBase> ConfigManager::NewRow(const IConfigBase& table) const {
    const TypeDesc* rowType = table.ItemConfigType();
    std::shared_ptr<ItemConfigBase> row = rowType ? rowType->NewShared<ItemConfigBase>() : nullptr;
    if (!row) throw DataError(fmt::format("rows of {} cannot be created", table.ConfigName));
    return row;
}

// Works out once per row class which fields can be filled and how each is converted. FillRow uses
// the address of the returned plan as a cache key, so m_plans must keep its entries in place as it
// grows, and a plan must not be dropped while rows are still being read.
const ConfigManager::RowPlan& ConfigManager::PlanOf(const TypeDesc* rowType) {
    if (auto it = m_plans.find(rowType); it != m_plans.end()) return it->second;
    // A row class has hundreds of fields of a few types: each type is looked up and sorted once.
    struct Sorted {
        const TypeDesc* type;
        FieldKind kind;
    };
    // Plain types are told by their registered descriptor, the pointer wrappers by the declared
    // type of the member. A std::any field becomes Object and takes the raw text; anything
    // unmatched becomes Other and is left to CellConvert::FromText.
    const auto kindOf = [](const MemberDesc& m, const TypeDesc* type) {
        if (Is<std::string>(type)) return FieldKind::Text;
        if (Is<bool>(type)) return FieldKind::Bool;
        if (Is<int>(type)) return FieldKind::Int;
        if (Is<float>(type)) return FieldKind::Float;
        if (Is<std::any>(type)) return FieldKind::Object;
        if (m.valueType == typeid(MyIntPtr)) return FieldKind::MyInt;
        if (m.valueType == typeid(MyFloatPtr)) return FieldKind::MyFloat;
        if (m.valueType == typeid(MyBoolPtr)) return FieldKind::MyBool;
        if (m.valueType == typeid(MyStringPtr)) return FieldKind::MyString;
        if (m.valueType == typeid(TranslatedStringPtr)) return FieldKind::Translated;
        return FieldKind::Other;
    };
    // The keys are compared as pointers, not as text. Two name pointers for one type would cost a
    // second lookup but give the same answer.
    std::unordered_map<const char*, Sorted> byTypeName;
    RowPlan plan;
    for (const MemberDesc* m : rowType->Fields()) {
        // Fields named with a leading "__" and fields without a setter never enter the plan, so a
        // column of that name is treated as unknown.
        if (m->name.starts_with("__") || !m->set) continue;
        // The placeholder is replaced below when the type is new. An unregistered type stays
        // cached with a null descriptor, so its later fields are skipped without another registry
        // lookup.
        auto [sorted, added] = byTypeName.try_emplace(m->valueType.name(), Sorted{nullptr, FieldKind::Other});
        if (added) {
            const TypeDesc* type = FieldRegistry::Get().Find(m->valueType);
            sorted->second = {type, type ? kindOf(*m, type) : FieldKind::Other};
        }
        const auto [type, kind] = sorted->second;
        if (!type) continue;
        // The size before the push is the index the field is about to get, so this line must come
        // before push_back. If two fields share a name, emplace keeps the first.
        plan.byName.emplace(m->name, plan.fields.size());
        plan.fields.push_back({m, type, kind});
    }
    return m_plans.emplace(rowType, std::move(plan)).first->second;
}

// Fills one row from its cells, with the mode deciding what a missing or empty cell means. Base
// and ModNew convert a missing column from empty text, while ModExisting leaves the field alone.
// An empty cell is converted in Base but skipped in both mod modes. Columns that match no field
// are ignored. Fields set before a failing cell keep their new values.
void ConfigManager::FillRow(ItemConfigBase& row, const platform::JsonNode& cells, const std::string& key,
                            FillMode mode, const std::string& path) {
    if (!cells.IsObject())
        throw DataError(fmt::format("{}: row \"{}\" is {}, not an object", path, key,
                                    platform::JsonKindName(cells.Kind())));
    // typeid on the reference gives the class the row was created as, not ItemConfigBase, so the
    // plan covers the fields of the derived class.
    const TypeDesc* rowType = FieldRegistry::Get().Find(typeid(row));
    if (!rowType)
        throw DataError(fmt::format("{}: the row class of row \"{}\" is not registered", path, key));
    const RowPlan& plan = PlanOf(rowType);
    // Gives the start of the complete object, which is what the setters of rowType expect; the
    // address of the ItemConfigBase part may differ from it.
    void* obj = dynamic_cast<void*>(&row);

    // The rows of a table list their columns in one order: where a row's column stands where it
    // stood in the row before, its field is known without hashing the name.
    thread_local std::unordered_map<const RowPlan*, std::vector<std::size_t>> placesOfPlan;
    std::vector<std::size_t>& places = placesOfPlan[&plan];
    // One slot per field, so that fields are set in plan order whatever the order of the cells,
    // and a column the row lacks is still visited, with an invalid node.
    std::vector<platform::JsonNode> found(plan.fields.size());
    std::size_t at = 0;
    for (platform::JsonMember member : cells.Members()) {
        // Grown before the reference below is taken, because push_back may move the elements.
        if (at == places.size()) places.push_back(kNoField);
        std::size_t& place = places[at++];
        // With columns ID, Name, Damage, the first row looks up three names and later rows only
        // compare them. If a row lacks Name, Damage stands second, fails the comparison, is looked
        // up and takes over that place. An unknown column is looked up again in each row.
        if (place >= plan.fields.size() || plan.fields[place].member->name != member.key) {
            auto it = plan.byName.find(member.key);
            place = it == plan.byName.end() ? kNoField : it->second;
        }
        if (place != kNoField) found[place] = member.value;
    }

    ConvertScope converting(*this);
    for (std::size_t i = 0; i < plan.fields.size(); ++i) {
        const FieldPlan& f = plan.fields[i];
        const platform::JsonNode& node = found[i];
        std::string text;
        if (mode == FillMode::Base) {
            // In a base row null is not the same as a missing column: null leaves the field as the
            // new row had it, while a missing column goes on with empty text and is converted.
            if (node.IsNull()) {
                if (IsConfigValue(f.kind))
                    platform::Log::Warning(fmt::format("{}: row \"{}\", column \"{}\": null leaves the column "
                                                       "without a value",
                                                       path, key, f.member->name));
                continue;
            }
            if (node.IsValid()) text = CellText(node);
        } else {
            // A mod row for an existing ID needs to list only the columns it changes.
            if (!node.IsValid() && mode == FillMode::ModExisting) continue;
            if (node.IsValid()) {
                text = CellText(node);
                if (text.empty()) continue;
            }
        }
        // This comes after the empty-text test on purpose. A mod's empty cell means "leave it", so
        // "//" is how a mod sets a column to whatever empty text converts to.
        if (text == "//") text.clear();
        // An array or object cell is JSON text that only composite columns can read.
        if ((node.IsArray() || node.IsObject()) && IsSingleValue(f.kind))
            throw DataError(fmt::format("{}: row \"{}\", column \"{}\": the cell is {}, not a single value", path,
                                        key, f.member->name, platform::JsonKindName(node.Kind())));
        // Lives until the end of this field's turn, so it is also undone when the conversion
        // throws or the loop continues early.
        CellReadContext::Scope where(path, key, f.member->name);
        try {
            std::any value;
            switch (f.kind) {
                case FieldKind::Text:
                    value = std::move(text);
                    break;
                case FieldKind::Bool:
                    value = CellConvert::ToBool(text);
                    break;
                case FieldKind::Int:
                    value = CellConvert::ToInt(text);
                    break;
                case FieldKind::Float:
                    value = CellConvert::ToFloat(text);
                    break;
                case FieldKind::MyInt:
                    // The quick form is tried first; a null result means the text has to go
                    // through JsonStruct::Parse. The other three wrapper kinds below follow the
                    // same pattern.
                    if (MyIntPtr quick = CellConvert::QuickMyInt(text))
                        value = std::move(quick);
                    else
                        value = MyInt::__Create(JsonStruct::Parse(text));
                    break;
                case FieldKind::MyFloat:
                    if (MyFloatPtr quick = CellConvert::QuickMyFloat(text))
                        value = std::move(quick);
                    else
                        value = MyFloat::__Create(JsonStruct::Parse(text));
                    break;
                case FieldKind::MyBool:
                    if (MyBoolPtr quick = CellConvert::QuickMyBool(text))
                        value = std::move(quick);
                    else
                        value = MyBool::__Create(JsonStruct::Parse(text));
                    break;
                case FieldKind::MyString:
                    if (MyStringPtr quick = CellConvert::QuickMyString(text))
                        value = std::move(quick);
                    else
                        value = MyString::__Create(JsonStruct::Parse(text));
                    break;
                case FieldKind::Translated:
                    value = TranslatedString::Get(text);
                    break;
                case FieldKind::Object:
                    SetObject(rowType, obj, *f.member, std::any(std::move(text)));
                    // SetObject has already written the field, so the loop moves on; a break would
                    // reach the Set below and write the still empty value over it.
                    continue;
                case FieldKind::Other:
                    value = CellConvert::FromText(text, *f.type, key);
                    break;
            }
            rowType->Set(obj, *f.member, value);
        } catch (const std::exception& e) {
            throw DataError(
                fmt::format("{}: row \"{}\", column \"{}\": {}", path, key, f.member->name, e.what()));
        }
    }
}

// Finds out by trial which form the registry accepts and remembers it in m_objectSetForm: 1 for
// the plain value, 2 for a value wrapped in an outer any. Once a form is known, the other is not
// tried again.
void ConfigManager::SetObject(const TypeDesc* rowType, void* obj, const MemberDesc& member, std::any value) {
    // An untyped field takes the value itself; the registry may want it wrapped in an outer any.
    if (m_objectSetForm != 2) {
        try {
            rowType->Set(obj, member, value);
            m_objectSetForm = 1;
            return;
        } catch (const ReflectionError&) {
            // If the plain form has worked before, the refusal is a real error. Otherwise it may
            // only mean that the wrapped form is wanted, so control falls through to it.
            if (m_objectSetForm == 1) throw;
        }
    }
    // std::any(std::move(value)) would just move the any instead of nesting it, so in_place_type
    // is needed. The form is recorded only after Set has succeeded.
    rowType->Set(obj, member, std::any(std::in_place_type<std::any>, std::move(value)));
    m_objectSetForm = 2;
}

// Puts one member of the file into the table. A mod's row for an existing ID changes the live row
// in place, so holders of that row see the change; otherwise a new row is filled completely before
// it is added, so a row that fails to convert never enters the table.
void ConfigManager::ProcessMember(IConfigBase& table, const std::string& key, const platform::JsonNode& cells,
                                  bool isMod, const std::string& path) {
    if (IsCommentRowKey(key)) return;
    if (isMod && table.IsIDExist(key)) {
        FillRow(*table.GetItemBase(key), cells, key, FillMode::ModExisting, path);
        return;
    }
    std::shared_ptr<ItemConfigBase> row = NewRow(table);
    FillRow(*row, cells, key, isMod ? FillMode::ModNew : FillMode::Base, path);
    // Both are taken as the loader has always taken them, but never without a word. A trial read
    // of a mod's rows takes an existing row as a new one, so it has nothing to say.
    const bool quiet = ColumnBounds::IsCheckOnly(&table);
    if (row->ID != key && !quiet)
        platform::Log::Warning(fmt::format("{}: row \"{}\" has the ID \"{}\"; the row is kept under \"{}\"", path,
                                           key, row->ID, row->ID));
    // Asked before the row is added, since afterwards the new row would itself be the default
    // item.
    if (row->ID == "default" && table.DefaultItem() && !quiet)
        platform::Log::Warning(
            fmt::format("{}: row \"{}\" is a second \"default\" row; it replaces the first", path, key));
    try {
        // A row keyed "a1" whose ID cell says "a2" is stored under "a2", so looking up "a1" will
        // not find it. The mod test at the top goes by the file key, not by this ID.
        table.AddItemConfigBase(quiet ? key : row->ID, row);
    } catch (const std::exception& e) {
        throw DataError(fmt::format("{}: row \"{}\": {}", path, key, e.what()));
    }
}

// Replacing a table keeps its place in the order, so a name is listed once. The dictionary lets go
// of the previous table, and plain pointers from GetConfig die with it unless someone else shares
// ownership.
void ConfigManager::Register(const std::string& configName, std::shared_ptr<IConfigBase> table) {
    auto [it, added] = m_configDict.insert_or_assign(configName, std::move(table));
    if (added) m_registrationOrder.push_back(configName);
}

// Reads the file even if the table is already registered and then replaces it; GetConfig is the
// call that looks first.
IConfigBase* ConfigManager::LoadConfig(const std::string& configName) {
    return AsTableLoad([&] { return ReadAndRegister(configName); });
}

IConfigBase* ConfigManager::ReadAndRegister(const std::string& configName) {
    CheckTableName(configName);
    // Converting a cell may ask for another table. If A needs B and B needs A, A is not registered
    // yet, and without this guard the two reads would call each other without end.
    if (!m_loading.insert(configName).second)
        throw DataError(fmt::format("table {} refers to itself while it is being read", configName));
    // Takes the name out again on every way out, including an exception, so a table that failed
    // can be tried again.
    struct Leave {
        std::set<std::string>& loading;
        const std::string& name;
        ~Leave() { loading.erase(name); }
    } leave{m_loading, configName};

    std::string path = GetConfigSavePath(configName);
    auto file = std::make_shared<JsonConfigObject>(path);
    // Kept after loading because ReadEffectLine takes its rows from this parsed file.
    ConfigJSONDict[configName] = file;
    std::shared_ptr<IConfigBase> table = NewTable(configName);
    if (!table->IsRowsOnDemand)
        for (platform::JsonMember member : file->Datas().Members())
            ProcessMember(*table, member.key, member.value, false, path);
    // Runs once the rows are in and before registration, so callers of GetConfig do not meet a
    // table whose bounds are still to be applied.
    ColumnBounds::Apply(*table, path);
    // Taken before the shared pointer is moved into the dictionary, which leaves the local one
    // null.
    IConfigBase* raw = table.get();
    Register(configName, std::move(table));
    LogRegistered(configName, IsRegistered(configName));
    return raw;
}

void ConfigManager::LoadConfigAsync(const std::string& configName, bool isMod,
                                    std::function<void()> finishCall) {
    RoutineHost()->StartCoroutine(
        LoadConfig(configName, GetConfigSavePath(configName), isMod, std::move(finishCall)));
}

platform::Routine ConfigManager::LoadConfig(std::string configName, std::string path, bool isMod,
                                            std::function<void()> finishCall) {
    return Co_LoadTable(std::move(configName), std::move(path), isMod, nullptr, true, nullptr,
                        std::move(finishCall));
}

// Fills a table that the caller owns and never registers it. The caller must keep the target alive
// until finishCall runs or the routine ends, because only a plain pointer is held across frames.
platform::Routine ConfigManager::LoadConfigInto(std::string configName, std::string path, bool isMod,
                                                IConfigBase* target, std::function<void()> finishCall) {
    return Co_LoadTable(std::move(configName), std::move(path), isMod, target, false, nullptr,
                        std::move(finishCall));
}

// Fills one of three tables: the given target, the registered table when a mod is loaded without a
// target, or else a new one. Strings and callbacks are taken by value because the routine outlives
// the call that started it; references could dangle after the first wait. If a step throws,
// finishCall is not run.
platform::Routine ConfigManager::Co_LoadTable(std::string configName, std::string path, bool isMod,
                                              IConfigBase* into, bool registerTable,
                                              std::shared_ptr<std::shared_ptr<IConfigBase>> result,
                                              std::function<void()> finishCall) {
    if (isMod)
        Logger::LogCyan(
            fmt::format("LoadConfig   {}   {}   {}", configName, path, GetConfigSavePath(configName)));
    std::shared_ptr<JsonConfigObject> file;
    std::shared_ptr<IConfigBase> owned;
    IConfigBase* table = into;
    // A wait cannot stand inside this lambda, so each stretch between waits is wrapped by itself
    // to turn its errors into TableLoadError.
    AsTableLoad([&] {
        CheckTableName(configName);
        file = std::make_shared<JsonConfigObject>(path);
        ConfigJSONDict[configName] = file;
        if (!table) {
            if (isMod) {
                // Called to make sure the base table is loaded. The shared pointer is then fetched
                // separately, since the routine must co-own the table: ReloadAllConfig may clear
                // the dictionary during a wait.
                GetConfig(configName);
                owned = m_configDict[configName];
            } else {
                owned = NewTable(configName);
            }
            table = owned.get();
        }
    });
    co_await platform::NextFrame{};

    int counter = 0;
    if (!table->IsRowsOnDemand) {
        platform::JsonNode datas = file->Datas();
        for (platform::JsonMember member : datas.Members()) {
            AsTableLoad([&] { ProcessMember(*table, member.key, member.value, isMod, path); });
            if (++counter == kBlockSize) {
                counter = 0;
                co_await platform::NextFrame{};
            }
        }
    }
    // On-demand rows are bounded one by one in ReadEffectLine instead.
    if (!table->IsRowsOnDemand) AsTableLoad([&] { ColumnBounds::Apply(*table, path); });
    // owned is null when the caller gave a target, so such a table is not registered whatever the
    // flag says. For a mod this registers the same table again, which leaves its place in the
    // order alone.
    if (registerTable && owned) {
        Register(configName, owned);
        LogRegistered(configName, IsRegistered(configName));
    }
    if (result) *result = owned;
    co_await platform::NextFrame{};
    if (finishCall) finishCall();
}

void ConfigManager::LoadAllConfigAsync(std::function<void()> finishCall) {
    RoutineHost()->StartCoroutine(Co_LoadAllConfig(std::move(finishCall)));
}

platform::Routine ConfigManager::Co_LoadAllConfig(std::function<void()> finishCall) {
    for (const char* name : kStartUpTables) {
        // Shared with the callback, so the flag exists as long as either side needs it.
        auto done = std::make_shared<bool>(false);
        platform::RoutineHandle load = RoutineHost()->StartCoroutine(
            LoadConfig(name, GetConfigSavePath(name), false, [done] { *done = true; }));
        // A table that fails ends its load with an exception (the error panel shows it) and never
        // calls back: the start-up tables stop there instead of waiting for ever.
        platform::WaitUntil untilDone{[done, load] { return *done || !load.IsRunning(); }};
        co_await untilDone;
        // After a failure finishCall is not called, so the caller must not wait on it without
        // another way out.
        if (!*done) co_return;
    }
    if (finishCall) finishCall();
}

// Clears the dictionary, its order and the parsed files together so that they stay in step. Plain
// table pointers obtained earlier must not be used afterwards. Only the start-up tables are read
// again here. The row plans stay, as they depend on the row classes and not on the data.
void ConfigManager::ReloadAllConfig(std::function<void()> finishCall) {
    m_configDict.clear();
    m_registrationOrder.clear();
    ConfigJSONDict.clear();
    LoadAllConfigAsync(std::move(finishCall));
}

void ConfigManager::RewriteConfigVal(std::function<void()> finishCall) {
    RoutineHost()->StartCoroutine(Co_RewriteConfigVal(std::move(finishCall)));
}

namespace {
// Writes into the existing object so that whoever shares the pointer sees the new value: with live
// 5 and fresh 8, the same object then reads 8. A null fresh value leaves the live one as it is,
// and a null live pointer takes over the fresh object.
template <class P>
void CopyValue(P& live, const P& fresh) {
    if (!fresh) return;
    if (!live)
        live = fresh;
    else
        live->SetValue(fresh->Value());
}

void CopyConstant(ItemConfigVal& live, const ItemConfigVal& fresh) {
    CopyValue(live.Int, fresh.Int);
    CopyValue(live.Float, fresh.Float);
    CopyValue(live.Bool, fresh.Bool);
    CopyValue(live.String, fresh.String);
    live.Value = fresh.Value;
}
}  // namespace

// Reads ConfigVal and the mods' changes into a separate table first, then copies the values into
// the live objects, so the live constants do not change until both are complete.
platform::Routine ConfigManager::Co_RewriteConfigVal(std::function<void()> finishCall) {
    const std::string name = "ConfigVal";
    // Must come before the lookup below: operator[] on a missing name would insert a null table.
    GetConfig<ConfigVal>();
    // The live table stays registered throughout: a table first read meanwhile binds its constant
    // references to the live objects, which are the ones that carry on.
    std::shared_ptr<IConfigBase> liveTable = m_configDict[name];
    auto fresh = std::make_shared<std::shared_ptr<IConfigBase>>();
    // Not registered, so the half-read table is invisible to GetConfig; it comes back through
    // fresh.
    platform::Routine reading =
        Co_LoadTable(name, GetConfigSavePath(name), false, nullptr, false, fresh, nullptr);
    co_await reading;

    auto overlaid = std::make_shared<bool>(false);
    ModManager::Instance().LoadConfigVal(fresh->get(), [overlaid] { *overlaid = true; });
    platform::WaitUntil untilOverlaid{[overlaid] { return *overlaid; }};
    co_await untilOverlaid;

    auto* live = dynamic_cast<ConfigVal*>(liveTable.get());
    auto* read = dynamic_cast<ConfigVal*>(fresh->get());
    if (live && read) {
        // Walks the fresh rows only, so a constant that is no longer in the files keeps its live
        // row and value.
        for (const auto& [id, row] : read->GetAllItems()) {
            if (live->IsIDExist(id))
                CopyConstant(*live->GetItem(id), *row);
            else
                live->AddItemConfig(id, row);  // a constant that only a mod adds joins as it is
        }
        if (read->DefaultLine) {
            if (live->DefaultLine)
                CopyConstant(*live->DefaultLine, *read->DefaultLine);
            else
                live->DefaultLine = read->DefaultLine;
        }
    }
    // Usually the same pointer again. If the entry was dropped or replaced during the waits, the
    // live table takes its place back.
    Register(name, liveTable);
    if (finishCall) finishCall();
}

void ConfigManager::LoadSingleEffectLine(const std::string& configName, const std::string& lineID) {
    AsTableLoad([&] { ReadEffectLine(configName, lineID); });
}

// Reads one row of an on-demand table from its parsed file. It can be called before each use: a
// row already present, or a table that is not on demand, returns at once.
void ConfigManager::ReadEffectLine(const std::string& configName, const std::string& lineID) {
    IConfigBase* table = GetConfig(configName);
    if (!table->IsRowsOnDemand || table->IsIDExist(lineID)) return;
    auto it = ConfigJSONDict.find(configName);
    if (it == ConfigJSONDict.end() || !it->second) return;
    platform::JsonNode datas = it->second->Datas();
    platform::JsonNode cells = datas.Get(lineID);
    if ((!cells.IsValid() && !datas.Has(lineID)) || IsCommentRowKey(lineID)) {
        // An unknown id falls back to the default row, which is itself read on first need.
        if (lineID != "default" && !table->DefaultItem()) ReadEffectLine(configName, "default");
        return;
    }
    // Refers into the file object rather than the dictionary entry, so other tables entering
    // ConfigJSONDict while cells are converted do not disturb it.
    const std::string& path = it->second->Path;
    std::shared_ptr<ItemConfigBase> row = NewRow(*table);
    FillRow(*row, cells, lineID, FillMode::Base, path);
    ColumnBounds::ApplyToRow(*row, configName, path);
    try {
        // Stored under the requested ID and not row->ID, so that the IsIDExist test above finds it
        // next time.
        table->AddItemConfigBase(lineID, row);
    } catch (const std::exception& e) {
        throw DataError(fmt::format("{}: row \"{}\": {}", path, lineID, e.what()));
    }
}

void ConfigManager::Awake() {
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_Config_SaveAllConfig, this,
                                                &ConfigManager::SaveAllConfig);
}

// A table that cannot be saved is logged by SaveConfig and does not stop the others.
void ConfigManager::SaveAllConfig() {
    for (const std::string& name : m_registrationOrder) SaveConfig(name);
}

namespace {
// Nested values deeper than this are written by their text, against objects that refer to themselves.
constexpr int kMaxSaveDepth = 8;

// The result says whether the value is of this wrapper type, not whether it holds anything: a null
// pointer matches and gives null. A MyInt of 5 gives {"m_value": 5}.
template <class V>
bool ConfigValueJson(const std::any& value, platform::JsonNode& out) {
    auto* p = std::any_cast<std::shared_ptr<V>>(&value);
    if (!p) return false;
    if (!*p) {
        out = platform::JsonNode::Null();
        return true;
    }
    out = platform::JsonNode::Object();
    out.Set("m_value", platform::JsonNode((*p)->Value()));
    return true;
}

// Declared ahead because ObjectJson and ValueJson call each other for nested objects.
platform::JsonNode ValueJson(const std::any& value, const TypeDesc* type, int depth);

platform::JsonNode ObjectJson(const ObjectRef& ref, int depth) {
    platform::JsonNode out = platform::JsonNode::Object();
    for (const MemberDesc* m : ref.type->Fields()) {
        // Goes by the getter where PlanOf goes by the setter, so a read-only field is saved
        // although FillRow cannot fill it.
        if (m->name.starts_with("__") || !m->get) continue;
        out.Set(m->name,
                ValueJson(ref.type->Get(ref.ptr, *m), FieldRegistry::Get().Find(m->valueType), depth + 1));
    }
    return out;
}

// Tries the exact types in turn; any_cast does not convert, so a bool is never taken for an int.
// The type descriptor is needed only for the elements of an array.
platform::JsonNode ValueJson(const std::any& value, const TypeDesc* type, int depth) {
    if (!value.has_value()) return platform::JsonNode::Null();
    if (auto* b = std::any_cast<bool>(&value)) return platform::JsonNode(*b);
    if (auto* i = std::any_cast<int>(&value)) return platform::JsonNode(*i);
    if (auto* l = std::any_cast<long long>(&value)) return platform::JsonNode(*l);
    if (auto* f = std::any_cast<float>(&value)) return platform::JsonNode(*f);
    if (auto* d = std::any_cast<double>(&value)) return platform::JsonNode(*d);
    if (auto* t = std::any_cast<std::string>(&value)) return platform::JsonNode(*t);
    if (auto* ts = std::any_cast<TranslatedStringPtr>(&value)) {
        if (!*ts) return platform::JsonNode::Null();
        const TranslatedString& key = **ts;
        // Category "ui" with TString "ok" gives "ui|ok"; without a category the text stands alone.
        return platform::JsonNode(key.Category.empty() ? key.TString : key.Category + "|" + key.TString);
    }
    platform::JsonNode out;
    if (ConfigValueJson<MyInt>(value, out) || ConfigValueJson<MyFloat>(value, out) ||
        ConfigValueJson<MyBool>(value, out) || ConfigValueJson<MyString>(value, out))
        return out;
    // RowJson starts at 0, so a row's own fields come in at depth 1 and each nested object or
    // array adds one. Anything composite at depth 8 is written as text, which ends a cycle of
    // references.
    if (depth < kMaxSaveDepth) {
        if (type && type->IsArray() && type->items) {
            platform::JsonNode items = platform::JsonNode::Array();
            for (const std::any& item : type->items(value))
                items.Add(ValueJson(item, type->element, depth + 1));
            return items;
        }
        if (ObjectRef ref = FieldRegistry::Get().RefOf(value)) return ObjectJson(ref, depth);
    }
    return platform::JsonNode(FieldRegistry::Get().TextOf(value));
}

platform::JsonNode RowJson(const std::shared_ptr<ItemConfigBase>& row) {
    if (!row) return platform::JsonNode::Null();
    ObjectRef ref = FieldRegistry::Get().RefOf(std::any(row.get()));
    return ref ? ObjectJson(ref, 0) : platform::JsonNode::Null();
}
}  // namespace

// Writes a record with the rows under "ItemConfigDict" and the default row beside them, which is
// not the flat layout that ProcessMember reads. For the on-demand table only the rows read so far
// are included. Returns false for an unregistered table or a failed write.
bool ConfigManager::SaveConfig(const std::string& configName) {
    auto it = m_configDict.find(configName);
    if (it == m_configDict.end() || !it->second) return false;
    const IConfigBase& table = *it->second;
    platform::JsonNode rows = platform::JsonNode::Object();
    for (std::size_t i = 0; i < table.Count(); ++i) {
        std::shared_ptr<ItemConfigBase> row = table.ItemAt(i);
        rows.Set(row ? row->ID : std::string(), RowJson(row));
    }
    platform::JsonNode record = platform::JsonNode::Object();
    record.Set("ItemConfigDict", rows);
    record.Set("DefaultLine", RowJson(table.DefaultItem()));
    std::string file = fmt::format("Config/{}{}", configName, FilePathAndExtensionManager::ConfigExtension);
    platform::KvResult saved = SaveTypes::Store().SaveNode(configName, record, file);
    if (!saved)
        Logger::LogError(
            fmt::format("The table {} could not be saved to {}: {}", configName, saved.path, saved.message));
    return saved.Ok();
}
