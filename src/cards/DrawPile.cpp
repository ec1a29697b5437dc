/*
 * Shows the draw pile of one card rank and turns pointer input into a draw or a list of the pile's
 * cards. BuildTemplate connects the child widgets to the pointer handlers, InitDrawPile fills in
 * the rank, and spawning subscribes to the bandwidth and phase events. InitDrawPile and both
 * events end in SetCanDraw, whose result, IsCanDraw, decides the tint and glow and whether
 * hovering and clicking work. LongPressTimer is shared by the press, exit, click and right-click
 * handlers and by Update, which opens the list when it runs out.
 */
#include "cards/DrawPile.h"

#include <set>
#include <vector>

#include "battle/Phase.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/Round.h"
#include "battle/Turn.h"
#include "battle/TurnManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/Logger.h"
#include "core/TimeUtil.h"
#include "core/TimerManager.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/TranslatedString.h"
#include "data/cells/SFXPlayer.h"
#include "data/records/OneCard.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/WorldState.h"
#include "platform/text/Format.h"
#include "platform/views/UIView.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIManager.h"
#include "ui/UIPieces.h"
#include "ui/UIPointerClick.h"
#include "ui/UIPointerDownUp.h"
#include "ui/UIPointerEnterExit.h"

namespace {
constexpr platform::Vector2 kPileSize{120, 160};
const platform::Color kGreyedOut(0.5f, 0.5f, 0.5f, 0.5f);

Player* CurrentParticipant() {
    Round* round = TurnManager::Instance().CurrentRound;
    return round ? round->GetCurrentParticipant() : nullptr;
}

bool IsHumanTurn() {
    Player* side = CurrentParticipant();
    return side && side->IsMainPlayer();
}

// A side without a turn, a phase or a phase row is not in a draw phase.
bool IsDrawPhase(const Player* side) {
    const Phase* phase = side && side->PlayerTurn ? side->PlayerTurn->CurrentPhase : nullptr;
    return phase && phase->ConfigLine && MyBool::ToBool(phase->ConfigLine->IsDrawCard);
}

bool StateAllowsDrawing(const Player* side) {
    auto state = side ? side->GetState() : nullptr;
    return state && MyBool::ToBool(state->CanDrawCard);
}

// A fully transparent draw panel shows no effect at all.
bool IsDrawPanelTransparent() {
    platform::UIView* panel = UIManager::Instance().GetPanel("PanelPlayerDraw");
    platform::CanvasGroup* group = panel ? panel->canvasGroup() : nullptr;
    return group && group->alpha() == 0;
}

}  // namespace

// A rank without a row costs 0, so its cards are grouped with those of cost 0 in the right-click
// list.
int DrawPile::CostOfRank(const std::string& rank) {
    auto row = ConfigManager::Instance().GetConfig<ConfigCardRank>()->GetItem(rank);
    return row ? MyInt::ToIntOrZero(row->BandwidthCost) : 0;
}

void DrawPile::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta(kPileSize);
    DrawPile* pile = go.AddComponent<DrawPile>();
    pile->DrawPileBG = UIPieces::AddImage(go.transform(), "DrawPileBG", kPileSize);
    // The picture and the count ignore the pointer, leaving all input to the button area.
    pile->DrawPileBG->SetRaycastTarget(false);
    platform::Label* count = UIPieces::AddLabel(go.transform(), "CountText", 32);
    count->rectTransform()->SetSizeDelta({kPileSize.x, 40});
    count->SetRaycastTarget(false);
    pile->CountText = count;
    auto* vfx = UIPieces::Child(go.transform(), "CanDrawVFX", kPileSize)->gameObject()->AddComponent<platform::ParticleSystem>();
    // The effect waits for ShowCanDrawVFX rather than starting with the widget.
    vfx->playOnAwake = false;
    pile->CanDrawVFX = vfx;
    // Last child, so the pointer ray meets the button before the picture.
    platform::Image* area = UIPieces::AddImage(go.transform(), "DrawPileBtn", kPileSize);
    // Fully transparent but still a ray target, so the area takes input without hiding the picture
    // beneath it.
    area->SetColor(platform::Color(1, 1, 1, 0));
    area->SetRaycastTarget(true);
    auto* btn = area->gameObject()->AddComponent<platform::Button>();
    pile->DrawPileBtn = btn;
    btn->onClick.AddListener([pile] { pile->OnPointerClick(); });
    UIPointerClick::Get(area->gameObject())
        ->EventOnPointerRightClick.AddListener(
            [pile](platform::GameObject*, platform::PointerEventData*) { pile->OnPointerRightClick(); });
    UIPointerDownUp::Get(area->gameObject())
        ->EventOnPointerDown.AddListener([pile](platform::GameObject*, platform::PointerEventData* e) {
            // A long press is a held left button; a right click opens the list by itself.
            if (!e || e->button == platform::PointerButton::Left) pile->OnPointerDown();
        });
    UIPointerEnterExit* hover = UIPointerEnterExit::Get(area->gameObject());
    hover->EventOnPointerEnter.AddListener(
        [pile](platform::GameObject*, platform::PointerEventData*) { pile->OnPointerEnter(); });
    hover->EventOnPointerExit.AddListener(
        [pile](platform::GameObject*, platform::PointerEventData*) { pile->OnPointerExit(); });
}

int DrawPile::BandwidthCost() const { return ConfigLine ? MyInt::ToIntOrZero(ConfigLine->BandwidthCost) : 0; }

void DrawPile::InitDrawPile(Player* player, const std::string& id, int count) {
    ConfigLine = ConfigManager::Instance().GetConfig<ConfigCardRank>()->GetItem(id);
    // A row whose ID differs from the one asked for counts as missing. The pile then has cost 0,
    // no picture and white particles.
    if (ConfigLine && ConfigLine->ID != id) ConfigLine = nullptr;
    // Said once per rank: the widgets are rebuilt after every draw.
    static auto& reported = platform::WorldState::Static<std::set<std::string>>();
    // insert reports true only the first time an id is added, which limits the log to one line per
    // rank.
    if (!ConfigLine && reported.insert(id).second)
        Logger::LogError(fmt::format("Card rank \"{}\" of a draw-pile card has no row in ConfigCardRank", id));
    SetCount(count);
    if (auto* bg = DrawPileBG.Get()) {
        const platform::Sprite* sprite = ConfigLine && ConfigLine->DrawPileImage ? ConfigLine->DrawPileImage->Sprite() : nullptr;
        bg->SetSprite(sprite ? sprite->imagePath : std::string());
    }
    if (auto* vfx = CanDrawVFX.Get())
        for (auto* particles : vfx->gameObject()->GetComponentsInChildren<platform::ParticleSystem>(true))
            particles->startColor = ConfigLine ? ConfigLine->MainColor : platform::Color::white();
    // Having exactly the cost is enough: with a cost of 3, a total of 3 lights the pile and 2
    // greys it out. Without a player it stays grey.
    SetCanDraw(player && BandwidthCost() <= player->GetAllBandwidth());
}

void DrawPile::SetCount(int count) {
    if (auto* text = CountText.Get()) text->SetText(fmt::format("{}", count));
}

void DrawPile::SetCanDraw(bool isCan) {
    // Callers pass whether drawing is affordable; the turn check is added here so no caller can
    // light the pile during another side's turn.
    IsCanDraw = isCan && IsHumanTurn();
    ShowCanDrawVFX(IsCanDraw);
    const platform::Color color = IsCanDraw ? platform::Color::white() : kGreyedOut;
    if (auto* bg = DrawPileBG.Get()) bg->SetColor(color);
    if (auto* text = CountText.Get()) text->SetColor(color);
}

void DrawPile::ShowCanDrawVFX(bool isCan) {
    platform::ParticleSystem* vfx = CanDrawVFX.Get();
    if (!vfx) return;
    if (isCan && !IsDrawPanelTransparent())
        vfx->Play(true);
    else
        vfx->Stop(true);
}

void DrawPile::OnHideCardPanel() {
    // Remembers the state so that OnShowCardPanel can restore the glow; hiding the panel leaves
    // IsCanDraw itself alone.
    IsCanDrawOri = IsCanDraw;
    if (auto* vfx = CanDrawVFX.Get()) vfx->Stop(true);
}

void DrawPile::OnShowCardPanel() { ShowCanDrawVFX(IsCanDrawOri); }

bool DrawPile::IsBtnInteractable() const {
    const platform::Button* btn = DrawPileBtn.Get();
    return btn && btn->IsInteractable();
}

void DrawPile::OnPointerEnter() {
    if (!IsCanDraw) return;
    if (Player* human = PlayerManager::Instance().GetMainPlayer()) human->BlinkBandwidth(BandwidthCost(), true);
    if (!ConfigLine) return;
    if (ConfigLine->MouseEnterSFX) ConfigLine->MouseEnterSFX->Play(gameObject());
    if (ConfigLine->HoveringSFX) ConfigLine->HoveringSFX->Play(gameObject());
}

void DrawPile::OnPointerExit() {
    // The blink and the hovering sound end without asking IsCanDraw, because the pile may have
    // become undrawable while the pointer was on it. Only the exit sound keeps that condition.
    if (Player* human = PlayerManager::Instance().GetMainPlayer()) human->BlinkBandwidth(BandwidthCost(), false);
    if (ConfigLine && ConfigLine->HoveringSFX) ConfigLine->HoveringSFX->Stop(gameObject());
    if (IsCanDraw && ConfigLine && ConfigLine->MouseExitSFX) ConfigLine->MouseExitSFX->Play(gameObject());
    // Moving off the pile gives up a long press in progress.
    LongPressTimer = -1;
}


void DrawPile::OnPointerDown() { LongPressTimer = LongPressSeconds; }

void DrawPile::Update() {
    BaseUI::Update();
    // Zero or below means no press is being timed. For example, with 0.02 s left, a frame of 0.016
    // s leaves 0.004 s and nothing happens; the next such frame goes below zero and opens the list
    // once.
    if (LongPressTimer <= 0) return;
    LongPressTimer -= TimeUtil::DeltaTime();
    if (LongPressTimer > 0) return;
    LongPressTimer = -1;
    OnPointerRightClick();
}

// Draws only if the pile is lit, it is the human's draw phase and the state allows it. Otherwise
// the first matching reason is shown: wrong turn or state, then too little bandwidth, such as 2
// against a cost of 3. If neither applies, for instance outside the draw phase with enough
// bandwidth, the click passes silently.
void DrawPile::OnPointerClick() {
    Player* side = CurrentParticipant();
    if (IsCanDraw && side && side->IsMainPlayer() && IsDrawPhase(side) && StateAllowsDrawing(side)) {
        if (ConfigLine) side->DrawCard(ConfigLine->ID, nullptr);
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_ShowHighlightOfDrawPile, false);
    } else if (side && (!side->IsMainPlayer() || !StateAllowsDrawing(side))) {
        UIManager::Instance().ShowMessageNotPlayerTurn();
    } else if (side && side->GetAllBandwidth() < BandwidthCost()) {
        UIManager::Instance().ShowMessageNeedXBandwidth(BandwidthCost());
    }
    // A completed click ends the long press, whichever branch ran.
    LongPressTimer = -1;
}

void DrawPile::OnPointerRightClick() {
    // A press that already opened the list by a right click must not open it again when held.
    LongPressTimer = -1;
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_ShowGuideOfDrawPile, false);
    Player* human = PlayerManager::Instance().GetMainPlayer();
    if (!human) return;
    const int cost = BandwidthCost();
    std::vector<std::shared_ptr<OneCard>> cards;
    // Cards are matched by cost, not by rank ID, so two ranks with the same cost appear in one
    // list.
    for (const auto& card : human->DrawPile)
        if (card && CostOfRank(card->RankID()) == cost) cards.push_back(card);
    if (cards.empty()) return;
    std::string title = ConfigLine && ConfigLine->PileName ? ConfigLine->PileName->ToString() : std::string();
    // The callback owns its copy of the list and title, so it does not depend on this widget when
    // the timer fires. It is mutable because the shuffle reorders that copy; the human's real pile
    // keeps its order.
    TimerManager::Instance().SetTimerAndForget(0.01f, [cards = std::move(cards), title = std::move(title)]() mutable {
        if (ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::IsShuffleWhenCheckDrawPile) && cards.size() > 1)
            Util::Shuffle(cards);
        UIManager::Instance().PopCardsToShow(&cards, true, nullptr, nullptr, true, title, "-", false, false);
    });
}

void DrawPile::OnSpawned() {
    BaseUI::OnSpawned();
    AddListeners();
}

void DrawPile::OnDespawned() {
    // Despawning may happen under the pointer, so the exit handler runs first to end the blink,
    // the hovering sound and the long press.
    OnPointerExit();
    if (auto* vfx = CanDrawVFX.Get()) vfx->Stop(true);
    RemoveListeners();
    BaseUI::OnDespawned();
}

void DrawPile::OnPlayerBandwidthChanged(Player* side, int total) {
    // Uses the total carried by the event; changes of other sides are ignored because the widget
    // reflects the human's bandwidth.
    if (side && side->IsMainPlayer()) SetCanDraw(BandwidthCost() <= total);
}

void DrawPile::OnPhaseWillExecute(Phase* phase) {
    // A phase belongs to a turn and the turn to a side, hence the two Owner steps. Any phase that
    // is not a draw phase greys the pile out.
    Player* side = phase && phase->Owner ? phase->Owner->Owner : nullptr;
    const bool drawing = phase && phase->ConfigLine && MyBool::ToBool(phase->ConfigLine->IsDrawCard);
    SetCanDraw(drawing && side && BandwidthCost() <= side->GetAllBandwidth());
}

void DrawPile::AddListeners() {
    // The flag keeps a repeated spawn from registering the handlers twice, which would run them
    // twice per event.
    if (m_listening) return;
    m_listening = true;
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_GamePlay_PlayerBandwidthChanged, this, &DrawPile::OnPlayerBandwidthChanged);
    bus.AddListener(CommonValue::GameEvent_GamePlay_PhaseWillExecute, this, &DrawPile::OnPhaseWillExecute);
}

void DrawPile::RemoveListeners() {
    // HasInstance is asked first so that despawning does not call Instance when no dispatcher
    // exists.
    if (!m_listening || !GameEventDispatcher::HasInstance()) return;
    m_listening = false;
    auto& bus = GameEventDispatcher::Instance();
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_PlayerBandwidthChanged, this, &DrawPile::OnPlayerBandwidthChanged);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_PhaseWillExecute, this, &DrawPile::OnPhaseWillExecute);
}
