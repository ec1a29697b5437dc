#include "effects/Filter.h"

#include <utility>

#include "data/ConfigManager.h"
#include "data/tables/CardTables.h"
#include "units/Unit.h"

Filter::Filter(std::string id) : ID(std::move(id)) {
    ConfigLine = ConfigManager::Instance().GetConfig<ConfigFilter>()->GetItem(ID);
}

Unit* Filter::FilterUnit(Unit* unit, Unit* self, Player* side, bool option) const {
    (void)self;
    (void)side;
    (void)option;
    if (!unit || unit->IsDead()) return nullptr;
    return unit;
}

bool Filter::CheckSingleUnit(const std::string& id, Unit* unit, Unit* self, Player* side) {
    (void)id;
    (void)self;
    (void)side;
    return unit && !unit->IsDead();
}
