#pragma once
// The working state of one galaxy generation, shared by its layout and content phases.
#include <memory>
#include <string>
#include <vector>

#include "starmap/StarNodeManager.h"

struct GalaxyGeneration {
    EGalaxyType Type = EGalaxyType::Rect;
    int D = 0;
    StarNode* Source = nullptr;
    StarNode* Target = nullptr;
    StarNode* StartPoint = nullptr;
    std::vector<StarNode*> MainLine;
    std::vector<StarNode*> CenterArea;
    std::vector<std::vector<StarNode*>> UpArea;
    std::string LinkID;

    bool IsCentre(const StarNode* node) const;
    // The node at list position (0, 0).
    StarNode* Start() const;
    // `target` of Rect, `startPoint` of DoubleHelix.
    StarNode* FarNode() const;
    bool IsFarNode(const StarNode* node) const;
};

// Content phases of a new galaxy, run after the layout has placed, linked and measured the nodes.
namespace GalaxyContent {
void Miracles(GalaxyGeneration& g);
void LineFixedMiracles(GalaxyGeneration& g);
void Stages(GalaxyGeneration& g);
void Events(GalaxyGeneration& g);
void SpecificEvents(GalaxyGeneration& g);
void GuideGalaxy(GalaxyGeneration& g);
void Finish(GalaxyGeneration& g);
}  // namespace GalaxyContent
