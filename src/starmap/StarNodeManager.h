#pragma once
// The galaxy of the run: every star node in rows, their generation, loading and graph queries.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Routine.h"
#include "starmap/StarNode.h"

class StarNode;
class StarNodeData;
class ItemConfigGalaxy;
class ItemConfigOverlord;

enum class EGalaxyType : int { Line = 0, Rect = 1, Circular = 2, DoubleHelix = 3 };

class StarNodeManager : public Singleton<StarNodeManager> {
public:
    using Action = std::function<void()>;
    using NodePredicate = std::function<bool(StarNode*)>;

    // Row r, column c holds the node at (r, c); rows may differ in length.
    std::vector<std::vector<StarNode*>> StarNodes;
    // The row of the current galaxy; none without one.
    std::shared_ptr<ItemConfigGalaxy> ConfigLine;
    // Set when generation or loading starts; cleared by ClearStarNodes.
    bool IsStarNodesInited = false;
    // Kept equal to whether ConfigLine is the guide galaxy each time the galaxy row is set.
    bool IsInGuideGalaxy = false;
    // Whether the run has a galaxy overlord: its save names one.
    bool IsHaveOverlord() const;
    // The overlord row the run save names; none without an overlord or when no row has that id.
    std::shared_ptr<ItemConfigOverlord> Overlord() const;

    // Starts generation or loading on the main scene, or calls back at once when the map stands.
    void InitStarNodes(const std::string& galaxyID, bool isCreateNew, Action callback);
    void PresetGalaxyConfigLine(const std::string& galaxyID, bool isCreateNew);
    void SetGalaxyConfigLine(std::shared_ptr<ItemConfigGalaxy> row);
    void ClearStarNodes();

    StarNode* GetNode(int index) const;
    StarNode* GetNode(int row, int col) const;
    StarNode* GetNode(const std::vector<int>& rowCol) const;
    bool IsInBoundary(int row, int col) const;
    void Foreach(const std::function<void(StarNode*)>& action) const;
    // None (not an empty list) when nothing matches.
    std::unique_ptr<std::vector<StarNode*>> GetNodes(const NodePredicate& predicate) const;
    std::vector<StarNode*> GetMatchedStarNodes(const NodePredicate& predicate) const;
    int GetNodesCount() const;
    StarNode* GetCurrentSelectingNode() const;

    std::vector<StarNode*> GetPossibleNeighbours(const StarNode* node) const;
    std::vector<StarNode*> GetUpperNodes(const StarNode* node) const;
    std::vector<StarNode*> GetLeftRightNodes(const StarNode* node) const;
    std::vector<StarNode*> GetLowerNodes(const StarNode* node) const;
    std::vector<StarNode*> GetRectAreaNodes(int row, int height, int col, int width) const;
    StarNode* GetFirstOrphanNeighbour(const StarNode* node, bool isRandomly) const;

    // ---- status, exposure and graph queries (StarNodeStatus.cpp) ----
    bool IsGalaxyType(EGalaxyType type) const;
    // None for a galaxy type outside the four.
    std::unique_ptr<std::vector<StarNode*>> GetCenterAreaNodes() const;
    std::vector<StarNode*> GetNonCenterAreaNodes() const;
    void CheckIfCenterAreaExposed(StarNode* lastExplored);
    void ExposeCenterAreaNodes(float delay);
    void UpdateAllClueEvent();
    int GetExploredClueNodeCount() const;
    int GetUnexploredClueNodeCount() const;
    bool ExposeAndLockNearestMatchedNode(const NodePredicate& predicate);
    void ExposeAndLockNearestClueNodeOrStargateNodeIfFail();
    bool ExposeAndLockNearestStargateNode();
    bool ExposeAndLockNearestKingNode();
    bool IsLastUnexploredStarNode(const StarNode* node) const;
    bool IsLastUnexploredStarNode(int index) const;
    int GetDistance(StarNode* a, StarNode* b) const;
    std::vector<StarNode*> GetNodesInDistance(StarNode* centre, int distance) const;
    std::vector<StarNode*> GetLeftArea() const;
    std::vector<StarNode*> GetRightArea() const;
    // Stops with an error line where the walk has no admissible next node; the path so far is kept.
    std::vector<StarNode*> GetMainLine(StarNode* source, StarNode* target, const std::vector<StarNode*>* banArea);
    void ExchangeTowNodesEventAndBattle(StarNode* a, StarNode* b);

    // ---- generation (StarNodeGeneration.cpp, StarNodeContent.cpp) ----
    platform::Routine Co_CreateNewStarNodes(std::string galaxyID, Action callback);
    // ---- loading (StarNodeSaveLoad.cpp) ----
    platform::Routine Co_LoadStarNodes(Action callback);
    // What is wrong with a saved node list, or "" when it can be loaded: record number and fault.
    static std::string CheckStarNodeRecords(const std::vector<std::shared_ptr<StarNodeData>>& records);
    // Coordinates of saved nodes stay below this bound.
    static constexpr int MaxSavedRowOrCol = 256;
    // Set when a saved galaxy was refused; the run is not continued.
    bool IsLoadRefused = false;
    // True while a saved galaxy is being rebuilt: structures placed again pay out nothing.
    bool IsLoadingStarNodes = false;

    static void RegisterTemplates();
    static constexpr int Unreachable = 2147483647;

private:
    friend class Singleton<StarNodeManager>;
    StarNodeManager() = default;
    StarNode* SpawnNode(const std::string& lookRowID) const;
};
