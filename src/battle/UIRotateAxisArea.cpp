/*
 * Runs a small modal question over the battlefield. Show stores the cell, the card and a callback,
 * and Update then keeps the buttons at the cell's place on screen. The turn buttons don't touch
 * the card or the overlay; they send a wheel event for others to handle. The answer buttons reach
 * the overlay through its static Instance, and OK or Cancel hands the result to the callback, then
 * clears the state and switches the object off.
 */
#include "battle/UIRotateAxisArea.h"

#include <string>

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/TranslatedString.h"
#include "data/records/OneCard.h"
#include "input/MouseManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIManager.h"

namespace {
// The tutorial's air strike must be aimed along axis 1 before it may be confirmed.
constexpr const char* GuideAirStrikeCard = "main_card_new_guide_3_air_strike_guide";
constexpr int GuideAirStrikeAxis = 1;
// Where OK and Cancel sit from the target cell's centre, in interface units.
constexpr float AnswersDrop = 90;
// The two centres are 100 apart and each button is 80 wide, which leaves a gap of 20 between them.
constexpr float AnswersSideOffset = 50;

template <class T>
T* AddButton(const char* name, platform::Transform* parent, const std::string& text, platform::Vector2 at) {
    auto* button = platform::UIViewButton::Create("General", name, parent, text, {80, 40});
    platform::RectTransform::GetOrAdd(button->gameObject())->SetAnchoredPosition(at);
    return button->gameObject()->AddComponent<T>();
}
}  // namespace

UIRotateAxisArea* UIRotateAxisArea::Build(platform::Transform* parent) {
    auto* go = platform::GameObject::Create("RotateAxisArea", parent);
    platform::RectTransform::GetOrAdd(go);
    auto* node = platform::GameObject::Create("Node", go->transform());
    platform::RectTransform* rect = platform::RectTransform::GetOrAdd(node);
    // Around the target cell: the turns beside it, the answers below it.
    AddButton<UIBtnRotateAxis>("BtnRotateAxisClockwise", node->transform(), "<", {-120, 0})->Direction = -1;
    AddButton<UIBtnRotateAxis>("BtnRotateAxisCounterClockwise", node->transform(), ">", {120, 0})->Direction = 1;
    AddButton<UIBtnRotateAxisOK>("BtnRotateAxisOK", node->transform(), TranslatedString::Get("Menu|Sure")->ToString(), {-AnswersSideOffset, -AnswersDrop});
    AddButton<UIBtnRotateAxisCancel>("BtnRotateAxisCancel", node->transform(), "X", {AnswersSideOffset, -AnswersDrop});
    auto* area = go->AddComponent<UIRotateAxisArea>();
    area->Node = rect;
    return area;
}

void UIRotateAxisArea::Awake() {
    BaseUI::Awake();
    Instance = this;
    gameObject()->SetActive(false);
}

// Clears Instance only if it still points here, so a newer overlay that took the place stays
// reachable.
void UIRotateAxisArea::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    BaseUI::OnDestroy();
}

void UIRotateAxisArea::Update() {
    BaseUI::Update();
    Refresh();
}

// Calling this while the overlay is open replaces the stored callback, and the earlier one never
// gets an answer. Refresh runs at once so the buttons don't wait for the next Update to leave
// their last position.
void UIRotateAxisArea::Show(HexCell* focusOnCell, Card* card, std::function<void(bool)> callback) {
    gameObject()->SetActive(true);
    NowCard = card;
    FinishCall = std::move(callback);
    Center = focusOnCell;
    Refresh();
}

void UIRotateAxisArea::Refresh() {
    if (!Center || !Node) return;
    Node->transform()->SetPosition(UIManager::Instance().WorldPosToUICameraWorldPos(Center->Position()));
    PlaceAnswers();
}

// OK and Cancel go below the cell, or above it where below they would fall on the hand's cards or
// off the screen: a cell just above the hand would leave them under the cards, out of reach.
void UIRotateAxisArea::PlaceAnswers() {
    auto* ok = UIBtnRotateAxisOK::Instance();
    auto* cancel = UIBtnRotateAxisCancel::Instance();
    if (!ok || !cancel) return;
    auto* okRect = platform::RectTransform::Of(ok->gameObject());
    auto* cancelRect = platform::RectTransform::Of(cancel->gameObject());
    if (!okRect || !cancelRect) return;
    auto place = [&](float y) {
        okRect->SetAnchoredPosition({-AnswersSideOffset, y});
        cancelRect->SetAnchoredPosition({AnswersSideOffset, y});
    };
    // The buttons are put below first because the test needs their real screen rectangles there.
    // Starting from below on each pass also brings them back down once the way is clear. Both
    // share one y, so testing the OK button alone against the screen's bottom edge is enough.
    place(-AnswersDrop);
    const platform::Rect below = okRect->GetScreenRect();
    bool blocked = below.yMin() < 0;
    if (Player* human = PlayerManager::Instance().GetMainPlayer())
        for (Card* card : human->Hand)
            if (auto* slot = card ? platform::RectTransform::Of(card->gameObject()) : nullptr)
                blocked = blocked || slot->GetScreenRect().Overlaps(below) ||
                          slot->GetScreenRect().Overlaps(cancelRect->GetScreenRect());
    if (blocked) place(AnswersDrop);
}

void UIRotateAxisArea::OK() {
    // A refused confirmation returns before the callback is taken, so the overlay stays open and
    // the player can turn the axis and press OK again.
    if (NowCard && NowCard->ThisOneCard && NowCard->ThisOneCard->ID == GuideAirStrikeCard && NowCard->Owner &&
        NowCard->Owner->GetCastAxis() != GuideAirStrikeAxis)
        return;
    // The callback is moved out and the member cleared before the call, so a callback that leads
    // back into OK or Cancel can't be run twice. Close comes after it, so Center and NowCard are
    // still set while it runs.
    auto call = std::move(FinishCall);
    FinishCall = nullptr;
    if (call) call(true);
    Close();
}

void UIRotateAxisArea::Cancel() {
    auto call = std::move(FinishCall);
    FinishCall = nullptr;
    if (call) call(false);
    // Cancel closes whatever the axis: the guide's axis rule only holds back a confirmation.
    Close();
}

void UIRotateAxisArea::Hide() {
    FinishCall = nullptr;
    Close();
}

// With Center null, Refresh returns early and no longer touches the cell.
void UIRotateAxisArea::Close() {
    Center = nullptr;
    NowCard = nullptr;
    gameObject()->SetActive(false);
}

// ---- buttons ----

void UIBtnRotateAxis::Awake() {
    UIBtn::Awake();
    if (!Notify) {
        Notify = platform::GameObject::Create("Notify", transform())->AddComponent<platform::ParticleSystem>();
        Notify->playOnAwake = false;
    }
    // Build makes two buttons of this class and both write here, so Instance() gives whichever
    // woke last.
    s_instance = platform::Weak<UIBtnRotateAxis>(this);
}

void UIBtnRotateAxis::OnClick() {
    UIBtn::OnClick();
    // A click counts as one wheel step of -1 or 1, and is dropped while wheel input is switched
    // off.
    if (MouseManager::Instance().IsOpenMouseScrollWheel)
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Input_PlayerMouseScrollWheelRaw,
                                                 static_cast<float>(Direction));
}

// Checking isPlaying first makes repeated calls harmless: a running effect isn't started again.
void UIBtnRotateAxis::ShowNotify(bool isShow) {
    if (!Notify) return;
    if (isShow && !Notify->isPlaying())
        Notify->Play(true);
    else if (!isShow && Notify->isPlaying())
        Notify->Stop(true);
}

void UIBtnRotateAxisOK::Awake() {
    UIBtn::Awake();
    s_instance = platform::Weak<UIBtnRotateAxisOK>(this);
}

void UIBtnRotateAxisOK::OnClick() {
    UIBtn::OnClick();
    if (UIRotateAxisArea* area = UIRotateAxisArea::Instance) area->OK();
}

void UIBtnRotateAxisCancel::Awake() {
    UIBtn::Awake();
    s_instance = platform::Weak<UIBtnRotateAxisCancel>(this);
}

void UIBtnRotateAxisCancel::OnClick() {
    UIBtn::OnClick();
    if (UIRotateAxisArea* area = UIRotateAxisArea::Instance) area->Cancel();
}
