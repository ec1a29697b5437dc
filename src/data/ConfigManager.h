#pragma once
// The table registry: reads a table file the first time the table is asked for, turns every row into
// an object of the table's row class (one field per column, each cell converted by CellConvert),
// keeps the table under its name and hands it out. Five tables are read at start-up by a resumable
// step that spreads the rows over frames; effect rows are converted one at a time on first request.
#include <any>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "data/ConfigBase.h"
#include "data/DataError.h"
#include "data/IConfigBase.h"
#include "data/JsonConfigObject.h"
#include "platform/engine/Routine.h"

enum class EConfigRWType { InGameConfig = 0, JsonFile = 1, CSVFile = 2, EXCEL = 3 };

class ConfigManager : public Singleton<ConfigManager> {
public:
    // The 74 table names of the game (loading does not consult the list).
    static const std::vector<std::string> ConfigNames;
    // Tables are only read from JSON files.
    EConfigRWType ConfigRWType = EConfigRWType::JsonFile;
    // The parsed file of each table read, kept for the on-demand effect rows and the table editor.
    std::map<std::string, std::shared_ptr<JsonConfigObject>> ConfigJSONDict;

    // The table of that class, read synchronously on first use. A DataError when the table cannot be
    // read (the table then stays unregistered, so the next request reads the file again) or when the
    // registered table is of another class.
    template <class TConfig>
    TConfig* GetConfig() {
        static const std::string name =
            (RegisterConfigTable<TConfig>(), FieldRegistry::TypeNameOf<TConfig>());
        IConfigBase* table = GetConfig(name);
        auto* typed = dynamic_cast<TConfig*>(table);
        if (!typed) throw DataError("the table registered as " + name + " is of another class");
        return typed;
    }
    IConfigBase* GetConfig(const std::string& configName);
    // Synchronous load and registration; errors reach the caller.
    IConfigBase* LoadConfig(const std::string& configName);
    // Starts the resumable load of the table's file on the root.
    void LoadConfigAsync(const std::string& configName, bool isMod, std::function<void()> finishCall);
    // The resumable load of the file at `path`: one frame before the rows, one after every block of
    // 17 members (comment rows count), one between registration and finishCall. With isMod the file's
    // rows are overlaid onto the registered table instead of making a new one.
    platform::Routine LoadConfig(std::string configName, std::string path, bool isMod,
                                 std::function<void()> finishCall);
    // The overlay (isMod) load onto a given table, which is neither created nor registered here.
    platform::Routine LoadConfigInto(std::string configName, std::string path, bool isMod,
                                     IConfigBase* target, std::function<void()> finishCall);
    // The start-up load: ConfigVal, ConfigGlobalSetting, ConfigEffect, ConfigStructure, ConfigAttachment,
    // one after the other; then finishCall.
    void LoadAllConfigAsync(std::function<void()> finishCall);
    // Forgets every table and parsed file and runs the start-up load again.
    void ReloadAllConfig(std::function<void()> finishCall);
    // Resets the constants to their file values inside the live constants objects, so every cell
    // that refers to a constant sees the reset value.
    void RewriteConfigVal(std::function<void()> finishCall);
    // Converts and adds the effect row of that file key (effect rows are keyed by their key).
    void LoadSingleEffectLine(const std::string& configName, const std::string& lineID);
    std::string GetConfigSavePath(const std::string& configName) const;
    // The set-up step at start-up: saving every table follows "GameEvent_Config_SaveAllConfig".
    void Awake();
    // Writes every registered table with SaveConfig.
    void SaveAllConfig();
    // Writes the table as a record under its name into "Config/<name>.zqf" of the save root: the
    // data folder is read-only, and a record in its place would no longer read as a table file.
    // Config values take the save form {"m_value": ...}, texts their keys. False when not written.
    bool SaveConfig(const std::string& configName);
    // The names of the registered tables, in registration order.
    std::vector<std::string> GetAllConfigNames() const;
    bool IsRegistered(const std::string& configName) const { return m_configDict.count(configName) != 0; }

    // True while rows of a table are being converted: constant references then leave the error line
    // to the load, which names the file, row and column.
    bool IsConvertingRows() const { return m_convertDepth > 0; }

private:
    friend class Singleton<ConfigManager>;
    ConfigManager();

    enum class FillMode { Base, ModExisting, ModNew };
    enum class FieldKind {
        Text,
        Bool,
        Int,
        Float,
        Object,
        MyInt,
        MyFloat,
        MyBool,
        MyString,
        Translated,
        Other
    };
    static bool IsConfigValue(FieldKind kind);
    // Columns whose cell is one value, never JSON array or object text.
    static bool IsSingleValue(FieldKind kind);
    struct FieldPlan {
        const MemberDesc* member;
        const TypeDesc* type;
        FieldKind kind;
    };
    struct RowPlan {
        std::vector<FieldPlan> fields;
        std::unordered_map<std::string, std::size_t> byName;
    };
    struct ConvertScope {
        explicit ConvertScope(ConfigManager& m) : manager(m) { ++manager.m_convertDepth; }
        ~ConvertScope() { --manager.m_convertDepth; }
        ConfigManager& manager;
    };

    platform::Routine Co_LoadTable(std::string configName, std::string path, bool isMod, IConfigBase* into,
                                   bool registerTable, std::shared_ptr<std::shared_ptr<IConfigBase>> result,
                                   std::function<void()> finishCall);
    platform::Routine Co_LoadAllConfig(std::function<void()> finishCall);
    IConfigBase* ReadAndRegister(const std::string& configName);
    void ReadEffectLine(const std::string& configName, const std::string& lineID);
    platform::Routine Co_RewriteConfigVal(std::function<void()> finishCall);

    std::shared_ptr<IConfigBase> NewTable(const std::string& configName) const;
    std::shared_ptr<ItemConfigBase> NewRow(const IConfigBase& table) const;
    const RowPlan& PlanOf(const TypeDesc* rowType);
    // Converts one member of "Datas"; comment rows are skipped.
    void ProcessMember(IConfigBase& table, const std::string& key, const platform::JsonNode& row, bool isMod,
                       const std::string& path);
    void FillRow(ItemConfigBase& row, const platform::JsonNode& cells, const std::string& key, FillMode mode,
                 const std::string& path);
    void SetObject(const TypeDesc* rowType, void* obj, const MemberDesc& member, std::any value);
    void Register(const std::string& configName, std::shared_ptr<IConfigBase> table);
    void CheckTableName(const std::string& configName) const;

    std::map<std::string, std::shared_ptr<IConfigBase>> m_configDict;
    std::vector<std::string> m_registrationOrder;
    std::set<std::string> m_loading;  // tables inside a synchronous load, against self-reference
    std::unordered_map<const TypeDesc*, RowPlan> m_plans;
    int m_convertDepth = 0;
    int m_objectSetForm = 0;  // how the registry takes untyped values: 0 unknown, 1 plain, 2 wrapped
};

// A key that marks a comment row: empty or starting with "//".
bool IsCommentRowKey(const std::string& key);
