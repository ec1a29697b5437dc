// Whether a structure suits a miracle, which the campaign can make true for every structure.
#include <algorithm>
#include <cmath>
#include "platform/text/Format.h"
#include "data/records/ItemData.h"
#include "campaign/StrategyManager.h"
#include "core/Util.h"
#include "data/CellConvert.h"
#include "data/ConfigManager.h"
#include "data/StringIntPair.h"
#include "data/StringStringArray.h"
#include "data/queries/QueryText.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "save/UserData.h"

// The result is a newly made MyBool on both paths, so the pointer is not null even when the answer
// is false.
std::shared_ptr<MyBool> ItemConfigStructure::IsCorrectMiracle(const std::string& miracleID) const {
    // Tested as a count above zero, and before the row's own list, so while it is positive even a
    // structure with no miracle entries answers true.
    if (StrategyManager::Instance().IsStructureAlwaysCorrect > 0) return std::make_shared<MyBool>(true);
    // Null entries are skipped, and an empty list gives false.
    const bool found = std::any_of(StructureOnMiracleEffects.begin(), StructureOnMiracleEffects.end(),
                                   [&](const auto& e) { return e && MyString::ToText(e->Str) == miracleID; });
    return std::make_shared<MyBool>(found);
}

