/*
 * Draws the line between two star nodes and picks its look from how far both have been explored.
 * Init stores the ends and calls UpdateStatus, which turns the nodes' statuses into a link row and
 * passes on to Refresh to draw it. The link keeps no status of its own, so UpdateStatus must run
 * again after a node's status changes, and Refresh after a node moves.
 */
#include "starmap/StarLink.h"

#include "core/Factory.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Transform.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"

// The given row matters mainly when no galaxy is set; otherwise UpdateStatus replaces it at once
// with the galaxy's row for the current status.
void StarLink::Init(std::shared_ptr<ItemConfigStarLink> row, StarNode* source, StarNode* target) {
    ConfigLine = std::move(row);
    Source = source;
    Target = target;
    IsActive = true;
    UpdateStatus();
}

EStarLinkStatus StarLink::GetStatus() const {
    if (!Source || !Target) return EStarLinkStatus::Hidden;
    const EStarNodeStatus a = Source->Status, b = Target->Status;
    // Tested first, so an explored node next to a hidden one still gives a hidden link. Of two
    // visible nodes, both explored gives Normal, one gives Exploreable and none gives Hidden.
    if (a == EStarNodeStatus::Hidden || b == EStarNodeStatus::Hidden) return EStarLinkStatus::Hidden;
    if (a == EStarNodeStatus::Explored && b == EStarNodeStatus::Explored) return EStarLinkStatus::Normal;
    if (a == EStarNodeStatus::Explored || b == EStarNodeStatus::Explored) return EStarLinkStatus::Exploreable;
    return EStarLinkStatus::Hidden;
}

void StarLink::UpdateStatus() {
    auto* links = ConfigManager::Instance().GetConfig<ConfigStarLink>();
    const auto& galaxy = StarNodeManager::Instance().ConfigLine;
    // Starts from the current row's id, so without a galaxy the lookup below asks for the same row
    // again.
    std::string id = ConfigLine ? ConfigLine->ID : std::string();
    if (galaxy) {
        switch (GetStatus()) {
            case EStarLinkStatus::Hidden: id = MyString::ToText(galaxy->HiddenStarLink); break;
            case EStarLinkStatus::Exploreable: id = MyString::ToText(galaxy->ExploreableStarLink); break;
            case EStarLinkStatus::Normal: id = MyString::ToText(galaxy->NormalStarLink); break;
        }
    }
    if (links) ConfigLine = links->GetItem(id);
    Refresh();
}

void StarLink::Refresh() {
    if (!Renderer || !Source || !Target) return;
    Renderer->SetPositionCount(2);
    Renderer->SetPosition(0, Source->transform()->position());
    Renderer->SetPosition(1, Target->transform()->position());
    // The ends are already placed by now, so a link without a row still follows its nodes and
    // keeps its earlier colour and width.
    if (!ConfigLine) return;
    Renderer->SetStartColor(ConfigLine->Color);
    Renderer->SetEndColor(ConfigLine->Color);
    const float width = ValueOr(ConfigLine->Width);
    Renderer->SetStartWidth(width);
    Renderer->SetEndWidth(width);
}

// Null when the node is at neither end, so callers walking the map must test for it.
StarNode* StarLink::GetAnother(const StarNode* node) const {
    if (node == Source) return Target;
    if (node == Target) return Source;
    return nullptr;
}

// Both nodes are told to drop the link before it is destroyed, so neither is left holding it.
void StarLink::Remove() {
    if (Source) Source->RemoveLinkOneWay(this);
    if (Target) Target->RemoveLinkOneWay(this);
    Factory::Instance().Destroy(transform());
}

// Init sets the flag again when the object is reused.
void StarLink::OnDespawned() {
    IsActive = false;
    BaseGO<StarLink>::OnDespawned();
}

void StarLink::BuildTemplate(platform::GameObject& go) {
    auto* link = go.AddComponent<StarLink>();
    link->Renderer = go.AddComponent<platform::LineRenderer>();
    // Refresh passes the nodes' world positions, which would be shifted by the link's own
    // transform in local space.
    link->Renderer->SetUseWorldSpace(true);
    link->Renderer->SetPositionCount(2);
}
