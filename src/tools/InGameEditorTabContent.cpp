/*
 * Builds and drives the tab list through the event bus. The init event creates the tabs and fills
 * AllTabs; the open and search events then act on that list. Opening a tab turns the others off
 * and announces the one to show, while searching only switches tab objects on or off.
 */
#include "tools/InGameEditorTabContent.h"

#include <string>

#include "core/CommonValue.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tools/InGameEditorItemEditorConfigTab.h"

namespace {
// Folds only the ASCII letters A to Z; other bytes pass unchanged, so accented letters still match
// by exact case.
std::string LowerOf(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}
}  // namespace

void InGameEditorTabContent::Awake() {
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_InGameEditor_Init, this, [this] { OnInit(); });
    bus.AddListener(CommonValue::GameEvent_InGameEditor_OpenTab, this,
                    [this](InGameEditorItemEditorConfigTab* tab) { OnOpenTab(tab); });
    bus.AddListener(CommonValue::GameEvent_InGameEditor_SearchTab, this,
                    [this](const std::string& text) { OnSearchTab(text); });
}

void InGameEditorTabContent::OnInit() {
    for (const std::string& name : ConfigManager::Instance().GetAllConfigNames()) {
        platform::Transform* t = Factory::Instance().CreateInGameEditor("InGameEditorItemEditorConfigTab", transform());
        // A tab that cannot be created or lacks its component is skipped, so AllTabs holds no
        // null.
        if (!t) continue;
        auto* tab = t->gameObject()->GetComponent<InGameEditorItemEditorConfigTab>();
        if (!tab) continue;
        tab->Init(name);
        AllTabs.push_back(tab);
    }
}

void InGameEditorTabContent::OnOpenTab(InGameEditorItemEditorConfigTab* tab) {
    for (auto* other : AllTabs)
        if (other != tab) other->TrySetValue(false);
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_InGameEditor_RefreshTab, tab);
}

void InGameEditorTabContent::OnSearchTab(const std::string& text) {
    std::string wanted = LowerOf(text);
    // An empty text is found at position 0 of each name, so clearing the search shows all tabs
    // again. "CARD" becomes "card" and is found in "configcard" at position 6.
    for (auto it = AllTabs.rbegin(); it != AllTabs.rend(); ++it)
        (*it)->gameObject()->SetActive(LowerOf((*it)->TabName).find(wanted) != std::string::npos);
}
