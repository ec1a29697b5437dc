/*
 * Keeps two process-wide lists of raw pointers, views and view buttons, and answers lookups by
 * scanning them from the front. Register appends and Unregister erases, so results come in
 * registration order. Queries skip entries that are destroyed or have no game object, since being
 * listed does not mean being usable. The vectors handed out are copies, so a view registered or
 * unregistered while a caller walks one does not disturb the loop.
 */
#include "platform/views/UIViews.h"

#include <algorithm>

#include "platform/views/UIView.h"
#include "platform/views/UIViewButton.h"

namespace platform {
namespace {
struct Lists {
    std::vector<UIView*> views;
    std::vector<UIViewButton*> buttons;
};
Lists& L() {
    static auto* l = new Lists;  // outlives views destroyed at exit
    return *l;
}
template <class T>
std::vector<T*> LiveOf(const std::vector<T*>& list) {
    std::vector<T*> out;
    for (T* x : list)
        if (!x->IsDestroyed() && x->gameObject()) out.push_back(x);
    return out;
}
}  // namespace

std::vector<UIView*> UIViews::All() {
    return LiveOf(L().views);
}

std::vector<UIView*> UIViews::Find(std::string_view category, std::string_view name) {
    std::vector<UIView*> out;
    for (UIView* v : L().views)
        if (!v->IsDestroyed() && v->gameObject() && v->category() == category && v->viewName() == name)
            out.push_back(v);
    return out;
}

// Stops at the first match, so among views sharing a category and name the earliest registered
// wins.
UIView* UIViews::FindFirst(std::string_view category, std::string_view name) {
    for (UIView* v : L().views)
        if (!v->IsDestroyed() && v->gameObject() && v->category() == category && v->viewName() == name)
            return v;
    return nullptr;
}

std::vector<UIView*> UIViews::InCategory(std::string_view category) {
    std::vector<UIView*> out;
    for (UIView* v : L().views)
        if (!v->IsDestroyed() && v->gameObject() && v->category() == category) out.push_back(v);
    return out;
}

std::vector<UIViewButton*> UIViews::AllButtons() {
    return LiveOf(L().buttons);
}

std::vector<UIViewButton*> UIViews::FindButtons(std::string_view category, std::string_view name) {
    std::vector<UIViewButton*> out;
    for (UIViewButton* b : L().buttons)
        if (!b->IsDestroyed() && b->gameObject() && b->category() == category && b->buttonName() == name)
            out.push_back(b);
    return out;
}

UIViewButton* UIViews::FindFirstButton(std::string_view category, std::string_view name) {
    // Collects every match before taking the front one, which gives the same earliest-registered
    // result as FindFirst.
    auto found = FindButtons(category, name);
    return found.empty() ? nullptr : found.front();
}

void UIViews::Register(UIView* view) {
    L().views.push_back(view);
}
void UIViews::Unregister(UIView* view) {
    // Erasing keeps the order of the remaining entries and does nothing when the pointer is not
    // listed.
    std::erase(L().views, view);
}
void UIViews::Register(UIViewButton* button) {
    L().buttons.push_back(button);
}
void UIViews::Unregister(UIViewButton* button) {
    std::erase(L().buttons, button);
}

}  // namespace platform
