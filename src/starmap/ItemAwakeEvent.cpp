/*
 * Shows one tech as a list entry that opens a question box on click and a description box while
 * the pointer is over it. BuildTemplate lays out the objects, Awake connects the button's events,
 * and Init then binds the entry to a tech row. The click and pointer handlers read that row, and
 * DescBox remembers the open box so that leaving, disabling or despawning the entry can close it.
 */
#include "starmap/ItemAwakeEvent.h"

#include "core/ExtendFunc.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "starmap/StarMapUIText.h"
#include "ui/UIManager.h"
#include "ui/UIPointerEnterExit.h"

using starmap_ui::TextOf;

namespace {
constexpr platform::Vector2 EntrySize{330, 40};
}  // namespace

// The child name "Btn" is a contract with Awake, which finds the button by it.
void ItemAwakeEvent::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta(EntrySize);
    auto* layout = go.AddComponent<platform::LayoutElement>();
    layout->SetPreferredWidth(EntrySize.x);
    layout->SetPreferredHeight(EntrySize.y);
    auto* item = go.AddComponent<ItemAwakeEvent>();
    auto* btn = platform::UIFactory::CreateButton("Btn", go.transform(), "", EntrySize);
    if (auto* face = btn->gameObject()->GetComponent<platform::Image>())
        face->SetColor(platform::Color(0.22f, 0.08f, 0.08f, 0.9f));
    // The button's own text is hidden because the Name label created next takes its place.
    if (auto* text = btn->transform()->Find("Text")) text->gameObject()->SetActive(false);
    // 20 narrower than the entry, so 310 of 330; longer names end in an ellipsis.
    item->Name = platform::UIFactory::CreateLabel("Name", btn->transform(), "", 19, {EntrySize.x - 20, EntrySize.y});
    item->Name->SetAlignment(platform::TextAlignment::Left);
    item->Name->SetOverflow(platform::TextOverflow::Ellipsis);
    // The label lies over the button and would otherwise take the pointer events meant for it.
    item->Name->SetRaycastTarget(false);
}

// Without a "Btn" child that has a Button, the entry still shows its name but reacts to nothing.
void ItemAwakeEvent::Awake() {
    BaseUI::Awake();
    auto* btn = transform()->Find("Btn");
    auto* button = btn ? btn->gameObject()->GetComponent<platform::Button>() : nullptr;
    if (!button) return;
    button->onClick.AddListener([this] { OnClick(); });
    auto* relay = btn->gameObject()->AddComponent<UIPointerEnterExit>();
    relay->EventOnPointerEnter.AddListener([this](platform::GameObject*, platform::PointerEventData*) { OnPointerEnter(); });
    relay->EventOnPointerExit.AddListener([this](platform::GameObject*, platform::PointerEventData*) { OnPointerExit(); });
}

// An entry hidden under the pointer may get no exit event, so its box is closed here.
void ItemAwakeEvent::OnDisable() {
    OnPointerExit();
}

void ItemAwakeEvent::OnDespawned() {
    OnPointerExit();
    BaseUI::OnDespawned();
}

// An unknown id or a missing table leaves no row: the name is blanked, and click and hover do
// nothing.
void ItemAwakeEvent::Init(const std::string& id) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigTech>();
    ConfigLine = table ? table->GetItem(id) : nullptr;
    ExtendFunc::SetText(Name, ConfigLine ? TextOf(ConfigLine->Name) : std::string(), true);
}

void ItemAwakeEvent::OnClick() {
    if (!ConfigLine) return;
    UIManager::Instance().PopQuestion(TextOf(ConfigLine->Name), TextOf(ConfigLine->Desc), "");
}

void ItemAwakeEvent::OnPointerEnter() {
    // A box already open is kept, so repeated enter events cannot open a second one and lose the
    // first.
    if (DescBox || !ConfigLine) return;
    auto* rect = platform::RectTransform::Of(gameObject());
    // The width is scaled to world units, since the box is placed from a world position: 330 at
    // scale 0.5 gives 82.5, and the box is offset that far to the left.
    const float halfWidth = rect ? rect->sizeDelta().x * transform()->lossyScale().x / 2 : 0.0f;
    DescBox = UIManager::Instance().PopDescBoxAtPos(transform()->position(), {-halfWidth, 0, 0}, "",
                                                    TextOf(ConfigLine->Name), TextOf(ConfigLine->Desc),
                                                    MyString::ToText(ConfigLine->DescCard), 1, 0);
}

// May be called repeatedly, as when disabling and despawning follow each other; after the first
// call there is no box left to hide.
void ItemAwakeEvent::OnPointerExit() {
    if (!DescBox) return;
    UIManager::Instance().HideDescBox(DescBox);
    DescBox = nullptr;
}
