#pragma once
// The tables this folder covers: the unit, weapon, effect, global-settings and small tables.
#include <vector>

#include "support/TableCases.h"

namespace data_tables_test {

inline std::vector<testing_support::TableCase> Tables() {
    using testing_support::TableGroup;
    return testing_support::TableCasesOf(
        {TableGroup::Small, TableGroup::SettingsAndEffects, TableGroup::UnitsAndWeapons});
}

}  // namespace data_tables_test
