#pragma once
// A node of the star map: a battle or a narrative event with a miracle, a status and the links
// to its neighbours. Pooled; the manager owns every node of the galaxy.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BaseGO.h"
#include "data/records/EStarNodeStatus.h"
#include "platform/engine/Math.h"
#include "platform/tween/TweenHandle.h"
#include "starmap/StarNodeCoordinate.h"

namespace platform {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace platform
class StringIntPair;
class StarLink;
class StarNodeStructure;
class ElectricPower;
class StarNodeSign;
class UIPopDescBox;
class UIStarNodeIcon;
class ItemConfigUnit;
class ItemConfigStarNode;
class ItemConfigStage;
class ItemConfigEvent;
struct LoopVFX;

class StarNode : public BaseGO<StarNode> {
public:
    // ---- template parts, switched by the node's look ----
    platform::ParticleSystem* NormalGlowParticle = nullptr;
    platform::ParticleSystem* AnimParticle = nullptr;
    platform::ParticleSystem* LockAnimParticle = nullptr;
    platform::ParticleSystem* NonBattleClueEventParticle = nullptr;
    platform::ParticleSystem* BattleClueEventParticle = nullptr;
    platform::ParticleSystem* OpportunityParticle = nullptr;
    platform::ParticleSystem* AwakeEventParticle = nullptr;
    platform::ParticleSystem* CenterShockwaveParticle = nullptr;
    // Shown only while the node is not hidden.
    StarNodeSign* Sign = nullptr;
    UIPopDescBox* DescBox = nullptr;
    // The node is complete: it takes pointer input and its status changes have gameplay effects.
    bool IsOK = false;
    std::shared_ptr<ItemConfigUnit> ConfigMiracle;
    // Made on the first Init and kept by the pooled object.
    UIStarNodeIcon* Icon = nullptr;
    bool IsElectricPowerOff = false;
    LoopVFX* NotifyVFX = nullptr;
    std::shared_ptr<StringIntPair> ShowGetResourcesAnimInfo;
    platform::Transform* ShowGetResourcesAnimTarget = nullptr;
    // The endless loop of icons flying along the links, while the structure has a shoot icon.
    platform::SequenceHandle SeqShootIcon;

    // ---- the model ----
    int Index = 0;
    std::shared_ptr<ItemConfigStarNode> ConfigLine;
    StarNodeCoordinate Coordinate;
    std::vector<StarLink*> Links;
    std::vector<std::string> StageIDs;
    std::shared_ptr<StringIntPair> Miracle;
    EStarNodeStatus Status = EStarNodeStatus::Hidden;
    int Depth = 0;
    std::string AwakeEventTechID;
    std::string EventID;
    std::string OpportunityTechID;
    bool IsLocked = false;

    void Init(std::shared_ptr<ItemConfigStarNode> row, std::vector<std::string> stageIDs, EStarNodeStatus status,
              const std::string& eventID, int index, bool isOK, bool isLoadSave);
    void SetCoordinate(int row, int col) { Coordinate.SetCoordinate(row, col); }
    void SetMiracle(std::shared_ptr<StringIntPair> pair);
    void SetDepth(int depth) { Depth = depth; }
    void SetLocked(bool locked);
    void SetEvent(const std::string& id) { EventID = id; }
    // The look row id picks the template only; the look follows the status at once.
    void AddLinkedNode(StarNode* node, const std::string& linkRowID);
    void ClearLinks();
    void RemoveLinkOneWay(StarLink* link);
    std::vector<StarNode*> GetLinkedStarNodes() const;
    std::vector<StarNode*> GetPrevStarNodes() const;
    std::vector<StarNode*> GetNextStarNodes() const;
    std::vector<StarNode*> GetParallelStarNodes() const;
    bool IsOrphan() const { return Links.empty(); }
    bool IsLinkedTo(const StarNode* node) const;

    // With "" any event (awake event, opportunity) counts.
    bool IsHaveEvent(const std::string& id = "") const;
    bool IsHaveBattle() const;
    bool IsBossStarNode() const;
    bool IsKingStarNode() const;
    bool IsStargateNode() const;
    bool IsMineStarNode() const;
    bool IsClueEvent() const;
    bool IsBattleClueEvent() const;
    bool IsHaveAwakeEvent(const std::string& techID = "") const;
    bool IsHaveOpportunity(const std::string& techID = "") const;
    void TriggerAwakeEvent(const std::string& techID);
    void CompleteAwakeEvent(bool isEraseOneAwakeEvent);
    void TriggerOpportunity(const std::string& techID);
    void ClearOpportunity();
    int GetDistance(StarNode* other);
    std::vector<StarNode*> GetNodesInDistance(int distance);

    // ---- status and exposure (StarNodeStatus.cpp) ----
    void SetStatus(EStarNodeStatus status, bool isUpdateLinks, bool isUpdateLinkedNode, bool isCheckCenterArea,
                   bool isLoadSave);
    void UpdateLinks();
    void OnPointerClick();
    void OnEventFinish(ItemConfigEvent* row);
    bool IsInCenterArea() const;

    // ---- stage and event choice (StarNodeStageChoice.cpp) ----
    using CoordinateList = std::vector<platform::Vector2>;
    void RefreshStageDependOnDepth(int depth, std::vector<std::shared_ptr<ItemConfigStage>>* first,
                                   const CoordinateList* boss, const CoordinateList* king,
                                   const CoordinateList* stargate);
    void SetMineStage();
    void SetEventRandomly(std::vector<std::shared_ptr<ItemConfigEvent>>& first,
                          const std::vector<std::shared_ptr<ItemConfigEvent>>& random);

    // ---- look and pointer input (StarNodeView.cpp) ----
    void UpdateParticles();
    void UpdateAwakeEventParticle();
    void UpdateOpportunityParticle();
    void UpdateCenterParticle();
    void SetNotify(bool show);
    void OnPointerEnter();
    void OnPointerExit();
    void StartShootIcon(const std::string& sprite, float period, float moveDuration, int easing, int distance);
    void ShootIconOnce(const std::string& sprite, float moveDuration, int easing, int distance);
    void PauseShootIcon(bool pause);
    void StopShootIcon();
    void StartResourcesGetAnim();
    void OnHideStarNodeDetail();

    // ---- structures and electric power (StarNodeStructures.cpp) ----
    std::unique_ptr<StarNodeStructure> Structure;
    // Made on the first Init and kept by the pooled object.
    std::unique_ptr<::ElectricPower> ElectricPower;
    // The standing structure's id, "" without one; kept with Structure for the node record.
    std::string StructureID;
    // Builds or replaces the node's structure. A paid replacement refunds the old one; building the
    // id that already stands only runs the guide steps. A placement made by loading a saved galaxy
    // does not count as a new structure of the run.
    void BuildStructure(const std::string& id, bool isTriggerCompleteEffect, bool isPlayBuildSFX, bool isFreeToBuild,
                        bool isPlacedByLoading = false);
    // Nothing without a structure; its power-change, power-off and demolish triggers always run.
    void RemoveStructure(bool isNoRefund, bool isSilent);
    bool IsStructureBuilt() const { return Structure != nullptr; }
    bool IsStructureBuilt(const std::string& id) const { return !id.empty() && StructureID == id; }
    // The node's power container, made on the first Init and listened to by the node.
    void InitElectricPower();
    void AddElectricPower(int delta);
    void SetElectricPower(int value);
    int GetElectricPower() const;
    // A structure is off below its need (at least 1 unless it ignores power and needs none).
    void RefreshElectricPower();
    void SetElectricPowerOff(bool isOff);
    // Power back to its minimum when the node returns to its pool.
    void ExhaustElectricPower();
    void TriggerStructureEffect(const std::string& type, int power, bool isIgnorePowerOff);
    void OnBattleStart();
    void OnBattleOver(bool isWin);
    void OnGeneratorsUpdate();
    void OnRebuildStructure(const std::string& structureID);
    StarNode();
    ~StarNode() override;
    // ---- end of structures ----

    void OnSpawned() override;
    void OnDespawned() override;
    void OnEnable() override;
    void OnDisable() override;

    // The node template: the node component, its sign and its particle parts.
    static void BuildTemplate(platform::GameObject& go);

private:
    bool m_isListening = false;
    void OnElectricPowerChanged(int now, int last, int max, int delta);
    void OnElectricPowerExhausted(int last) { (void)last; }
};

// The visible sign of a node; the node's input arrives through its icon, so nothing sets these.
class StarNodeSign : public platform::Component {
public:
    std::function<void()> OnPointerEnter;
    std::function<void()> OnPointerExit;
    std::function<void()> OnPointerClick;

protected:
    bool WantsFrameCalls() const override { return false; }
};
