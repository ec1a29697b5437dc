#pragma once
// The star map's world-enhancement bar: enhancements won on the map that go into the next battle,
// one entry per id and side, one icon per entry. The entries outlive the bar's widgets, so the bar
// is a singleton whose icon grid is attached when the star-map interface is built.
#include <string>
#include <vector>

#include "campaign/StrategyManager.h"
#include "core/Singleton.h"
#include "platform/widgets/EventHandlers.h"
#include "ui/BaseUI.h"

class ItemConfigWorldEnhancement;
class UIPopDescBox;
namespace platform {
class GameObject;
class GridLayoutGroup;
class Image;
class Label;
class Transform;
}  // namespace platform

class WorldEnhancementIconStrategy : public BaseUI,
                                     public platform::IPointerEnterHandler,
                                     public platform::IPointerExitHandler {
public:
    platform::Image* Icon = nullptr;
    platform::Image* IconFrame = nullptr;
    platform::Label* Stacks = nullptr;
    std::shared_ptr<ItemConfigWorldEnhancement> ConfigLine;
    bool IsBelongToPlayer = false;
    UIPopDescBox* DescBox = nullptr;
    int StacksCount = 0;

    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;
    void Init(std::shared_ptr<ItemConfigWorldEnhancement> config, int stacks, bool isBelongToPlayer);
    void Init(const std::string& id, int stacks, bool isBelongToPlayer);
    void SetIconFrame();
    // At 0 the icon goes back to its pool.
    void SetStacks(int count);
    void SetStacksColor(platform::Color colour);
    void SetIcon(const std::string& picture);
    int GetAnotherBuffStacks(const std::string& id) const;
    int GetWorldEnhancementStacks(const std::string& id) const;

    static void BuildTemplate(platform::GameObject& go);
};

class WorldEnhancementBarStrategy : public Singleton<WorldEnhancementBarStrategy> {
public:
    // None until the star-map interface is built; entries are kept without icons meanwhile.
    platform::GridLayoutGroup* Content = nullptr;
    std::vector<WorldEnhancementInStrategy> AllWorldEnhancements;
    std::string PrefabName = "WorldEnhancementIconStrategy";

    // A copy: giving the entries may change the bar.
    std::vector<WorldEnhancementInStrategy> GetAllWorldEnhancement() const { return AllWorldEnhancements; }
    const WorldEnhancementInStrategy* GetWorldEnhancement(const std::string& id, bool isBelongToPlayer) const;
    int GetWorldEnhancementStacks(const std::string& id, bool isBelongToPlayer) const;
    void AddWorldEnhancementStacks(const std::string& id, int stacks, bool isBelongToPlayer);
    virtual void RemoveWorldEnhancementStack(const std::string& id, int stacks, bool isBelongToPlayer);
    void AddNewWorldEnhancement(const std::string& id, int stacks, bool isBelongToPlayer);
    WorldEnhancementIconStrategy* GetIcon(const std::string& id, bool isBelongToPlayer) const;
    virtual void RemoveWorldEnhancementIcon(const std::string& id, bool isBelongToPlayer);
    void Clear();

    // Builds the icon grid under the star-map layer and its pooled icon.
    void Build(platform::Transform* parent);

private:
    friend class Singleton<WorldEnhancementBarStrategy>;
    WorldEnhancementBarStrategy() = default;
    std::vector<WorldEnhancementIconStrategy*> Icons() const;
};
