/*
 * Keeps one chosen index into a list of options, mirrors it in a caption label and image, and
 * builds the pop-up list afresh on each opening. A left click or a submit leads to Show(), which
 * puts a blocker and a list under the root canvas; picking an item runs OnSelectItem(), which
 * calls Set() and then Hide(). The two pop-up objects are not children of the dropdown and are
 * held by weak references, so Hide() and OnDisable() have to destroy them.
 */
#include "platform/widgets/Dropdown.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/VerticalLayoutGroup.h"

namespace platform {
namespace {
// The list and its click-away blocker draw above every ordinary canvas.
constexpr int kBlockerOrder = 29999;
// One above the blocker, so a click on an item reaches the item and not the blocker beneath it.
constexpr int kListOrder = 30000;
}  // namespace

Dropdown::~Dropdown() = default;

void Dropdown::SetOptions(std::vector<OptionData> options) {
    m_options = std::move(options);
    Set(m_value, false);
    // Set() returns early when the index did not change, yet the option at that index may be new,
    // so the caption is refreshed here as well.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) m_options.push_back({t, {}});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    m_options.clear();
    m_value = 0;
    RefreshShownValue();
}

void Dropdown::SetCaptionText(Label* label) {
    m_caption = Weak<Label>(label);
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image) {
    m_captionImage = Weak<Image>(image);
    RefreshShownValue();
}

void Dropdown::Set(int v, bool notify) {
    int n = static_cast<int>(m_options.size());
    // Clamping comes before the comparison: with three options 7 becomes 2, and if 2 was already
    // chosen nothing is refreshed or sent. An empty list gives 0, the one case where m_value is
    // not a valid index.
    v = n == 0 ? 0 : std::clamp(v, 0, n - 1);
    if (v == m_value) return;
    m_value = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(m_value);
}

void Dropdown::RefreshShownValue() {
    const OptionData* o =
        m_value < static_cast<int>(m_options.size()) ? &m_options[static_cast<size_t>(m_value)] : nullptr;
    if (Label* l = m_caption.Get()) l->SetText(o ? o->text : std::string());
    if (Image* i = m_captionImage.Get()) {
        i->SetSprite(o ? o->image : std::string());
        i->SetEnabled(o && !o->image.empty());
    }
}

void Dropdown::Show() {
    if (!IsActive() || !IsInteractable() || m_list || m_options.empty()) return;
    Canvas* c = rectTransform()->canvas();
    if (!c) return;
    Canvas* root = c->rootCanvas();
    Transform* rootT = root->transform();

    // A transparent full-screen catcher: a click beside the list closes it.
    RectTransform* blocker = UIFactory::CreateObject("Blocker", rootT);
    blocker->StretchToParent();
    auto* bc = blocker->gameObject()->AddComponent<Canvas>();
    bc->SetOverrideSorting(true);
    bc->SetSortingOrder(kBlockerOrder);
    // The ray cast hits graphics, so this invisible Image is what gives the outside click
    // something to land on.
    blocker->gameObject()->AddComponent<Image>()->SetColor(Color::clear());
    blocker->gameObject()->AddComponent<Button>()->onClick.AddListener([this] { Hide(); });
    m_blocker = Weak<GameObject>(blocker->gameObject());

    RectTransform* list = UIFactory::CreateObject("Dropdown List", rootT);
    auto* lc = list->gameObject()->AddComponent<Canvas>();
    lc->SetOverrideSorting(true);
    lc->SetSortingOrder(kListOrder);
    list->gameObject()->AddComponent<CanvasGroup>();
    list->gameObject()->AddComponent<Image>()->SetColor({0.15f, 0.15f, 0.15f, 0.95f});
    auto* layout = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->SetChildForceExpandHeight(false);
    layout->SetChildControlHeight(false);  // items keep the item height
    // Under the dropdown, as wide as it, in the root canvas's units.
    RectTransform* self = rectTransform();
    Vector3 corners[4];
    self->GetWorldCorners(corners);
    float rootScale = rootT->lossyScale().x, selfScale = transform()->lossyScale().x;
    // The list hangs under the root, so the width is converted by the ratio of scales: 200 units
    // at scale 1 under a root at scale 2 become 100. A zero root scale would divide by zero, hence
    // the fallback.
    float width = self->rect().width * (rootScale != 0 ? selfScale / rootScale : 1.0f);
    list->SetPivot({0, 1});
    list->SetSizeDelta({width, m_itemHeight * static_cast<float>(m_options.size())});
    list->transform()->SetPosition(corners[0]);
    for (size_t i = 0; i < m_options.size(); ++i) {
        const OptionData& o = m_options[i];
        RectTransform* item =
            UIFactory::CreateObject(fmt::format("Item {}: {}", i, o.text), list->transform());
        item->SetSizeDelta({width, m_itemHeight});
        auto* bg = item->gameObject()->AddComponent<Image>();
        bg->SetColor({0.25f, 0.25f, 0.25f, 1});
        auto* toggle = item->gameObject()->AddComponent<Toggle>();
        toggle->SetTargetGraphic(bg);
        // Set before the listener is added and without notifying, so building the list never
        // counts as a choice.
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == m_value);
        Label* label = UIFactory::CreateLabel("Item Label", item->transform(), o.text);
        label->rectTransform()->StretchToParent();
        label->SetRaycastTarget(false);
        int index = static_cast<int>(i);
        // The toggle's new state is ignored: clicking the item already chosen switches it off, but
        // still closes the list, and Set() then sends no event.
        toggle->onValueChanged.AddListener([this, index](bool) { OnSelectItem(index); });
        // Runs after the default look is in place, so a styler can override it; IsExpanded() is
        // still false at this point.
        if (m_styler) m_styler(item->gameObject(), o, index);
    }
    m_list = Weak<GameObject>(list->gameObject());
}

void Dropdown::Hide() {
    if (GameObject* l = m_list.Get()) Destroy(l);
    if (GameObject* b = m_blocker.Get()) Destroy(b);
    m_list.Reset();
    m_blocker.Reset();
    Select();
}

void Dropdown::OnSelectItem(int index) {
    // Listeners run before Hide(), so they still see the list open.
    Set(index, true);
    Hide();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    Show();
}

void Dropdown::OnSubmit(BaseEventData&) {
    Show();
}
void Dropdown::OnCancel(BaseEventData&) {
    Hide();
}

void Dropdown::OnDisable() {
    if (GameObject* l = m_list.Get()) Destroy(l);
    if (GameObject* b = m_blocker.Get()) Destroy(b);
    m_list.Reset();
    m_blocker.Reset();
    Selectable::OnDisable();
}

}  // namespace platform
