/*
 * Checks the selector, filter and link ids named by effect rows, leaving the table lookup and the
 * logging to IsKnownRow.
 */
#include "effects/RowCheck.h"

#include "data/tables/CardTables.h"
#include "data/tables/PresentationTables.h"

namespace EffectActions {

bool IsKnownSelector(const ActionContext& c, std::string_view field, const std::string& id) {
    // An empty id passes without a lookup, so nothing is logged for it.
    return id.empty() || IsKnownRow<ConfigSelector>(c, field, "selector", id);
}

bool IsKnownFilter(const ActionContext& c, std::string_view field, const std::string& id) {
    return id.empty() || IsKnownRow<ConfigFilter>(c, field, "filter", id);
}

bool IsKnownLink(const ActionContext& c, std::string_view field, const std::string& id) {
    return id.empty() || id == "-" || IsKnownRow<ConfigLink>(c, field, "link", id);
}

}  // namespace EffectActions
