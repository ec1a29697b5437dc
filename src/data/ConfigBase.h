#pragma once
// The generic table: rows by id in insertion order (file order for tables read whole) and the
// "default" row that stands in for ids the table lacks. Table classes derive from it over their row
// class (`class ConfigCard : public ConfigBase<ItemConfigCard>`) and are registered by name with
// REGISTER_CONFIG_TABLE(ConfigCard) in their .cpp, so the registry can create them from a name.
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/FieldRegistry.h"
#include "data/DataError.h"
#include "data/IConfigBase.h"
#include "data/ItemConfigBase.h"

// A map from row id to row that keeps the order rows were added in.
template <class V>
class InsertionOrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    bool Contains(const std::string& key) const { return m_index.count(key) != 0; }
    const V* Find(const std::string& key) const {
        auto it = m_index.find(key);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }
    // False (and nothing added) when the key is already present.
    bool Add(const std::string& key, V value) {
        if (!m_index.emplace(key, m_entries.size()).second) return false;
        m_entries.emplace_back(key, std::move(value));
        return true;
    }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    const Entry& at(std::size_t i) const { return m_entries.at(i); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    void clear() {
        m_entries.clear();
        m_index.clear();
    }

private:
    std::vector<Entry> m_entries;
    std::unordered_map<std::string, std::size_t> m_index;
};

template <class TItemConfigClass>
class ConfigBase : public IConfigBase {
public:
    REFLECTED(ConfigBase);
    using ItemConfigClass = TItemConfigClass;
    using ItemPtr = std::shared_ptr<TItemConfigClass>;

    InsertionOrderedMap<ItemPtr> ItemConfigDict;
    ItemPtr DefaultLine;

    bool IsIDExist(const std::string& id) const override { return ItemConfigDict.Contains(id); }

    // The row of that id, or DefaultLine (which may be none) when the table lacks it.
    ItemPtr GetItem(const std::string& id) {
        if (IsRowsOnDemand && !IsIDExist(id)) LoadRowOnDemand(id);
        if (const ItemPtr* row = ItemConfigDict.Find(id)) return *row;
        return DefaultLine;
    }
    const InsertionOrderedMap<ItemPtr>& GetAllItems() const { return ItemConfigDict; }

    // "default" makes the row DefaultLine (a later one replaces it); any other id is added, and an id
    // already present is refused with a DataError.
    void AddItemConfig(const std::string& id, ItemPtr itemConfig) {
        if (id == "default") {
            DefaultLine = std::move(itemConfig);
            return;
        }
        if (!ItemConfigDict.Add(id, std::move(itemConfig)))
            throw DataError("duplicate row id \"" + id + "\"");
    }

    const TypeDesc* ItemConfigType() const override { return FieldRegistry::Get().Of<TItemConfigClass>(); }
    void AddItemConfigBase(const std::string& id, std::shared_ptr<ItemConfigBase> row) override {
        auto typed = std::dynamic_pointer_cast<TItemConfigClass>(row);
        if (row && !typed) throw DataError("a row of another class cannot be added to " + ConfigName);
        AddItemConfig(id, std::move(typed));
    }
    std::shared_ptr<ItemConfigBase> GetItemBase(const std::string& id) override { return GetItem(id); }
    std::size_t Count() const override { return ItemConfigDict.size(); }
    std::shared_ptr<ItemConfigBase> ItemAt(std::size_t index) const override {
        return ItemConfigDict.at(index).second;
    }
    std::shared_ptr<ItemConfigBase> DefaultItem() const override { return DefaultLine; }
};

template <class T>
void ConfigBase<T>::Reflect(ClassBuilder<ConfigBase<T>>& r) {
    r.template Base<IConfigBase>();
}

// Registers a table class and its row class with the field registry (idempotent).
template <class TConfig>
const TypeDesc* RegisterConfigTable() {
    static const TypeDesc* desc = [] {
        FieldRegistry::Get().Of<typename TConfig::ItemConfigClass>();
        return FieldRegistry::Get().Register<TConfig>([](ClassBuilder<TConfig>& b) {
            b.template Base<ConfigBase<typename TConfig::ItemConfigClass>>();
        });
    }();
    return desc;
}

// Put beside a table class's definitions: the registry then finds the class by its name at start-up.
#define REGISTER_CONFIG_TABLE(T) \
    [[maybe_unused]] static const bool FR_config_table_##T = (::RegisterConfigTable<T>(), true)
