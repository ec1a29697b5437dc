#include "presentation/LinkRayRenderer.h"

#include <utility>

#include "data/ConfigManager.h"
#include "data/tables/PresentationTables.h"
#include "units/UnitManager.h"

Unit* LinkRayRenderer::TargetAsUnit() const {
    const auto* unit = std::get_if<Unit*>(&LinkTarget);
    return unit ? *unit : nullptr;
}

HexCell* LinkRayRenderer::TargetAsCell() const {
    const auto* cell = std::get_if<HexCell*>(&LinkTarget);
    return cell ? *cell : nullptr;
}

void LinkRayRenderer::Init(const std::string& id, Unit* owner, Player* master) {
    ID = id;
    ConfigLine = ConfigManager::Instance().GetConfig<ConfigLink>()->GetItem(id);
    Owner = owner;
    Master = master;
    IsOK = false;
    IsDestroyNow = false;
}

void LinkRayRenderer::Create(Unit* source, Target target, std::function<void()> callback) {
    Source = source;
    LinkTarget = std::move(target);
    IsOK = true;
    if (callback) callback();
}

void LinkRayRenderer::Destroy(std::function<void()> callback) {
    if (IsOK && !IsDestroyNow) {
        IsDestroyNow = true;
        Kill(true);
    }
    if (callback) callback();
}

void LinkRayRenderer::Remove(bool) {
    IsOK = false;
    Kill(true);
}

void LinkRayRenderer::Kill(bool isRemove) {
    IsOK = false;
    Source = nullptr;
    LinkTarget = std::monostate{};
    if (isRemove) UnitManager::Instance().RemoveLink(this);
}

LinkRayRenderer::Target LinkRayRenderer::GetAnother(End end) const {
    if (auto* unit = std::get_if<Unit*>(&end)) {
        if (*unit && *unit == Source) return LinkTarget;
        if (*unit && *unit == TargetAsUnit()) return Source;
        return std::monostate{};
    }
    HexCell* cell = std::get<HexCell*>(end);
    if (cell && cell == TargetAsCell()) return Source;
    return std::monostate{};
}
