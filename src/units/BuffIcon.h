#pragma once
// The pooled icon of one buff on a unit's buff bar: its picture and stack count, a pulse each time
// the buff triggers, and a description box on hover. The side bar's world-enhancement icon builds
// on it.
#include <memory>
#include <string>

#include "core/Reflected.h"
#include "platform/engine/Math.h"
#include "platform/tween/TweenHandle.h"
#include "platform/widgets/EventHandlers.h"
#include "ui/BaseUI.h"

class Buff;
class ItemConfigBuff;
class UIBuffDescBox;
namespace platform {
class GameObject;
class Image;
class Label;
}  // namespace platform

class BuffIcon : public BaseUI, public platform::IPointerEnterHandler, public platform::IPointerExitHandler {
public:
    // The stack queries that description texts may read by name.
    REFLECTED(BuffIcon);

    platform::Image* Icon = nullptr;
    // The optional small corner icon.
    platform::Image* MiniIcon = nullptr;
    platform::Label* Stacks = nullptr;
    std::shared_ptr<ItemConfigBuff> ConfigLine;
    int StacksCount = 0;
    UIBuffDescBox* DescBox = nullptr;
    std::string DescBoxPrefabName = "BuffDescBox";
    std::weak_ptr<Buff> Owner;
    // The running trigger pulse.
    platform::SequenceHandle TriggerSeq;

    virtual void Init(Buff* buff);
    virtual void OnBuffTrigger();
    void OnPointerEnter(platform::PointerEventData& data) override;
    void OnPointerExit(platform::PointerEventData& data) override;
    // What the description box reads.
    virtual int GetAnotherBuffStacks(const std::string& id) const;
    virtual int GetWorldEnhancementStacks(const std::string& id) const;
    virtual void SetIcon(const std::string& sprite);
    virtual void SetStacks(int count);
    virtual void SetStacksColor(platform::Color color);
    void Trigger() {}
    // The pointer-exit step: an open description box goes back to its pool.
    void ClosePointerExit();

    void OnSpawned() override;
    void OnDespawned() override;

    static void BuildTemplate(platform::GameObject& go);

protected:
    bool CanOpenDescBox() const;

private:
    void StopListening();
    void Pulse();
    // Lets the buff's listener outlive this icon's hold on the buff.
    std::shared_ptr<BuffIcon*> m_listenToken;
};
