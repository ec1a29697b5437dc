#pragma once
// A link between two star nodes, drawn as a line whose look follows the two ends' statuses.
#include <memory>

#include "core/BaseGO.h"

namespace platform {
class LineRenderer;
class GameObject;
}
class StarNode;
class ItemConfigStarLink;

enum class EStarLinkStatus : int { Hidden = 0, Exploreable = 1, Normal = 2 };

class StarLink : public BaseGO<StarLink> {
public:
    std::shared_ptr<ItemConfigStarLink> ConfigLine;
    // Source made the link; every query treats it as undirected.
    StarNode* Source = nullptr;
    StarNode* Target = nullptr;
    platform::LineRenderer* Renderer = nullptr;
    // True from creation until the link object goes back to its pool.
    bool IsActive = false;

    void Init(std::shared_ptr<ItemConfigStarLink> row, StarNode* source, StarNode* target);
    EStarLinkStatus GetStatus() const;
    void UpdateStatus();
    void Refresh();
    StarNode* GetAnother(const StarNode* node) const;
    void Remove();

    void OnDespawned() override;
    void Update() override { Refresh(); }

    // The link template: a two-point line.
    static void BuildTemplate(platform::GameObject& go);
};
