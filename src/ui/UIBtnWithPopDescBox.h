#pragma once
// The base of the heads-up buttons of the star map and the battle: a button with a picture that
// refreshes on every spawn and hears when the star map is entered and left. `Instance` is the
// button of class T made last (it turns empty once that button is destroyed for good).
#include <string>

#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/GameEventDispatcher.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/WorldState.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PointerEventData.h"
#include "ui/BaseUI.h"

class UIPopDescBox;

template <class T>
class UIBtnWithPopDescBox : public BaseUI {
public:
    static inline platform::Weak<T>& Instance = platform::WorldState::Static<platform::Weak<T>>();

    platform::Weak<platform::UIViewButton> Btn;
    UIPopDescBox* DescBox = nullptr;

    virtual void OnPointerEnter(platform::PointerEventData*) {}
    virtual void OnPointerExit(platform::PointerEventData*) {}
    virtual void OnClick() = 0;
    // Sprite names.
    virtual std::string GetBtnSprite() = 0;
    virtual platform::Vector3 GetDescBoxOffset() = 0;
    virtual std::string GetDescBoxSprite() = 0;
    virtual std::string GetDescBoxName() = 0;
    virtual std::string GetDescBoxDesc() = 0;
    virtual void OnEnterStrategy() = 0;
    virtual void OnExitStrategy() = 0;
    virtual bool IsPopDescBox() const { return true; }

    void OnSpawned() override {
        BaseUI::OnSpawned();
        Start();
    }
    void OnDespawned() override {
        OnPointerExit(nullptr);
        BaseUI::OnDespawned();
    }

protected:
    void Awake() override {
        BaseUI::Awake();
        Instance = platform::Weak<T>(static_cast<T*>(this));
        auto* btn = gameObject()->template GetComponent<platform::UIViewButton>();
        if (!btn) btn = gameObject()->template GetComponentInChildren<platform::UIViewButton>(true);
        Btn = btn;
        if (btn) btn->onClick.AddListener([this] { OnClick(); });
        auto& bus = GameEventDispatcher::Instance();
        bus.AddListener(CommonValue::GameEvent_Strategy_EnterStrategy, this, [this] { OnEnterStrategy(); });
        bus.AddListener(CommonValue::GameEvent_Strategy_ExitStrategy, this, [this] { OnExitStrategy(); });
    }
    void Start() override {
        BaseUI::Start();
        if (auto* btn = Btn.Get())
            if (auto* image = dynamic_cast<platform::Image*>(btn->button()->targetGraphic()))
                ExtendFunc::TrySetSprite(image, GetBtnSprite());
    }
    void OnDisable() override { OnPointerExit(nullptr); }
};
