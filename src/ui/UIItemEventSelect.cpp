/*
 * Builds a choice button in Awake, fills it from a selection row or a plain text, and dispatches
 * the pick as a game event. Init settles which row applies before it sets the icon, the texts and
 * whether the button reacts. The pointer handlers open and close a pop-up filled from that same
 * row. The conversation variant sends its Index along with the row, which is null for a text-only
 * choice.
 */
#include "ui/UIItemEventSelect.h"

#include <set>

#include "battle/PlayerManager.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/GameEventDispatcher.h"
#include "core/Util.h"
#include "data/CellConvert.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/MyString.h"
#include "data/tables/StarMapTables.h"
#include "effects/Checker.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "platform/engine/Transform.h"
#include "ui/UIItemCommunicationSelect.h"
#include "ui/UIManager.h"

void UIItemEventSelect::Awake() {
    BaseUI::Awake();
    CanvasGroup = gameObject()->AddComponent<platform::CanvasGroup>();
    Btn = platform::UIFactory::CreateButton("Btn", transform(), "", {500, 50});
    // The panel buttons' plate, light text over it.
    if (auto* face = dynamic_cast<platform::Image*>(Btn->targetGraphic())) face->SetSprite("ui/button_panel.png");
    Icon = platform::UIFactory::CreateImage("Icon", Btn->transform(), {40, 40});
    // Together with the labels' setting below, this leaves the button's own face to receive the
    // pointer.
    Icon->SetRaycastTarget(false);
    platform::RectTransform::Of(Icon->gameObject())->SetAnchoredPosition({-222, 0});
    Name = platform::UIFactory::CreateLabel("Name", Btn->transform(), "", 22, {400, 26});
    Desc = platform::UIFactory::CreateLabel("Desc", Btn->transform(), "", 18, {400, 22});
    for (platform::Label* label : {Name, Desc}) {
        label->SetAlignment(platform::TextAlignment::Center);
        label->SetColor(platform::Color::white());
        label->SetRaycastTarget(false);
    }
    Desc->SetColor(platform::Color(0.75f, 0.82f, 0.92f, 1));
    // With centred pivots this 22 high line spans -24 to -2, and the 26 high name, raised to 11,
    // spans -2 to 24, so the two meet without overlapping inside the 50 high button.
    platform::RectTransform::Of(Desc->gameObject())->SetAnchoredPosition({0, -13});
    Btn->onClick.AddListener([this] { OnClick(); });
}

void UIItemEventSelect::Init(const std::string& id) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigEventSelection>();
    ConfigLine = table->GetItem(id);
    // A chance may swap the choice for another row, which is tested again; a row met twice ends it.
    std::set<std::string> seen;
    // With rows A and B that always swap to each other, A leads to B and B back to A; A is then
    // already in the set, so the loop ends on A.
    while (ConfigLine && ConfigLine->ProbabilityToAnother.size() >= 2 && seen.insert(ConfigLine->ID).second) {
        const auto& p = ConfigLine->ProbabilityToAnother;
        // A failed roll keeps the current row.
        if (!Util::Probability(CellConvert::ToFloat(p[0] ? p[0]->Value() : std::string{}))) break;
        ConfigLine = table->GetItem(p[1] ? p[1]->Value() : std::string{});
    }
    // A swap can also lead to an id without a row; the widgets are then left as they are.
    if (!ConfigLine) return;
    ExtendFunc::TrySetActive(Icon->gameObject(), ConfigLine->Icon != nullptr);
    if (ConfigLine->Icon) Icon->SetSprite(ConfigLine->Icon->RelativePath);
    // A choice with a condition on the human side is offered only while it holds.
    const std::string checker = MyString::ToText(ConfigLine->Checker);
    Player* human = PlayerManager::Instance().GetMainPlayer();
    const bool enabled = checker.empty() || Checker::Check(checker, human, nullptr, nullptr, nullptr, human, nullptr);
    Btn->SetInteractable(enabled);
    auto text = [](const TranslatedStringPtr& t) { return t ? t->ToString() : std::string{}; };
    // A choice whose condition fails stays visible but cannot be clicked, and shows its own detail
    // text instead of the normal one.
    const std::string detail = text(enabled ? ConfigLine->Detail : ConfigLine->DetailIfCheckerIsFail);
    ExtendFunc::TrySetActive(Desc->gameObject(), !detail.empty());
    ExtendFunc::SetText(Desc, detail, true);
    const std::string name = text(ConfigLine->Name);
    ExtendFunc::TrySetActive(Name->gameObject(), !name.empty());
    ExtendFunc::SetText(Name, name, true);
    // The name moves up to make room for a detail line under it.
    platform::RectTransform::Of(Name->gameObject())->SetAnchoredPosition({0, detail.empty() ? 0.0f : 11.0f});
}

void UIItemEventSelect::OnPointerEnter(platform::PointerEventData& data) {
    (void)data;
    // An open box blocks a second one, so a repeated enter event does not stack pop-ups.
    if (!Btn->interactable() || !ConfigLine || DescBox) return;
    auto* rect = platform::RectTransform::Of(gameObject());
    const platform::Vector2 size = rect ? rect->sizeDelta() : platform::Vector2{};
    auto text = [](const MyStringPtr& v) { return v ? v->Value() : std::string{}; };
    // The offset is half the item's size, so a size of 500 by 50 gives 250 and 25.
    DescBox = platform::Weak<UIPopDescBox>(UIManager::Instance().PopDescBoxAtPos(
        transform()->position(), {size.x / 2, size.y / 2, 0},
        ConfigLine->PopIcon ? ConfigLine->PopIcon->RelativePath : std::string{}, text(ConfigLine->PopName),
        text(ConfigLine->PopDesc), text(ConfigLine->PopCard), 1, 0));
}

void UIItemEventSelect::OnPointerExit(platform::PointerEventData& data) {
    (void)data;
    // The reference is weak because the box can disappear on its own; then there is nothing to
    // hide and only the reference is reset.
    if (UIPopDescBox* box = DescBox.Get()) UIManager::Instance().HideDescBox(box);
    DescBox.Reset();
}

void UIItemEventSelect::OnDestroy() {
    // An item that goes away under the pointer may get no exit event, so its pop-up is closed here
    // too.
    if (UIPopDescBox* box = DescBox.Get()) UIManager::Instance().HideDescBox(box);
    DescBox.Reset();
    ConfigLine = nullptr;
    BaseUI::OnDestroy();
}

void UIItemEventSelect::OnClick() {
    // Listeners receive a bare pointer, null when no row is set; ownership stays with the shared
    // pointers.
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_PlayerSelectEvent,
                                             ConfigLine.get());
}

void UIItemCommunicationSelect::InitWithTextOnly(const std::string& text) {
    // Without a row OnPointerEnter opens no pop-up, and OnClick reports null for the row.
    ConfigLine = nullptr;
    ExtendFunc::TrySetActive(Icon->gameObject(), false);
    ExtendFunc::TrySetActive(Desc->gameObject(), false);
    ExtendFunc::TrySetActive(Name->gameObject(), !text.empty());
    ExtendFunc::SetText(Name, text, true);
    // A text-only choice has no condition, so a disabled state left by an earlier Init is undone.
    Btn->SetInteractable(true);
}

void UIItemCommunicationSelect::OnClick() {
    // Index is what tells text-only choices apart, so whoever creates them has to set it.
    GameEventDispatcher::Instance().Dispatch(
        CommonValue::GameEvent_Strategy_PlayerSelectCommunicationSelection, ConfigLine.get(), Index);
}
