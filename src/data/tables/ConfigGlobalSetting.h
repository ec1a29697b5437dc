#pragma once
// The game's global constants: one row, "main_globalsetting_1", that every subsystem reads through
// ConfigGlobalSetting::GetConfig(). Columns in GlobalSettingColumns.def.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "data/ColumnTypes.h"
#include "data/ConfigBase.h"
#include "data/ItemConfigBase.h"
#include "data/MyValue.h"

#define COLUMN_LIST "data/columns/GlobalSettingColumns.def"
#include "data/columns/DeclareColumns.inc"

class ItemConfigGlobalSetting : public ItemConfigGlobalSettingColumns {
public:
    REFLECTED(ItemConfigGlobalSetting);
    // Whether several cards of this id may be selected together: an exact entry of
    // CanMultiSelectCards; never for an empty id.
    bool IsCanMultiSelectCards(const std::string& id) const;
};

class ConfigGlobalSetting : public ConfigBase<ItemConfigGlobalSetting> {
public:
    static constexpr const char* MainRowID = "main_globalsetting_1";

    // The main row (or the table's default row when the file lacks it), looked up once and kept for
    // the process: a reload of all tables does not replace it. A lookup that finds no row keeps
    // nothing, so the next call looks again. A world reset (tests) forgets the kept row.
    static std::shared_ptr<ItemConfigGlobalSetting> GetConfig();
    // The value of one setting of the main row, or the value type's zero without a row or cell.
    template <class P, class Row>
    static auto ValueOf(P Row::*field) -> decltype(ValueOr(std::declval<const P&>())) {
        static_assert(std::is_base_of_v<Row, ItemConfigGlobalSetting>);
        auto config = GetConfig();
        return config ? ValueOr((*config).*field) : decltype(ValueOr(std::declval<const P&>())){};
    }

private:
    static std::shared_ptr<ItemConfigGlobalSetting>& s_config;
};
