/*
 * Presents the end of a battle. Init picks the win or the fail side; on a win it gathers the
 * rewards into one list, which ShowNextRewardOrStartNextStage walks by RewardIdx until the list
 * ends and the chrono weapon summary appears. Picks made in the reward content come back as bus
 * events, whose handlers lock the input, play their animation and call Continue to move on. Three
 * exits leave the panel through a screen transition: next stage, restart and quit. They share
 * m_isExiting, which Init clears, so one showing of the panel leaves once.
 */
#include "rewards/UIPanelBattleResult.h"

#include <algorithm>

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/StageManager.h"
#include "campaign/MoneyManager.h"
#include "campaign/StrategyManager.h"
#include "campaign/TechEffect.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/ECardInPosition.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/GameEventDispatcher.h"
#include "core/Logger.h"
#include "core/TimerManager.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/RandomInt.h"
#include "data/StringIntPair.h"
#include "data/TranslatedString.h"
#include "data/cells/SFXPlayer.h"
#include "data/records/OneCard.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/StarMapTables.h"
#include "frontend/UIPanelESC.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "presentation/AudioManager.h"
#include "presentation/AutoTranslateLoop.h"
#include "presentation/CameraController.h"
#include "presentation/DissolveManager.h"
#include "rewards/UIBattleResultChronoWeapon.h"
#include "rewards/UIRewardContent.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "ui/DialogManager.h"
#include "ui/PanelButton.h"
#include "ui/UIBtn.h"
#include "ui/UIManager.h"

namespace {
std::string Text(const std::string& key) {
    return TranslatedString::Get(key)->ToString();
}

float Setting(std::shared_ptr<MyFloat> ItemConfigGlobalSetting::* field) {
    return ConfigGlobalSetting::ValueOf(field);
}

// Plays the sound held in the given settings field, and stays silent when the settings or the
// sound are missing.
void PlaySetting(std::shared_ptr<SFXPlayer> ItemConfigGlobalSetting::* field) {
    auto settings = ConfigGlobalSetting::GetConfig();
    if (settings && (*settings).*field) ((*settings).*field)->Play(nullptr);
}

std::vector<std::string> Texts(const std::vector<MyStringPtr>& values) {
    std::vector<std::string> out;
    for (const auto& v : values) out.push_back(MyString::ToText(v));
    return out;
}

platform::Label* MakeLabel(const char* name, platform::Transform* parent, float size, platform::Vector2 box,
                           platform::Vector2 pos) {
    auto* label = platform::UIFactory::CreateLabel(name, parent, "", size, box);
    label->SetAlignment(platform::TextAlignment::Center);
    label->SetWrapping(true);
    label->SetRichText(true);
    platform::RectTransform::Of(label->gameObject())->SetAnchoredPosition(pos);
    return label;
}

// The button is a view button with a UIBtn component added to the same object; callers get the
// UIBtn, which carries the text, the click event and the interactable state.
UIBtn* MakeButton(const char* name, platform::Transform* parent, platform::Vector2 size, platform::Vector2 pos) {
    auto* button = platform::UIViewButton::Create("General", name, parent, "", size);
    platform::RectTransform::GetOrAdd(button->gameObject())->SetAnchoredPosition(pos);
    WearPanelPlate(button->button(), 24);
    return button->gameObject()->AddComponent<UIBtn>();
}

AutoTranslateLoop* MakeLine(const char* name, platform::Transform* parent, float y, float direction) {
    auto* line = platform::UIFactory::CreateImage(name, parent, {3840, 4}, platform::Color(1, 1, 1, 0.35f));
    // The line is decoration across the whole width and must not take clicks meant for the
    // controls under it.
    line->SetRaycastTarget(false);
    line->rectTransform()->SetAnchoredPosition({0, y});
    auto* loop = line->gameObject()->AddComponent<AutoTranslateLoop>();
    loop->Direction = {direction, 0};
    return loop;
}
}  // namespace

// Creation order sets the drawing order, so the click mask comes last to cover the rest.
// SuccessDesc must exist before the chrono weapon area, whose Build takes its rectangle.
void UIPanelBattleResult::BuildUI() {
    auto* root = transform();
    auto* bg = platform::UIFactory::CreateImage("BG", root, {1920, 1080}, platform::Color(0.02f, 0.03f, 0.06f, 0.88f));
    bg->rectTransform()->StretchToParent();
    // The two lines run in opposite directions, given by 1 and -1; OnShowViewStart later drives
    // the period of both with one tween.
    WhiteUp = MakeLine("WhiteUp", root, 330, 1);
    WhiteDown = MakeLine("WhiteDown", root, -300, -1);

    RewardArea = platform::UIFactory::CreateObject("RewardArea", root);
    RewardArea->SetSizeDelta({1400, 640});
    RewardArea->SetAnchoredPosition({0, 20});
    auto* area = RewardArea->transform();
    RewardName = MakeLabel("RewardName", area, 40, {1200, 56}, {0, 270});
    RewardDesc = MakeLabel("RewardDesc", area, 24, {1200, 64}, {0, 210});
    auto* content = platform::UIFactory::CreateObject("Content", area);
    content->SetSizeDelta({1360, 380});
    content->SetAnchoredPosition({0, -20});
    Content = content->gameObject()->AddComponent<UIRewardContent>();
    Content->Build();
    BtnDeck = MakeButton("BtnDeck", area, {200, 56}, {-580, -290});
    BtnDeck->SetText(Text("Menu|Show_Deck"));
    BtnDeck->EventOnClick.AddListener([this] { OnClickBtnDeck(); });

    SuccessDesc = MakeLabel("SuccessDesc", root, 40, {1200, 60}, {0, 290});
    auto* chrono = platform::UIFactory::CreateObject("ChronoWeaponArea", root);
    chrono->SetSizeDelta({1200, 360});
    chrono->SetAnchoredPosition({0, -10});
    ChronoWeaponArea = chrono->gameObject()->AddComponent<UIBattleResultChronoWeapon>();
    ChronoWeaponArea->Build(platform::RectTransform::Of(SuccessDesc->gameObject()));

    FailArea = platform::UIFactory::CreateObject("FailArea", root);
    FailArea->SetSizeDelta({1000, 400});
    auto* fail = FailArea->transform();
    FailDesc = MakeLabel("FailDesc", fail, 36, {960, 120}, {0, 90});
    BtnQuit = MakeButton("BtnQuit", fail, {300, 60}, {-180, -80});
    BtnQuit->SetText(Text("Battle|Quit_Run"));
    BtnQuit->EventOnClick.AddListener([this] { OnClickBtnQuit(); });
    BtnRestart = MakeButton("BtnRestart", fail, {300, 60}, {180, -80});
    BtnRestart->SetText(Text("Battle|Restart_Stage"));
    BtnRestart->EventOnClick.AddListener([this] { OnClickBtnRestart(); });

    BtnContinue = MakeButton("BtnContinue", root, {420, 64}, {0, -390});
    BtnContinue->EventOnClick.AddListener([this] { OnClickBtnContinue(); });

    auto* mask = platform::UIFactory::CreateImage("ClickMask", root, {1920, 1080}, platform::Color(0, 0, 0, 0));
    mask->rectTransform()->StretchToParent();
    ClickMask = mask->gameObject();
    ClickMask->SetActive(false);
}

// Each group is put in front of what is already there, so the group added last is shown first.
// With stage rewards {A}, inserted {B} and objectives {C} and {D}, the result is D, C, B, A. Order
// inside a group is kept.
std::vector<std::string> UIPanelBattleResult::CollectRewards(
    const std::vector<std::string>& stageRewards, const std::vector<std::string>& inserted,
    const std::vector<std::vector<std::string>>& objectiveInserts) {
    std::vector<std::string> list = stageRewards;
    list.insert(list.begin(), inserted.begin(), inserted.end());
    for (const auto& rewards : objectiveInserts) list.insert(list.begin(), rewards.begin(), rewards.end());
    return list;
}

// Weighted choice: r is a roll from 0 up to, but not including, the sum of the weights. With
// weights 2, 3 and 5 and r = 4, the first pair fails (2 > 4) and r becomes 2, then 3 > 2 picks the
// second. A weight of 0 is not picked, and a roll at or past the sum gives an empty string.
std::string UIPanelBattleResult::PickOneOfRewards(const std::vector<std::shared_ptr<StringIntPair>>& pairs, int r) {
    for (const auto& pair : pairs) {
        if (!pair) continue;
        const int weight = MyInt::ToInt(pair->Int);
        if (weight > r) return MyString::ToText(pair->Str);
        r -= weight;
    }
    return {};
}

// The amount a lost run pays, rolled from the galaxy's entry for the run's size. An empty list or
// no galaxy pays 0 and logs a warning.
int UIPanelBattleResult::LoseStrangelets() {
    auto galaxy = StarNodeManager::Instance().ConfigLine;
    if (!galaxy || galaxy->GainStrangeletIfLoseGalaxy.empty()) {
        platform::Log::Warning(fmt::format("galaxy \"{}\": GainStrangeletIfLoseGalaxy is empty, the lost run gives no strangelets",
                                       galaxy ? galaxy->ID : std::string()));
        return 0;
    }
    const auto& list = galaxy->GainStrangeletIfLoseGalaxy;
    const int size = SaveData::Data ? SaveData::Data->GalaxySizeIndex : 0;
    // The size index is clamped into the list: with three entries, size 5 uses entry 2 and a
    // negative size uses entry 0. The empty list has returned above, so the upper bound is at
    // least 0.
    const auto& roll = list[static_cast<size_t>(std::clamp(size, 0, static_cast<int>(list.size()) - 1))];
    return roll ? roll->GetValue() : 0;
}

void UIPanelBattleResult::ShowClickMask(bool on) {
    if (ClickMask) ClickMask->SetActive(on);
}

void UIPanelBattleResult::SetContinueInteractable(bool on) {
    if (BtnContinue) BtnContinue->SetInteractable(on);
}

// The reward texts and the success text take turns; one call switches both, so they are not seen
// together.
void UIPanelBattleResult::SetRewardTextsShown(bool isReward) {
    RewardName->gameObject()->SetActive(isReward);
    RewardDesc->gameObject()->SetActive(isReward);
    SuccessDesc->gameObject()->SetActive(!isReward);
}

// Puts the panel into its starting state for one result. The same panel object serves battle after
// battle, so whatever an earlier result may have changed is set again here: the exit guard, the
// click mask, the reward index and the areas.
void UIPanelBattleResult::Init(EBattleResult result) {
    Result = result;
    m_isExiting = false;
    ShowClickMask(false);
    // ShowNextRewardOrStartNextStage adds 1 before reading, so starting from -1 makes the first
    // reward index 0.
    RewardIdx = -1;
    RewardArea->gameObject()->SetActive(result == EBattleResult::Win);
    FailArea->gameObject()->SetActive(result != EBattleResult::Win);
    BtnContinue->gameObject()->SetActive(result == EBattleResult::Win);
    SetContinueInteractable(true);
    ChronoWeaponArea->Show(false, false, false, "", "");
    Content->gameObject()->SetActive(true);
    RewardName->gameObject()->SetActive(false);
    RewardDesc->gameObject()->SetActive(false);
    SuccessDesc->gameObject()->SetActive(false);
    // A roguelike run cannot fight the stage again: its restart quits, and the panel says so.
    const bool restartQuits = IsRestartQuitting();
    // The panel is built before the texts may have loaded: its buttons read them for each result.
    BtnDeck->SetText(Text("Menu|Show_Deck"));
    BtnQuit->SetText(Text("Battle|Quit_Run"));
    BtnRestart->SetText(Text(restartQuits ? "Battle|Restart_Stage_Roguelike" : "Battle|Restart_Stage"));
    const std::string failInfo = Text(restartQuits ? "Battle|Fail_Info_Roguelike" : "Battle|Fail_Info");
    // A draw and a loss show the same text and buttons; only the loss plays the defeat sound.
    if (result == EBattleResult::Draw) {
        ExtendFunc::SetText(FailDesc, failInfo, true);
    } else if (result == EBattleResult::Lose) {
        PlaySetting(&ItemConfigGlobalSetting::LoseBattleSFX);
        ExtendFunc::SetText(FailDesc, failInfo, true);
    }
    if (result != EBattleResult::Win) return;
    PlaySetting(&ItemConfigGlobalSetting::WinBattleSFX);
    ExtendFunc::SetText(SuccessDesc, Text("Battle|Success_Info"), true);
    auto& stage = StageManager::Instance();
    std::vector<std::vector<std::string>> objectives;
    // Only objectives that were finished and that carry rewards add a group to the list.
    for (const auto& objective : stage.StageObjectives)
        if (objective && !objective->InsertRewards.empty() && stage.IsObjetiveFinished(objective->ID))
            objectives.push_back(Texts(objective->InsertRewards));
    RewardsList = CollectRewards(stage.ConfigLine ? Texts(stage.ConfigLine->Rewards) : std::vector<std::string>{},
                                 stage.InsertedRewardsList, objectives);
    ShowNextRewardOrStartNextStage();
}

// Moves on by one step. With two rewards, calls set RewardIdx to 0 and 1 and show those rewards;
// the third sets it to 2, which equals the count, and shows the summary instead. With no rewards
// the first call goes straight to the summary.
void UIPanelBattleResult::ShowNextRewardOrStartNextStage() {
    ++RewardIdx;
    const bool guide = StarNodeManager::Instance().IsInGuideGalaxy;
    BtnDeck->gameObject()->SetActive(!guide);
    // Switched on at every step, because a guide reward below may have hidden it in the step
    // before.
    BtnContinue->gameObject()->SetActive(true);
    const int count = static_cast<int>(RewardsList.size());
    if (RewardIdx < count) {
        // Clicks stay blocked from here until the reward content reports ready, so a step cannot
        // be skipped or picked from while it is still fading in.
        ShowClickMask(true);
        auto row = ConfigReward::GetMappingItem(RewardsList[static_cast<size_t>(RewardIdx)]);
        // A row with RandomOneOfRewards stands for a draw: it is replaced by the row that a
        // weighted roll picks. This happens once, so a drawn row that lists its own random rewards
        // is not drawn from again.
        if (row && !row->RandomOneOfRewards.empty()) {
            int sum = 0;
            for (const auto& pair : row->RandomOneOfRewards) sum += pair ? MyInt::ToInt(pair->Int) : 0;
            // The integer range leaves out its upper end, so a sum of 10 rolls 0 to 9, which is
            // the range PickOneOfRewards expects.
            const int r = sum > 0 ? platform::Random::Range(0, sum) : 0;
            row = ConfigReward::GetMappingItem(PickOneOfRewards(row->RandomOneOfRewards, r));
        }
        if (!row) {
            Logger::LogError(fmt::format("reward \"{}\" has no row, not even the default one",
                                         RewardsList[static_cast<size_t>(RewardIdx)]));
            // The mask is lifted before leaving, otherwise the player could not press continue to
            // get past the row that could not be found.
            ShowClickMask(false);
            return;
        }
        // In the guide galaxy a reward marked for the reminder hides the continue button, so the
        // player has to pick it to go on.
        if (guide && MyBool::IsTrue(row->IsRemindPlayerHaveNotPickRewardYet))
            BtnContinue->gameObject()->SetActive(false);
        ExtendFunc::SetText(RewardName, row->Name ? row->Name->ToString() : std::string(), true);
        ExtendFunc::SetText(RewardDesc, row->Desc ? row->Desc->ToString() : std::string(), true);
        RewardDesc->SetAlpha(0);
        if (RewardIdx > 0) Content->Clear();
        // Steps are counted from 1 for the player: index 0 of 3 rewards reads as step 1 of 3. The
        // total can grow while the panel is open, since OnRewardSelected inserts rows.
        BtnContinue->SetText(TranslatedString::Get("Battle|Continue_With_X_Step_Of_Y")->ToStringFormat(RewardIdx + 1, count));
        RewardName->SetAlpha(0);
        SetRewardTextsShown(true);
        // Fades left from the previous step are stopped, or they would go on changing the alpha of
        // the texts just set to 0.
        platform::Tween::Kill(RewardDesc);
        platform::Tween::Kill(RewardName);
        // Handed to the reward content to be called when it is ready. Only then are clicks let
        // through and the row's forced cards and tech effects given. The row is captured by value,
        // which keeps it alive through the fades.
        auto ready = [this, row] {
            ShowClickMask(false);
            ForceAddCards(*row);
            ForceAddTechEffects(*row);
        };
        // The description fades in first; when it is done, the title starts its fade and the
        // content is built at the same moment.
        platform::Tween::Sequence()
            .Append(platform::Tween::Fade(RewardDesc, 1, Setting(&ItemConfigGlobalSetting::BattleResultRewardDescTextInDuration))
                        .SetTarget(RewardDesc))
            .AppendCallback([this, row, ready] {
                platform::Tween::Fade(RewardName, 1, Setting(&ItemConfigGlobalSetting::BattleResultRewardTitleFadeInDuration))
                    .SetTarget(RewardName);
                Content->Init(row, ready);
            })
            .SetTarget(this);
        return;
    }
    // Past the last reward: the reward content is cleared and hidden, the chrono weapons take its
    // place, and the next press of continue leaves for the map.
    Content->Clear();
    BtnContinue->SetText(Text("Battle|Next_Stage"));
    ChronoWeaponArea->Show(Result == EBattleResult::Win, false, false, "", "");
    Content->gameObject()->SetActive(false);
    SetRewardTextsShown(false);
}

// Asks before a reward marked for the reminder is skipped. The first answer has no action and
// leaves the player on the reward; the second continues. After the last reward there is nothing
// left to remind of, so the index is checked first.
void UIPanelBattleResult::OnClickBtnContinue() {
    if (RewardIdx < static_cast<int>(RewardsList.size()) && Content->ConfigLine &&
        MyBool::IsTrue(Content->ConfigLine->IsRemindPlayerHaveNotPickRewardYet)) {
        UIManager::Instance().PopQuestion("", Text("Menu|You_Have_Reward_To_Pick"), "",
                                          std::vector<std::string>{Text("Menu|Think_Twice"), Text("Menu|Still_Skip_Reward")},
                                          std::vector<UIManager::Action>{nullptr, [this] { Continue(); }});
        return;
    }
    Continue();
}

// The single way forward, used by the button and by the reward handlers. A pending card removal is
// finished first; after that the index decides between the next step and leaving for the map.
void UIPanelBattleResult::Continue() {
    if (Content->IsWaitingCardRemove) {
        Content->FinishCardRemove();
    } else if (RewardIdx < static_cast<int>(RewardsList.size())) {
        ShowNextRewardOrStartNextStage();
    } else {
        OnClickBtnNextStage();
    }
}

// Handles a chosen reward that leads to another step. Choosing from the opponent's deck opens a
// card popup; any other row is queued as the very next step.
void UIPanelBattleResult::OnRewardSelected(ItemConfigReward* row) {
    if (!row) return;
    if (MyString::ToText(row->RewardType) == "ChooseOneCardFromOpponentDeck") {
        auto cards = Content->GetCardsFromOpponentDeck();
        UIManager::Instance().PopCardsToShow(
            &cards, true, nullptr,
            [](Card* card) {
                Player* human = PlayerManager::Instance().GetMainPlayer();
                if (!card || !human) return;
                // The card joins the deck here; the event sent after it reaches OnClickCardInDeck,
                // which plays the flight to the deck button and then continues.
                human->AddCardToDeck(card->ThisOneCard, false, false, false);
                GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PlayerChooseCardInDeckAsReward, card);
            },
            true, "", "-", false, false);
        return;
    }
    // Inserted right behind the current step: with {A, B} at index 0, choosing C gives {A, C, B},
    // and Continue then shows C. The minimum keeps the position from passing the end of the list.
    RewardsList.insert(RewardsList.begin() + std::min<int>(RewardIdx + 1, static_cast<int>(RewardsList.size())), row->ID);
    Continue();
}

void UIPanelBattleResult::OnClickRewardCard(Card* card) {
    if (!card) return;
    // Continue stays disabled while the card flies, because the end of the flight calls Continue
    // itself; a press in between would advance two steps.
    SetContinueInteractable(false);
    CardManager::Instance().PlayClickCardSFXAndMoveCardToTran(card, BtnDeck->transform(), transform(), [this](Card*) {
        SetContinueInteractable(true);
        Continue();
    });
}

// Animates a copy of the clicked card and leaves the original in the list it was clicked in. The
// copy is only for show and is removed on arrival.
void UIPanelBattleResult::OnClickCardInDeck(Card* card) {
    Player* human = PlayerManager::Instance().GetMainPlayer();
    if (!card || !human) return;
    ShowClickMask(true);
    SetContinueInteractable(false);
    Card* copy = CardManager::Instance().CreateCardAt(card->ThisOneCard, BtnDeck->transform(), human);
    if (!copy) {
        // Without a copy no flight will end and call back, so the input is freed and the step
        // continued right here.
        ShowClickMask(false);
        SetContinueInteractable(true);
        Continue();
        return;
    }
    // The copy is created under the deck button, then placed where the clicked card is, so the
    // flight starts from the card the player sees.
    copy->transform()->SetPosition(card->transform()->position());
    copy->SetInPosition(ECardInPosition::Unknown);
    CardManager::Instance().PlayClickCardSFXAndMoveCardToTran(copy, BtnDeck->transform(), transform(), [this](Card* moved) {
        CardManager::Instance().RemoveCard(moved);
        ShowClickMask(false);
        SetContinueInteractable(true);
        Continue();
    });
}

// A tech has no card to move, so a fixed pause of twice the reward appear interval stands in for
// the flight. With an interval of 0.3 seconds, the next step comes after 0.6.
void UIPanelBattleResult::OnClickRewardTech(ItemRewardTech*) {
    ShowClickMask(true);
    SetContinueInteractable(false);
    TimerManager::Instance().SetTimer(
        2 * Setting(&ItemConfigGlobalSetting::BattleResultRewardAppearTimeInterval),
        [this] {
            ShowClickMask(false);
            SetContinueInteractable(true);
            Continue();
        },
        this, false);
}

void UIPanelBattleResult::OnCardRemoveFinish(std::vector<Card*> cards) {
    // Must be cleared before Continue is called, which would otherwise take the removal branch
    // again instead of moving on.
    Content->IsWaitingCardRemove = false;
    if (cards.empty()) {
        Continue();
        return;
    }
    SetContinueInteractable(false);
    const float duration = Setting(&ItemConfigGlobalSetting::CardExhaustDissolveDuration);
    for (Card* card : cards) {
        if (!card) continue;
        // A dissolving card no longer reacts to the pointer, so it cannot be picked again while it
        // fades.
        card->IsInteractable = false;
        // Clearing the step may have taken the card first: only a card still spawned goes.
        DissolveManager::Instance().DissolveCard(card, duration, true, [pointer = card->Pointer] {
            if (pointer && pointer->Target) CardManager::Instance().RemoveCard(pointer->Target);
        });
    }
    // One timer of the same length as the dissolve continues once for the whole group, however
    // many cards were removed.
    TimerManager::Instance().SetTimer(
        duration,
        [this] {
            SetContinueInteractable(true);
            Continue();
        },
        this, false);
}

// Gives the cards a reward grants without a choice: fixed cards with a count, and random ones from
// a profession's primary set. Without a main player nothing is given.
void UIPanelBattleResult::ForceAddCards(const ItemConfigReward& row) {
    Player* human = PlayerManager::Instance().GetMainPlayer();
    if (!human) return;
    auto& cards = CardManager::Instance();
    // Each id gets its own OneCard, so two equal ids become two separate cards in the deck. Every
    // card flies to the deck button by itself, while the deck receives the whole batch in one
    // call.
    auto addAll = [&](const std::vector<std::string>& ids) {
        std::vector<std::shared_ptr<OneCard>> made;
        for (const std::string& id : ids) {
            auto card = OneCard::Create(id);
            cards.CreateCardInCenterOfScreenAndMoveToTran(human, card, BtnDeck->transform());
            made.push_back(card);
        }
        if (!made.empty()) human->AddCardsToDeck(made, false, false, true);
    };
    for (const auto& pair : row.ForceAddCards) {
        if (!pair) continue;
        // Repeats the id as often as the count says: a count of 3 gives three copies. A negative
        // count is raised to 0, since converting it to size_t would ask for a huge vector.
        addAll(std::vector<std::string>(static_cast<size_t>(std::max(0, MyInt::ToInt(pair->Int))),
                                        MyString::ToText(pair->Str)));
    }
    auto professions = ConfigManager::Instance().GetConfig<ConfigProfession>();
    for (const auto& pair : row.ForceAddCardsFromProfessionsRandomly) {
        if (!pair || !professions) continue;
        auto profession = professions->GetItem(MyString::ToText(pair->Str));
        if (!profession || profession->PrimaryCardSet.empty()) continue;
        std::vector<std::string> ids;
        // Each draw is made from the full set, so the same card can come up more than once. A set
        // of 5 cards gives indexes 0 to 4.
        for (int i = 0; i < MyInt::ToInt(pair->Int); ++i) {
            const auto& set = profession->PrimaryCardSet;
            ids.push_back(MyString::ToText(set[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(set.size())))]));
        }
        addAll(ids);
    }
}

void UIPanelBattleResult::ForceAddTechEffects(const ItemConfigReward& row) {
    if (row.ForceAddTechEffects.empty()) return;
    const std::vector<std::string> ids = Texts(row.ForceAddTechEffects);
    // The effects are triggered for the current run first, and their ids are then added to the
    // save's EventEffects so the run keeps a record of them.
    for (const std::string& id : ids) TechEffect::Trigger(id, false);
    if (SaveData::Data) SaveData::Data->EventEffects.insert(SaveData::Data->EventEffects.end(), ids.begin(), ids.end());
}

void UIPanelBattleResult::OnClickBtnDeck() {
    UIManager::Instance().PopPlayerDechToShow(true, nullptr, nullptr, true);
}

// Leaves for the star map after a win. The first transition step closes the panel, ends the stage
// and marks the node explored; the second prepares the map, saves and builds it.
void UIPanelBattleResult::OnClickBtnNextStage() {
    if (m_isExiting) return;
    m_isExiting = true;
    ShowClickMask(true);
    StarNode* selected = SaveData::Data ? StarNodeManager::Instance().GetNode(SaveData::Data->StarNodeSelected) : nullptr;
    // Read before the transition, since the first step explores the node and triggers its awake
    // event. The bool is captured by value for the second step.
    const bool erase = selected && selected->IsHaveAwakeEvent();
    UIManager::Instance().StartTransition(
        "",
        [this](UIManager::Action done) {
            Hide();
            StageManager::Instance().EndStage(true);
            // The node is fetched again inside the step instead of being captured, so a pointer
            // from before the stage ended is not relied on.
            StarNode* node = SaveData::Data ? StarNodeManager::Instance().GetNode(SaveData::Data->StarNodeSelected) : nullptr;
            if (node) {
                node->SetStatus(EStarNodeStatus::Explored, true, true, true, false);
                SaveDataStruct& run = *SaveData::Data;
                const std::string progress = StrategyManager::Instance().GetMusicProgressValue();
                // The comparison needs the value from the last battle, so it must come before the
                // next line overwrites that value.
                run.IsLastMusicProgressStateChanged = progress != run.LastMusicProgressStateAfterBattle;
                run.LastMusicProgressStateAfterBattle = progress;
                node->TriggerAwakeEvent("");
            }
            done();
        },
        [erase](UIManager::Action done) {
            auto& strategy = StrategyManager::Instance();
            strategy.PrepareInitStrategy(true, true, erase, false);
            // A run that went straight into a stage (the developer start) has no map to rebuild:
            // the way back makes the map of its galaxy.
            bool isNewMap = false;
            if (SaveDataStruct* run = SaveData::Data.get(); run && run->StarNodeData.empty()) {
                isNewMap = true;
                if (run->GalaxyID.empty() && StarNodeManager::Instance().ConfigLine)
                    run->GalaxyID = StarNodeManager::Instance().ConfigLine->ID;
            }
            // Saved after the node status, the music progress and the galaxy id are set, and
            // before the map is built, so the save holds the result of the battle.
            SaveData::Save();
            // The done callback is passed on instead of called here, leaving it to InitStrategy to
            // report when the map is ready.
            strategy.InitStrategy(isNewMap, done, true, false, SaveData::Data ? SaveData::Data->GalaxyID : std::string());
        },
        true);
}

void UIPanelBattleResult::OnClickBtnQuit() {
    // The guard the next-stage exit has: a second click before the transition covers the screen
    // would pay the strangelets again and start a second dialog and transition.
    if (m_isExiting) return;
    m_isExiting = true;
    ShowClickMask(true);
    // The reward for the lost run is added to the user data here and written out later by
    // UserData::Save in BackToMainMenu.
    if (UserData::Data) UserData::Data->AddStrangelet(LoseStrangelets());
    auto galaxy = StarNodeManager::Instance().ConfigLine;
    const std::string dialog = galaxy ? MyString::ToText(galaxy->NextGameDialogIfLose) : std::string();
    if (!dialog.empty())
        DialogManager::Instance().StartDialog(dialog, [this] { BackToMainMenu(); }, false, "", 10);
    else
        BackToMainMenu();
}

// Closes the panel and the stage in the first transition step, then clears the run in the second,
// so the battle is ended before the run's state goes away.
void UIPanelBattleResult::BackToMainMenu() {
    UIManager::Instance().StartTransition(
        "",
        [this](UIManager::Action done) {
            Hide();
            StageManager::Instance().EndStage(false);
            done();
        },
        [](UIManager::Action done) {
            StrategyManager::Instance().ClearStrategy(true);
            UserData::Save();
            // Only a roguelike run loses its save on quitting; the save of any other run stays and
            // can be taken up again.
            if (SaveData::Data && SaveData::Data->IsOpenRoguelike) SaveData::Delete();
            UIManager::Instance().ShowMainMenu();
            done();
        },
        false);
}

// Without a run there is no list of entered stages to start again, so this case counts as quitting
// too. OnClickBtnRestart relies on it: past this check the save is known to exist.
bool UIPanelBattleResult::IsRestartQuitting() {
    return !SaveData::Data || SaveData::Data->IsOpenRoguelike;
}

void UIPanelBattleResult::OnClickBtnRestart() {
    if (IsRestartQuitting()) {
        OnClickBtnQuit();
        return;
    }
    if (m_isExiting) return;
    m_isExiting = true;
    ShowClickMask(true);
    // Copied, because both the title and the later transition step need the list, and that step
    // runs after this method has returned.
    const std::vector<std::string> stages = SaveData::Data->StageIDsEntered;
    UIManager::Instance().StartTransition(
        ConfigStage::GetStageName(stages),
        [this](UIManager::Action done) {
            Hide();
            done();
        },
        [stages](UIManager::Action done) {
            // Money goes back to the last saved amount before the stage starts, so what was gained
            // or spent in the failed attempt does not carry over.
            MoneyManager::Instance().ResetMoneyToLastSave();
            StageManager::Instance().StartStage(stages, done);
        },
        false);
}

void UIPanelBattleResult::OnShowViewStart() {
    // Not the base hook: the panel takes no cancel action, the cancel key leaves it alone.
    if (!m_isOpen) {
        m_isOpen = true;
        auto& bus = GameEventDispatcher::Instance();
        bus.AddListener(CommonValue::GameEvent_GamePlay_PlayerChooseCardAsReward, this, &UIPanelBattleResult::OnClickRewardCard);
        bus.AddListener(CommonValue::GameEvent_GamePlay_PlayerChooseCardInDeckAsReward, this,
                        &UIPanelBattleResult::OnClickCardInDeck);
        bus.AddListener(CommonValue::GameEvent_GamePlay_PlayerFinishRemovingCards, this,
                        &UIPanelBattleResult::OnCardRemoveFinish);
        bus.AddListener(CommonValue::GameEvent_GamePlay_PlayerSelectReward, this, &UIPanelBattleResult::OnRewardSelected);
        bus.AddListener(CommonValue::GameEvent_GamePlay_PlayerChooseTechAsReward, this,
                        &UIPanelBattleResult::OnClickRewardTech);
        UIPanelESC::AddBlock();
        if (CameraController* camera = CameraController::Instance()) camera->CanControl(false);
    }
    // Runs at every show call: the period of both lines moves from the start to the end setting,
    // so their speed changes as the panel appears.
    const float from = Setting(&ItemConfigGlobalSetting::PhaseLineStartPeriod);
    const float to = Setting(&ItemConfigGlobalSetting::PhaseLineEndPeriod);
    platform::Tween::Value(from, to, Setting(&ItemConfigGlobalSetting::PhaseLineTweenTime),
                           [this](float period) {
                               if (WhiteUp) WhiteUp->Period = period;
                               if (WhiteDown) WhiteDown->Period = period;
                           })
        .SetEase(platform::Ease::InCirc)
        .SetTarget(WhiteUp);
}

// Stops listening as soon as the hide begins, so a late pick cannot advance the rewards. m_isOpen
// stays true here, because OnHideViewFinished still needs it to know that the block and the camera
// have to be given back.
void UIPanelBattleResult::OnHideViewStart() {
    if (!m_isOpen) return;
    auto& bus = GameEventDispatcher::Instance();
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_PlayerChooseCardAsReward, this, &UIPanelBattleResult::OnClickRewardCard);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_PlayerChooseCardInDeckAsReward, this,
                       &UIPanelBattleResult::OnClickCardInDeck);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_PlayerFinishRemovingCards, this,
                       &UIPanelBattleResult::OnCardRemoveFinish);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_PlayerSelectReward, this, &UIPanelBattleResult::OnRewardSelected);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_PlayerChooseTechAsReward, this,
                       &UIPanelBattleResult::OnClickRewardTech);
}

void UIPanelBattleResult::OnHideViewFinished() {
    if (!m_isOpen) return;
    m_isOpen = false;
    AudioManager::Instance().SetState(CommonValue::AudioState::end, CommonValue::AudioState::v_no);
    // Gives back the one block taken in OnShowViewStart. The check above keeps the two in balance
    // when the hide hook runs without a matching show.
    UIPanelESC::ReduceBlock();
    if (CameraController* camera = CameraController::Instance()) camera->CanControl(true);
}
