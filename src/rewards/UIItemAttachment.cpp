/*
 * Fills one attachment entry from its config row and runs the drag that carries it. The pooled
 * template wires pointer presses and drag events to the component, and Init then binds an id to
 * it. A drag hides the entry's icon, moves a copy of it with the pointer and ends with an event
 * that hands this entry to the listeners. DragingIcon is shared by all entries, so one drag runs
 * at a time, and the cancel key is blocked for its length.
 */
#include "rewards/UIItemAttachment.h"

#include <fmt/format.h>

#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/TranslatedString.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "input/CancelKeyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PointerEventData.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "presentation/AutoFollowMouse.h"
#include "rewards/UIPanelAttachment.h"
#include "ui/UIPointerDrag.h"

namespace {
// The pointer press that may begin a drag: only the left button plays the pick-up sound.
class AttachmentPress : public platform::Component, public platform::IPointerDownHandler {
public:
    // Set by the template filler to the entry on the same object.
    UIItemAttachment* Owner = nullptr;
    void OnPointerDown(platform::PointerEventData& data) override {
        if (Owner && data.button == platform::PointerButton::Left) Owner->OnPress();
    }
};

std::string Hex(const platform::Color& c) {
    // Adding 0.5 before the cut rounds to the nearest step, and the clamp keeps each part within
    // two hex digits. The colour (1, 0.2, 0.5) becomes 255, 51, 128, so "FF3380"; alpha is
    // dropped.
    auto byte = [](float v) { return static_cast<int>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b));
}
}  // namespace

void UIItemAttachment::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    // Registration may be asked for repeatedly; the first one stands.
    if (pools.HasTemplate("ItemAttachment")) return;
    pools.RegisterTemplate(std::string("ItemAttachment"), platform::PoolFiller([](platform::GameObject& go) {
        platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({440, 230});
        go.AddComponent<platform::Image>()->SetColor(platform::Color(0.1f, 0.15f, 0.24f, 1));
        auto* self = go.AddComponent<UIItemAttachment>();
        self->Icon = platform::UIFactory::CreateImage("Icon", go.transform(), {88, 88});
        // Icon and labels let the pointer through to the root, where the press and drag handlers
        // sit.
        self->Icon->SetRaycastTarget(false);
        platform::RectTransform::Of(self->Icon->gameObject())->SetAnchoredPosition({-166, 0});
        self->Name = platform::UIFactory::CreateLabel("Name", go.transform(), "", 16, {320, 150});
        self->Name->SetRichText(true);
        self->Name->SetWrapping(true);
        self->Name->SetRaycastTarget(false);
        platform::RectTransform::Of(self->Name->gameObject())->SetAnchoredPosition({50, 36});
        self->Target = platform::UIFactory::CreateLabel("Target", go.transform(), "", 15, {320, 60});
        self->Target->SetRichText(true);
        self->Target->SetWrapping(true);
        self->Target->SetRaycastTarget(false);
        platform::RectTransform::Of(self->Target->gameObject())->SetAnchoredPosition({50, -78});
        go.AddComponent<AttachmentPress>()->Owner = self;
        auto* drag = UIPointerDrag::Get(&go);
        drag->OnlyButtonID = 0;
        // The drag listeners are added in the filler and not in Init, which runs again when a
        // pooled entry is reused and would then stack a further pair.
        drag->EventOnPointerBeginDrag.AddListener([self](platform::GameObject*, platform::Vector2, int) { self->OnBeginDrag(); });
        drag->EventOnPointerEndDrag.AddListener([self](platform::GameObject*, platform::Vector2, int) { self->OnEndDrag(); });
    }));
}

void UIItemAttachment::Init(const std::string& id, bool isCanDrag) {
    IsCanDrag = isCanDrag;
    auto table = ConfigManager::Instance().GetConfig<ConfigAttachment>();
    ConfigLine = table ? table->GetItem(id) : nullptr;
    // For an id without a row ConfigLine stays null, which also keeps OnPress silent.
    if (!ConfigLine) return;
    const platform::Sprite* sprite = ConfigLine->Icon ? ConfigLine->Icon->Sprite() : nullptr;
    // A row without a picture hides the icon, so the previous user's sprite does not show on a
    // reused entry.
    Icon->gameObject()->SetActive(sprite != nullptr);
    if (sprite) Icon->SetSprite(sprite->imagePath);
    Icon->SetColor(ConfigLine->IconColor);
    auto settings = ConfigGlobalSetting::GetConfig();
    // Without the global settings the title falls back to a fixed gold.
    const std::string gold = settings ? Hex(settings->ColorGold) : std::string("FFC933");
    auto text = [](const char* key) { return TranslatedString::Get(key)->ToString(); };
    // The title is the bracketed name in gold, with the description on the next line in the
    // label's own colour. A row without a name shows its ID.
    ExtendFunc::SetText(Name,
                        fmt::format("<color=#{}>{}{}{}</color>\n{}", gold, text("Punctuation|BracketLeft"),
                                    ConfigLine->Name ? ConfigLine->Name->ToString() : ConfigLine->ID,
                                    text("Punctuation|BracketRight"), ConfigLine->GetDesc()),
                        true);
    // The target text carries its own title line.
    ExtendFunc::SetText(Target, ConfigLine->GetTarget(), true);
}

// Runs on the press itself, so the sound plays whether or not a drag follows.
void UIItemAttachment::OnPress() {
    if (ConfigLine && ConfigLine->DragSFX) ConfigLine->DragSFX->Play(nullptr);
}

void UIItemAttachment::OnBeginDrag() {
    // A drag already under way anywhere blocks a new one, since the shared pointer can track a
    // single picture.
    if (!IsCanDrag || DragingIcon) return;
    UIPanelAttachment* panel = UIPanelAttachment::Get();
    platform::Transform* t = Factory::Instance().Create("NonRaycastTargetImage", panel ? panel->transform() : nullptr);
    auto* image = t ? t->gameObject()->GetComponent<platform::Image>() : nullptr;
    // Leaves before any state changes: the icon stays visible, the cancel key stays free and
    // OnEndDrag finds nothing to finish.
    if (!image) return;
    image->SetSprite(Icon->sprite());
    image->SetColor(Icon->color());
    platform::RectTransform::Of(image->gameObject())->SetSizeDelta(Icon->rectTransform()->sizeDelta());
    // Tested first so that an image which already follows the pointer does not get a second
    // follower.
    if (!image->gameObject()->GetComponent<AutoFollowMouse>()) image->gameObject()->AddComponent<AutoFollowMouse>();
    DragingIcon = image;
    Icon->gameObject()->SetActive(false);
    CancelKeyManager::Instance().SetBlocked(true);
}

void UIItemAttachment::OnEndDrag() {
    if (!IsCanDrag || !DragingIcon) return;
    // The tint and the follower are taken off before the image goes back to the factory, undoing
    // what OnBeginDrag put on it.
    DragingIcon->SetColor(platform::Color::white());
    if (auto* follow = DragingIcon->gameObject()->GetComponent<AutoFollowMouse>()) platform::Destroy(follow);
    Factory::Instance().Destroy(DragingIcon->transform());
    // Cleared before the event goes out, so listeners already find the drag over.
    DragingIcon = nullptr;
    Icon->gameObject()->SetActive(true);
    // Listeners receive this entry and can read ConfigLine to learn what was dropped. The cancel
    // key stays blocked until the dispatch call returns.
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_AttachmentEndDrag, this);
    CancelKeyManager::Instance().SetBlocked(false);
}

void UIItemAttachment::OnDespawned() {
    ConfigLine = nullptr;
    // The icon may be off from a drag or from a row without a picture, so the next user gets it
    // switched on.
    if (Icon) Icon->gameObject()->SetActive(true);
    BaseUI::OnDespawned();
}
