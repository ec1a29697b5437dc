// The panel manager's short entry points into the panels of the battle, the cards, the rewards and
// the star map.
#include "platform/text/Format.h"

#include "battle/UIPanelUnitInfo.h"
#include "battle/UIRoundCountdown.h"
#include "battle/UIStageObjectives.h"
#include "battle/UIUnitInfo.h"
#include "cards/DrawPile.h"
#include "data/records/OneCard.h"
#include "cards/UIPanelShowCards.h"
#include "core/Factory.h"
#include "core/Logger.h"
#include "core/TimerManager.h"
#include "data/TranslatedString.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIView.h"
#include "rewards/UIPanelBattleResult.h"
#include "rewards/UIPanelSelectSupply.h"
#include "rewards/UIPanelShowTeches.h"
#include "save/SaveData.h"
#include "starmap/UIStarNodeIcon.h"
#include "ui/UICounter.h"
#include "ui/UIManager.h"

namespace {
// The component of class T on the named panel's view; an error when the interface lacks it.
template <class T>
T* PanelOf(const UIManager& ui, std::string_view name) {
    // Two different failures end in the same log line: no view has the name, or the view is there
    // but its object carries no T. Either way the result is null, so the callers below wrap their
    // call in an if and a missing panel turns the request into a logged no-op.
    platform::UIView* view = ui.GetPanel(name);
    T* panel = view ? view->gameObject()->GetComponent<T>() : nullptr;
    if (!panel) Logger::LogError(fmt::format("UIManager: no panel \"{}\"", name));
    return panel;
}

// The component of class T on a child of "PanelBattleInfo".
template <class T>
T* BattleInfoWidget(const UIManager& ui, std::string_view path) {
    // The path is looked up below the panel's own transform, so callers leave the panel name out:
    // "Count/Countdown" is searched under PanelBattleInfo and would be logged as
    // "PanelBattleInfo/Count/Countdown". A missing panel, child or component all give null and
    // that one error.
    platform::UIView* view = ui.GetPanel("PanelBattleInfo");
    platform::Transform* t = view ? view->transform()->Find(path) : nullptr;
    T* widget = t ? t->gameObject()->GetComponent<T>() : nullptr;
    if (!widget) Logger::LogError(fmt::format("UIManager: no widget \"PanelBattleInfo/{}\"", path));
    return widget;
}

// Unlike the two helpers above, a missing draw panel is not logged here; the empty list simply
// makes the callers' loops do nothing.
std::vector<DrawPile*> DrawPilesOf(const UIManager& ui) {
    platform::UIView* view = ui.GetPanel("PanelPlayerDraw");
    return view ? view->gameObject()->GetComponentsInChildren<DrawPile>(true) : std::vector<DrawPile*>{};
}
}  // namespace

// The lock taken here is given back only by the timer's callback, so the two calls must stay
// paired. Locks are counted: two overlapping calls hold two, and the second timer releases the
// last of them.
void UIManager::ShowBattleResult(EBattleResult result, float delay) {
    CanControlUI(false);
    TimerManager::Instance().SetTimerAndForget(delay, [this, result] {
        // Unlocking comes before the panel lookup, so a missing result panel cannot leave the
        // interface locked.
        CanControlUI(true);
        if (auto* panel = PanelOf<UIPanelBattleResult>(*this, "PanelBattleResult")) {
            panel->Show();
            panel->Init(result);
        }
    });
}

// The lookup is repeated on each call, and the unit is handed to the widget unchecked, so a null
// unit reaches Init as it is.
void UIManager::ShowUnitInfo(Unit* unit) {
    if (auto* info = BattleInfoWidget<UIUnitInfo>(*this, "UnitInfo")) info->Init(unit);
}

void UIManager::HideUnitInfo() {
    if (auto* info = BattleInfoWidget<UIUnitInfo>(*this, "UnitInfo")) info->Hide();
}

void UIManager::ShowPanelUnitInfo(Unit* unit) {
    if (auto* panel = PanelOf<UIPanelUnitInfo>(*this, "PanelUnitInfo")) panel->ShowWithUnit(unit, true);
}

void UIManager::HidePanelUnitInfo() {
    if (auto* panel = PanelOf<UIPanelUnitInfo>(*this, "PanelUnitInfo")) panel->Hide();
}

// Null, with an error logged, when the battle panel or the widget is missing; callers have to test
// the result. The same holds for the two getters below.
UIStageObjectives* UIManager::GetUIStageObjectives() const {
    return BattleInfoWidget<UIStageObjectives>(*this, "ObjectiveInfo");
}

UIRoundCountdown* UIManager::GetUIRoundCountdown() const {
    return BattleInfoWidget<UIRoundCountdown>(*this, "Count/Countdown");
}

UICounter* UIManager::GetUICounter() const {
    return BattleInfoWidget<UICounter>(*this, "Count/Counter");
}

void UIManager::PopCardsToShow(const CardList* oneCards, bool isCanHidePanelManully, CardsHideCall hideCallback,
                               CardClickCall clickCardCallback, bool isHideAfterClickCard,
                               const std::string& title, const std::string& specificProfession,
                               bool isAllCardsMode, bool isLockNotHaveCards) {
    // The null test must come first, as empty() is called through the pointer. The callback is
    // tested too, because calling an empty std::function throws.
    if (!oneCards || oneCards->empty()) {
        if (hideCallback) hideCallback(nullptr);
        return;
    }
    PopCardsToShowThatCanShowZeroCards(oneCards, isCanHidePanelManully, std::move(hideCallback),
                                       std::move(clickCardCallback), isHideAfterClickCard, title,
                                       specificProfession, isAllCardsMode, isLockNotHaveCards);
}

// An id listed twice gives two separate entries, since Create runs once per element. An empty id
// list ends in the form above, which runs hideCallback with null and opens nothing.
void UIManager::PopCardsToShow(const std::vector<std::string>& cardIDs, bool isCanHidePanelManully,
                               CardsHideCall hideCallback, CardClickCall clickCardCallback,
                               bool isHideAfterClickCard, const std::string& title,
                               const std::string& specificProfession, bool isAllCardsMode,
                               bool isLockNotHaveCards) {
    CardList cards;
    for (const std::string& id : cardIDs) cards.push_back(OneCard::Create(id));
    PopCardsToShow(&cards, isCanHidePanelManully, std::move(hideCallback), std::move(clickCardCallback),
                   isHideAfterClickCard, title, specificProfession, isAllCardsMode, isLockNotHaveCards);
}

// Null and empty lists go to the panel as they are; PopCardsToShow filters them out before it gets
// here.
void UIManager::PopCardsToShowThatCanShowZeroCards(const CardList* oneCards, bool isCanHidePanelManully,
                                                   CardsHideCall hideCallback, CardClickCall clickCardCallback,
                                                   bool isHideAfterClickCard, const std::string& title,
                                                   const std::string& specificProfession, bool isAllCardsMode,
                                                   bool isLockNotHaveCards) {
    if (auto* panel = PanelOf<UIPanelShowCards>(*this, "PanelShowCards"))
        panel->ShowCards(oneCards, isCanHidePanelManully, std::move(hideCallback), std::move(clickCardCallback),
                         isHideAfterClickCard, title, specificProfession, isAllCardsMode, isLockNotHaveCards);
}

// Goes straight to the panel because the list is null on purpose: through PopCardsToShow it would
// count as nothing to show. The last two flags switch on all-cards mode and the locking of cards
// not owned, and there are no callbacks.
void UIManager::ShowAllCards() {
    if (auto* panel = PanelOf<UIPanelShowCards>(*this, "PanelShowCards"))
        panel->ShowCards(nullptr, true, nullptr, nullptr, false,
                         TranslatedString::Get("Menu|All_Cards")->ToString(), "", true, true);
}

void UIManager::PopPlayerDechToShow(bool isCanHidePanelManully, CardsHideCall hideCallback,
                                    CardClickCall clickCardCallback, bool isHideAfterClickCard) {
    // Without loaded save data the list is null, so hideCallback runs at once with null, just as
    // for an empty deck. Otherwise the panel receives a pointer to the saved deck itself, not a
    // copy made here.
    PopCardsToShow(SaveData::Data ? &SaveData::Data->PlayerDeck : nullptr, isCanHidePanelManully,
                   std::move(hideCallback), std::move(clickCardCallback), isHideAfterClickCard, "", "-", false,
                   false);
}

void UIManager::HidePopCardsToShowPanel() {
    HidePanel("PanelShowCards");
}

void UIManager::PopTechesToShow(const std::vector<std::string>& ids) {
    if (auto* panel = PanelOf<UIPanelShowTeches>(*this, "PanelShowTeches")) panel->ShowTeches(ids);
}

// Both tech panels carry the same component class, so only the panel name tells them apart; each
// needs its own hide call below.
void UIManager::PopTechesAcquiredToShow(const std::vector<std::string>& ids) {
    if (auto* panel = PanelOf<UIPanelShowTeches>(*this, "PanelTechesAcquired")) panel->ShowTeches(ids);
}

void UIManager::HidePopTechesToShowPanel() {
    HidePanel("PanelShowTeches");
}

void UIManager::HidePopTechesAcquiredToShowPanel() {
    HidePanel("PanelTechesAcquired");
}

namespace {
// Shared by the show and hide methods below, so a panel added here is handled by both and the two
// cannot drift apart.
constexpr const char* kBattleCardPanels[] = {"PanelPlayerDiscard", "PanelPlayerDraw", "PanelBandwidth"};
}

void UIManager::ShowCardPanelInBattle() {
    for (const char* name : kBattleCardPanels) ShowPanel(name, false);
    // The piles are told only after all three panels have been asked to show.
    for (DrawPile* pile : DrawPilesOf(*this)) pile->OnShowCardPanel();
}

void UIManager::HideCardPanelInBattle() {
    for (const char* name : kBattleCardPanels) HidePanel(name);
    // The draw panel is looked up again after HidePanel, so this relies on GetPanel still finding
    // a view that has been hidden. Its particle systems get an explicit stop in addition to the
    // panel's hide.
    if (platform::UIView* draw = GetPanel("PanelPlayerDraw"))
        for (auto* particles : draw->gameObject()->GetComponentsInChildren<platform::ParticleSystem>(true))
            particles->Stop(true);
    for (DrawPile* pile : DrawPilesOf(*this)) pile->OnHideCardPanel();
}

void UIManager::PopPickUpSupply(const std::vector<std::string>& ids, Unit* triggerUnit, HexCell* triggerCell,
                                Player* caster, Action callback) {
    // The callback is moved only in the branch that has a panel, so it is still intact in the else
    // branch. There it runs at once, which lets a caller that waits for the supply choice carry on
    // when the panel is missing.
    if (auto* panel = PanelOf<UIPanelSelectSupply>(*this, "PanelSelectSupply"))
        panel->ShowSupplies(ids, triggerUnit, triggerCell, caster, std::move(callback));
    else if (callback)
        callback();
}

UIStarNodeIcon* UIManager::CreateIconForStarNode(StarNode* node) {
    (void)node;  // the caller fills the icon with its node
    // A missing host panel does not stop the creation: the icon is then created with a null
    // parent.
    platform::UIView* host = GetPanel("PanelStarNode");
    platform::Transform* t = Factory::Instance().Create("StarNodeIcon", platform::Vector3::zero(),
                                                        platform::Quaternion::identity(),
                                                        host ? host->transform() : nullptr);
    // Null covers both a failed creation and a created object without the icon component, and both
    // log the same error, so the caller must test the result before filling it.
    UIStarNodeIcon* icon = t ? t->gameObject()->GetComponent<UIStarNodeIcon>() : nullptr;
    if (!icon) Logger::LogError("UIManager: no star-node icon template \"StarNodeIcon\"");
    return icon;
}
