#pragma once
// What the banner's side buttons share: the picture the banner gave the button stays, a hover box
// would sit half the button away with no title and no picture, and a side button is built with its
// look (`UIItemBannerButton`) on the same object.
#include <string>

#include "core/ExtendFunc.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "starmap/UIItemBannerButton.h"
#include "ui/UIBtnWithPopDescBox.h"

template <class T>
class UIBannerSideButton : public UIBtnWithPopDescBox<T> {
public:
    std::string GetBtnSprite() override {
        platform::UIViewButton* btn = this->Btn.Get();
        auto* image = btn ? dynamic_cast<platform::Image*>(btn->button()->targetGraphic()) : nullptr;
        return image ? image->sprite() : std::string();
    }
    platform::Vector3 GetDescBoxOffset() override {
        auto* rect = platform::RectTransform::Of(this->gameObject());
        platform::Vector2 half = rect ? rect->sizeDelta() * 0.5f : platform::Vector2{};
        return {half.x, half.y, 0};
    }
    std::string GetDescBoxSprite() override { return {}; }
    std::string GetDescBoxName() override { return {}; }
    void OnEnterStrategy() override {}
    void OnExitStrategy() override {}

    // The button `name` under `parent` showing `sprite`, with its hidden new marker and lock.
    static T* Build(platform::Transform* parent, const char* name, const char* sprite) {
        auto* btn = platform::UIViewButton::Create("Strategy", name, parent, "", {44, 44});
        platform::GameObject* go = btn->gameObject();
        go->SetActive(false);
        if (auto* image = dynamic_cast<platform::Image*>(btn->button()->targetGraphic())) image->SetSprite(sprite);
        auto* look = go->template AddComponent<UIItemBannerButton>();
        look->Btn = btn;
        look->LockMask = platform::UIFactory::CreateImage("LockMask", go->transform(), {44, 44});
        look->LockMask->SetSprite("ui/banner_lock.png");
        look->LockMask->SetRaycastTarget(false);
        look->LockMask->gameObject()->SetActive(false);
        look->NewTag = platform::UIFactory::CreateImage("NewTag", go->transform(), {18, 18});
        look->NewTag->SetSprite("ui/banner_new.png");
        look->NewTag->SetRaycastTarget(false);
        platform::RectTransform::Of(look->NewTag->gameObject())->SetAnchoredPosition({17, 17});
        look->NewTag->gameObject()->SetActive(false);
        T* button = go->template AddComponent<T>();
        go->SetActive(true);
        return button;
    }
};
