/*
 * Looks up what a unit is linked to by walking the links UnitManager holds, for units and for
 * cells through the same template, and hands the destruction of its links to UnitManager.
 */
#include "units/Unit.h"

#include <utility>

#include "presentation/LinkRayRenderer.h"
#include "units/UnitManager.h"

namespace {
// The other ends of the unit's links of that row that hold an alternative of type T.
template <class T>
std::vector<T> LinkedEnds(const Unit* unit, const std::string& id) {
    std::vector<T> ends;
    for (LinkRayRenderer* link : UnitManager::Instance().AllLinks) {
        if (!UnitManager::IsLinkOfRow(*link, id)) continue;
        LinkRayRenderer::Target other = link->GetAnother(const_cast<Unit*>(unit));
        // A link ending in a cell yields nothing when units are asked for, and the reverse; a null
        // end is dropped as well.
        if (auto* end = std::get_if<T>(&other); end && *end) ends.push_back(*end);
    }
    return ends;
}
}  // namespace

std::vector<Unit*> Unit::GetAllLinkedUnits(const std::string& id) const {
    return LinkedEnds<Unit*>(this, id);
}

std::vector<HexCell*> Unit::GetAllLinkedCells(const std::string& id) const {
    return LinkedEnds<HexCell*>(this, id);
}

void Unit::DestroyAllLinks(std::function<void()> callback) {
    UnitManager::Instance().DestroyAllLinksLinkedWithUnit("-", this, std::move(callback));
}
