/*
 * Shows or hides a box with the overlord's portrait and name, driven by bus events: battle start
 * fills it from the star node manager, the will-confirm event hides it, and the confirmed event
 * fills it again, with a slide if asked. These paths all end in SetOverlord, whose stored row also
 * decides whether hovering opens a description. The component sits on the root and switches only
 * the box below it, so hiding the box does not switch off the component itself.
 */
#include "starmap/UIGlobalSkill.h"

#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/GameEventDispatcher.h"
#include "data/ImagePath.h"
#include "data/MyValue.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/SmallTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "starmap/StarNodeManager.h"
#include "ui/UIManager.h"

namespace {
std::string TextOf(const TranslatedStringPtr& text) {
    return text ? text->ToString() : std::string();
}
}  // namespace

platform::GameObject* UIGlobalSkill::BuildWidgets(platform::Transform* parent, platform::Image*& icon,
                                                  platform::Label*& name) {
    auto* root = platform::UIFactory::CreateObject("GlobalSkill", parent);
    // The root stays inactive until Build has added the component and set Box, Icon and Name, so
    // the component does not become active with those fields still null.
    root->gameObject()->SetActive(false);
    auto* box = platform::UIFactory::CreateImage("Box", root->transform(), {200, 96},
                                                 platform::Color(0.2f, 0.06f, 0.08f, 0.9f));
    box->rectTransform()->StretchToParent();
    icon = platform::UIFactory::CreateImage("Icon", box->transform(), {72, 72});
    icon->SetRaycastTarget(false);
    auto* iconRect = icon->rectTransform();
    iconRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    iconRect->SetPivot({0, 0.5f});
    iconRect->SetAnchoredPosition({10, 0});
    name = platform::UIFactory::CreateLabel("Name", box->transform(), "", 18, {106, 60});
    name->SetRaycastTarget(false);
    auto* nameRect = platform::RectTransform::Of(name->gameObject());
    nameRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    nameRect->SetPivot({0, 0.5f});
    // The icon ends at 10 + 72 = 82, so a name starting at 88 leaves a gap of 6 and, being 106
    // wide, ends at 194, within the box's nominal 200.
    nameRect->SetAnchoredPosition({88, 0});
    // Build switches the root back on but not the box, which waits for SetOverlord to receive a
    // row.
    box->gameObject()->SetActive(false);
    return box->gameObject();
}

void UIGlobalSkill::Awake() {
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_GamePlay_BattleStart, this, &UIGlobalSkill::Init);
    bus.AddListener(CommonValue::GameEvent_Strategy_OverlordWillConfirm, this, &UIGlobalSkill::Hide);
    bus.AddListener(CommonValue::GameEvent_Strategy_OverlordConfirmed, this, &UIGlobalSkill::InitWithAnim);
}

void UIGlobalSkill::Init() {
    SetOverlord(StarNodeManager::Instance().Overlord());
}

void UIGlobalSkill::SetOverlord(const std::shared_ptr<ItemConfigOverlord>& row) {
    // Stored even when null, which is how OnPointerEnter knows there is nothing to explain.
    m_row = row;
    if (!row) {
        if (Box) ExtendFunc::TrySetActive(Box, false);
        return;
    }
    if (Box) ExtendFunc::TrySetActive(Box, true);
    if (Icon) {
        ExtendFunc::SetImage(Icon, row->GetPortrait());
        // A row without a portrait shows its name alone rather than a blank frame.
        Icon->SetEnabled(Icon->hasSprite());
    }
    if (Name) Name->SetText(row->GetName());
}

void UIGlobalSkill::InitWithAnim(bool isAnim) {
    Init();
    if (!isAnim || !Box) return;
    auto* rect = platform::RectTransform::Of(Box);
    if (!rect) return;
    // A slide still running would go on moving the box, so it is ended before the position is read
    // and the start point set.
    platform::Tween::Kill(rect);
    const float y = rect->anchoredPosition().y;
    rect->SetAnchoredPosition({100, y});
    const float duration = ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::BattleResultRewardTitleFadeInDuration);
    // Only x moves: the box starts at 100 and slides to 0 while y keeps the value read above.
    platform::Tween::AnchorPos(rect, {0, y}, duration);
}

void UIGlobalSkill::Hide() {
    SetOverlord(nullptr);
}

void UIGlobalSkill::OnPointerEnter(platform::PointerEventData&) {
    // One description at a time: a second enter without an exit would overwrite the pointer, and
    // the first box could no longer be hidden from here.
    if (PopDescBox || !m_row) return;
    const float width = platform::RectTransform::Of(gameObject())->rect().width;
    // The offset is this object's full width to the left, so a width of 200 gives -200.
    PopDescBox = UIManager::Instance().PopDescBoxAtPos(transform()->position(), {-width, 0, 0}, "", TextOf(m_row->Name),
                                                       TextOf(m_row->Desc), "", 1, 1);
}

void UIGlobalSkill::OnPointerExit(platform::PointerEventData&) {
    if (!PopDescBox) return;
    UIManager::Instance().HideDescBox(PopDescBox);
    // Cleared so that the next enter can open a box again.
    PopDescBox = nullptr;
}
