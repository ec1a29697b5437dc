/*
 * Plays one star node's event on a panel built in code. A clicked node either runs a clue dialog
 * without the panel, or shows the panel and loads the event's row; the end of the show transition
 * starts the description, whose finish callback brings in the choices. A picked choice comes back
 * through the dispatcher, applies its effects and leads to further choices or to the closing
 * steps. IsLast lets a click close the panel, and IsStartingStage blocks that again while a stage
 * is starting.
 */
#include "ui/UIPanelEvent.h"

#include "campaign/StrategyManager.h"
#include "campaign/TechEffect.h"
#include "input/CancelKeyManager.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/GameEventDispatcher.h"
#include "core/TimerManager.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/MyValue.h"
#include "data/QuestionSet.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/EventHandlers.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/PointerEventData.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/UIFactory.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "save/SaveData.h"
#include "starmap/StarNode.h"
#include "ui/DialogManager.h"
#include "ui/UIItemEventSelect.h"
#include "ui/UIManager.h"
#include "ui/PanelButton.h"

namespace {
// Passes left and right clicks on a full-panel catcher to its owner.
class ClickRelay : public platform::Component, public platform::IPointerClickHandler {
public:
    std::function<void(platform::PointerButton)> onClick;
    void OnPointerClick(platform::PointerEventData& data) override {
        if (onClick) onClick(data.button);
    }

protected:
    bool WantsFrameCalls() const override { return false; }
};

std::vector<std::string> Texts(const std::vector<MyStringPtr>& list) {
    std::vector<std::string> out;
    for (const auto& v : list) out.push_back(ValueOr(v));
    return out;
}
std::string T(const TranslatedStringPtr& v) {
    return v ? v->ToString() : std::string{};
}

// Kills by target and tags the new tween with the same target, so a new fade replaces the old one
// and ClearSelection can stop it by killing the group.
void FadeTo(platform::CanvasGroup* cg, float to, float time) {
    platform::Tween::Kill(cg);
    platform::Tween::Fade(cg, to, time).SetTarget(cg);
}

// A button with the other panels' plate and light text on it.
platform::Button* PanelButton(const char* name, platform::Transform* parent) {
    auto* button = CreatePanelButton(name, parent, {220, 56});
    SetLightLabel(button, 24);
    return button;
}

void SetButtonText(platform::Button* button, const char* key) {
    if (auto* label = button->gameObject()->GetComponentInChildren<platform::Label>(true))
        label->SetText(TranslatedString::Get(key)->ToString());
}
}  // namespace

// A later sibling lies over an earlier one, so the order of creation decides what covers what and
// which object catches a click. The other methods use these widgets without null checks and rely
// on this having run.
void UIPanelEvent::BuildUI() {
    using platform::UIFactory;
    platform::Transform* root = transform();
    if (auto* rect = platform::RectTransform::Of(gameObject())) rect->StretchToParent();
    PanelCG = gameObject()->GetOrAddComponent<platform::CanvasGroup>();
    Mask = UIFactory::CreateImage("Mask", root, {1920, 1080}, platform::Color{0, 0, 0, 0.6f});
    Name = UIFactory::CreateLabel("Name", root, "", 32, {800, 40});
    platform::RectTransform::Of(Name->gameObject())->SetAnchoredPosition({0, 420});
    Illustration = UIFactory::CreateImage("Illustration", root, {600, 300});
    platform::RectTransform::Of(Illustration->gameObject())->SetAnchoredPosition({0, 220});
    DescScroll = UIFactory::CreateScrollView("DescScroll", root, {800, 300});
    DescContent = DescScroll->content();
    // Kept off the box's edges, so that the text reads inside it.
    DescContent->gameObject()->AddComponent<platform::VerticalLayoutGroup>()->SetPadding({16, 16, 12, 12});
    auto* selections = UIFactory::CreateObject("EventSelectionContent", root);
    selections->SetAnchoredPosition({0, -250});
    EventSelectionContent = selections;
    Money = UIFactory::CreateObject("Money", root)->gameObject()->AddComponent<platform::CanvasGroup>();
    // Kept off the bottom right corner, so that it stays on a screen narrower than 16:9.
    auto* buttons = UIFactory::CreateObject("BtnNode", root);
    // The offset counts from the parent's bottom right corner: with a parent 1920 wide the node
    // sits at x 1660, with one 1440 wide at x 1180.
    buttons->SetAnchors({1, 0}, {1, 0});
    buttons->SetAnchoredPosition({-260, 90});
    BtnNode = buttons->gameObject()->AddComponent<platform::CanvasGroup>();
    BtnCheckGalaxy = PanelButton("BtnCheckGalaxy", buttons->transform());
    auto* closeParent = UIFactory::CreateObject("BtnCloseNode", root);
    closeParent->SetAnchoredPosition({0, -480});
    BtnClose = PanelButton("BtnClosePanel", closeParent->transform());
    // The click catcher lies over the texts and under the choices and buttons.
    ClickMask = UIFactory::CreateImage("ClickMask", root, {1920, 1080}, platform::Color{0, 0, 0, 0});
    // Mask, Name, Illustration and DescScroll hold four places in a row, so with Mask at 0 the
    // catcher goes to 4 and the choices and buttons come after it. A widget added among those four
    // needs a higher number here.
    ClickMask->transform()->SetSiblingIndex(Mask->transform()->GetSiblingIndex() + 4);
    CheckGalaxyMask =
        UIFactory::CreateImage("CheckGalaxyMask", root, {1920, 1080}, platform::Color{0, 0, 0, 0});
    // The galaxy view fades the whole panel out but its own back button, which sits where the galaxy
    // button was.
    CheckGalaxyMask->rectTransform()->StretchToParent();
    CheckGalaxyMask->gameObject()->AddComponent<platform::CanvasGroup>()->SetIgnoreParentGroups(true);
    BtnCheckGalaxyBack = PanelButton("BtnCheckGalaxyBack", CheckGalaxyMask->transform());
    auto* back = platform::RectTransform::Of(BtnCheckGalaxyBack->gameObject());
    back->SetAnchors({1, 0}, {1, 0});
    back->SetAnchoredPosition({-260, 90});
    CheckGalaxyMask->gameObject()->SetActive(false);

    // OnDestroy removes these listeners by the same event, owner and method, so one added here
    // needs its counterpart there.
    auto& events = GameEventDispatcher::Instance();
    events.AddListener(CommonValue::GameEvent_Strategy_ClickStarNodeWithEvent, this,
                       &UIPanelEvent::OnClickStarNode);
    events.AddListener(CommonValue::GameEvent_Strategy_PlayerSelectEvent, this,
                       &UIPanelEvent::OnPlayerSelectEvent);
    auto* relay = ClickMask->gameObject()->AddComponent<ClickRelay>();
    relay->onClick = [this](platform::PointerButton b) {
        if (b == platform::PointerButton::Left || b == platform::PointerButton::Right) OnClickMask();
    };
    auto* galaxyRelay = CheckGalaxyMask->gameObject()->AddComponent<ClickRelay>();
    galaxyRelay->onClick = [this](platform::PointerButton b) {
        if (b == platform::PointerButton::Left) OnClickCheckGalaxyMask();
    };
    BtnCheckGalaxyBack->onClick.AddListener([this] { OnClickCheckGalaxyButton(); });
    BtnCheckGalaxy->onClick.AddListener([this] { OnClickBtnCheckGalaxy(); });
    BtnClose->onClick.AddListener([this] { OnClickBtnClosePanel(); });
}

void UIPanelEvent::OnDestroy() {
    auto& events = GameEventDispatcher::Instance();
    events.RemoveListener(CommonValue::GameEvent_Strategy_ClickStarNodeWithEvent, this,
                          &UIPanelEvent::OnClickStarNode);
    events.RemoveListener(CommonValue::GameEvent_Strategy_PlayerSelectEvent, this,
                          &UIPanelEvent::OnPlayerSelectEvent);
}

void UIPanelEvent::SetCloseButtonShown(bool shown) {
    ExtendFunc::TrySetActive(BtnClose->transform()->parent()->gameObject(), shown);
}

// A row with a clue dialog never shows the panel: the dialog's end callback runs the closing
// steps, then either starts a stage or reports the event as finished, not both. It holds the row
// by shared pointer, which keeps the row alive until then. A null node or an event id without a
// row changes nothing.
void UIPanelEvent::OnClickStarNode(StarNode* node) {
    if (!node) return;
    auto row = ConfigManager::Instance().GetConfig<ConfigEvent>()->GetItem(node->EventID);
    if (!row) return;
    const std::string clue = row->ClueDialog ? row->ClueDialog->Value() : std::string{};
    if (!clue.empty()) {
        DialogManager::Instance().StartDialog(clue, [this, row] {
            OnEventFinish(row);
            const auto stages = Texts(row->StartStage);
            if (!stages.empty())
                StrategyManager::Instance().StartStage(stages, -1, nullptr);
            else
                GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_PlayerFinishEvent,
                                                         row.get());
        });
        return;
    }
    Show();
    SelectNode = node;
    Init(node->EventID);
}

void UIPanelEvent::Init(const std::string& id) {
    ConfigLine = ConfigManager::Instance().GetConfig<ConfigEvent>()->GetItem(id);
    IsLast = false;
    IsStartingStage = false;
    SetCloseButtonShown(false);
    Refresh();
}

// Brings a reused panel back to a blank state, so that no text, choice or galaxy view of the
// previous event remains. A null ConfigLine gives an empty name and no picture.
void UIPanelEvent::Refresh() {
    SetButtonText(BtnCheckGalaxy, "Menu|Check_Galaxy");
    SetButtonText(BtnCheckGalaxyBack, "Menu|Back");
    SetButtonText(BtnClose, "Menu|Close_Panel");
    ExtendFunc::TrySetActive(ClickMask->gameObject(), true);
    ExtendFunc::TrySetActive(Money->gameObject(), false);
    ExtendFunc::SetText(Name, ConfigLine ? T(ConfigLine->Name) : std::string{}, true);
    UIManager::Instance().ForceRebuildLayoutImmediate(Name->transform()->parent());
    const bool hasPicture = ConfigLine && ConfigLine->Illustration;
    ExtendFunc::TrySetActive(Illustration->gameObject(), hasPicture);
    if (hasPicture) Illustration->SetSprite(ConfigLine->Illustration->RelativePath);
    ClearDesc();
    ClearSelection();
    // A hide with the galaxy view open switches off its catcher but leaves PanelCG at 0 and Mask
    // off; this call restores both.
    OnClickCheckGalaxyMask();
}

void UIPanelEvent::OnShowViewStart() {
    // No cancel action: the cancel key does not close the event.
    CancelKeyManager::Instance().SetBlocked(true);
    // Records that the block was taken here, so OnHideViewStart lifts it once and leaves it alone
    // if no show came before.
    m_hasCancelBlock = true;
}

void UIPanelEvent::OnShowViewFinished() {
    StartShowDesc();
}

void UIPanelEvent::OnHideViewStart() {
    if (m_hasCancelBlock) CancelKeyManager::Instance().SetBlocked(false);
    m_hasCancelBlock = false;
    // The back button ignores the panel's fade, so it leaves with the hide rather than after it.
    ExtendFunc::TrySetActive(CheckGalaxyMask->gameObject(), false);
}

void UIPanelEvent::OnHideViewFinished() {
    // ConfigLine is not cleared with the node: OnClickMask still reads it after Hide, and Init
    // replaces it for the next event.
    SelectNode = nullptr;
    IsStartingStage = false;
}

void UIPanelEvent::StartShowDesc() {
    ExtendFunc::TrySetActive(ClickMask->gameObject(), true);
    if (!ConfigLine) return;
    AppendText(T(ConfigLine->Desc), true, [this] {
        ShowSelection(
            Texts(ConfigLine->EventSelections), [this] { FinishRefresh(); }, true);
    });
}

// Adds a new label below the earlier ones, so a choice's outcome follows the description in the
// same scroll box. The scrolling form hands finish to ScrollText, while the plain form calls it
// before returning.
void UIPanelEvent::AppendText(const std::string& text, bool isScroll, Action finish) {
    platform::Label* block =
        platform::UIFactory::CreateLabel("PanelEventDescPrefab", DescContent->transform(), "", 24, {780, 60});
    if (isScroll) {
        ExtendFunc::ScrollText(block, text, std::move(finish));
        // The rebuild comes before the scroll, because the bottom is known only once the content's
        // height includes the new label.
        platform::LayoutRebuilder::ForceRebuildLayoutImmediate(DescContent);
        DescScroll->ScrollToBottom();
        return;
    }
    ExtendFunc::SetText(block, text, true);
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(DescContent);
    DescScroll->ScrollToBottom();
    if (finish) finish();
}

// Replaces the current choices with the given ones. All rows are created and placed at once with
// alpha 0, and timers then fade them in one by one. An empty list means that the event has ended.
void UIPanelEvent::ShowSelection(const std::vector<std::string>& list, Action callback, bool isAnimArea) {
    ClearSelection();
    auto settings = ConfigGlobalSetting::GetConfig();
    const float whole = settings && settings->BattleResultRewardAppearTimeInterval
                            ? settings->BattleResultRewardAppearTimeInterval->Value()
                            : 0.0f;
    // With a setting of 0.4 and three choices, interval is 0.2. With isAnimArea the fades start at
    // 0.4, 0.6 and 0.8 and the closing timer is set to 1.0; without it they start at 0, 0.2 and
    // 0.4 and the timer is set to 0.6. A missing setting makes every delay and fade 0.
    const float interval = whole / 2, start = isAnimArea ? whole : 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto* rect =
            platform::UIFactory::CreateObject(EventSelectionPrefabName, EventSelectionContent->transform());
        rect->SetAnchoredPosition({0, -60.0f * static_cast<float>(i)});
        auto* item = rect->gameObject()->AddComponent<UIItemEventSelect>();
        item->Init(list[i]);
        item->CanvasGroup->SetAlpha(0);
        // ClearSelection can destroy the row before its timer fires and does not cancel the timer,
        // so the callback must be able to tell that the row is gone.
        platform::Weak<UIItemEventSelect> weak(item);
        TimerManager::Instance().SetTimer(start + interval * static_cast<float>(i), [this, weak, interval] {
            UIItemEventSelect* it = weak.Get();
            // A row without a ConfigLine stays at alpha 0, yet keeps its place in the column and
            // its slot in the timing.
            if (!it || !it->gameObject()->activeInHierarchy() || !it->ConfigLine) return;
            FadeTo(it->CanvasGroup, 1, interval);
            if (ValueOr(it->ConfigLine->IsShowMoney)) FadeInMoney(interval);
        });
    }
    const bool any = !list.empty();
    // Counting list.size() intervals lands one interval after the last fade starts, which is when
    // that fade ends. The button group appears only along with choices; for an empty list it stays
    // at the 0 set by ClearSelection.
    TimerManager::Instance().SetTimer(start + interval * static_cast<float>(list.size()),
                                      [this, any, interval, callback] {
                                          if (any) FadeTo(BtnNode, 1, interval);
                                          if (callback) callback();
                                      });
    if (!any) {
        IsLast = true;
        SetCloseButtonShown(true);
        ExtendFunc::TrySetActive(ClickMask->gameObject(), true);
    }
}

void UIPanelEvent::ClearSelection() {
    // SelectionItems returns a separate vector, so removing the rows from their parent does not
    // disturb this loop.
    for (UIItemEventSelect* item : SelectionItems()) platform::DestroyImmediate(item->gameObject());
    ExtendFunc::TrySetActive(Money->gameObject(), false);
    // A fade still running would raise the alpha again after the reset, so it is killed first.
    platform::Tween::Kill(BtnNode);
    BtnNode->SetAlpha(0);
}

void UIPanelEvent::ClearDesc() {
    // Reads childCount afresh each round and relies on DestroyImmediate detaching the child at
    // once; with a deferred destroy the count would not fall and the loop would not end.
    platform::Transform* t = DescContent->transform();
    while (t->childCount() > 0) platform::DestroyImmediate(t->GetChild(t->childCount() - 1)->gameObject());
}

std::vector<UIItemEventSelect*> UIPanelEvent::SelectionItems() const {
    std::vector<UIItemEventSelect*> items;
    platform::Transform* t = EventSelectionContent->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* item = t->GetChild(i)->gameObject()->GetComponent<UIItemEventSelect>())
            items.push_back(item);
    return items;
}

std::vector<platform::Label*> UIPanelEvent::TextBlocks() const {
    std::vector<platform::Label*> blocks;
    platform::Transform* t = DescContent->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* label = t->GetChild(i)->gameObject()->GetComponent<platform::Label>())
            blocks.push_back(label);
    return blocks;
}

void UIPanelEvent::FadeInMoney(float time) {
    // Several choices can ask for the money display, each from its own timer. The first starts the
    // fade and the later ones return here, so it is not thrown back to 0 midway. ClearSelection
    // switches the object off, which readies it for the next set.
    if (Money->gameObject()->activeSelf()) return;
    Money->gameObject()->SetActive(true);
    Money->SetAlpha(0);
    FadeTo(Money, 1, time);
}

void UIPanelEvent::FinishRefresh() {
    ExtendFunc::TrySetActive(ClickMask->gameObject(), false);
}

// Works in a fixed order: the node's structures, effects, save record, outcome text, then further
// choices or the closing steps. The dispatcher also reaches a hidden panel, which must ignore the
// choice, as must one whose stage is already starting.
void UIPanelEvent::OnPlayerSelectEvent(ItemConfigEventSelection* config) {
    if (!config || !IsVisible() || IsStartingStage) return;
    if (SelectNode) {
        if (config->BuildStructure && !config->BuildStructure->Value().empty())
            SelectNode->BuildStructure(config->BuildStructure->Value(), true, true, true);
        if (config->RemoveStructure && !config->RemoveStructure->Value().empty())
            SelectNode->RemoveStructure(true, false);
    }
    const auto effects = Texts(config->Effects);
    for (const auto& id : effects) TechEffect::Trigger(id, false);
    // Ids are appended without a check for duplicates, so an effect triggered twice is listed
    // twice. Without save data the effects still fire but are not recorded.
    if (SaveData::Data)
        SaveData::Data->EventEffects.insert(SaveData::Data->EventEffects.end(), effects.begin(),
                                            effects.end());

    AppendText(TranslatedString::Get("Punctuation|EmptyLine")->ToString() + T(config->Desc), true, nullptr);
    ExtendFunc::TrySetActive(ClickMask->gameObject(), true);
    if (!config->EventSelections.empty()) {
        // The outcome text was given no finish callback and isAnimArea is false, so these choices
        // do not wait for the text to end.
        ShowSelection(
            Texts(config->EventSelections), [this] { FinishRefresh(); }, false);
        return;
    }
    ClearSelection();
    IsLast = true;
    SetCloseButtonShown(true);
    auto row = ConfigLine;
    OnEventFinish(row);
    const auto stages = row ? Texts(row->StartStage) : std::vector<std::string>{};
    if (!stages.empty()) {
        // Raised before the call, so it already holds if StartStage calls back at once. Init or
        // the end of the hide lowers it again.
        IsStartingStage = true;
        platform::Weak<UIPanelEvent> self(this);
        StrategyManager::Instance().StartStage(stages, -1, [self] {
            if (UIPanelEvent* panel = self.Get()) panel->Hide();
        });
    }
}

// Closing steps shared by the panel and the clue dialog. If the row has a question, its
// after-effects wait for the popup's callback, which keeps its own shared pointer to the row;
// otherwise they are applied before this returns.
void UIPanelEvent::OnEventFinish(const std::shared_ptr<ItemConfigEvent>& config) {
    if (!config) return;
    if (ValueOr(config->IsMetOverlord)) {
        if (SaveData::Data) SaveData::Data->IsMetOverlord = true;
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_OverlordConfirmed, false);
    }
    if (!config->AfterQuestionDialog) {
        TriggerAfterEffects(config);
        return;
    }
    const auto& q = *config->AfterQuestionDialog;
    const platform::Sprite* icon = q.IconSprite();
    UIManager::Instance().PopQuestion("", T(q.Desc), icon ? icon->imagePath : std::string{},
                                      [this, config] { TriggerAfterEffects(config); });
}

void UIPanelEvent::TriggerAfterEffects(const std::shared_ptr<ItemConfigEvent>& config) {
    if (!config || config->AfterEffects.empty()) return;
    const auto effects = Texts(config->AfterEffects);
    for (const auto& id : effects) TechEffect::Trigger(id, false);
    if (SaveData::Data)
        SaveData::Data->EventEffects.insert(SaveData::Data->EventEffects.end(), effects.begin(),
                                            effects.end());
}

void UIPanelEvent::OnClickMask() {
    // Once the stage start is under way the transition takes the panel away; a click must not also
    // finish the node's event.
    if (!IsLast || IsStartingStage) return;
    // Hide can refuse, and the finish event is then not sent.
    if (!Hide()) return;
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_PlayerFinishEvent,
                                             ConfigLine.get());
}

// The panel is hidden by alpha and not deactivated, so its choices stay active and those still due
// to fade in pass the activeInHierarchy check in ShowSelection.
void UIPanelEvent::OnClickBtnCheckGalaxy() {
    ExtendFunc::TrySetActive(CheckGalaxyMask->gameObject(), true);
    PanelCG->SetAlpha(0);
    ExtendFunc::TrySetActive(Mask->gameObject(), false);
}

void UIPanelEvent::OnClickCheckGalaxyMask() {
    ExtendFunc::TrySetActive(CheckGalaxyMask->gameObject(), false);
    PanelCG->SetAlpha(1);
    ExtendFunc::TrySetActive(Mask->gameObject(), true);
}
