#include "ui/UITemplates.h"

#include "ui/UIPieces.h"

#include "battle/BattleManager.h"
#include "battle/UIAlertLevelIcon.h"
#include "battle/UIAlertLevelInfo.h"
#include "battle/UIBtnEndTurn.h"
#include "battle/UIPanelUnitInfo.h"
#include "battle/UIPlayerBandwidth.h"
#include "battle/UIRotateAxisArea.h"
#include "battle/UIRoundCountdown.h"
#include "battle/UIStageObjectives.h"
#include "effects/WorldEnhancementBar.h"
#include "effects/WorldEnhancementBarStrategy.h"
#include "battle/UIUnitInfo.h"
#include "battle/UIUnitInfoContent.h"
#include "cards/PanelCardShower.h"
#include "cards/UIPanelShowCards.h"
#include "cards/UIPanelShowDiscardNExhaust.h"
#include "cards/UIBtnCheckDeck.h"
#include "cards/UIAutoCancelSelectCardArea.h"
#include "cards/UIBtnFlipMode.h"
#include "cards/UIPanelDrawCardArea.h"
#include "cards/UIPlayerDiscardPile.h"
#include "cards/UIPlayerDrawPile.h"
#include "cards/UIPlayerHand.h"
#include "cards/UIOpponentIntention.h"
#include "cards/UIPanelCardCost.h"
#include "frontend/UIBtnESC.h"
#include "frontend/UIPanelESC.h"
#include "frontend/UIPanelChapters.h"
#include "frontend/UIPanelCreateRole.h"
#include "frontend/UIPanelMods.h"
#include "frontend/UIPanelOption.h"
#include "frontend/UIPanelMainMenu.h"
#include "frontend/UIPanelQuestion.h"
#include "frontend/UIPanelThanks.h"
#include "platform/engine/GameObject.h"
#include "platform/pool/PoolManager.h"
#include "platform/views/MasterCanvas.h"
#include "platform/views/UIPopup.h"
#include "platform/views/UIView.h"
#include "platform/views/UIViewButton.h"
#include "platform/views/UIViews.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "presentation/MainScene.h"
#include "rewards/UIBtnInstallAttachment.h"
#include "rewards/UIPanelAllMissionsAccomplished.h"
#include "rewards/UIPanelAttachment.h"
#include "rewards/UIPanelBattleResult.h"
#include "rewards/UIPanelItems.h"
#include "rewards/UIPanelSelectSupply.h"
#include "rewards/UIPanelShowTeches.h"
#include "starmap/StarNodeManager.h"
#include "starmap/UIStarNodeIcon.h"
#include "campaign/UIMoneyIcon.h"
#include "starmap/UIItemStructure.h"
#include "starmap/UIPanelBanner.h"
#include "starmap/UIAwakeEventDisplay.h"
#include "starmap/UIPanelStarNodeDetail.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "ui/FixedWidthContainer.h"
#include "ui/UICounter.h"
#include "ui/UIPanelDialog.h"
#include "ui/UIPanelEvent.h"
#include "ui/UIPanelMask.h"
#include "ui/UITransition.h"
#include "battlefield/CellManager.h"
#include "units/UnitManager.h"

const std::vector<std::string_view> UITemplates::LayerNames = {
    "BackgroundLayer", "MainLayer", "MidLayer",   "UpLayer", "StrategyLayer",
    "PopLayer",        "ForeLayer", "MovieLayer", "TopLayer"};

namespace {
platform::Transform* Layer(std::string_view name) {
    return platform::UIViews::FindFirst("UILayer", name)->transform();
}

// Empty stand-in host panels that other screens fill; shown and hidden like any panel.
template <class Host = UIPanelBaseCore>
platform::UIView* HostPanel(std::string name, platform::Transform* parent) {
    auto* view = platform::UIView::Create("Panel", std::move(name), parent, false);
    view->gameObject()->AddComponent<Host>();
    return view;
}

// A host panel that is part of the battle's layout rather than something opened over it: the
// player cannot back out of it, so the cancel key never hides it.
class UIPanelBattleLayoutHost : public UIPanelBaseCore {
public:
    void OnShowViewStart() override {}
    void OnHideViewStart() override {}
};

platform::UIView* BattleLayoutPanel(std::string name, platform::Transform* parent) {
    return HostPanel<UIPanelBattleLayoutHost>(std::move(name), parent);
}
}  // namespace

platform::Canvas* UITemplates::BuildLayers() {
    platform::Canvas* canvas = platform::MasterCanvas::Get();
    if (!canvas) canvas = platform::MasterCanvas::Create();
    int order = 0;
    for (std::string_view name : LayerNames) {
        bool modeLayer = name != "PopLayer" && name != "ForeLayer" && name != "TopLayer";
        auto* layer = platform::UIView::Create("UILayer", std::string(name), canvas->transform(), !modeLayer);
        if (auto* c = layer->canvas()) {
            c->SetOverrideSorting(true);
            c->SetSortingOrder(order);
        }
        order += 10;
    }
    return canvas;
}

void UITemplates::RegisterMessageTemplate() {
    auto& pools = platform::PoolManager::Get();
    if (pools.HasTemplate("SimpleMessage")) return;
    pools.RegisterTemplate(std::string("SimpleMessage"), [](platform::GameObject& go) {
        platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({600, 60});
        auto* popup = go.AddComponent<platform::UIPopup>();
        platform::UIViewAnimation a;
        a.duration = 0.15f;
        popup->SetShowAnimation(a);
        popup->SetHideAnimation(a);
        platform::UIFactory::CreateImage("BG", go.transform(), {600, 60}, platform::Color(0, 0, 0, 0.7f));
        popup->AddLabel(platform::UIFactory::CreateLabel("Text", go.transform(), "", 28, {600, 60}));
    });
}

namespace {
platform::GameObject* Widget(const char* name, platform::Transform* parent) {
    auto* go = platform::GameObject::Create(name, parent);
    platform::RectTransform::GetOrAdd(go);
    return go;
}

void BuildBattleInfo(platform::Transform* layer) {
    auto* info = platform::UIView::Create("Panel", "PanelBattleInfo", layer, true)->transform();
    Widget("BillboardLayer", info);
    UIUnitInfo::Build(info);
    auto* objectives = Widget("ObjectiveInfo", info);
    objectives->AddComponent<UIStageObjectives>();
    // Right edge, under the other sides' bandwidth.
    UIPieces::PinTo(platform::RectTransform::Of(objectives), {1, 1}, {740, 270});
    auto* count = Widget("Count", info);
    // Left of the round title, which it counts down beside.
    platform::RectTransform::Of(count)->SetAnchoredPosition({-300, 450});
    Widget("Countdown", count->transform())->AddComponent<UIRoundCountdown>();
    UICounter::BuildTemplate(*Widget("Counter", count->transform()));
    UIAlertLevelInfo::Build(info);
    UIRotateAxisArea::Build(info);
    auto* endTurn = platform::UIViewButton::Create("General", "BtnEndTurn", info, "", {220, 64});
    // The turn phase rows write their button label to this view name.
    endTurn->SetButtonName("BtnEndPhase");
    // Bottom right, clear of the hand and the bandwidth pips.
    UIPieces::PinTo(platform::RectTransform::GetOrAdd(endTurn->gameObject()), {1, 0}, {820, -440});
    if (auto* face = endTurn->gameObject()->GetComponent<platform::Image>()) face->SetSprite("ui/button_end_turn.png");
    if (platform::Label* label = endTurn->label()) {
        label->SetColor(platform::Color::white());
        label->SetFontSize(26);
    }
    // The key asks whether the label itself is what the pointer ray finds first.
    if (platform::Label* label = endTurn->label()) label->SetRaycastTarget(true);
    endTurn->gameObject()->AddComponent<UIBtnEndTurn>()->Label = endTurn->label();
    WorldEnhancementBar::Build(info);
    UIBtnESC::Build(info);
}

// The discard pile bottom right, by the end-turn button, with its card count.
void BuildPlayerDiscard(platform::Transform* layer) {
    UIPlayerDiscardPile::Build(BattleLayoutPanel("PanelPlayerDiscard", layer)->transform());
}

// The human side's hand along the bottom edge; CardManager parents hand cards under its container.
void BuildPlayerHand(platform::Transform* layer) {
    auto* hand = BattleLayoutPanel("PanelPlayerHand", layer)->transform();
    auto* container = Widget("HandContainer", hand);
    auto* rect = platform::RectTransform::GetOrAdd(container);
    // Along the bottom edge between the piles on the left and the buttons on the right, so a
    // narrower screen packs the cards closer instead of pushing them under the piles.
    rect->SetAnchors({0, 0}, {1, 0});
    rect->SetOffsetMin({360, 0});
    rect->SetOffsetMax({-360, 300});
    auto* fixed = container->AddComponent<FixedWidthContainer>();
    fixed->Group = container->AddComponent<platform::HorizontalLayoutGroup>();
    // pile widgets: the hand marker, the flip-mode button and the auto-cancel strip
    hand->gameObject()->AddComponent<UIPlayerHand>();
    UIBtnFlipMode::Build(hand);
    UIAutoCancelSelectCardArea::Build(hand, rect);
}
}  // namespace

void UITemplates::BuildScreenPanels() {
    auto& pools = platform::PoolManager::Get();
    if (!pools.HasTemplate("StarNodeIcon"))
        pools.RegisterTemplate(std::string("StarNodeIcon"), platform::PoolFiller(UIStarNodeIcon::BuildTemplate));
    auto* main = Layer("MainLayer");
    auto* mid = Layer("MidLayer");
    auto* up = Layer("UpLayer");
    // The dialog panel comes back to this child position in battle.
    UIPanelDialog::Create(main);
    BuildBattleInfo(main);
    UIPlayerDrawPile::Build(BattleLayoutPanel("PanelPlayerDraw", main)->transform());
    UIPanelDrawCardArea::Build(main);
    BuildPlayerDiscard(main);
    BuildPlayerHand(main);
    // World-enhancement description boxes open over the battle interface.
    platform::UIView::Create("Panel", "PanelBuffDesc", up, true);
    // The human side's pips sit by its hand at the bottom, the other sides' at the top.
    UIPlayerBandwidth::Build(BattleLayoutPanel("PanelBandwidth", main)->transform(), {-760, -40}, {0, 0});
    // No card panel set shows the other sides' one: it shows with the battle's layers.
    platform::UIView* opponentBandwidth = BattleLayoutPanel("PanelOpponentBandwidth", main);
    opponentBandwidth->ResetTo(platform::ViewState::Visible);
    UIPlayerBandwidth::Build(opponentBandwidth->transform(), {700, 440}, {1, 1});
    UIItemStageObjective::RegisterTemplate();
    if (!pools.HasTemplate("AlertLevelIcon"))
        pools.RegisterTemplate(std::string("AlertLevelIcon"), platform::PoolFiller(UIAlertLevelIcon::BuildTemplate));
    // The buff column beside a unit.
    if (!pools.HasTemplate("UnitInfoContent"))
        pools.RegisterTemplate(std::string("UnitInfoContent"), platform::PoolFiller(UIUnitInfoContent::BuildTemplate));
    UIPanelShowTeches::Create(mid);
    platform::UIView::Create("Panel", "PanelTechesAcquired", mid, false)
        ->gameObject()
        ->AddComponent<UIPanelTechesAcquired>();
    UIPanelUnitInfo::RegisterTemplates();
    UIPanelUnitInfo::Create(up);
    UIPanelSelectSupply::Create(up);
    UIPanelBattleResult::Create(up);
    UIPanelAttachment::Create(up);
    // The unit bars and damage numbers show over the battlefield whenever units have them.
    UnitManager::RegisterTemplates();
    CellManager::RegisterTemplates();
    StarNodeManager::RegisterTemplates();
    BattleManager::RegisterLineTemplates();
    for (const char* name : {"PanelHealthBar", "PanelCommandPoint", "PanelBuff", "PanelDamageNumber"})
        HostPanel(name, main)->ResetTo(platform::ViewState::Visible);
    UIPanelShowCards::Create(Layer("ForeLayer"));
    BuildPanelCardShower(up);
    UIPanelShowDiscardNExhaust::Create(Layer("ForeLayer"));
    BuildDeckButtons(Layer("StrategyLayer"));
    UIBtnInstallAttachment::Build(Layer("StrategyLayer"));
    // The opponent's intentions and the card-cost panel.
    UIOpponentIntention::Build(main);
    UIPanelCardCost::Create(up);
    // The star map's own panels lie under the event panel; the node panel, which slides in along the
    // whole right edge, lies over the banner.
    UIMoneyIcon::RegisterTemplates();
    if (!pools.HasTemplate("ItemStructure"))
        pools.RegisterTemplate(std::string("ItemStructure"), platform::PoolFiller(UIItemStructure::BuildTemplate));
    for (platform::UIView* view : {UIPanelBanner::Create(Layer("StrategyLayer"))->GetUIView(),
                                   UIPanelStarNodeDetail::Create(Layer("StrategyLayer"))->GetUIView()}) {
        if (auto* rect = platform::RectTransform::Of(view->gameObject())) rect->StretchToParent();
        view->ResetTo(platform::ViewState::Visible);
    }
    UIPanelEvent::Create(Layer("StrategyLayer"));
    // The star nodes' icons and labels lie under the foreground's panels, the card list among them.
    if (platform::UIView* nodes = UIManager::Instance().GetPanel("PanelStarNode")) nodes->transform()->SetAsFirstSibling();
    // Over the event panel: an event's end can complete awake events.
    UIAwakeEventDisplay::Build(Layer("StrategyLayer"));
    WorldEnhancementBarStrategy::Instance().Build(Layer("StrategyLayer"));
}

void UITemplates::BuildMainSceneObjects() {
    MainScene* scene = MainScene::Instance();
    platform::Canvas* canvas = platform::MasterCanvas::Get();
    if (!scene || !canvas) return;
    auto* top = Layer("TopLayer");
    auto* mask = platform::UIFactory::CreateImage("UIMask", top, {1920, 1080}, platform::Color(0, 0, 0, 0));
    mask->rectTransform()->StretchToParent();
    mask->gameObject()->SetActive(false);
    scene->UIMask = mask->gameObject();
    auto* movie = Layer("MovieLayer");
    auto* topBar = platform::UIFactory::CreateImage("TopMovieBlackBanner", movie, {1920, 120},
                                                    platform::Color(0, 0, 0, 1));
    topBar->rectTransform()->SetAnchoredPosition({0, 480});
    topBar->gameObject()->SetActive(false);
    scene->TopMovieBlackBanner = topBar->gameObject();
    auto* bottomBar = platform::UIFactory::CreateImage("BottomMovieBlackBanner", movie, {1920, 120},
                                                       platform::Color(0, 0, 0, 1));
    bottomBar->rectTransform()->SetAnchoredPosition({0, -480});
    bottomBar->gameObject()->SetActive(false);
    scene->BottomMovieBlackBanner = bottomBar->gameObject();
    scene->UIVFXLayer = platform::UIFactory::CreateObject("UIVFXLayer", canvas->transform())->gameObject();
}

platform::Canvas* UITemplates::BuildInterface() {
    platform::Canvas* canvas = BuildLayers();
    RegisterMessageTemplate();
    auto* pop = Layer("PopLayer");
    auto* fore = Layer("ForeLayer");
    auto* top = Layer("TopLayer");
    UIPanelMainMenu::Create(pop);
    UIPanelCreateRole::Create(pop);
    UIPanelChapters::Create(pop);
    UIPanelMods::Create(pop);
    UIPanelItems::Create(pop);
    // The end of a won run: its summary, then the credits over it.
    UIPanelAllMissionsAccomplished::Create(pop);
    UIPanelThanks::Create(pop);
    HostPanel("PanelPopSimpleMessage", fore)->ResetTo(platform::ViewState::Visible);
    // A question asked from the pause menu shows above it.
    UIPanelESC::Create(top);
    // The options open over the pause panel; their own question shows above them.
    UIPanelOption::Create(top);
    UIPanelQuestion::Create(top);
    UIPanelMask::Create(top);
    UITransition::Create(top, "Panel", "PanelTransition");
    // Pop-ups, side messages, billboards, red dots and guides share the foreground layer.
    UIPieces::RegisterTemplates();
    UIPieces::CreatePanels(fore);
    BuildScreenPanels();
    BuildMainSceneObjects();
    return canvas;
}
