#pragma once
// The relic tab of the codex: the active relics drawn as a vertical tree of ages. Each age is a
// trunk row titled with the age and the effects that belong to the age itself; under it hang the
// branches of its root relics, each with the chain of relics that need it, alternating right and
// left of the trunk line; the present age closes the tree.
#include <string>
#include <vector>

#include "platform/engine/Component.h"

class UIItemItem;
namespace platform {
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace platform

class UIRelicArea : public platform::Component {
public:
    platform::RectTransform* Content = nullptr;
    platform::ScrollRect* Scroll = nullptr;
    bool IsFirstOpen = true;

    // The tree's scroll view of `size` under `parent`, with its vertical content and toggle group.
    static UIRelicArea* Build(platform::Transform* parent, float width, float height);

    // Builds the tree on the first call; later calls select the selected relic again.
    void Init();
    void SelectItem(const std::string& id);
    UIItemItem* GetSelectingItem() const;
    std::vector<UIItemItem*> GetAllItems() const;
    void Refresh() {}

protected:
    bool WantsFrameCalls() const override { return false; }

private:
    void BuildTree();
    float Spacing() const;
};
