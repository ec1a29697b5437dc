/*
 * Keeps the list of stage objectives: it adds rows, marks them finished and turns their state into
 * a win. AddObjective takes a pooled row, and Init binds it to its table row and applies the
 * set-up; SetFinish is where a row turns finished. CheckAllUnfinishedObjectives lets each open row
 * check itself and gathers the answers, and OnCheckObjectives makes the opponent lose on a yes.
 * Effects may end later than the call that starts them, so results travel through callbacks,
 * joined by AfterAll and limited to one call by RunObjectiveEffect.
 */
#include "battle/UIStageObjectives.h"

#include <algorithm>
#include <memory>

#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/StageManager.h"
#include "battle/UIRoundCountdown.h"
#include "campaign/StrategyManager.h"
#include "core/ExtendFunc.h"
#include "core/Factory.h"
#include "core/Logger.h"
#include "data/ConfigManager.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/TranslatedString.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/BattleTables.h"
#include "effects/EffectManager.h"
#include "effects/Filter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/text/Format.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/VerticalLayoutGroup.h"
#include "presentation/AudioManager.h"
#include "save/AchievementManager.h"
#include "ui/UICounter.h"
#include "ui/UIManager.h"
#include "ui/UIPieces.h"

namespace {

// A missing entry reads as empty text, so a list of two ids gives "" for index 2 instead of
// reading past its end.
std::string Text(const std::vector<MyStringPtr>& list, std::size_t i) {
    return i < list.size() ? MyString::ToText(list[i]) : std::string();
}

// Runs the row's three-id effect (selector, filter, effect) for the human side; `done` once, when
// it finishes or at once when there is none to run.
void RunObjectiveEffect(const std::vector<MyStringPtr>& ids, std::function<void()> done) {
    auto once = std::make_shared<std::function<void()>>(std::move(done));
    auto finish = [once] {
        if (!*once) return;
        // The callback is taken out and the slot emptied before the call, so a second finish, even
        // one from inside the callback, finds nothing to run.
        auto call = std::move(*once);
        *once = nullptr;
        call();
    };
    Player* human = PlayerManager::Instance().GetMainPlayer();
    // A refused effect calls back at once.
    EffectManager::Instance().CreateEffect(Text(ids, 0), Text(ids, 1), Text(ids, 2), nullptr, human, nullptr, nullptr,
                                           nullptr, nullptr, 1, nullptr, [finish](const auto&) { finish(); });
}

// Counts completions of `count` started operations and calls `done` once, after the last.
std::function<void()> AfterAll(std::size_t count, std::function<void()> done) {
    // The counter is shared by the copies of the returned function, one for each operation. With
    // count 3 the calls leave 2, 1 and 0, and the last runs done; further calls do nothing. With
    // count 0 done would never run, so callers answer an empty list themselves.
    auto left = std::make_shared<std::size_t>(count);
    auto call = std::make_shared<std::function<void()>>(std::move(done));
    return [left, call] {
        if (*left == 0) return;
        if (--*left == 0 && *call) (*call)();
    };
}

}  // namespace

// ---- a row ----

void UIItemStageObjective::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({360, 40});
    auto* self = go.AddComponent<UIItemStageObjective>();
    // The box at the row's left end, the text beside it.
    self->FinishBox = UIPieces::AddImage(go.transform(), "FinishBox", {28, 28});
    self->FinishBox->SetSprite("ui/objective_box.png");
    // Measured from the centre, the 360 wide row runs from -180 to 180: the box covers -178 to
    // -150 and the text below -140 to 180, so the two do not overlap.
    self->FinishBox->rectTransform()->SetAnchoredPosition({-164, 0});
    self->FinishBoxFill = UIPieces::AddImage(self->FinishBox->transform(), "FinishBoxFill", {20, 20});
    self->FinishBoxFill->SetSprite("ui/objective_check.png");
    self->Desc = UIPieces::AddLabel(go.transform(), "Desc", 22);
    self->Desc->rectTransform()->SetSizeDelta({320, 40});
    self->Desc->rectTransform()->SetAnchoredPosition({20, 0});
    self->Desc->SetAlignment(platform::TextAlignment::Left);
}

// AddObjective calls this each time, so a template already there is kept. The name must equal the
// list's PrefabName, by which rows are created.
void UIItemStageObjective::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    if (!pools.HasTemplate("ItemStageObjective"))
        pools.RegisterTemplate(std::string("ItemStageObjective"),
                               platform::PoolFiller(UIItemStageObjective::BuildTemplate));
}

// The row goes back to the pool and may serve another objective, so its table row, id and finished
// flag must not stay with it.
void UIItemStageObjective::OnDespawned() {
    ConfigLine = nullptr;
    ID.clear();
    IsFinished = false;
    BaseUI::OnDespawned();
}

// False without a ConfigLine, so a caller that gets true may read ConfigLine, as
// OnFinishProtectUnit does.
bool UIItemStageObjective::IsKind(const char* kind) const {
    return ConfigLine && MyString::ToText(ConfigLine->Objective) == kind;
}

void UIItemStageObjective::Init(const std::string& id, std::function<void()> callback) {
    ID = id;
    auto table = ConfigManager::Instance().GetConfig<ConfigStageObjective>();
    if (!table->IsIDExist(id))
        Logger::LogError(fmt::format("Stage objective \"{}\" is not in ConfigStageObjective; its default row is used", id));
    ConfigLine = table->GetItem(id);
    IsFinished = false;
    // With no row from the table an empty one stands in, so the code below can read it without
    // null tests.
    if (!ConfigLine) ConfigLine = std::make_shared<ItemConfigStageObjective>();
    const auto& row = *ConfigLine;
    if (Desc) Desc->SetText(row.Desc ? row.Desc->ToStringFormat(Text(row.Targets, 0)) : std::string());
    SetFinish(false, nullptr);

    const std::string kind = MyString::ToText(row.Objective);
    if (kind == "Survival") {
        if (UIRoundCountdown* countdown = UIRoundCountdown::Instance()) {
            int rounds = 0;
            try {
                // std::stoi throws on empty or non-numeric text and on overflow; such targets give
                // 0 rounds, while "5" gives 5.
                rounds = std::stoi(Text(row.Targets, 0));
            } catch (...) {
                rounds = 0;
            }
            countdown->ShowCountdown(rounds);
        }
    } else if (kind == "Mining") {
        if (UICounter* counter = UICounter::Instance()) counter->ShowCounter(0);
    }
    auto& sides = PlayerManager::Instance();
    Player* human = sides.GetMainPlayer();
    Player* opponent = sides.GetOpponentPlayer();
    if (int extra = MyInt::ToInt(row.ExtraOpponentBandwidthLimit); extra != 0 && opponent)
        opponent->AddLongBandwidthLimit(extra);
    if (int extra = MyInt::ToInt(row.ExtraPlayerBandwidthLimit); extra != 0 && human)
        human->AddLongBandwidthLimit(extra);
    if (opponent)
        for (const auto& key : row.BonusOpponentCardsSet)
            opponent->AddBonusCardSetToDeck(MyString::ToText(key), true, true, false);
    if (human)
        for (const auto& key : row.BonusPlayerCardsSet)
            human->AddBonusCardSetToDeck(MyString::ToText(key), true, true, false);
    // This comes last, so the limits and bonus cards are handled before the effect starts, and the
    // callback stands for the whole set-up.
    RunObjectiveEffect(row.CreateSFEWhenAdded, std::move(callback));
}

void UIItemStageObjective::SetFinish(bool isFinished, std::function<void()> callback) {
    // Compared before the flag changes: only the step from unfinished to finished brings the
    // sound, achievement and effect. A repeated true answers at once, even if the effect of the
    // first is still running.
    const bool becameFinished = isFinished && !IsFinished;
    IsFinished = isFinished;
    if (FinishBoxFill) FinishBoxFill->gameObject()->SetActive(IsFinished);
    if (!becameFinished || !ConfigLine) {
        if (callback) callback();
        return;
    }
    if (ConfigLine->CompleteSFX && Util::IsValid(ConfigLine->CompleteSFX->SFXID))
        ConfigLine->CompleteSFX->Play(nullptr);
    AchievementManager::Instance().CheckAchievements(EAchievement::FinishStageObjective, {ID});
    RunObjectiveEffect(ConfigLine->CreateSFEWhenCompleted, std::move(callback));
}

void UIItemStageObjective::Check(std::function<void(bool)> callback) {
    // A row already finished skips the stage check and answers at once; one that has just met its
    // objective answers after its completion effect.
    if (IsFinished || (ConfigLine && StageManager::Instance().CheckStageObjective(*ConfigLine))) {
        if (IsFinished) {
            if (callback) callback(true);
            return;
        }
        SetFinish(true, [callback] {
            if (callback) callback(true);
        });
        return;
    }
    if (callback) callback(false);
}

// ---- the list ----

UIStageObjectives* UIStageObjectives::Instance() {
    auto& ui = UIManager::Instance();
    return ui.GetPanel("PanelBattleInfo") ? ui.GetUIStageObjectives() : nullptr;
}

void UIStageObjectives::Awake() {
    BaseUI::Awake();
    BuildContent();
}

// Both Awake and AddObjective call this; the first call builds, and a set Content makes later ones
// return.
void UIStageObjectives::BuildContent() {
    if (Content) return;
    platform::RectTransform* view = UIPieces::Child(transform(), "Scroll", {380, 200});
    Scroll = view->gameObject()->AddComponent<platform::ScrollRect>();
    platform::RectTransform* content = UIPieces::Child(view->transform(), "Content", {380, 200});
    Scroll->SetContent(content);
    Scroll->SetHorizontal(false);
    // Rows are spawned at the world origin; the column puts them one under another.
    auto* column = content->gameObject()->AddComponent<platform::VerticalLayoutGroup>();
    column->SetSpacing(4);
    column->SetChildAlignment(platform::TextAnchor::UpperLeft);
    // Control and expansion are off, so rows keep the 360 by 40 size from BuildTemplate: three of
    // them take 3 * 40 + 2 * 4 = 128 units of height.
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    Content = content->transform();
    Hide();
}

UIItemStageObjective* UIStageObjectives::AddObjective(const std::string& id, std::function<void()> callback) {
    BuildContent();
    UIItemStageObjective::RegisterTemplate();
    platform::Transform* t = Factory::Instance().Create(PrefabName, Content);
    UIItemStageObjective* row = t ? t->gameObject()->GetComponent<UIItemStageObjective>() : nullptr;
    if (!row) {
        // The callback is answered even when no row could be made; otherwise the count in
        // AddObjectives would never reach zero.
        if (callback) callback();
        return nullptr;
    }
    row->Init(id, std::move(callback));
    // Init can call back before it returns, so the callback may run before the list is shown.
    Show();
    return row;
}

void UIStageObjectives::AddObjectives(const std::vector<std::string>& ids, std::function<void()> callback) {
    if (ids.empty()) {
        if (callback) callback();
        return;
    }
    auto done = AfterAll(ids.size(), std::move(callback));
    for (const auto& id : ids) AddObjective(id, done);
}

void UIStageObjectives::RemoveObjective(const std::string& id) {
    // Works on a copy of the list, from the last row to the first, so that removal does not
    // disturb the walk. Each row with the id goes, duplicates included, whereas GetObjective
    // returns just the first.
    auto rows = GetObjectives();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if ((*it)->ID == id) Factory::Instance().Destroy((*it)->transform());
    if (GetObjectives().empty()) Hide();
}

void UIStageObjectives::ClearObjectives() {
    auto rows = GetObjectives();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) Factory::Instance().Destroy((*it)->transform());
    Hide();
}

UIItemStageObjective* UIStageObjectives::GetObjective(const std::string& id) const {
    for (UIItemStageObjective* row : GetObjectives())
        if (row->ID == id) return row;
    return nullptr;
}

std::vector<UIItemStageObjective*> UIStageObjectives::GetObjectives() const {
    std::vector<UIItemStageObjective*> rows;
    if (!Content) return rows;
    auto& pools = platform::PoolManager::Get();
    for (int i = 0; i < Content->childCount(); ++i) {
        platform::GameObject* go = Content->GetChild(i)->gameObject();
        // Parked rows may still hang under the list.
        if (!pools.IsSpawned(go)) continue;
        if (auto* row = go->GetComponent<UIItemStageObjective>()) rows.push_back(row);
    }
    return rows;
}

std::vector<UIItemStageObjective*> UIStageObjectives::GetObjectivesFinished() const {
    auto rows = GetObjectives();
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](auto* r) { return !r->IsFinished; }), rows.end());
    return rows;
}

std::vector<UIItemStageObjective*> UIStageObjectives::GetObjectivesUnfinished() const {
    auto rows = GetObjectives();
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](auto* r) { return r->IsFinished; }), rows.end());
    return rows;
}

void UIStageObjectives::Show() {
    for (int i = 0; i < transform()->childCount(); ++i) transform()->GetChild(i)->gameObject()->SetActive(true);
    if (Scroll) Scroll->ScrollToTop();
}

void UIStageObjectives::Hide() {
    for (int i = 0; i < transform()->childCount(); ++i) transform()->GetChild(i)->gameObject()->SetActive(false);
}

void UIStageObjectives::CheckAllUnfinishedObjectives(std::function<void(bool)> callback) {
    auto answer = [callback](bool met) {
        if (callback) callback(met);
    };
    // An empty list is not a win, nor is any list in the guide galaxy; a list whose rows are all
    // finished is one, without a new check.
    if (GetObjectives().empty() || StrategyManager::Instance().IsInGuideGalaxy()) return answer(false);
    auto unfinished = GetObjectivesUnfinished();
    if (unfinished.empty()) return answer(true);
    // Shared by the row callbacks, which can come after this method has returned.
    auto allMet = std::make_shared<bool>(true);
    platform::Weak<UIStageObjectives> self(this);
    auto afterChecks = AfterAll(unfinished.size(), [self, allMet, answer] {
        // Completion effects can outlast the list, hence the weak handle; the gathered answer is
        // then passed on as it is.
        if (!self) return answer(*allMet);
        auto left = self->GetObjectivesUnfinished();
        bool onlyProtection =
            std::all_of(left.begin(), left.end(), [](auto* r) { return r->IsKind("Protection"); });
        // Example: a Survival row is met and two Protection rows are not. allMet is false, but
        // only Protection rows are left, so both are finished and the answer is true. Had a Mining
        // row stayed open too, the answer would be false. The empty test is needed because all_of
        // is true for an empty list.
        if (left.empty() || !onlyProtection) return answer(*allMet);
        auto finished = AfterAll(left.size(), [answer] { answer(true); });
        for (UIItemStageObjective* row : left) row->SetFinish(true, finished);
    });
    for (UIItemStageObjective* row : unfinished)
        row->Check([allMet, afterChecks](bool met) {
            // Noted before afterChecks, since the last call of that reads allMet.
            if (!met) *allMet = false;
            afterChecks();
        });
}

void UIStageObjectives::OnCheckObjectives(std::function<void()> callback) {
    CheckAllUnfinishedObjectives([callback](bool won) {
        if (won) {
            auto& sides = PlayerManager::Instance();
            Player* human = sides.GetMainPlayer();
            // Outside a round the human side has no opponent of its own; the battle's one loses.
            Player* loser = human ? human->GetOpponentPlayer() : nullptr;
            BattleManager::Instance().PlayerLose(loser ? loser : sides.GetOpponentPlayer());
        }
        // Runs with or without a win, so the caller goes on in both cases.
        if (callback) callback();
    });
}

void UIStageObjectives::OnFinishProtectUnit(Unit* unit, std::function<void()> callback) {
    Player* human = PlayerManager::Instance().GetMainPlayer();
    std::vector<UIItemStageObjective*> matching;
    for (UIItemStageObjective* row : GetObjectivesUnfinished())
        if (row->IsKind("Protection") && Filter::CheckSingleUnit(Text(row->ConfigLine->Targets, 0), unit, unit, human))
            matching.push_back(row);
    if (matching.empty()) {
        if (callback) callback();
        return;
    }
    // The matches are gathered first because AfterAll needs their number before the first
    // SetFinish can answer.
    auto done = AfterAll(matching.size(), std::move(callback));
    for (UIItemStageObjective* row : matching) row->SetFinish(true, done);
}
