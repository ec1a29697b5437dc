/*
 * Keeps one star's model and its pooled life: Init fills a node from its config row, stages and
 * event, and the queries answer from that state. An event takes precedence over stages, and the
 * boss, king, stargate and mine tests build on that rule. A link is one object listed by both its
 * ends, and the neighbour queries sort those ends by Depth. Spawning subscribes the node to game
 * events; despawning undoes that and gives up structure, power, links and icon display. Changes to
 * miracle, awake event and opportunity are passed on to the icon, if there is one.
 */
#include "starmap/StarNode.h"

#include <algorithm>

#include "campaign/StrategyManager.h"
#include "core/CommonValue.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/StringIntPair.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshShapes.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ParticleSystemRenderer.h"
#include "platform/engine/Transform.h"
#include "presentation/MainScene.h"
#include "starmap/StarLink.h"
#include "starmap/StarNodeManager.h"
#include "starmap/UIStarNodeIcon.h"
#include "ui/UIManager.h"

namespace {
// The callers here test the result for null before they use it.
template <class TConfig>
TConfig* TableOf() {
    return ConfigManager::Instance().GetConfig<TConfig>();
}

// Null for a node with an event or without stages, so the kind tests below answer false for it.
// Only the first stage id decides the kind; further ids are not looked at.
std::shared_ptr<ItemConfigStage> FirstStageRow(const StarNode& node) {
    if (!node.IsHaveBattle()) return nullptr;
    auto* stages = TableOf<ConfigStage>();
    return stages ? stages->GetItem(node.StageIDs.front()) : nullptr;
}

std::shared_ptr<ItemConfigEvent> EventRow(const StarNode& node) {
    if (node.EventID.empty()) return nullptr;
    auto* events = TableOf<ConfigEvent>();
    return events ? events->GetItem(node.EventID) : nullptr;
}
}  // namespace

// May run again on a pooled node, so it overwrites what the last use left and makes the icon only
// once. Depth, coordinate and miracle are not touched here; they have setters of their own.
void StarNode::Init(std::shared_ptr<ItemConfigStarNode> row, std::vector<std::string> stageIDs,
                    EStarNodeStatus status, const std::string& eventID, int index, bool isOK, bool isLoadSave) {
    Index = index;
    ConfigLine = std::move(row);
    StageIDs = std::move(stageIDs);
    IsLocked = false;
    EventID = eventID;
    IsOK = isOK;
    IsElectricPowerOff = true;
    if (!Icon) {
        Icon = UIManager::Instance().CreateIconForStarNode(this);
        if (Icon) {
            Icon->Init(this);
            Icon->SetStructure("", false);
        }
    }
    // Done outside the creation branch so that a reused icon is moved too.
    if (Icon && Icon->transform()) Icon->transform()->SetAsFirstSibling();
    // Comes before the refresh because the first Init makes the power container here.
    InitElectricPower();
    RefreshElectricPower();
    // Link and neighbour updates are off: the links of the new galaxy do not exist yet, and
    // ClearLinks then drops whatever an earlier use left.
    SetStatus(status, false, false, isOK, isLoadSave);
    ClearLinks();
}

// A null pair or a missing table leaves ConfigMiracle null; the icon then gets an empty name,
// which replaces that of an earlier miracle.
void StarNode::SetMiracle(std::shared_ptr<StringIntPair> pair) {
    Miracle = std::move(pair);
    auto* units = TableOf<ConfigUnit>();
    ConfigMiracle = units && Miracle ? units->GetItem(MyString::ToText(Miracle->Str)) : nullptr;
    if (Icon) Icon->SetMiracleName(ConfigMiracle && ConfigMiracle->Name ? ConfigMiracle->Name->ToString() : "");
}

// The flag is written first because UpdateParticles takes no argument and can learn of the lock
// only from the node.
void StarNode::SetLocked(bool locked) {
    IsLocked = locked;
    UpdateParticles();
}

// Works from either end, since GetAnother gives the end opposite to this node whichever one made
// the link.
bool StarNode::IsLinkedTo(const StarNode* node) const {
    return std::any_of(Links.begin(), Links.end(), [&](const StarLink* l) { return l && l->GetAnother(this) == node; });
}

// Joins two nodes through one shared StarLink. Null, the node itself and a neighbour already
// linked are ignored, so calling it from both ends still makes a single link.
void StarNode::AddLinkedNode(StarNode* node, const std::string& linkRowID) {
    if (!node || node == this || IsLinkedTo(node)) return;
    auto* links = TableOf<ConfigStarLink>();
    auto row = links ? links->GetItem(linkRowID) : nullptr;
    const std::string prefab = row ? MyString::ToText(row->Prefab) : std::string();
    MainScene* scene = MainScene::Instance();
    platform::Transform* layer = scene && scene->StarLinkLayer ? scene->StarLinkLayer->transform() : nullptr;
    // A missing row or a blank prefab cell falls back to the "StarLink" template.
    platform::Transform* t = Factory::Instance().Create(prefab.empty() ? "StarLink" : prefab, platform::Vector3::zero(),
                                                        platform::Quaternion::identity(), layer);
    StarLink* link = t ? t->gameObject()->GetComponent<StarLink>() : nullptr;
    // Neither list has changed yet, so a failed creation leaves both nodes as they were.
    if (!link) return;
    link->ConfigLine = row;
    link->Source = this;
    link->Target = node;
    link->IsActive = true;
    // Needs both ends set, because the link's look follows their statuses.
    link->UpdateStatus();
    // Both ends hold the same pointer, so taking a link away has to reach both lists.
    Links.push_back(link);
    node->Links.push_back(link);
}

void StarNode::ClearLinks() {
    // Remove edits this list: walk a copy, last first.
    const std::vector<StarLink*> links = Links;
    // The IsActive test skips a link that has already gone back to its pool, so none is removed
    // twice.
    for (auto it = links.rbegin(); it != links.rend(); ++it)
        if (*it && (*it)->IsActive) (*it)->Remove();
    Links.clear();
}

// Only this node's list changes; the other end keeps its entry until the same call is made there.
// A link that is not listed changes nothing.
void StarNode::RemoveLinkOneWay(StarLink* link) {
    Links.erase(std::remove(Links.begin(), Links.end(), link), Links.end());
}

std::vector<StarNode*> StarNode::GetLinkedStarNodes() const {
    std::vector<StarNode*> nodes;
    for (const StarLink* link : Links)
        if (StarNode* other = link ? link->GetAnother(this) : nullptr) nodes.push_back(other);
    return nodes;
}

// Depth is compared strictly: at Depth 3, neighbours of depth 2 are previous, those of depth 4
// next and those of depth 3 parallel, so each linked node falls into exactly one of the three
// lists.
std::vector<StarNode*> StarNode::GetPrevStarNodes() const {
    std::vector<StarNode*> nodes;
    for (StarNode* n : GetLinkedStarNodes())
        if (n->Depth < Depth) nodes.push_back(n);
    return nodes;
}

std::vector<StarNode*> StarNode::GetNextStarNodes() const {
    std::vector<StarNode*> nodes;
    for (StarNode* n : GetLinkedStarNodes())
        if (n->Depth > Depth) nodes.push_back(n);
    return nodes;
}

std::vector<StarNode*> StarNode::GetParallelStarNodes() const {
    std::vector<StarNode*> nodes;
    for (StarNode* n : GetLinkedStarNodes())
        if (n->Depth == Depth) nodes.push_back(n);
    return nodes;
}

// With EventID "e1", the empty id gives true and "e2" gives false; a node without an event answers
// false to both.
bool StarNode::IsHaveEvent(const std::string& id) const {
    return id.empty() ? !EventID.empty() : EventID == id;
}

// StageIDs may stay filled while EventID is set; the battle is then masked, and clearing EventID
// brings it back.
bool StarNode::IsHaveBattle() const {
    return !IsHaveEvent() && !StageIDs.empty();
}

bool StarNode::IsBossStarNode() const {
    auto row = FirstStageRow(*this);
    return row && row->IsBossStage();
}
bool StarNode::IsKingStarNode() const {
    auto row = FirstStageRow(*this);
    return row && row->IsKingStage();
}
bool StarNode::IsStargateNode() const {
    auto row = FirstStageRow(*this);
    return row && row->IsStargateStage();
}
bool StarNode::IsMineStarNode() const {
    auto row = FirstStageRow(*this);
    return row && row->IsMineStage();
}

bool StarNode::IsClueEvent() const {
    auto row = EventRow(*this);
    return row && MyString::ToText(row->Type) == "Clue";
}

// Such a node still answers false to IsHaveBattle, because its stage comes from the event row and
// not from StageIDs.
bool StarNode::IsBattleClueEvent() const {
    if (!IsClueEvent()) return false;
    auto row = EventRow(*this);
    return row && !row->StartStage.empty();
}

bool StarNode::IsHaveAwakeEvent(const std::string& techID) const {
    return techID.empty() ? !AwakeEventTechID.empty() : AwakeEventTechID == techID;
}

bool StarNode::IsHaveOpportunity(const std::string& techID) const {
    return techID.empty() ? !OpportunityTechID.empty() : OpportunityTechID == techID;
}

// Replaces an awake event already on the node without completing it.
void StarNode::TriggerAwakeEvent(const std::string& techID) {
    AwakeEventTechID = techID;
    if (Icon) Icon->SetAwakeEvent(techID);
    UpdateAwakeEventParticle();
}

void StarNode::CompleteAwakeEvent(bool isEraseOneAwakeEvent) {
    if (IsHaveAwakeEvent()) {
        const std::string techID = AwakeEventTechID;
        // The id is copied and cleared before the manager is told, so code called from there
        // already sees the node without its awake event.
        AwakeEventTechID.clear();
        if (Icon) Icon->SetAwakeEvent("");
        StrategyManager::Instance().CompleteAwakeEvent(techID, true, false, isEraseOneAwakeEvent);
    }
    UpdateAwakeEventParticle();
}

void StarNode::TriggerOpportunity(const std::string& techID) {
    OpportunityTechID = techID;
    if (Icon) Icon->SetOpportunity(techID);
    UpdateOpportunityParticle();
}

// Unlike the awake event, an opportunity ends without any word to the strategy manager.
void StarNode::ClearOpportunity() {
    if (IsHaveOpportunity()) {
        OpportunityTechID.clear();
        if (Icon) Icon->SetOpportunity("");
    }
    UpdateOpportunityParticle();
}

int StarNode::GetDistance(StarNode* other) {
    return StarNodeManager::Instance().GetDistance(this, other);
}

std::vector<StarNode*> StarNode::GetNodesInDistance(int distance) {
    return StarNodeManager::Instance().GetNodesInDistance(this, distance);
}

// The flag keeps a second spawn without a despawn in between from subscribing twice, which would
// run the handlers twice per event.
void StarNode::OnSpawned() {
    BaseGO<StarNode>::OnSpawned();
    if (m_isListening) return;
    m_isListening = true;
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_GamePlay_BattleStart, this, &StarNode::OnBattleStart);
    bus.AddListener(CommonValue::GameEvent_GamePlay_BattleOver, this, &StarNode::OnBattleOver);
    bus.AddListener(CommonValue::GameEvent_Strategy_EnterStrategy, this, &StarNode::StartResourcesGetAnim);
    bus.AddListener(CommonValue::GameEvent_Strategy_RebuildAllGenerators, this, &StarNode::OnGeneratorsUpdate);
    bus.AddListener(CommonValue::GameEvent_Strategy_RebuildStructures, this, &StarNode::OnRebuildStructure);
    bus.AddListener(CommonValue::GameEvent_Strategy_PlayerFinishEvent, this, &StarNode::OnEventFinish);
}

void StarNode::OnDespawned() {
    IsOK = false;
    IsLocked = false;
    // This list must mirror the one in OnSpawned: a handler left behind would still be called
    // while the node lies in its pool.
    if (m_isListening) {
        m_isListening = false;
        auto& bus = GameEventDispatcher::Instance();
        bus.RemoveListener(CommonValue::GameEvent_GamePlay_BattleStart, this, &StarNode::OnBattleStart);
        bus.RemoveListener(CommonValue::GameEvent_GamePlay_BattleOver, this, &StarNode::OnBattleOver);
        bus.RemoveListener(CommonValue::GameEvent_Strategy_EnterStrategy, this, &StarNode::StartResourcesGetAnim);
        bus.RemoveListener(CommonValue::GameEvent_Strategy_RebuildAllGenerators, this, &StarNode::OnGeneratorsUpdate);
        bus.RemoveListener(CommonValue::GameEvent_Strategy_RebuildStructures, this, &StarNode::OnRebuildStructure);
        bus.RemoveListener(CommonValue::GameEvent_Strategy_PlayerFinishEvent, this, &StarNode::OnEventFinish);
    }
    // The structure's triggers run even on a silent removal, so it goes while power and links are
    // still in place.
    RemoveStructure(true, true);
    ShowGetResourcesAnimInfo.reset();
    ShowGetResourcesAnimTarget = nullptr;
    ExhaustElectricPower();
    ClearLinks();
    if (DescBox) {
        UIManager::Instance().HideDescBox(DescBox);
        DescBox = nullptr;
    }
    SetNotify(false);
    // The icon is emptied and switched off but kept, since the next Init reuses it.
    if (Icon) {
        Icon->Hide();
        Icon->SetStructure("", false);
        if (Icon->gameObject()) Icon->gameObject()->SetActive(false);
    }
    BaseGO<StarNode>::OnDespawned();
}

void StarNode::BuildTemplate(platform::GameObject& go) {
    namespace shapes = platform::MeshShapes;
    auto* node = go.AddComponent<StarNode>();
    auto* sign = platform::GameObject::Create("Sign", go.transform());
    shapes::AddMeshChild(*sign, "Star", shapes::Flat(shapes::RegularPolygon(10, 60), 0, platform::Color::white()),
                         platform::Color(1.0f, 0.86f, 0.45f, 1.0f));
    node->Sign = sign->AddComponent<StarNodeSign>();
    sign->SetActive(false);
    // Addresses of the node's own fields, in the same order as the looks below: entry i of one
    // belongs to entry i of the other. A new part needs an entry in both and a higher loop bound.
    platform::ParticleSystem** parts[] = {&node->NormalGlowParticle, &node->AnimParticle, &node->LockAnimParticle,
                                          &node->NonBattleClueEventParticle, &node->BattleClueEventParticle,
                                          &node->OpportunityParticle, &node->AwakeEventParticle,
                                          &node->CenterShockwaveParticle};
    // Each state's look, in map units (the star's radius is 60): a still halo for the node's own
    // state, drifting sparks for what it holds, a wide slow ring for the centre.
    struct Look {
        const char* name;
        platform::Color color;
        float size, speed, lifetime, rate;
    };
    // A spark drifts speed times lifetime, 45 * 1.2 = 54 units for the clue events, so it fades
    // within about one star radius; a speed of 0 keeps a halo in place.
    const Look looks[] = {
        {"NormalGlow", {1.0f, 0.88f, 0.55f, 0.55f}, 220, 0, 1.6f, 4},
        {"Anim", {0.35f, 0.8f, 1.0f, 0.5f}, 230, 0, 1.2f, 4},
        {"LockAnim", {1.0f, 0.25f, 0.22f, 0.55f}, 230, 0, 1.2f, 4},
        {"NonBattleClueEvent", {0.45f, 1.0f, 0.6f, 0.9f}, 46, 45, 1.2f, 10},
        {"BattleClueEvent", {1.0f, 0.55f, 0.15f, 0.9f}, 46, 45, 1.2f, 10},
        {"Opportunity", {0.4f, 1.0f, 0.75f, 0.85f}, 60, 35, 1.4f, 8},
        {"AwakeEvent", {1.0f, 0.3f, 0.55f, 0.85f}, 60, 35, 1.4f, 8},
        {"CenterShockwave", {0.85f, 0.45f, 1.0f, 0.35f}, 380, 0, 2.0f, 2},
    };
    for (int i = 0; i < 8; ++i) {
        const Look& look = looks[i];
        auto* part = platform::GameObject::Create(look.name, go.transform());
        auto* ps = part->AddComponent<platform::ParticleSystem>();
        ps->playOnAwake = false;
        ps->startColor = look.color;
        ps->startSize = look.size;
        ps->startSpeed = look.speed;
        ps->startLifetime = look.lifetime;
        ps->emissionRate = look.rate;
        ps->duration = look.lifetime;
        // About rate times lifetime particles live at once, 10 * 1.2 = 12 for the clue sparks, so
        // this cap leaves room to spare.
        ps->maxParticles = 30;
        ps->simulationSpace = platform::ParticleSystemSimulationSpace::Local;
        part->AddComponent<platform::ParticleSystemRenderer>();
        *parts[i] = ps;
    }
}
