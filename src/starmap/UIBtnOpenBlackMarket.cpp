/*
 * Keeps the market button in step with the run's IsOpenBlackMarket value, where anything above
 * zero counts as open. The state arrives from the active event, from Start and on entering the
 * star map, and each time goes through OnBlackMarketActive, which sets the button, its lock, its
 * effect and the hint. The effect and the new marker are stopped together by a click, by the start
 * of a battle or by the market closing.
 */
#include "starmap/UIBtnOpenBlackMarket.h"

#include "campaign/StrategyManager.h"
#include "data/TranslatedString.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Label.h"
#include "save/SaveData.h"
#include "starmap/StarNodeManager.h"
#include "starmap/UIPanelBlackMarket.h"

namespace {
// From this many explored nodes a run that has not found the market is told about it.
constexpr int kExploredNodesForTips = 8;
}  // namespace

UIBtnOpenBlackMarket* UIBtnOpenBlackMarket::Build(platform::Transform* parent) {
    UIBtnOpenBlackMarket* button = UIBannerSideButton::Build(parent, "BtnOpenBlackMarket", "ui/banner_market.png");
    platform::Transform* t = button->transform();
    auto* notify = platform::UIFactory::CreateObject("Notify", t)->gameObject()->AddComponent<platform::ParticleSystem>();
    // The effect stays still until ShowNotify plays it.
    notify->playOnAwake = false;
    notify->startLifetime = 0.8f;
    notify->startSpeed = 30;
    notify->startSize = 6;
    notify->emissionRate = 12;
    notify->simulationSpace = platform::ParticleSystemSimulationSpace::Local;
    button->Notify = notify;
    // Below the banner, under the button.
    auto* tips = platform::UIFactory::CreateImage("Tips", t, {230, 34}, platform::Color(0.35f, 0.08f, 0.1f, 0.92f));
    tips->SetRaycastTarget(false);
    auto* rect = tips->rectTransform();
    // Anchored to the button's bottom-left corner with the pivot at its own top-left, so the hint
    // hangs down from 34 units below that corner.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({0, -34});
    auto* text = platform::UIFactory::CreateLabel("Text", tips->transform(),
                                                  TranslatedString::Get("Strategy|Black_Market_Not_Found")->ToString(),
                                                  16, {222, 30});
    text->SetRaycastTarget(false);
    tips->gameObject()->SetActive(false);
    button->Tips = tips->gameObject();
    return button;
}

void UIBtnOpenBlackMarket::Awake() {
    UIBannerSideButton::Awake();
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_Strategy_IsBlackMarketActive, this, &UIBtnOpenBlackMarket::OnBlackMarketActive);
    bus.AddListener(CommonValue::GameEvent_GamePlay_BattleStart, this, &UIBtnOpenBlackMarket::OnBattleStart);
}

void UIBtnOpenBlackMarket::Start() {
    UIBannerSideButton::Start();
    // An event sent before Awake registered the listener would have been missed, so the present
    // state is read directly once.
    OnBlackMarketActive(StrategyManager::Instance().IsOpenBlackMarket > 0);
}

void UIBtnOpenBlackMarket::OnBlackMarketActive(bool isActive) {
    platform::UIViewButton* btn = Btn.Get();
    // Effect, marker and lock change only when the interactable state flips, so a repeated event
    // does not restart an effect the player has already dismissed.
    if (btn && btn->interactable() != isActive) {
        ExtendFunc::SetInteractable(btn, isActive, platform::Color::white());
        ShowNotify(isActive);
        ShowLock(!isActive);
    }
    // With 8 or more explored nodes and a closed market the hint shows; at 7, or once the market
    // is open, it is hidden.
    const bool late = SaveData::Data && SaveData::Data->ExploredStarNodeCount >= kExploredNodesForTips;
    if (Tips) ExtendFunc::TrySetActive(Tips, late && !isActive);
}

void UIBtnOpenBlackMarket::StopNotify() {
    if (Notify) Notify->Stop(true);
    ShowNewTag(false);
}

void UIBtnOpenBlackMarket::ShowNotify(bool isShow) {
    if (!isShow) {
        StopNotify();
        return;
    }
    // Away from the star map nothing is started; OnEnterStrategy calls this again for an open
    // market, so the notice appears then.
    if (!StrategyManager::Instance().IsInStrategy()) return;
    if (Notify) Notify->Play(true);
    ShowNewTag(true);
}

void UIBtnOpenBlackMarket::ShowNewTag(bool isShow) {
    if (auto* look = gameObject()->GetComponent<UIItemBannerButton>()) look->ShowNewTag(isShow);
}

void UIBtnOpenBlackMarket::ShowLock(bool isShow) {
    if (auto* look = gameObject()->GetComponent<UIItemBannerButton>()) look->SetLock(isShow);
}

void UIBtnOpenBlackMarket::OnEnterStrategy() {
    gameObject()->SetActive(true);
    const bool open = StrategyManager::Instance().IsOpenBlackMarket > 0;
    OnBlackMarketActive(open);
    // Needed besides the call above: when the button was already interactable, OnBlackMarketActive
    // skips the notify, and an effect stopped by a battle would stay off.
    ShowNotify(open);
    // Has to follow the activation at the top, which switches the object on in the guide galaxy
    // too.
    if (StarNodeManager::Instance().IsInGuideGalaxy) gameObject()->SetActive(false);
}

void UIBtnOpenBlackMarket::OnExitStrategy() {
    gameObject()->SetActive(false);
}

void UIBtnOpenBlackMarket::OnBattleStart() {
    StopNotify();
}

void UIBtnOpenBlackMarket::OnClick() {
    StopNotify();
    // A second click closes the market it opened.
    UIPanelBlackMarket* market = UIPanelBlackMarket::Get();
    if (market && market->IsVisible())
        market->Hide();
    else
        StrategyManager::Instance().ShowBlackMarket();
    if (Tips) ExtendFunc::TrySetActive(Tips, false);
}

std::string UIBtnOpenBlackMarket::GetDescBoxDesc() {
    return TranslatedString::Get("Strategy|Check_Black_Market")->ToString();
}
