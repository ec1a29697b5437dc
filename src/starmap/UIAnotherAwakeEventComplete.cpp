/*
 * Builds and runs a modal panel that lists techs in a column and closes by shrinking towards the
 * newest entry of the awake-event list. Show() either opens the panel or, when it is already open,
 * appends rows to it; both ways go through Init(). The mask's active flag is the open state, while
 * the frame and its rows live on until the closing tween ends. The close button and a click on the
 * mask take back the cancel action before calling Hide(), whereas the cancel action calls Hide()
 * directly.
 */
#include "starmap/UIAnotherAwakeEventComplete.h"

#include <memory>

#include "campaign/StrategyManager.h"
#include "core/ExtendFunc.h"
#include "core/Factory.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "input/CancelKeyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PointerEventData.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "starmap/StarMapUIText.h"
#include "starmap/UIAwakeEventDisplay.h"
#include "starmap/UIItemAwakeEventTechArea.h"
#include "ui/UIManager.h"
#include "ui/UIPointerClick.h"
#include "ui/PanelButton.h"

namespace {
constexpr platform::Vector2 FrameSize{760, 700};
// Used by Build() and again by each opening, because the closing flight moves the frame away from
// here.
const platform::Vector2 FrameAt{0, 127.44f};
constexpr float CloseTime = 0.15f;

// Adding and removing each build a new action, so the panel and the name "Hide" must stay the same
// in both for the removal to find its match.
CancelAction HideAction(UIAnotherAwakeEventComplete* panel) {
    return CancelAction(panel, "Hide", [panel] { panel->Hide(); });
}
}  // namespace

UIAnotherAwakeEventComplete* UIAnotherAwakeEventComplete::Build(platform::Transform* layer) {
    auto* root = platform::UIFactory::CreateObject("UIAnotherAwakeEventComplete", layer);
    root->StretchToParent();
    platform::Transform* r = root->transform();
    auto* mask = platform::UIFactory::CreateImage("Mask", r, {1920, 1080}, platform::Color(0, 0, 0, 0.6f));
    mask->rectTransform()->StretchToParent();
    // IsOpen() reads this flag, so the panel starts out closed.
    mask->gameObject()->SetActive(false);

    auto* frame = platform::UIFactory::CreateObject("Title", r);
    frame->SetSizeDelta(FrameSize);
    frame->SetAnchoredPosition(FrameAt);
    frame->gameObject()->SetActive(false);
    platform::Transform* f = frame->transform();
    auto* bg = platform::UIFactory::CreateImage("BG", f, FrameSize, platform::Color(0.05f, 0.07f, 0.12f, 0.97f));
    bg->rectTransform()->StretchToParent();
    auto* border = platform::UIFactory::CreateImage("Border", f, {FrameSize.x, 4}, platform::Color(1.0f, 0.5f, 0.4f, 1));
    // The position is that of the strip's centre: 700 / 2 - 2 = 348, which puts the top of the 4
    // high strip on the frame's edge at 350.
    border->rectTransform()->SetAnchoredPosition({0, FrameSize.y / 2 - 2});
    border->SetRaycastTarget(false);

    auto* content = platform::UIFactory::CreateObject("Content", f);
    // Anchored and pivoted at the top centre, the column hangs 24 below the frame's top and ends
    // at 584 of 700. That leaves 116 at the bottom for the close button.
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({700, 560});
    content->SetAnchoredPosition({0, -24});
    auto* column = content->gameObject()->AddComponent<platform::VerticalLayoutGroup>();
    column->SetSpacing(8);
    // The group only places the rows; their width and height stay as their template made them.
    column->SetChildControlHeight(false);
    column->SetChildForceExpandHeight(false);
    column->SetChildControlWidth(false);
    column->SetChildForceExpandWidth(false);

    auto* close = CreatePanelButton("BtnClose", f, {220, 56});
    auto* closeRect = platform::RectTransform::Of(close->gameObject());
    closeRect->SetAnchors({0.5f, 0}, {0.5f, 0});
    closeRect->SetAnchoredPosition({0, 50});

    // Its creation hook binds the mask and the button, so they are in place before it wakes.
    root->gameObject()->SetActive(false);
    auto* panel = root->gameObject()->AddComponent<UIAnotherAwakeEventComplete>();
    panel->Mask = mask->gameObject();
    panel->Title = frame;
    panel->Content = content;
    panel->BtnClose = close;
    root->gameObject()->SetActive(true);
    return panel;
}

void UIAnotherAwakeEventComplete::Awake() {
    if (Mask)
        UIPointerClick::Get(Mask)->EventOnPointerClick.AddListener(
            [this](platform::GameObject* object, platform::PointerEventData* pointer) { OnClickMask(object, pointer); });
    if (BtnClose) BtnClose->onClick.AddListener([this] { OnClickBtnClose(); });
}

// The mask is asked and not the frame, which stays active during the closing flight. A Show() in
// that time therefore counts as a new opening and not as an addition.
bool UIAnotherAwakeEventComplete::IsOpen() const {
    return Mask && Mask->activeSelf();
}

void UIAnotherAwakeEventComplete::Show(const std::vector<std::string>& ids, int bonusTechCount) {
    if (IsOpen()) {
        // A completion while the panel is open joins it, without bonus, sound or a second cancel action.
        Init(ids, 0);
        return;
    }
    if (!Mask || !Title) return;
    // A panel still flying into the list finishes first, so its techs leave before the new ones come.
    platform::Tween::Complete(Title->transform());
    Mask->SetActive(true);
    // This has to follow Complete(): the callback set in Hide() switches the frame off, and would
    // undo the activation if it ran later.
    Title->gameObject()->SetActive(true);
    // A finished closing flight leaves the frame at the list with scale 0, so both position and
    // scale are set back.
    Title->SetAnchoredPosition(FrameAt);
    Title->transform()->SetLocalScale(platform::Vector3::one());
    if (auto* label = BtnClose ? BtnClose->transform()->Find("Text") : nullptr)
        if (auto* text = label->gameObject()->GetComponent<platform::Label>()) {
            text->SetText(starmap_ui::Key("Menu|Sure"));
            text->SetColor(platform::Color::white());
        }
    Init(ids, bonusTechCount);
    CancelKeyManager::Instance().AddCancelAction(HideAction(this));
    if (auto settings = ConfigGlobalSetting::GetConfig(); settings && settings->AwakeEventHappensSFX)
        settings->AwakeEventHappensSFX->Play(nullptr);
}

// Rows appear in the order they are created, so the bonus techs come first: two bonus techs and
// one id give two bonus rows with the id's row below. A count of 0 or less acquires nothing, and a
// null result adds no bonus rows.
void UIAnotherAwakeEventComplete::Init(const std::vector<std::string>& ids, int bonusTechCount) {
    if (bonusTechCount > 0)
        if (auto bonus = StrategyManager::Instance().AcquireRandomTech(bonusTechCount, false))
            for (const std::string& id : *bonus) CreateOneItemAwakeEventTechArea(id, true);
    for (const std::string& id : ids) CreateOneItemAwakeEventTechArea(id, false);
    // One rebuild after the last row places all the new rows at once.
    if (Content) UIManager::Instance().ForceRebuildLayoutImmediate(Content->transform());
}

void UIAnotherAwakeEventComplete::CreateOneItemAwakeEventTechArea(const std::string& id, bool isBonusTech) {
    if (!Content) return;
    // The template of this name is registered in UIAwakeEventDisplay::Build(), which has to run
    // before the first row is created.
    platform::Transform* t = Factory::Instance().Create("UIItemAwakeEventTechArea", platform::Vector3::zero(),
                                                        platform::Quaternion::identity(), Content->transform());
    if (auto* area = t ? t->gameObject()->GetComponent<UIItemAwakeEventTechArea>() : nullptr) area->Init(id, isBonusTech);
}

void UIAnotherAwakeEventComplete::OnClickBtnClose() {
    CancelKeyManager::Instance().RemoveCancelAction(HideAction(this));
    Hide();
}

void UIAnotherAwakeEventComplete::OnClickMask(platform::GameObject*, platform::PointerEventData* pointer) {
    if (pointer && pointer->button == platform::PointerButton::Left) OnClickBtnClose();
}

// The mask goes off at once, so the panel counts as closed and the screen behind it takes clicks
// again while the frame still shrinks.
void UIAnotherAwakeEventComplete::Hide() {
    if (!Mask || !Title) return;
    Mask->SetActive(false);
    platform::Transform* frame = Title->transform();
    UIAwakeEventDisplay* list = UIAwakeEventDisplay::Instance.Get();
    platform::Transform* entries = list && list->Content ? list->Content->transform() : nullptr;
    // The last child is the newest entry, as AddAwakeEvent() creates the entry before it opens the
    // panel. With no list or no entries the frame shrinks where it stands.
    if (entries && entries->childCount() > 0)
        platform::Tween::Move(frame, entries->GetChild(entries->childCount() - 1)->position(), CloseTime)
            .SetEase(platform::Ease::Linear);
    // The cleanup hangs on the scale tween because that one runs in either case, while the move is
    // optional. The rows stay until then and shrink with the frame.
    platform::Tween::Scale(frame, 0.0f, CloseTime).OnComplete([this] {
        if (Content) Factory::Instance().DestroyChildren(Content->transform(), 0);
        if (Title) Title->gameObject()->SetActive(false);
    });
}
