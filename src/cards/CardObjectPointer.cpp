// The card object's keywords and boxes, its hover zoom, sorting, fades and the clicks in panels.
#include "battle/Player.h"
#include "cards/Card.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/KeywordManager.h"
#include "data/MyFloat.h"
#include "data/cells/SFXPlayer.h"
#include "data/records/OneCard.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CardTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "save/UserData.h"

namespace {
// Reads a config float, with null counting as 0. ZoomOut and SetCardBGAlpha take 0 as "at once",
// so a row without a duration snaps instead of easing. Alphas go through here too, and for them
// null means fully transparent.
float Seconds(const MyFloatPtr& value) { return value ? MyFloat::ToFloat(value) : 0.0f; }
// Places where a hover scales the card without lifting it. OnPointerEnter and OnPointerExit must
// share this list, or a card could grow and not shrink again. InstallingAttachment takes clicks in
// OnPointerClickClick but is not listed, so hovering there does not scale the card.
bool IsPanelPlace(ECardInPosition pos) {
    return pos == ECardInPosition::Reward || pos == ECardInPosition::PopShow || pos == ECardInPosition::OnSale ||
           pos == ECardInPosition::WaitForAttachment || pos == ECardInPosition::UnitInfo;
}
void Play(const std::shared_ptr<SFXPlayer>& sound, platform::GameObject* at) {
    if (sound) sound->Play(at);
}
}  // namespace

// ---- keywords ----
std::vector<std::string> Card::GetSpecialKeywords(bool isIgnoreBrieflyKeyword, bool isShowCardTypeKeyword) const {
    std::vector<std::string> ids;
    if (!ConfigLine || MyBool::ToBool(ConfigLine->IsHideSpecialKeywords)) return ids;
    // With isIgnoreBrieflyKeyword false the result depends on the player's IsBrieflyKeyword
    // setting and stays empty while there is no UserData; true skips that test. The type keywords
    // further down sit behind the same test.
    if (!isIgnoreBrieflyKeyword && !(UserData::Data && UserData::Data->IsBrieflyKeyword)) return ids;
    if (GetIsExhaust()) ids.emplace_back("Exhaust");
    if (GetIsNihility()) ids.emplace_back("Nihility");
    if (GetIsSacrifice()) ids.emplace_back("Sacrifice");
    if (GetIsAnnihilation()) ids.emplace_back("Annihilation");
    if (MyInt::ToIntOrZero(ConfigLine->NeedBandwidthsToUse) > 0) ids.emplace_back("LimitedCurrent");
    if (GetIsBlocked()) ids.emplace_back("Block");
    if (GetIsCannotFlip()) ids.emplace_back("CannotFlip");
    if (isShowCardTypeKeyword && TypeConfigLine) {
        // The icon's own active flag picks the list, so the icon has to be up to date before
        // keywords are asked for. An empty KeywordsIfUnmulti falls back to Keywords: icon on, with
        // {} and {"A"}, gives "A".
        const bool unmulti = UnmultiIcon && UnmultiIcon->gameObject()->activeSelf();
        const auto& list = unmulti && !TypeConfigLine->KeywordsIfUnmulti.empty() ? TypeConfigLine->KeywordsIfUnmulti
                                                                                : TypeConfigLine->Keywords;
        for (const MyStringPtr& id : list)
            if (!MyString::ToText(id).empty()) ids.push_back(MyString::ToText(id));
    }
    return ids;
}

std::vector<std::string> Card::GetVitalKeywordsIDs() const {
    return ConfigLine ? ConfigLine->GetKeywordsIDs() : std::vector<std::string>{};
}
std::vector<std::string> Card::GetBaseKeywordsIDs() const { return GetSpecialKeywords(false, true); }
// Vital ids come first, then the base ones, and duplicates are kept: {A, B} and {B, C} give A, B,
// B, C. The base part goes through GetSpecialKeywords(false, true), so the result changes with the
// player's setting.
std::vector<std::string> Card::GetKeywordsIDs() const {
    std::vector<std::string> ids = GetVitalKeywordsIDs();
    for (std::string& id : GetBaseKeywordsIDs()) ids.push_back(std::move(id));
    return ids;
}

// KeywordContentList stands for the boxes on screen: a show while it is filled and a hide while it
// is empty leave the boxes alone. Asking to show a locked card opens nothing.
void Card::ShowCardKeywords(bool isShow) {
    if (isShow && !IsLocked) {
        if (KeywordContentList.empty()) {
            std::vector<std::string> vital = GetVitalKeywordsIDs();
            std::vector<std::string> base = GetBaseKeywordsIDs();
            // The ids returned here go in front of base in their own order: warheads {A, B} with
            // base {Block} become A, B, Block. vital is a local copy, so taking ids out of it does
            // not touch the config row.
            if (auto warheads = ItemConfigCard::GetAndRemoveWarheadKeywords(vital))
                base.insert(base.begin(), warheads->begin(), warheads->end());
            KeywordContentList = KeywordManager::Instance().ShowKeywordsAsideCard(vital, base, this);
        }
    } else if (!isShow && !KeywordContentList.empty()) {
        KeywordManager::Instance().HideKeywords(KeywordContentList);
        KeywordContentList.clear();
    }
    // Set on every call, even when no box changed. The zoom callbacks read this flag when their
    // tween ends, so a hide during the zoom keeps the boxes from opening late.
    CanShowKeyword = isShow && !IsLocked;
}

void Card::RefreshKeywords() {
    if (!IsMouseHovering) return;
    // Hiding first is needed: ShowCardKeywords(true) leaves a filled list alone, so that call by
    // itself would keep the old boxes.
    ShowCardKeywords(false);
    ShowCardKeywords(true);
}

// ---- hover ----
void Card::OnPointerEnter() {
    // Recorded before the interactable test, so it also follows the pointer over cards that cannot
    // be used; OnPointerExit clears it ahead of the same test. IsMouseHovering is set for
    // interactable cards only.
    if (Owner && Owner->IsMainPlayer() && InPosition == ECardInPosition::Hand) IsMouseHoveringCardInPlayerHand = true;
    if (!IsInteractable) return;
    IsMouseHovering = true;
    if (ConfigLine) Play(ConfigLine->HoveringSFX, gameObject());
    // A hover taken by the multi flip ends here, with the sound played and IsMouseHovering set,
    // but without the zoom steps below.
    if (TryMultiFlipOnHover()) return;
    auto state = Owner ? Owner->GetState() : nullptr;
    if (InPosition != ECardInPosition::Hand || !state || !MyBool::ToBool(state->CanZoomCardWhenPointerHover)) {
        if (state && MyBool::ToBool(state->IsShowKeywordWhenPointerHover)) CanShowKeyword = true;
        if (IsPanelPlace(InPosition))
            OnlyZoomIn([this] {
                // Asked again when the scale ends, because ShowCardKeywords(false) may have
                // cleared the flag in the meantime.
                if (CanShowKeyword) ShowCardKeywords(true);
            });
        return;
    }
    // A card being aimed stays in its slot: lifted and grown it would cover the cells just above the
    // hand, and the pointer on its way to them would never leave it.
    if (IsAimedFromTheHand()) return;
    ZoomIn();
}

// OnPointerEnter uses this to skip ZoomIn. OnPointerExit does not ask: ZoomOut on a card at rest
// just brings it back to the scale and place it already has.
bool Card::IsAimedFromTheHand() {
    return InPosition == ECardInPosition::Hand && Owner && Owner->IsMainPlayer() && Owner->IsSelectCard(this);
}

void Card::OnPointerExit() {
    IsMouseHoveringCardInPlayerHand = false;
    if (!IsInteractable) return;
    IsMouseHovering = false;
    if (IsPanelPlace(InPosition)) OnlyZoomOut();
    auto state = Owner ? Owner->GetState() : nullptr;
    // ZoomOut closes the boxes itself, so the second branch serves cards that have only boxes to
    // close.
    if (InPosition == ECardInPosition::Hand && state && MyBool::ToBool(state->CanZoomCardWhenPointerHover))
        ZoomOut(false);
    else if (state && MyBool::ToBool(state->IsShowKeywordWhenPointerHover))
        ShowCardKeywords(false);
}

// ---- zoom ----
void Card::ZoomIn() {
    if (!BG || !RankConfigLine) return;
    const float duration = Seconds(RankConfigLine->HandZoomDuration);
    m_zoomScale.Kill();
    m_zoomScale = platform::Tween::Scale(BG->transform(), RankConfigLine->HandZoomInScale, duration);
    CanShowKeyword = true;
    m_zoomMove.Kill();
    m_zoomMove = platform::Tween::LocalMove(BG->transform(), RankConfigLine->HandZoomInOffset, duration)
                     .OnComplete([this] {
                         if (CanShowKeyword) ShowCardKeywords(true);
                     });
    // SetCardSortingOrder gives the flame order + 1, so a floating card sits at 1004 with its
    // flame at 1005; ZoomOut goes back to 1000 and 1001.
    if (MyBool::ToBool(RankConfigLine->IsHandZoomFloat)) SetCardSortingOrder(true, 1004);
    SetCardBGAlpha(Seconds(RankConfigLine->HandFloatingAlpha), Seconds(RankConfigLine->HandFloatingAlphaFadeDuration));
    if (AdditionalClickArea) AdditionalClickArea->gameObject()->SetActive(true);
}

// Also works on a card that was never zoomed, which RefreshToOrigin relies on. Without a
// RankConfigLine the duration is 0, so BG snaps to scale one and zero offset, while sorting and
// alpha stay as they are.
void Card::ZoomOut(bool isInstantly) {
    ShowCardKeywords(false);
    if (!BG) return;
    m_zoomScale.Kill();
    m_zoomMove.Kill();
    const float duration = RankConfigLine ? Seconds(RankConfigLine->HandZoomDuration) : 0.0f;
    if (isInstantly || duration <= 0) {
        BG->transform()->SetLocalScale(platform::Vector3::one());
        BG->transform()->SetLocalPosition(platform::Vector3());
    } else {
        m_zoomScale = platform::Tween::Scale(BG->transform(), platform::Vector3::one(), duration);
        m_zoomMove = platform::Tween::LocalMove(BG->transform(), platform::Vector3(), duration);
    }
    if (RankConfigLine) {
        if (MyBool::ToBool(RankConfigLine->IsHandZoomFloat)) SetCardSortingOrder(false, 1000);
        // Only isInstantly forces the alpha to jump. A zero HandZoomDuration snaps the transform
        // while the alpha still takes its own fade time.
        SetCardBGAlpha(Seconds(RankConfigLine->HandNormalAlpha),
                       isInstantly ? 0.0f : Seconds(RankConfigLine->HandFloatingAlphaFadeDuration));
    }
    if (AdditionalClickArea) AdditionalClickArea->gameObject()->SetActive(false);
}

// finishCall hangs on the end of the tween, so it is not called when BG is null. Without a
// RankConfigLine the target is scale one over 0 seconds.
void Card::OnlyZoomIn(std::function<void()> finishCall) {
    if (!BG) return;
    const platform::Vector3 scale = RankConfigLine ? RankConfigLine->HandZoomInScale : platform::Vector3::one();
    m_zoomScale.Kill();
    m_zoomScale = platform::Tween::Scale(BG->transform(), scale,
                                         RankConfigLine ? Seconds(RankConfigLine->HandZoomDuration) : 0.0f)
                      .OnComplete([call = std::move(finishCall)] {
                          if (call) call();
                      });
}

void Card::OnlyZoomOut() {
    if (!BG) return;
    // The four zoom methods share m_zoomScale, so this stops whichever scale was started last.
    // Closing the boxes is left to the caller.
    m_zoomScale.Kill();
    m_zoomScale = platform::Tween::Scale(BG->transform(), platform::Vector3::one(),
                                         RankConfigLine ? Seconds(RankConfigLine->HandZoomDuration) : 0.0f);
}

// ---- sorting, alpha and switches ----
void Card::SetCardSortingOrder(bool overrideSorting, int order) {
    if (!BG) return;
    auto* canvas = BG->gameObject()->GetOrAddComponent<platform::Canvas>();
    canvas->SetOverrideSorting(overrideSorting);
    canvas->SetSortingOrder(order);
    SetFlameSortingOrder(order + 1);
}

void Card::SetFlameSortingOrder(int order) {
    if (!Flame) return;
    auto* canvas = Flame->gameObject()->GetOrAddComponent<platform::Canvas>();
    // The flame keeps its own override even while BG's is off, so its order must be set along with
    // BG's.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
}

void Card::SetCardBGAlpha(float alpha, float duration) {
    if (!BGImage) return;
    // Killed ahead of the instant path too, or a fade still running would overwrite the alpha set
    // there.
    m_alphaTween.Kill();
    if (duration <= 0) {
        BGImage->SetAlpha(alpha);
        return;
    }
    m_alphaTween = platform::Tween::Fade(BGImage, alpha, duration);
}

void Card::SetCardInteractable(bool isActive) {
    IsInteractable = isActive;
    if (isActive) return;
    ShowCardKeywords(false);
    // OnPointerExit returns early on a card that is not interactable, so the flag has to be
    // cleared here; left set, it would let RefreshKeywords open the boxes again.
    IsMouseHovering = false;
}

void Card::SetCardRayCaster(bool isActive) {
    if (RaycastTargetImage) RaycastTargetImage->SetRaycastTarget(isActive);
    if (!isActive) ShowCardKeywords(false);
}

// ---- clicks in other places ----
void Card::OnPointerClickClick() {
    if (!IsInteractable) return;
    auto& bus = GameEventDispatcher::Instance();
    if (InPosition == ECardInPosition::PopShow)
        bus.Dispatch(CommonValue::GameEvent_GamePlay_PlayerClickCardInPopShow, this);
    else if (InPosition == ECardInPosition::InstallingAttachment)
        bus.Dispatch(CommonValue::GameEvent_GamePlay_PlayerClickCardInInstallingAttachment, this);
    else if (InPosition == ECardInPosition::WaitForAttachment)
        bus.Dispatch(CommonValue::GameEvent_GamePlay_PlayerClickCardInWaitForAttachment, this);
    // Played in every place, also where no event was sent.
    if (ConfigLine) Play(ConfigLine->SelectSFX, gameObject());
}

void Card::OnPointerDoubleClick() {
    if (!IsInteractable) return;
    auto& bus = GameEventDispatcher::Instance();
    if (InPosition == ECardInPosition::Reward) {
        // Runs before the event goes out, so listeners are told after the deck call. Without an
        // Owner or ThisOneCard the event is still sent.
        if (Owner && ThisOneCard) Owner->AddCardsToDeck({ThisOneCard}, false, false, true);
        if (RankConfigLine) Play(RankConfigLine->SelectAsRewardSFX, gameObject());
        bus.Dispatch(CommonValue::GameEvent_GamePlay_PlayerChooseCardAsReward, this);
    } else if (InPosition == ECardInPosition::OnSale) {
        // Unlike a reward, nothing is added to the deck here; the listeners get the card and carry
        // on.
        bus.Dispatch(CommonValue::GameEvent_GamePlay_PlayerChooseCardAsBuying, this);
    }
}
