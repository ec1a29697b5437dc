/*
 * Creates tool bar buttons on request: each call makes one object, labels it and wires the
 * caller's action to its click.
 */
#include "tools/InGameEditorToolContent.h"

#include "core/CommonValue.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"

void InGameEditorToolContent::Awake() {
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_InGameEditor_Init, this, [] {});
}

InGameEditorItemEditorToolButton* InGameEditorToolContent::AddButton(const std::string& icon,
                                                                     std::function<void()> action) {
    // Without an assigned Content the buttons become children of this component's own transform.
    platform::Transform* parent = Content.Get() ? Content.Get() : transform();
    platform::Transform* t = Factory::Instance().CreateInGameEditor("ItemEditorToolItem", parent);
    if (!t) return nullptr;
    auto* item = t->gameObject()->GetComponent<InGameEditorItemEditorToolButton>();
    if (!item) return nullptr;
    t->gameObject()->SetName(icon);
    // No drawn icons ship with the game: the icon is the button's caption.
    if (auto* caption = item->Caption.Get()) caption->SetText(icon);
    if (auto* button = item->Button.Get()) {
        // Clearing first leaves the passed action as the only listener, whatever the created
        // object brought along.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(std::move(action));
    }
    return item;
}
