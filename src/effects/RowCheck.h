#pragma once
// Whether a table holds a row that an effect row names. A missing id would otherwise read the
// table's default row, so the actions check first and report the effect row instead.
#include <string>
#include <string_view>

#include "data/ConfigManager.h"
#include "effects/EffectActions.h"
#include "platform/text/Format.h"

namespace EffectActions {

// Rows of on-demand tables are loaded by the lookup, so look up before asking.
template <class Table>
bool HasRow(const std::string& id) {
    auto* table = ConfigManager::Instance().GetConfig<Table>();
    if (!table) return false;
    table->GetItem(id);
    return table->IsIDExist(id);
}

// A missing id gives one line naming the effect row and the field; the caller skips its action.
template <class Table>
bool IsKnownRow(const ActionContext& c, std::string_view field, std::string_view kind, const std::string& id) {
    if (HasRow<Table>(id)) return true;
    LogBadField(c, field, fmt::format("unknown {} id \"{}\"", kind, id));
    return false;
}

// An empty selector or filter id reads the default row; "-" names every link.
bool IsKnownSelector(const ActionContext& c, std::string_view field, const std::string& id);
bool IsKnownFilter(const ActionContext& c, std::string_view field, const std::string& id);
bool IsKnownLink(const ActionContext& c, std::string_view field, const std::string& id);

}  // namespace EffectActions
