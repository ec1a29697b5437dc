#pragma once
// The editor's tab list: one tab per registered table, one open at a time, filtered by the tab
// search field.
#include <vector>

#include "platform/engine/Component.h"

class InGameEditorItemEditorConfigTab;

class InGameEditorTabContent : public platform::Component {
public:
    std::vector<InGameEditorItemEditorConfigTab*> AllTabs;

protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }

private:
    void OnInit();
    void OnOpenTab(InGameEditorItemEditorConfigTab* tab);
    void OnSearchTab(const std::string& text);
};
