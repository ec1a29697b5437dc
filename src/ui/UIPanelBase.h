#pragma once
// The base of every screen panel: one panel class per view, found by its class name, with show and
// hide hooks and the hand-off to the cancel stack.
//
// Usage. Derive `class UIPanelFoo : public UIPanelBase<UIPanelFoo>` and build the widget tree in
// `BuildUI()`, which runs from the creation hook once the view is taken (so the fields can point at
// the widgets made there). Make the panel with `UIPanelFoo::Create(parent)`: it makes the view
// "PanelFoo" (the class name less a leading "UI"/"ui") in category "Panel" (or the one given),
// hidden, and adds the panel on its object. `UIPanelFoo::Get()` finds it again by name on every
// call (none when no view has the name). Other code opens and closes it with `Show()` / `Hide()`;
// both answer false and do nothing when the panel is already (becoming) visible or hidden. Showing
// pushes the panel's cancel action (the cancel key then runs `OnCancel`, which hides it); hiding
// removes it again. Overriding `OnShowViewStart` / `OnHideViewStart` without calling the base
// version takes the panel out of that hand-off. Set `BtnClosePanel` in `BuildUI()` to have its
// click run `OnClickBtnClosePanel` (cancel).
#include <string>
#include <string_view>
#include <typeinfo>

#include "input/CancelKeyManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/views/UIView.h"
#include "ui/IPanelBase.h"

namespace platform {
class Transform;
class UIViewButton;
}  // namespace platform

// The part of the panel base that does not depend on the panel's own class.
class UIPanelBaseCore : public platform::Component, public IPanelBase {
public:
    platform::Weak<platform::UIViewButton> BtnClosePanel;
    platform::Weak<platform::UIView> PanelView;

    platform::UIView* GetUIView() const override { return PanelView.Get(); }
    // The view's name, which is what the panel manager finds it by.
    std::string ViewName() const;

    virtual void OnShowViewStart();
    virtual void OnShowViewFinished() {}
    virtual void OnHideViewStart();
    virtual void OnHideViewFinished() {}
    virtual void OnCancel();
    virtual bool IsShow() const;
    virtual bool IsShowing() const;
    virtual bool IsVisible() const { return IsShow() || IsShowing(); }
    virtual bool IsHide() const;
    virtual bool IsHiding() const;
    virtual bool IsNotVisible() const { return IsHide() || IsHiding(); }
    virtual void OnClickBtnClosePanel() { OnCancel(); }
    virtual bool Show();
    virtual bool Hide();

    // The panel's cancel action: equal for every call on the same panel.
    CancelAction MakeCancelAction();

    // A class name less a leading "UI" or "ui": the name of the panel's view.
    static std::string PanelNameOf(std::string_view className);
    // The readable name of a C++ type.
    static std::string ClassNameOf(const std::type_info& type);

protected:
    // Creation hook: takes the view on the same object, listens to its events, builds the widgets.
    void Awake() override;
    // Builds the panel's widget tree; runs once from the creation hook.
    virtual void BuildUI() {}
};

template <class T>
class UIPanelBase : public UIPanelBaseCore {
public:
    // The view name of this panel class.
    static std::string PanelName() { return PanelNameOf(ClassNameOf(typeid(T))); }

    // The panel of class T on the view named after the class; none when no view has the name.
    static T* Get();

    // Makes the (hidden) view and the panel on it under `parent`. A panel whose view is not named
    // after its class gives the view's name.
    static T* Create(platform::Transform* parent, std::string category = "Panel", std::string viewName = {}) {
        if (viewName.empty()) viewName = PanelName();
        platform::UIView* view =
            platform::UIView::Create(std::move(category), std::move(viewName), parent, false);
        return view->gameObject()->AddComponent<T>();
    }
};

#include "ui/UIManager.h"

template <class T>
T* UIPanelBase<T>::Get() {
    platform::UIView* view = UIManager::Instance().GetPanel(PanelName());
    return view ? view->gameObject()->GetComponent<T>() : nullptr;
}
