#pragma once
// The registry of everything that stands on or flies over the battlefield: units, projectiles,
// beams, air drops and link rays. Units are created and their removal finished only here.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/SpriteRenderer.h"
#include "presentation/LinkRayRenderer.h"

class AirDrop;
class BaseUnitBar;
class Card;
class CommandPointBar;
class DamageNumberBar;
class HexCell;
class ItemConfigFeature;
class ItemConfigUnit;
class Player;
class Projectile;
class Unit;
class Weapon;
namespace platform {
class GameObject;
}

class UnitManager : public Singleton<UnitManager> {
public:
    using UnitCallback = std::function<void(Unit*)>;
    using Callback = std::function<void()>;

    // In creation order; the lists hold references, the main pool owns the objects.
    std::vector<Unit*> AllUnits;
    std::vector<Projectile*> AllProjectiles;
    // Every beam, whatever its kind.
    std::vector<platform::GameObject*> AllLasers;
    std::vector<AirDrop*> AllAirDrops;
    std::vector<LinkRayRenderer*> AllLinks;

    // ---- units ----
    // With the feature rules: the callback gets the new unit, or none when nothing was created.
    void CreateUnitAtCell(const std::string& id, HexCell* cell, Player* owner, Card* source, Card* createdByCard,
                          bool isPlayCreateSFX, UnitCallback callback);
    // Without feature rules; an impassable unit is not created where an impassable unit stands.
    void CreateUnitDirectly(std::shared_ptr<ItemConfigUnit> line, HexCell* cell, Player* owner, Card* source,
                            Card* createdByCard, bool isPlayCreateSFX, UnitCallback callback);
    // The creating card's special effects, then the features the unit brings.
    void SFEWhenCreateUnit(Unit* unit, HexCell* cell, Player* owner, Card* source, UnitCallback callback);
    void ComeWithFeatures(Unit* unit, UnitCallback callback);
    void RemoveUnit(Unit* unit, bool isSilently, Callback callback);
    void RemoveUnitDirectly(Player* owner, Unit* unit, bool isSilently, Callback callback);

    std::vector<Unit*> GetMyUnits(const Player* player) const;
    std::vector<Unit*> GetMyNonPylonUnits(const Player* player) const;
    // Units of every other side, neutral ones included; only those the side sees unless told.
    std::vector<Unit*> GetOpponentUnits(Player* player, bool isIgnorePlayerKnowIt) const;

    // ---- bars ----
    // The unit keeps a bar it has and has it initialised again.
    BaseUnitBar* CreateHealthBarToUnit(Unit* unit);
    CommandPointBar* CreateCommandPointBarToUnit(Unit* unit);
    BaseUnitBar* CreateBuffBarToUnit(Unit* unit);
    BaseUnitBar* CreatePopBuffAttachTextBarToUnit(Unit* unit);
    BaseUnitBar* CreatePropertyBarToUnit(Unit* unit);
    void RemoveHealthBarFromUnit(Unit* unit);
    void RemoveCommandPointBarFromUnit(Unit* unit);
    void RemoveBuffBarFromUnit(Unit* unit);
    void RemovePopBuffAttachTextBarFromUnit(Unit* unit);
    void RemovePropertyBarFromUnit(Unit* unit);
    void RemoveHealthBar(BaseUnitBar* bar);
    void RemoveCommandPointBar(BaseUnitBar* bar);
    void RemoveBuffBar(BaseUnitBar* bar);
    void RemovePopBuffAttachTextBar(BaseUnitBar* bar);
    void RemovePropertyBar(BaseUnitBar* bar);

    // A critical number shakes the camera first.
    DamageNumberBar* CreateDamageNumberBarAndStartMove(const std::string& dmg, platform::Sprite icon,
                                                       platform::Vector3 worldPos, platform::Vector3 offset,
                                                       bool isCrit, bool isHeal,
                                                       std::optional<platform::Color> customTextColor = {});
    void RemoveDamangeNumberBar(DamageNumberBar* bar);

    // ---- carriers ----
    Projectile* CreateProjectile(const std::string& id, Weapon* launcher);
    Projectile* CreateProjectileAndMove(const std::string& id, Weapon* launcher, platform::Vector3 source,
                                        platform::Vector3 target, HexCell* targetCell, Callback callback);
    void RemoveProjectile(Projectile* projectile);
    AirDrop* CreateAirDrop(const std::string& id, HexCell* targetCell, Player* player, Unit* unit, Card* card,
                           float eff);
    AirDrop* CreateAirDropAndMove(const std::string& id, HexCell* targetCell, Player* player, Unit* unit,
                                  Card* card, float eff, Callback callback);
    void RemoveAirDrop(AirDrop* airDrop);
    // The beam kind follows the row's Type; returns the beam's scene object.
    platform::GameObject* CreateLaser(const std::string& id, Weapon* launcher, platform::Vector3 source,
                                      platform::Vector3 target, HexCell* targetCell, Callback callback);
    void RemoveLaser(platform::GameObject* laser);

    // ---- links ----
    // Made only towards a unit other than the source, a cell or a point; else none and the callback.
    LinkRayRenderer* CreateLink(const std::string& id, Unit* owner, Player* master, Unit* source,
                                LinkRayRenderer::Target target, Callback callback);
    void RemoveLink(LinkRayRenderer* link);
    // Breaks the unit's links at once, without their destroy effects.
    void RemoveAllLinksLinkedWithUnit(Unit* unit);
    // Destroys the matching links one after another, the last in the list first.
    void DestroyAllLinksLinkedWithUnit(const std::string& id, Unit* unit, Callback callback);
    void DestroyAllLinksLinkedWithCell(const std::string& id, HexCell* cell, Callback callback);
    // An id of "", or "-" matches every link.
    static bool IsLinkOfRow(const LinkRayRenderer& link, const std::string& id);

    // ---- clearing ----
    void ClearAll();
    void ClearAllLinks();
    void ClearAllUnits();
    void ClearAllAirDrops();
    void ClearAllProjectiles();
    void ClearAllLasers();

    // The pool templates of the units' shipped models, the bars and the link ray.
    static void RegisterTemplates();

private:
    friend class Singleton<UnitManager>;
    UnitManager() = default;

    void CreateUnitWithFeature(std::shared_ptr<ItemConfigUnit> line, std::shared_ptr<ItemConfigFeature> feature,
                               HexCell* cell, Player* owner, Card* source, Card* createdByCard,
                               bool isPlayCreateSFX, UnitCallback callback);
    void AfterUnitInit(Unit* unit, HexCell* cell, Player* owner, Card* source, UnitCallback callback);
    void ComeWithFeature(const std::string& unitID, const std::vector<std::string>& setting, Callback done);
    void DestroyNextLink(std::function<bool(const LinkRayRenderer&)> match, Callback callback);
};
