/*
 * Ties a panel to the view on its own object. On creation it subscribes the panel's hooks to the
 * view's events; Show and Hide then go through UIManager by view name, and the view's events come
 * back to the hooks, which add or remove the cancel action. Callbacks hold the panel weakly and do
 * nothing once it is gone.
 */
#include "ui/UIPanelBase.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "platform/views/UIViewButton.h"

// Strips one prefix at most: "UIPanelFoo" becomes "PanelFoo", and "uiUIFoo" becomes "UIFoo".
std::string UIPanelBaseCore::PanelNameOf(std::string_view className) {
    if (className.starts_with("UI") || className.starts_with("ui")) className.remove_prefix(2);
    return std::string(className);
}

std::string UIPanelBaseCore::ClassNameOf(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter. If it fails, the
    // raw type name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    std::string full = status == 0 && name ? std::string(name.get()) : std::string(type.name());
    // Panels are global classes; a nested or namespaced class is named by its last part.
    size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

std::string UIPanelBaseCore::ViewName() const {
    platform::UIView* view = GetUIView();
    return view ? view->viewName() : std::string();
}

void UIPanelBaseCore::Awake() {
    auto* view = gameObject()->GetComponent<platform::UIView>();
    PanelView = view;
    // The view may outlive a panel component removed from its object.
    platform::Weak<UIPanelBaseCore> self(this);
    auto call = [self](void (UIPanelBaseCore::*hook)()) {
        return [self, hook] {
            if (auto* panel = self.Get()) (panel->*hook)();
        };
    };
    if (view) {
        view->onHideStart.AddListener(call(&UIPanelBaseCore::OnHideViewStart));
        view->onHideFinished.AddListener(call(&UIPanelBaseCore::OnHideViewFinished));
        view->onShowStart.AddListener(call(&UIPanelBaseCore::OnShowViewStart));
        view->onShowFinished.AddListener(call(&UIPanelBaseCore::OnShowViewFinished));
    }
    // Has to run before BtnClosePanel is read, because BuildUI is where a panel sets that button.
    BuildUI();
    if (auto* close = BtnClosePanel.Get())
        close->onClick.AddListener(call(&UIPanelBaseCore::OnClickBtnClosePanel));
}

CancelAction UIPanelBaseCore::MakeCancelAction() {
    platform::Weak<UIPanelBaseCore> self(this);
    return CancelAction(this, "OnCancel", [self] {
        if (auto* panel = self.Get()) panel->OnCancel();
    });
}

void UIPanelBaseCore::OnShowViewStart() {
    CancelKeyManager::Instance().AddCancelAction(MakeCancelAction());
}

void UIPanelBaseCore::OnHideViewStart() {
    CancelKeyManager::Instance().RemoveCancelAction(MakeCancelAction());
}

void UIPanelBaseCore::OnCancel() {
    // Sent before Hide, so listeners hear of the cancel before hiding is requested.
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_UI_PanelCancel, PanelView.Get());
    Hide();
}

bool UIPanelBaseCore::IsShow() const {
    auto* view = GetUIView();
    return view && view->IsVisible();
}
bool UIPanelBaseCore::IsShowing() const {
    auto* view = GetUIView();
    return view && view->IsShowing();
}
bool UIPanelBaseCore::IsHide() const {
    auto* view = GetUIView();
    // A panel without a view counts as hidden, so Hide returns false instead of asking for a view
    // with an empty name.
    return !view || view->IsHidden();
}
bool UIPanelBaseCore::IsHiding() const {
    auto* view = GetUIView();
    return view && view->IsHiding();
}

bool UIPanelBaseCore::Show() {
    if (IsVisible()) return false;
    UIManager::Instance().ShowPanel(ViewName(), false);
    return true;
}

bool UIPanelBaseCore::Hide() {
    if (IsNotVisible()) return false;
    UIManager::Instance().HidePanel(ViewName());
    return true;
}
