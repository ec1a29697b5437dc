#pragma once
// A gameplay link from a unit to a unit, a cell or a point: a Bezier ray beam that follows its ends
// every frame, with end effects and sounds, and the row's effect groups (master side, owner, source,
// target) run when it is established and when it is about to be destroyed. Pooled and listed by the
// unit manager.
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/BaseGO.h"
#include "platform/engine/Math.h"

class EffectArray;
class HexCell;
class ItemConfigLink;
class Player;
class Unit;
struct LoopVFX;
namespace platform {
class BezierRayMesh;
}

enum class ELinkType { U2U, U2C, U2P };

class LinkRayRenderer : public BaseGO<LinkRayRenderer> {
public:
    // What a link may end at; the empty alternative is no target.
    using Target = std::variant<std::monostate, Unit*, HexCell*, platform::Vector3>;
    // One end of a link as asked about by GetAnother.
    using End = std::variant<Unit*, HexCell*>;

    std::shared_ptr<ItemConfigLink> ConfigLine;
    Unit* Owner = nullptr;
    Player* Master = nullptr;
    ELinkType LinkType = ELinkType::U2U;
    Unit* Source = nullptr;
    Target LinkTarget;
    platform::BezierRayMesh* Ray = nullptr;
    std::vector<platform::Vector3> Path;
    LoopVFX* SourceLoopVFX = nullptr;
    LoopVFX* TargetLoopVFX = nullptr;
    // Laid out and live: set when it starts, cleared when it is removed or destroyed.
    bool IsOK = false;
    // Its will-destroy groups are running.
    bool IsDestroyNow = false;
    platform::Vector3 OriginalSourcePosition;
    platform::Vector3 OriginalTargetPosition;
    // The link row's id given to Init.
    std::string ID;

    platform::Vector3 SourcePos() const;
    Unit* TargetAsUnit() const;
    HexCell* TargetAsCell() const;
    platform::Vector3 TargetAsPos() const;
    platform::Vector3 TargetPos() const;

    void Init(const std::string& id, Unit* owner, Player* master);
    void SetColor(platform::Color color);
    void Create(Unit* source, Target target, std::function<void()> callback);
    void SetPositions();
    void StartCreate(std::function<void()> callback);
    void Established(std::function<void()> callback);
    void WillDestroy(std::function<void()> callback);
    // A live link not yet being destroyed runs its will-destroy groups, then is killed and calls
    // back; any other link calls back at once. A link removed meanwhile only calls back.
    void Destroy(std::function<void()> callback);
    // Broken without effect groups: killed at once, or after fading out.
    void Remove(bool isInstantly);
    void FadeOut();
    // Releases the end loops, the sounds and the references; with isRemove the link leaves the unit
    // manager's list and goes back to its pool.
    void Kill(bool isRemove);
    // The other end seen from a unit at the source, the unit or the cell at the target; else none.
    Target GetAnother(End end) const;

    void OnDespawned() override;

protected:
    void Awake() override;
    void Update() override;

private:
    enum class Group { Master, Owner, SourceUnit, TargetUnit };
    struct GroupCells {
        const std::shared_ptr<EffectArray>* Cells[4];
        const char* Names[4];
    };
    void RunGroups(const GroupCells& cells, int group, std::function<void()> callback);
    void RunTriples(Group group, const EffectArray& cell, size_t index, std::function<void()> next);
    bool IsGroupRunning(Group group, const std::shared_ptr<EffectArray>& cell, const char* column) const;
    HexCell* TargetCell() const;
    void PlayEnds();
    void StopEnds();

    // Counts the uses; a pending step of an earlier use finds it changed.
    int m_use = 0;
    // The creator's callback while the fade-in runs.
    std::shared_ptr<std::function<void()>> m_pendingEstablish;
};
