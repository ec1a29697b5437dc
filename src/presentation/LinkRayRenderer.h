#pragma once
// The beam of a gameplay link from a unit to a unit, a cell or a point, pooled and listed by the unit
// manager. Its look and its loop effects come with the presentation.
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class HexCell;
class ItemConfigLink;
class Player;
class Unit;

class LinkRayRenderer : public platform::Component {
public:
    // What a link may end at; the empty alternative is no target.
    using Target = std::variant<std::monostate, Unit*, HexCell*, platform::Vector3>;
    // One end of a link as asked about by GetAnother.
    using End = std::variant<Unit*, HexCell*>;

    // Established, and not broken since.
    bool IsOK = false;
    // Its destruction has begun.
    bool IsDestroyNow = false;
    // The link row's id given to Init.
    std::string ID;
    Unit* Source = nullptr;
    Target LinkTarget;
    std::shared_ptr<ItemConfigLink> ConfigLine;
    Unit* Owner = nullptr;
    Player* Master = nullptr;

    Unit* TargetAsUnit() const;
    HexCell* TargetAsCell() const;

    void Init(const std::string& id, Unit* owner, Player* master);
    void Create(Unit* source, Target target, std::function<void()> callback);
    // An established link not yet being destroyed is marked and removed, then the callback;
    // otherwise the callback runs at once.
    void Destroy(std::function<void()> callback);
    // Broken: killed at once, or after fading out.
    void Remove(bool isInstantly);
    // Clears both ends; with isRemove the link leaves the unit manager's list and its pool.
    void Kill(bool isRemove);
    // The other end seen from a unit at the source, the unit or the cell at the target; else none.
    Target GetAnother(End end) const;
};
