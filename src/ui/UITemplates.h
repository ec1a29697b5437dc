#pragma once
// The interface of the main scene, built in code: the master canvas, its layers in drawing order,
// the framework's panels and the short-message pop-up template. Panels of other screens are added
// under these layers by their own code.
#include <string_view>
#include <vector>

namespace platform {
class Canvas;
class UIView;
}  // namespace platform

class UITemplates {
public:
    // Layer names from the back to the front.
    static const std::vector<std::string_view> LayerNames;

    // Builds the whole interface; the main-menu arrangement (mode layers hidden).
    static platform::Canvas* BuildInterface();
    // The master canvas and the layers only.
    static platform::Canvas* BuildLayers();
    // The pop-up template "SimpleMessage" (registered once per world).
    static void RegisterMessageTemplate();
    // The screen panels of the battle, the cards, the rewards and the star map, the dialog panel and
    // the event panel, and the star-node icon template.
    static void BuildScreenPanels();
    // The input mask, movie bars and interface-effects layer of the main scene, on its component.
    static void BuildMainSceneObjects();
};
