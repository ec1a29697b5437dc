#pragma once
// One entry of a node's structure list (template "ItemStructure"): pointing at or clicking it shows
// the structure in the information area.
#include <memory>
#include <string>

#include "ui/BaseUI.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Label;
class RectTransform;
}  // namespace platform
class ItemConfigStructure;
class StarNode;
class UIPopDescBox;

class UIItemStructure : public BaseUI {
public:
    // The entry last pointed at or clicked, shared by all entries.
    static inline UIItemStructure* NowSelect = nullptr;
    platform::Button* Btn = nullptr;
    platform::Image* Icon = nullptr;
    platform::Image* TypeIcon = nullptr;
    platform::Label* Name = nullptr;
    platform::GameObject* BuiltBG = nullptr;
    platform::GameObject* LockBG = nullptr;
    platform::RectTransform* CorrectMiracleBorder = nullptr;
    std::shared_ptr<ItemConfigStructure> ConfigLine;
    bool CanBeBuilt = false;
    bool IsBuilt = false;
    StarNode* Node = nullptr;
    UIPopDescBox* RemoveDescBox = nullptr;

    void Init(const std::string& id, bool canBeBuilt, bool isBuilt, StarNode* node);
    void Refresh(bool canBeBuilt, bool isBuilt);
    void OnClick();
    // The build or demolish action of this entry.
    void OnPointerClick();
    void DemolishStructure();
    void ShowPrerequistDescBox();
    void ShowRemoveDescBox();
    void HideRemoveDescBox();

    // The build or demolish action for a structure row on a node with the given rule results: asks
    // before building or demolishing, or tells in a short message why the structure cannot be built.
    static void BuildOrDemolish(const std::shared_ptr<ItemConfigStructure>& row, bool canBeBuilt, bool isBuilt,
                                StarNode* node);
    // Removes the node's structure with its refund and has the list redrawn.
    static void Demolish(StarNode* node);

    void OnDespawned() override;

    static void BuildTemplate(platform::GameObject& go);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
};
