#pragma once
// The battle bar of world enhancements: one icon per instance, the human side's group and the
// group of every other side. An instance calls it before its counter changes, so the count an icon
// shows tells apart instances of one row on one side.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/WorldState.h"
#include "platform/widgets/EventHandlers.h"
#include "ui/BaseUI.h"
#include "units/BuffIcon.h"

class ItemConfigWorldEnhancement;
class Player;
class UIBuffDescBox;
class WorldEnhancement;
namespace platform {
class GameObject;
class GridLayoutGroup;
class Image;
class Label;
}  // namespace platform

class WorldEnhancementIcon : public BuffIcon {
public:
    platform::Image* IconFrame = nullptr;
    // Shadows the buff row: an icon reads the world-enhancement row.
    std::shared_ptr<ItemConfigWorldEnhancement> ConfigLine;
    Player* Master = nullptr;
    std::shared_ptr<WorldEnhancement> Owner;

    void Init(WorldEnhancement* worldEnhancement);
    void Init(std::shared_ptr<ItemConfigWorldEnhancement> config, int stacks);
    void SetIconFrame();
    void SetStacks(int count) override;
    void OnPointerEnter(platform::PointerEventData& eventData) override;
    int GetAnotherBuffStacks(const std::string& id) const override;
    int GetWorldEnhancementStacks(const std::string& id) const override;

    void OnDespawned() override;

    static void BuildTemplate(platform::GameObject& go);

private:
    void StopListeningToOwner();
};

class WorldEnhancementBar : public BaseUI {
public:
    static inline WorldEnhancementBar*& Instance = platform::WorldState::Static<WorldEnhancementBar*>(nullptr);

    platform::GridLayoutGroup* PlayerContent = nullptr;
    platform::GridLayoutGroup* OpponentContent = nullptr;
    std::string PrefabName = "WorldEnhancementIcon";

    platform::GridLayoutGroup* GetContent(const Player* player) const;
    void AddNewWorldEnhancement(WorldEnhancement* worldEnhancement);
    void AddWorldEnhancementStacks(WorldEnhancement* worldEnhancement, int n);
    virtual void RemoveWorldEnhancementStack(WorldEnhancement* worldEnhancement, int n);
    virtual void RemoveWorldEnhancementIcon(WorldEnhancement* worldEnhancement);
    virtual void Clear();
    // The opponent group from its last icon to its first, then the human side's likewise.
    void InverseForeach(const std::function<void(WorldEnhancementIcon*)>& call) const;
    std::vector<WorldEnhancementIcon*> GetAllIconList() const;
    WorldEnhancementIcon* GetIcon(const std::string& id, const Player* owner) const;

    // Builds the bar under the battle interface and its pooled icon.
    static WorldEnhancementBar* Build(platform::Transform* parent);

protected:
    void OnDestroy() override;

private:
    WorldEnhancementIcon* Match(const WorldEnhancement* worldEnhancement) const;
};
