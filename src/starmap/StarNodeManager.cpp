/*
 * Keeps the grid of star nodes of the current galaxy and answers lookups on it by index, by row
 * and column, and by neighbourhood. InitStarNodes starts a coroutine that fills the grid, either
 * by generation or from the save, and ClearStarNodes empties it and lowers the flag that blocks a
 * second start. SpawnNode makes the node objects but leaves placing them in the grid to its
 * caller. The coordinate lookups pass through IsInBoundary, so a position off the map gives null
 * or is dropped instead of being indexed. RegisterTemplates supplies the default templates that
 * SpawnNode and the map effects draw from the pools.
 */
#include "starmap/StarNodeManager.h"

#include <algorithm>

#include "core/Factory.h"
#include "core/GameHooks.h"
#include "core/Logger.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/MeshShapes.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ParticleSystemRenderer.h"
#include "platform/pool/PoolManager.h"
#include "platform/text/Format.h"
#include "presentation/AutoScaler.h"
#include "presentation/MainScene.h"
#include "save/SaveData.h"
#include "starmap/StarLink.h"

namespace {
// The constant exists for its initialiser, which installs the hooks during static initialisation.
// Instance() is called inside the hooks, so the manager is looked up when a hook runs and not
// while it is installed.
const bool g_hooked = [] {
    GameHooks::IsInGuideGalaxy = [] { return StarNodeManager::Instance().IsInGuideGalaxy; };
    GameHooks::CurrentGalaxy = [] { return StarNodeManager::Instance().ConfigLine; };
    return true;
}();

// Coordinates off the map and empty slots are dropped, so the result holds no null and may be
// shorter than the input. The order of the coordinates is kept.
std::vector<StarNode*> Existing(const StarNodeManager& m, const auto& coordinates) {
    std::vector<StarNode*> nodes;
    for (auto [row, col] : coordinates)
        if (StarNode* n = m.GetNode(row, col)) nodes.push_back(n);
    return nodes;
}
}  // namespace

// A name that already has a template is left alone, so calling this again registers nothing twice.
void StarNodeManager::RegisterTemplates() {
    auto& pools = platform::PoolManager::Get();
    if (!pools.HasTemplate("StarNode"))
        pools.RegisterTemplate(std::string("StarNode"), platform::PoolFiller(StarNode::BuildTemplate));
    if (!pools.HasTemplate("StarLink"))
        pools.RegisterTemplate(std::string("StarLink"), platform::PoolFiller(StarLink::BuildTemplate));
    // The loop a node wears while it asks to be looked at: a slow golden pulse around the star.
    if (!pools.HasTemplate("StarNodeNotify"))
        pools.RegisterTemplate(std::string("StarNodeNotify"), platform::PoolFiller([](platform::GameObject& go) {
                                   auto* ps = go.AddComponent<platform::ParticleSystem>();
                                   ps->startColor = platform::Color(1.0f, 0.82f, 0.3f, 0.5f);
                                   ps->startSize = 300;
                                   ps->startSpeed = 0;
                                   ps->startLifetime = 1.0f;
                                   ps->duration = 1.0f;
                                   // With a lifetime of 1 and a rate of 3, about three particles
                                   // overlap at a time, which keeps the pulse from going dark
                                   // between them.
                                   ps->emissionRate = 3;
                                   // Local space makes the particles follow the node when it or
                                   // its layer moves.
                                   ps->simulationSpace = platform::ParticleSystemSimulationSpace::Local;
                                   go.AddComponent<platform::ParticleSystemRenderer>();
                               }));
    // The waves that run out from the centre when it opens: bands of light a unit wide that grow to
    // their full size, the inner one quicker; the effect row scales them to the map.
    if (!pools.HasTemplate("StarMapCenterWave"))
        pools.RegisterTemplate(std::string("StarMapCenterWave"), platform::PoolFiller([](platform::GameObject& go) {
                                   platform::MeshShapes::AddEffectRoot(go, 2.0f, false);
                                   // Outer and inner are radii as a share of the full wave: the
                                   // first band is 0.12 wide at its end size, the second 0.08.
                                   const struct { const char* name; float outer, inner, seconds; } waves[] = {
                                       {"Wave", 1.0f, 0.88f, 1.6f}, {"InnerWave", 0.62f, 0.54f, 1.1f}};
                                   for (const auto& wave : waves) {
                                       auto* band = platform::GameObject::Create(wave.name, go.transform());
                                       band->AddComponent<platform::MeshFilter>()->SetSharedMesh(
                                           platform::MeshShapes::TexturedRing(wave.outer, wave.inner, 64, 12));
                                       auto material = std::make_shared<platform::Material>("Flat", wave.name);
                                       material->SetMainTexture("ui/starmap_center_wave.png");
                                       material->SetRenderQueue(3000);
                                       band->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(std::move(material));
                                       auto* grow = band->AddComponent<AutoScaler>();
                                       // Scaling from a tenth makes the outer band's edge run from
                                       // 0.1 to 1.0 and the inner band's from 0.062 to 0.62.
                                       grow->FromScale = platform::Vector3::one() * 0.1f;
                                       grow->ToScale = platform::Vector3::one();
                                       grow->Time = wave.seconds;
                                   }
                               }));
}

// The callback runs at once when the map already stands or when there is no scene, so it alone
// does not prove that a map was built. Without a scene the flag stays false and a later call can
// try again. A refused load does not run the callback at all.
void StarNodeManager::InitStarNodes(const std::string& galaxyID, bool isCreateNew, Action callback) {
    if (IsStarNodesInited) {
        if (callback) callback();
        return;
    }
    MainScene* scene = MainScene::Instance();
    if (!scene) {
        Logger::LogError(fmt::format("StarNodeManager: no main scene to build galaxy \"{}\" on", galaxyID));
        if (callback) callback();
        return;
    }
    // Set before the step starts: a refused load clears it again.
    IsStarNodesInited = true;
    // The coroutine takes its own copy of the id, because the caller's string may be gone when it
    // resumes. Loading needs no id: the save names the galaxy.
    if (isCreateNew)
        scene->StartCoroutine(Co_CreateNewStarNodes(galaxyID, std::move(callback)));
    else
        scene->StartCoroutine(Co_LoadStarNodes(std::move(callback)));
}

void StarNodeManager::SetGalaxyConfigLine(std::shared_ptr<ItemConfigGalaxy> row) {
    ConfigLine = std::move(row);
    const std::string guide = ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::GuideGalaxy);
    // The test for an empty id keeps a row without one from matching a guide setting that is empty
    // too.
    IsInGuideGalaxy = ConfigLine && !ConfigLine->ID.empty() && ConfigLine->ID == guide;
}

bool StarNodeManager::IsHaveOverlord() const {
    return SaveData::Data && !SaveData::Data->GalaxyOverlordID.empty();
}

std::shared_ptr<ItemConfigOverlord> StarNodeManager::Overlord() const {
    if (!IsHaveOverlord()) return nullptr;
    auto* overlords = ConfigManager::Instance().GetConfig<ConfigOverlord>();
    return overlords ? overlords->GetItem(SaveData::Data->GalaxyOverlordID) : nullptr;
}

// Makes the galaxy row available before any node exists. For a continued run the argument is
// ignored and the id comes from the save; Co_LoadStarNodes later repeats that lookup.
void StarNodeManager::PresetGalaxyConfigLine(const std::string& galaxyID, bool isCreateNew) {
    auto* galaxies = ConfigManager::Instance().GetConfig<ConfigGalaxy>();
    const std::string id = isCreateNew ? galaxyID : (SaveData::Data ? SaveData::Data->GalaxyID : std::string());
    SetGalaxyConfigLine(galaxies ? galaxies->GetItem(id) : nullptr);
}

// A missing look row or an empty prefab name falls back to the "StarNode" template. Returns null
// after an error line when no node comes out, so callers must test the result.
StarNode* StarNodeManager::SpawnNode(const std::string& lookRowID) const {
    auto* looks = ConfigManager::Instance().GetConfig<ConfigStarNode>();
    auto row = looks ? looks->GetItem(lookRowID) : nullptr;
    const std::string prefab = row ? MyString::ToText(row->Prefab) : std::string();
    MainScene* scene = MainScene::Instance();
    platform::Transform* layer = scene && scene->StarNodeLayer ? scene->StarNodeLayer->transform() : nullptr;
    platform::Transform* t = Factory::Instance().Create(prefab.empty() ? "StarNode" : prefab, platform::Vector3::zero(),
                                                        platform::Quaternion::identity(), layer);
    StarNode* node = t ? t->gameObject()->GetComponent<StarNode>() : nullptr;
    // Empty quotes in this message mean that the default template was the one tried.
    if (!node) Logger::LogError(fmt::format("StarNodeManager: template \"{}\" makes no star node", prefab));
    return node;
}

// The grid holds plain pointers and the objects go back through the factory, so node pointers kept
// elsewhere must be dropped too. ConfigLine is left as it was.
void StarNodeManager::ClearStarNodes() {
    for (auto& row : StarNodes) {
        for (StarNode* node : row)
            if (node && node->transform()) Factory::Instance().Destroy(node->transform());
        row.clear();
    }
    StarNodes.clear();
    IsStarNodesInited = false;
}

// Searches the whole grid and returns the first match, so an index has to be unique to be useful;
// CheckStarNodeRecords enforces that for saved maps.
StarNode* StarNodeManager::GetNode(int index) const {
    for (const auto& row : StarNodes)
        for (StarNode* node : row)
            if (node && node->Index == index) return node;
    return nullptr;
}

// Null means either a position off the map or a slot without a node; callers that must tell them
// apart need IsInBoundary.
StarNode* StarNodeManager::GetNode(int row, int col) const {
    return IsInBoundary(row, col) ? StarNodes[static_cast<size_t>(row)][static_cast<size_t>(col)] : nullptr;
}

StarNode* StarNodeManager::GetNode(const std::vector<int>& rowCol) const {
    return rowCol.size() >= 2 ? GetNode(rowCol[0], rowCol[1]) : nullptr;
}

// The row is checked before it is used to reach that row's length. Lengths differ: with rows of 3
// and 5 nodes, (0, 4) is outside and (1, 4) inside.
bool StarNodeManager::IsInBoundary(int row, int col) const {
    return row >= 0 && col >= 0 && row < static_cast<int>(StarNodes.size()) &&
           col < static_cast<int>(StarNodes[static_cast<size_t>(row)].size());
}

// Empty slots are passed on as null. The action must not add or remove rows or slots, since that
// would invalidate the running loops.
void StarNodeManager::Foreach(const std::function<void(StarNode*)>& action) const {
    if (!action) return;
    for (const auto& row : StarNodes)
        for (StarNode* node : row) action(node);
}

std::unique_ptr<std::vector<StarNode*>> StarNodeManager::GetNodes(const NodePredicate& predicate) const {
    auto nodes = GetMatchedStarNodes(predicate);
    if (nodes.empty()) return nullptr;
    return std::make_unique<std::vector<StarNode*>>(std::move(nodes));
}

// An empty predicate matches nothing. Matches come row by row, in column order.
std::vector<StarNode*> StarNodeManager::GetMatchedStarNodes(const NodePredicate& predicate) const {
    std::vector<StarNode*> nodes;
    Foreach([&](StarNode* n) {
        if (n && predicate && predicate(n)) nodes.push_back(n);
    });
    return nodes;
}

// Counts slots, including empty ones, so the number can exceed that of the nodes standing.
int StarNodeManager::GetNodesCount() const {
    int count = 0;
    for (const auto& row : StarNodes) count += static_cast<int>(row.size());
    return count;
}

StarNode* StarNodeManager::GetCurrentSelectingNode() const {
    return SaveData::Data ? GetNode(SaveData::Data->StarNodeSelected) : nullptr;
}

// The coordinate works out positions without knowing the map's edges, and Existing removes those
// that hold no node. This checks no link, hence "possible" neighbours.
std::vector<StarNode*> StarNodeManager::GetPossibleNeighbours(const StarNode* node) const {
    if (!node) return {};
    return Existing(*this, node->Coordinate.GetNeighbours());
}

std::vector<StarNode*> StarNodeManager::GetUpperNodes(const StarNode* node) const {
    if (!node) return {};
    return Existing(*this, node->Coordinate.GetUpperNeighbours());
}

std::vector<StarNode*> StarNodeManager::GetLeftRightNodes(const StarNode* node) const {
    if (!node) return {};
    return Existing(*this, node->Coordinate.GetLeftRightNeighbours());
}

std::vector<StarNode*> StarNodeManager::GetLowerNodes(const StarNode* node) const {
    if (!node) return {};
    return Existing(*this, node->Coordinate.GetLowerNeighbours());
}

// Row and col are the first corner and the far ends are exclusive: (2, 2, 1, 3) covers rows 2 to 3
// and columns 1 to 3, six nodes at most. A height or width of zero or less gives an empty list.
std::vector<StarNode*> StarNodeManager::GetRectAreaNodes(int row, int height, int col, int width) const {
    std::vector<StarNode*> nodes;
    for (int r = row; r < row + height; ++r)
        for (int c = col; c < col + width; ++c)
            if (StarNode* n = GetNode(r, c)) nodes.push_back(n);
    return nodes;
}

// Shuffling the local list first makes the first orphan found a random one; otherwise the order of
// GetNeighbours decides. Returns null when no neighbour is an orphan.
StarNode* StarNodeManager::GetFirstOrphanNeighbour(const StarNode* node, bool isRandomly) const {
    auto neighbours = GetPossibleNeighbours(node);
    if (neighbours.empty()) return nullptr;
    if (isRandomly) Util::Shuffle(neighbours);
    for (StarNode* n : neighbours)
        if (n->IsOrphan()) return n;
    return nullptr;
}
