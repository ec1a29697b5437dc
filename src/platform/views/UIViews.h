#pragma once
// The view library's lists: every view and every view button, looked up by category and name.
#include <string_view>
#include <vector>

namespace platform {

class UIView;
class UIViewButton;

class UIViews {
public:
    // Live views in creation order.
    static std::vector<UIView*> All();
    // Views having both the category and the name; possibly none.
    static std::vector<UIView*> Find(std::string_view category, std::string_view name);
    static UIView* FindFirst(std::string_view category, std::string_view name);
    static std::vector<UIView*> InCategory(std::string_view category);

    static std::vector<UIViewButton*> AllButtons();
    static std::vector<UIViewButton*> FindButtons(std::string_view category, std::string_view name);
    static UIViewButton* FindFirstButton(std::string_view category, std::string_view name);

    // Called by the views and buttons themselves.
    static void Register(UIView* view);
    static void Unregister(UIView* view);
    static void Register(UIViewButton* button);
    static void Unregister(UIViewButton* button);
};

}  // namespace platform
