// Which of a buff row's tags hold for a unit: a tag may carry filters that the unit, and the unit
// it is compared against, must pass.
#include <string_view>

#include "data/MyString.h"
#include "data/tables/CardTables.h"
#include "effects/Filter.h"
#include "units/Unit.h"

namespace {
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::string_view rest = text;
    for (;;) {
        auto bar = rest.find('|');
        parts.emplace_back(rest.substr(0, bar));
        if (bar == std::string_view::npos) return parts;
        rest.remove_prefix(bar + 1);
    }
}
}  // namespace

std::vector<std::string> ItemConfigBuff::GetTags(Unit* unit, Unit* target) const {
    std::vector<std::string> tags;
    if (!unit || unit->IsDead()) return tags;
    for (const auto& entry : Tags) {
        std::vector<std::string> parts = Split(MyString::ToText(entry));
        if (parts.empty() || parts[0].empty()) continue;
        bool holds = true;
        if (parts.size() == 2) {
            holds = Filter::CheckSingleUnit(parts[1], unit, unit, unit->Owner);
        } else if (parts.size() >= 3) {
            holds = (parts[1].empty() || Filter::CheckSingleUnit(parts[1], unit, unit, unit->Owner)) &&
                    target && Filter::CheckSingleUnit(parts[2], target, unit, unit->Owner);
        }
        if (holds) tags.push_back(parts[0]);
    }
    return tags;
}
