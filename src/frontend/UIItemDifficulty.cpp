/*
 * Runs one pooled rung of the difficulty ladder. Init fills it from its config row, the lock state
 * handed in and the profile's list of finished difficulties. Toggle changes and clicks take
 * separate paths: a change only shows or hides the triangle, while a click reaches OnClick through
 * the pointer relay and, on an open rung, dispatches the row one frame later.
 */
#include "frontend/UIItemDifficulty.h"

#include <algorithm>

#include "core/GameEventDispatcher.h"
#include "core/TimerManager.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/tables/StarMapTables.h"
#include "frontend/DifficultyMenuLooks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/Toggle.h"
#include "presentation/UISoundButton.h"
#include "save/UserData.h"
#include "ui/UIManager.h"
#include "ui/UIPointerClick.h"

using namespace difficulty_menu_looks;
using platform::Color;
using platform::UIFactory;

namespace {

// Without a loaded profile nothing counts as finished.
bool IsDifficultyFinished(const std::string& id) {
    if (!UserData::Data) return false;
    const auto& list = UserData::Data->FinishDifficultyList;
    return std::find(list.begin(), list.end(), id) != list.end();
}

// A flat badge with its word on it.
platform::Image* Badge(const std::string& name, platform::Transform* parent, Color color, platform::Vector2 at,
                       const std::string& key) {
    auto* badge = UIFactory::CreateImage(name, parent, {150, 36}, color);
    badge->rectTransform()->SetAnchoredPosition(at);
    badge->SetRaycastTarget(false);
    Line("Text", badge->transform(), 20, {150, 36}, {0, 0}, Color(1, 1, 1, 1))->SetText(Text(key));
    return badge;
}

}  // namespace

void UIItemDifficulty::BuildTemplate(platform::GameObject& go) {
    const platform::Vector2 size{260, 230};
    auto* face = ItemFace(go, size, kItem);
    auto* item = go.AddComponent<UIItemDifficulty>();
    platform::Transform* root = go.transform();
    // The frame that shows while the rung is chosen.
    auto* frame = UIFactory::CreateImage("Selected", root, {260, 6}, kGold);
    // The card is 230 high, so its top edge is at 115; a strip 6 high centred at 112 covers 109 to
    // 115.
    frame->rectTransform()->SetAnchoredPosition({0, 112});
    frame->SetRaycastTarget(false);
    item->Toggle = go.AddComponent<platform::Toggle>();
    item->Toggle->SetTargetGraphic(face);
    // The toggle shows and hides this frame by itself. The triangle is not its graphic, so
    // OnValueChanged has to switch it.
    item->Toggle->SetGraphic(frame);
    go.AddComponent<UISoundButton>();
    item->Name = Line("Name", root, 30, {240, 44}, {0, 70}, kBright);
    item->Desc = Line("Desc", root, 18, {232, 96}, {0, -14}, kBright, platform::TextAlignment::Top);
    item->Desc->SetWrapping(true);
    item->Lock = Badge("Lock", root, Color(0.35f, 0.35f, 0.4f, 1), {0, -80}, "Menu|Chapter_Locked");
    item->Clear = Badge("Clear", root, Color(0.12f, 0.45f, 0.25f, 1), {0, -80}, "Menu|Chapter_Cleared");
    item->Triangle = UIFactory::CreateImage("Triangle", root, {40, 14}, kGold);
    item->Triangle->rectTransform()->SetAnchoredPosition({0, -108});
    item->Triangle->SetRaycastTarget(false);
}

void UIItemDifficulty::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    if (!pools.HasTemplate("UIItemDifficulty"))
        pools.RegisterTemplate(std::string("UIItemDifficulty"), platform::PoolFiller(BuildTemplate));
}

void UIItemDifficulty::Awake() {
    BaseUI::Awake();
    // The toggle flips on every click, a quick second one too: that one must choose the rung again,
    // or a double click would leave no rung on and OK would take the whole ladder.
    UIPointerClick* relay = UIPointerClick::Get(gameObject());
    relay->EventOnPointerClick.AddListener([this](platform::GameObject*, platform::PointerEventData*) { OnClick(); });
    relay->EventOnPointerDoubleClick.AddListener(
        [this](platform::GameObject*, platform::PointerEventData*) { OnClick(); });
    if (Toggle) Toggle->onValueChanged.AddListener([this](bool on) { OnValueChanged(on); });
    OnSpawned();
}

// The toggle is switched off without notifying, so OnValueChanged is called by hand to hide the
// triangle as well. Until Init runs the rung counts as locked, and a click only shows the message.
void UIItemDifficulty::OnSpawned() {
    BaseUI::OnSpawned();
    IsLocked = true;
    if (Toggle) Toggle->SetIsOnWithoutNotify(false);
    OnValueChanged(false);
}

// An id without a row leaves ConfigLine null: name and description stay blank, no Clear badge
// appears, and an unlocked rung's click dispatches nothing.
void UIItemDifficulty::Init(const std::string& id, bool isLock) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigDifficulty>();
    ConfigLine = table ? table->GetItem(id) : nullptr;
    IsLocked = isLock;
    if (Name) Name->SetText(ConfigLine ? TextOf(ConfigLine->Name) : std::string());
    if (Toggle) Toggle->SetInteractable(!isLock);
    if (Lock) Lock->gameObject()->SetActive(isLock);
    if (Desc) {
        Desc->SetText(isLock || !ConfigLine ? std::string() : TextOf(ConfigLine->Detail));
        Desc->SetColor(Color::white());
    }
    // Set in both cases, because a pooled rung may still wear the locked colour from its last use.
    if (auto* face = gameObject()->GetComponent<platform::Image>()) face->SetColor(isLock ? kItemLocked : kItem);
    // A finished rung shows the Clear badge in place of its description; one that is neither
    // finished nor locked shows the description alone.
    const bool finished = ConfigLine && IsDifficultyFinished(ConfigLine->ID);
    if (Clear) Clear->gameObject()->SetActive(finished);
    if (Desc) {
        Desc->gameObject()->SetActive(!finished);
        Desc->SetColor(finished ? Color(1, 1, 1, 0.5f) : Color::white());
    }
}

// Moves the frame and the triangle but does not dispatch GameEvent_UI_SelectDifficulty; only
// OnClick does that. Code that selects a rung this way must pass the choice on itself.
void UIItemDifficulty::Select(bool isSelect) {
    if (Toggle) Toggle->SetIsOn(isSelect);
}

void UIItemDifficulty::OnClick() {
    if (IsLocked) {
        UIManager::Instance().ShowMessage("Menu|Unlock_After_Previous_Difficulty", 1);
        return;
    }
    // The toggle has flipped by the time the frame is over; the choice comes after it.
    platform::Weak<UIItemDifficulty> self(this);
    // The callback holds a weak reference, since the rung may be destroyed before the next frame.
    TimerManager::Instance().SetNextFrameAndForget([self] {
        UIItemDifficulty* item = self.Get();
        // The lock and the row are tested again because the rung may have been respawned or given
        // another row in the meantime. The row sent is the one it holds now, not the one it held
        // at the click.
        if (!item || item->IsLocked || !item->ConfigLine) return;
        GameEventDispatcher::Instance().Dispatch("GameEvent_UI_SelectDifficulty", item->ConfigLine);
    });
}

void UIItemDifficulty::OnValueChanged(bool isOn) {
    if (Triangle) Triangle->gameObject()->SetActive(isOn);
}
