#pragma once
// The overlord box: the galaxy's overlord portrait and name, shown only when the galaxy has one
// (the not-met picture and text until the run meets it); hovering it explains the overlord.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/widgets/EventHandlers.h"

namespace platform {
class GameObject;
class Image;
class Label;
class Transform;
}  // namespace platform
class ItemConfigOverlord;
class UIPopDescBox;

class UIGlobalSkill : public platform::Component,
                      public platform::IPointerEnterHandler,
                      public platform::IPointerExitHandler {
public:
    platform::GameObject* Box = nullptr;
    platform::Image* Icon = nullptr;
    platform::Label* Name = nullptr;
    UIPopDescBox* PopDescBox = nullptr;

    virtual void OnPointerEnter(platform::PointerEventData& eventData) override;
    virtual void OnPointerExit(platform::PointerEventData& eventData) override;
    virtual void Init();
    void SetOverlord(const std::shared_ptr<ItemConfigOverlord>& row);
    void InitWithAnim(bool isAnim);
    void Hide();

    // The box's widgets on `root`, which takes a component of type T.
    template <class T>
    static T* Build(platform::Transform* parent);

protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }

private:
    static platform::GameObject* BuildWidgets(platform::Transform* parent, platform::Image*& icon,
                                              platform::Label*& name);
    std::shared_ptr<ItemConfigOverlord> m_row;
};

template <class T>
T* UIGlobalSkill::Build(platform::Transform* parent) {
    platform::Image* icon = nullptr;
    platform::Label* name = nullptr;
    platform::GameObject* box = BuildWidgets(parent, icon, name);
    platform::GameObject* root = box->transform()->parent()->gameObject();
    T* skill = root->template AddComponent<T>();
    skill->Box = box;
    skill->Icon = icon;
    skill->Name = name;
    root->SetActive(true);
    return skill;
}
