/*
 * Lays out the draw-pile area and switches its highlight and guide markers in answer to game
 * events. Build creates the card grid and, beside it, a particle object that carries three
 * markers. From Awake to OnDestroy the component listens on the event bus: battle start shows the
 * area and battle over hides it, while the movie events reuse those two handlers during a stage.
 * The add and remove lists must stay in step when an event is added.
 */
#include "cards/UIPlayerDrawPile.h"

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/StageManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/ExtendFunc.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/views/UIView.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIManager.h"
#include "ui/UIPieces.h"

namespace {
// Markers start inactive and appear only once a guide event turns them on.
platform::GameObject* Marker(platform::Transform* parent, const char* name) {
    platform::GameObject* go = UIPieces::Child(parent, name, {140, 180})->gameObject();
    go->SetActive(false);
    return go;
}
}  // namespace

UIPlayerDrawPile* UIPlayerDrawPile::Build(platform::Transform* panel) {
    platform::RectTransform* content = UIPieces::Child(panel, "DrawPileContent", {420, 180});
    // Bottom left, above the bandwidth pips.
    UIPieces::PinTo(content, {0, 0}, {-700, -160});
    auto* grid = content->gameObject()->AddComponent<platform::GridLayoutGroup>();
    grid->SetCellSize({120, 160});
    grid->SetSpacing({12, 0});
    // The highlight is a sibling of the grid with the same size and position, not a child, so the
    // grid does not lay it out as a cell. The price is that hiding the grid object does not hide
    // it.
    auto* notify = UIPieces::Child(panel, "DrawPileNotify", {420, 180});
    UIPieces::PinTo(notify, {0, 0}, {-700, -160});
    auto* particles = notify->gameObject()->AddComponent<platform::ParticleSystem>();
    // Keeps the effect still until ShowNotify plays it.
    particles->playOnAwake = false;
    // Filled in before the creation hook runs, which finds them.
    auto* pile = content->gameObject()->AddComponent<UIPlayerDrawPile>();
    pile->Grid = grid;
    pile->Notify = particles;
    pile->GuideDrawPile = Marker(notify->transform(), "GuideDrawPile");
    pile->GuideFlipCard = Marker(notify->transform(), "GuideFlipCard");
    pile->GuideFastFlipCard = Marker(notify->transform(), "GuideFastFlipCard");
    return pile;
}

void UIPlayerDrawPile::Awake() {
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_GamePlay_ShowHighlightOfDrawPile, this, &UIPlayerDrawPile::ShowNotify);
    bus.AddListener(CommonValue::GameEvent_GamePlay_ShowGuideOfDrawPile, this, &UIPlayerDrawPile::ShowGuideOfDrawPile);
    bus.AddListener(CommonValue::GameEvent_GamePlay_ShowGuideOfFlipCard, this, &UIPlayerDrawPile::ShowGuideOfFlipCard);
    bus.AddListener(CommonValue::GameEvent_GamePlay_ShowGuideOfFastFlipCard, this,
                    &UIPlayerDrawPile::ShowGuideOfFastFlipCard);
    bus.AddListener(CommonValue::GameEvent_GamePlay_BattleStart, this, &UIPlayerDrawPile::OnBattleStart);
    bus.AddListener(CommonValue::GameEvent_GamePlay_BattleOver, this, &UIPlayerDrawPile::OnBattleOver);
    bus.AddListener(CommonValue::GameEvent_UI_ShowMovieUI, this, &UIPlayerDrawPile::OnShowMovieUI);
    bus.AddListener(CommonValue::GameEvent_UI_HideMovieUI, this, &UIPlayerDrawPile::OnHideMovieUI);
}

void UIPlayerDrawPile::OnDestroy() {
    // At teardown the dispatcher may already be gone, and then there is nothing to unregister
    // from.
    if (!GameEventDispatcher::HasInstance()) return;
    auto& bus = GameEventDispatcher::Instance();
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_ShowHighlightOfDrawPile, this, &UIPlayerDrawPile::ShowNotify);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_ShowGuideOfDrawPile, this,
                       &UIPlayerDrawPile::ShowGuideOfDrawPile);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_ShowGuideOfFlipCard, this,
                       &UIPlayerDrawPile::ShowGuideOfFlipCard);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_ShowGuideOfFastFlipCard, this,
                       &UIPlayerDrawPile::ShowGuideOfFastFlipCard);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_BattleStart, this, &UIPlayerDrawPile::OnBattleStart);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_BattleOver, this, &UIPlayerDrawPile::OnBattleOver);
    bus.RemoveListener(CommonValue::GameEvent_UI_ShowMovieUI, this, &UIPlayerDrawPile::OnShowMovieUI);
    bus.RemoveListener(CommonValue::GameEvent_UI_HideMovieUI, this, &UIPlayerDrawPile::OnHideMovieUI);
}

void UIPlayerDrawPile::Refresh() {
    // The grid sits on this same object, so its own rect is the one to rebuild.
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(platform::RectTransform::Of(gameObject()));
}

// A request to show is granted only if there is a main player with cards left to draw and the
// panel is not fully transparent. For example, isShow true with an empty DrawPile makes off true
// and stops the effect. A missing panel or canvas group does not count as hidden.
void UIPlayerDrawPile::ShowNotify(bool isShow) {
    platform::ParticleSystem* notify = Notify.Get();
    if (!notify) return;
    platform::UIView* panel = UIManager::Instance().GetPanel("PanelPlayerDraw");
    platform::CanvasGroup* group = panel ? panel->canvasGroup() : nullptr;
    Player* human = PlayerManager::Instance().GetMainPlayer();
    const bool off = (group && group->alpha() == 0) || !isShow || !human || human->DrawPile.empty();
    if (off) {
        if (!notify->isStopped()) notify->Stop(true);
    } else if (!notify->isPlaying()) {
        notify->Play(true);
    }
}

void UIPlayerDrawPile::ShowGuideOfDrawPile(bool isShow) { ExtendFunc::TrySetActive(GuideDrawPile.Get(), isShow); }
void UIPlayerDrawPile::ShowGuideOfFlipCard(bool isShow) { ExtendFunc::TrySetActive(GuideFlipCard.Get(), isShow); }
void UIPlayerDrawPile::ShowGuideOfFastFlipCard(bool isShow) {
    ExtendFunc::TrySetActive(GuideFastFlipCard.Get(), isShow);
}

void UIPlayerDrawPile::ShowWithHighlight(bool isShow) {
    gameObject()->SetActive(isShow);
    // The highlight object needs its own switch because it lies outside this object. Its markers
    // are its children and disappear with it.
    if (platform::ParticleSystem* notify = Notify.Get()) notify->gameObject()->SetActive(isShow);
}

void UIPlayerDrawPile::OnBattleStart() {
    ShowWithHighlight(true);
    // Each marker keeps its own active flag while its parent is hidden, so one left on earlier
    // would reappear with the highlight unless reset here.
    ShowGuideOfDrawPile(false);
    ShowGuideOfFlipCard(false);
    ShowGuideOfFastFlipCard(false);
}

// The result is ignored: a win and a loss hide the area alike, which lets the movie handler pass a
// plain false.
void UIPlayerDrawPile::OnBattleOver(bool) { ShowWithHighlight(false); }

void UIPlayerDrawPile::OnShowMovieUI() {
    if (StageManager::Instance().IsInStage) OnBattleOver(false);
}

void UIPlayerDrawPile::OnHideMovieUI() {
    // Outside a stage the area must not appear just because a movie ended. Inside one, returning
    // this way also clears the guide markers.
    if (StageManager::Instance().IsInStage) OnBattleStart();
}
