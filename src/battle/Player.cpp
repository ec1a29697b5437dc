/*
 * Runs one side of a battle: its set-up, its state, its phase pushes, its computer agents and its
 * world enhancements. Dispatcher events drive most of it; check-in rebuilds the side from its
 * table row and the save record or the stage, and phase events then trigger enhancements and card
 * effects. Work that may finish later takes a callback, and the caller goes on from there. Two
 * things hold the flow meanwhile: the player state, put to waiting and restored afterwards, and
 * the turn manager's push blocks. Check-in order matters, because later steps read the side kind
 * and the primary profession set by earlier ones.
 */
#include "battle/Player.h"
#include "core/SaturatingInt.h"
#include "units/UnitManager.h"
#include "units/Unit.h"
#include "data/MyBool.h"
#include "data/tables/UnitWeaponTables.h"

#include <algorithm>
#include "platform/text/Format.h"
#include <memory>

#include "ai/AIBase.h"
#include "ai/AIManager.h"
#include "battle/BattleManager.h"
#include "battle/Phase.h"
#include "battle/PlayerOwnershipText.h"
#include "battle/Round.h"
#include "battle/StageManager.h"
#include "battle/Turn.h"
#include "battle/TurnManager.h"
#include "campaign/StrategyManager.h"
#include "cards/Card.h"
#include "cards/UIBtnFlipMode.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/GameEventDispatcher.h"
#include "core/Logger.h"
#include "core/StepsInOrder.h"
#include "core/TimerManager.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/TranslatedString.h"
#include "data/cells/BuffAndStacks.h"
#include "data/cells/PlayerOffenceProperties.h"
#include "data/records/OneCard.h"
#include "data/MyString.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/StarMapTables.h"
#include "effects/Buff.h"
#include "effects/EBuffEventsName.h"
#include "effects/Selector.h"
#include "effects/WorldEnhancementContainer.h"
#include "platform/engine/Log.h"
#include "platform/engine/SmallBlocks.h"
#include "platform/views/UIView.h"
#include "save/AchievementManager.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "units/Unit.h"

namespace {

// The global setting naming one of the three shared player states; empty without settings.
std::string GlobalStateID(MyStringPtr ItemConfigGlobalSetting::*field) {
    // Takes a pointer to member, so one function serves the wait, idle and reward settings. The
    // empty text returned without settings is ignored by ChangePlayerState, so Wait, Idle and
    // Reward then leave the state as it is.
    auto settings = ConfigGlobalSetting::GetConfig();
    return settings ? MyString::ToText((*settings).*field) : std::string();
}

// The side-wide form of an event's name, made in one allocation.
std::string WorldFormOf(const std::string& eventName) {
    // The suffix has six characters, so a name of 20 characters reserves 26 and both appends fit
    // without growing the text. Enhancements are raised under both forms: "A|World" first, then
    // plain "A".
    constexpr std::string_view suffix = "|World";
    std::string name;
    name.reserve(eventName.size() + suffix.size());
    name.append(eventName).append(suffix);
    return name;
}

// The id of the first card in `cards` that is a ship card of the basic rank, which goes on top of
// the draw pile so that it is drawn first.
constexpr const char* kFirstDrawCardType = "main_cardtype_2";
constexpr const char* kFirstDrawCardRank = "main_cardrank_1";

// Both conditions must hold. The rank comes from the card itself and is tested first, so the table
// is searched just for cards of the right rank; a card whose id has no row is not a match.
bool IsFirstDrawCard(const OneCard& card) {
    if (card.RankID() != kFirstDrawCardRank) return false;
    auto row = ConfigManager::Instance().GetConfig<ConfigCard>()->GetItem(card.ID);
    return row && MyString::ToText(row->Type) == kFirstDrawCardType;
}

}  // namespace

// An empty id skips the table and leaves ConfigLine null, which is why the rest of the class tests
// it before reading. The offence properties exist from here on, before any check-in. Events are
// not subscribed here; that is a separate call.
Player::Player(const std::string& id)
    : ConfigLine(id.empty() ? nullptr : ConfigManager::Instance().GetConfig<ConfigPlayer>()->GetItem(id)) {
    SetOffencePropertiesDefault();
}

// Both the dispatcher and Selector are given this object's address, so both must let go of it
// before the memory is released.
Player::~Player() {
    UnsubscribeEvents();
    Selector::RemovePlayerEntries(this);
}

// Looks the row up on each call, since just the id of the previous state is kept; the current
// state's row is cached in State.
std::shared_ptr<ItemConfigPlayerState> Player::GetLastState() const {
    return ConfigManager::Instance().GetConfig<ConfigPlayerState>()->GetItem(LastPlayerStateID);
}

// Returns a reference, so for the main player's kind a change to the result changes the save
// record's deck itself. Other sides, and a player without a save record, use the side's own list.
// The answer depends on PlayerOwnership, so it can switch lists when the kind changes.
Player::OneCardList& Player::Deck() {
    if (PlayerOwnership == EPlayerOwnership::Player && SaveData::Data) return SaveData::Data->PlayerDeck;
    return m_deck;
}

// ---- events ----

void Player::SubscribeEvents() {
    // The flag keeps a second call from registering the handlers again. Each AddListener below has
    // its counterpart in UnsubscribeEvents with the same event and method; a listener added here
    // needs its removal added there.
    if (m_isSubscribed) return;
    m_isSubscribed = true;
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_GamePlay_PlayerCheckIn, this, &Player::OnCheckIn);
    bus.AddListener(CommonValue::GameEvent_UI_PanelShowed, this, &Player::OnPanelShowed);
    bus.AddListener(CommonValue::GameEvent_GamePlay_PlayerStateChanged, this, &Player::OnPlayerStateChanged);
    bus.AddListener(CommonValue::GameEvent_GamePlay_PhaseWillChange, this, &Player::OnPhaseWillChange);
    bus.AddListener(CommonValue::GameEvent_GamePlay_PhaseExecuted, this, &Player::OnPhaseExecuted);
    bus.AddListener(CommonValue::GameEvent_GamePlay_UnitWillDestroy, this, &Player::OnUnitWillDestroy);
    bus.AddListener(CommonValue::GameEvent_Input_PlayerMouseScrollWheelRaw, this, &Player::OnRotateSelectorAxis);
    bus.AddListener(CommonValue::GameEvent_GamePlay_RoundStart, this, &Player::OnRoundStart);
    bus.AddListener(CommonValue::GameEvent_GamePlay_DownTheDrawPileKeyCode, this, &Player::OnDownTheDrawPileKeyCode);
    bus.AddListener(CommonValue::GameEvent_GamePlay_DownThePlayHandKeyCode, this, &Player::OnDownThePlayHandKeyCode);
    bus.AddListener(CommonValue::GameEvent_GamePlay_UpThePlayHandKeyCode, this, &Player::OnUpThePlayHandKeyCode);
    bus.AddListener(CommonValue::GameEvent_GamePlay_DownTheFlipHandKeyCode, this, &Player::OnDownTheFlipHandKeyCode);
    bus.AddListener(CommonValue::GameEvent_GamePlay_UpTheFlipHandKeyCode, this, &Player::OnUpTheFlipHandKeyCode);
    bus.AddListener(CommonValue::GameEvent_GamePlay_DownTheFlipAllHandKeyCode, this,
                    &Player::OnDownTheFlipAllHandKeyCode);
    bus.AddListener(CommonValue::GameEvent_GamePlay_UpTheFlipAllHandKeyCode, this, &Player::OnUpTheFlipAllHandKeyCode);
    bus.AddListener(CommonValue::GameEvent_GamePlay_DownThePlaySelectedCardsKeyCode, this,
                    &Player::OnDownThePlaySelectedCardsKeyCode);
    bus.AddListener(CommonValue::GameEvent_GamePlay_UpThePlaySelectedCardsKeyCode, this,
                    &Player::OnUpThePlaySelectedCardsKeyCode);
}

// A side is subscribed for as long as it lives; one that goes away must not be called again.
void Player::UnsubscribeEvents() {
    // Asks HasInstance before Instance, so a side that outlives the dispatcher returns without
    // touching it. A side that was never subscribed also leaves here.
    if (!m_isSubscribed || !GameEventDispatcher::HasInstance()) return;
    m_isSubscribed = false;
    auto& bus = GameEventDispatcher::Instance();
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_PlayerCheckIn, this, &Player::OnCheckIn);
    bus.RemoveListener(CommonValue::GameEvent_UI_PanelShowed, this, &Player::OnPanelShowed);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_PlayerStateChanged, this, &Player::OnPlayerStateChanged);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_PhaseWillChange, this, &Player::OnPhaseWillChange);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_PhaseExecuted, this, &Player::OnPhaseExecuted);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_UnitWillDestroy, this, &Player::OnUnitWillDestroy);
    bus.RemoveListener(CommonValue::GameEvent_Input_PlayerMouseScrollWheelRaw, this, &Player::OnRotateSelectorAxis);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_RoundStart, this, &Player::OnRoundStart);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_DownTheDrawPileKeyCode, this,
                       &Player::OnDownTheDrawPileKeyCode);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_DownThePlayHandKeyCode, this,
                       &Player::OnDownThePlayHandKeyCode);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_UpThePlayHandKeyCode, this, &Player::OnUpThePlayHandKeyCode);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_DownTheFlipHandKeyCode, this,
                       &Player::OnDownTheFlipHandKeyCode);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_UpTheFlipHandKeyCode, this, &Player::OnUpTheFlipHandKeyCode);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_DownTheFlipAllHandKeyCode, this,
                       &Player::OnDownTheFlipAllHandKeyCode);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_UpTheFlipAllHandKeyCode, this,
                       &Player::OnUpTheFlipAllHandKeyCode);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_DownThePlaySelectedCardsKeyCode, this,
                       &Player::OnDownThePlaySelectedCardsKeyCode);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_UpThePlaySelectedCardsKeyCode, this,
                       &Player::OnUpThePlaySelectedCardsKeyCode);
}

// ---- set-up and reuse ----

void Player::AwakePlayerOwnerShip() {
    PlayerOwnership = EPlayerOwnership::Player;
}

// Makes the side ready for play. Idle runs before the last state is overwritten, so both ids end
// up equal and ChangePlayerToLastState has no stale state to go back to. The kind becomes Player
// for now; OnCheckIn replaces it when the table row names one. An existing enhancement container
// is kept and given this owner.
void Player::Recover() {
    PlayerTurn = std::make_unique<Turn>(this);
    Idle();
    LastPlayerStateID = PlayerStateID;
    AwakePlayerOwnerShip();
    if (WorldEnhancementContainer)
        WorldEnhancementContainer->Owner = this;
    else
        WorldEnhancementContainer = std::make_unique<::WorldEnhancementContainer>(this);
}

// Strips the side down to a neutral, empty one without destroying it: turn, agents, professions,
// hand and bandwidth extras go, while the enhancement container object stays for Recover to take
// up again. Recover must run before the side has a turn once more.
void Player::ResetForReuse() {
    if (WorldEnhancementContainer) WorldEnhancementContainer->ClearWithCheckingSilent(nullptr);
    ClearLongBandwidthLimit();
    ExtraLongBandwidthLimit = 0;
    // Goes from the last index to the first, so taking a card out does not move the cards still to
    // be visited: with three cards it takes 2, 1, 0.
    for (auto i = Hand.size(); i-- > 0;) RemoveCardInHandSilently(Hand[i]);
    SetOffencePropertiesDefault();
    Idle();
    PlayerTurn.reset();
    PlayerOwnership = EPlayerOwnership::Neutral;
    AIManager::Instance().RemoveAllAI(this);
    ClearProfessions();
    Selector::RemovePlayerEntries(this);
}

// A smaller clean-up than ResetForReuse: enhancements, hand and offence values go, but the turn,
// the kind, the professions and the agents are left in place.
void Player::ExitBattle() {
    StopDiscardListeners();
    if (WorldEnhancementContainer) WorldEnhancementContainer->ClearWithCheckingSilent(nullptr);
    for (auto i = Hand.size(); i-- > 0;) RemoveCardInHandSilently(Hand[i]);
    SetOffencePropertiesDefault();
}

void Player::SetOffencePropertiesDefault() {
    // The object is created once and refilled afterwards, so code that holds the shared pointer
    // keeps seeing this side's current values.
    if (!OffenceProperties) OffenceProperties = std::make_shared<PlayerOffenceProperties>();
    // The side row's values are shared, so a change of the row's cells reaches the side.
    OffenceProperties->SetDefault(this);
}

// Clears the mark for the whole deck, not just the hand or the draw pile. For the main player this
// writes to the cards in the save record, because Deck returns that list.
void Player::OnRoundStart(Round*) {
    for (const auto& card : Deck())
        if (card) card->IsDeadLastTurnIfShip = false;
}

// One shared tag is enough: a card tagged a and b shows its flame when the list holds b. An id
// without a table row, or a row without tags, gives false.
bool Player::IsShowFlame(const std::string& id) const {
    auto row = ConfigManager::Instance().GetConfig<ConfigCard>()->GetItem(id);
    if (!row) return false;
    for (const auto& tag : row->Tags)
        if (std::find(ShowFlameTagsList.begin(), ShowFlameTagsList.end(), MyString::ToText(tag)) !=
            ShowFlameTagsList.end())
            return true;
    return false;
}

// Duplicates are kept on purpose of counting: a tag added twice must be removed twice before it
// stops matching, as RemoveShowFlameTag erases one entry per call.
void Player::AddShowFlameTag(const std::string& tag) {
    ShowFlameTagsList.push_back(tag);
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_CheckCardFlame);
}

// The event goes out even if the tag was not in the list, so listeners must accept a check that
// changes nothing.
void Player::RemoveShowFlameTag(const std::string& tag) {
    auto it = std::find(ShowFlameTagsList.begin(), ShowFlameTagsList.end(), tag);
    if (it != ShowFlameTagsList.end()) ShowFlameTagsList.erase(it);
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_CheckCardFlame);
}

// ---- check-in ----

void Player::ReportCheckInError(const std::string& text) const {
    // With row "p1" and the text "the run record's ProfessionsList is empty" the message reads:
    // ConfigPlayer row "p1": the run record's ProfessionsList is empty; the side does not check
    // in. A side without a row shows an empty name.
    std::string row = ConfigLine ? ConfigLine->ID : std::string();
    std::string message = fmt::format("ConfigPlayer row \"{}\": {}; the side does not check in", row, text);
    platform::Log::Error(message);
    // The error panel shows it; the other sides still check in.
    platform::Log::Exception(message, "Player.OnCheckIn");
}

// The kind is settled first, since the name, professions, health, bandwidth and deck all branch on
// it. Professions come before health and bandwidth, which read the primary one, and the deck is
// loaded before CheckInDrawPile copies it. An unknown kind or an empty profession list ends the
// check-in at that point, leaving the later steps undone.
void Player::OnCheckIn() {
    Idle();
    // Empties the side's own list directly instead of through Deck, so the deck in the save record
    // is not wiped.
    m_deck.clear();
    RefundBandwidthCardIDList.clear();
    FindBandwidthTran();
    TrySelectUnit = nullptr;
    NextSelectUnit = nullptr;
    // A row that leaves the cell blank, or a side with no row, keeps the kind it already has. Text
    // that is present but cannot be parsed is an error and stops the check-in.
    if (ConfigLine && Util::IsValid(ConfigLine->PlayerOwnership)) {
        std::string text = MyString::ToText(ConfigLine->PlayerOwnership);
        auto kind = ParsePlayerOwnership(text);
        if (!kind) {
            ReportCheckInError(fmt::format("PlayerOwnership \"{}\" names no side kind", text));
            return;
        }
        PlayerOwnership = *kind;
    }
    const char* nameKey = PlayerOwnership == EPlayerOwnership::Player     ? "Battle|Player"
                          : PlayerOwnership == EPlayerOwnership::Neutral ? "Battle|Neutral"
                                                                         : "Battle|Opponent";
    PlayerName = TranslatedString::Get(nameKey)->ToString();
    IsWaitingWinLose = false;
    if (!CheckInProfessions()) return;
    SetOffencePropertiesDefault();
    // Agents are removed whether or not the row asks for AI, so those of an earlier check-in do
    // not stay on a side that no longer uses them.
    AIManager::Instance().RemoveAllAI(this);
    if (ConfigLine && MyBool::ToBool(ConfigLine->IsUseAI)) AIManager::Instance().InitAI(this);
    CheckInHealth();
    DiscardPile.clear();
    DrawPile.clear();
    ExhaustPile.clear();
    CheckInBandwidthAndHand();
    OnCheckInInitDrawPile();
    if (PlayerOwnership == EPlayerOwnership::Player)
        OnCheckInLoadDeck();
    else
        OnCheckInInitOpponentDeck();
    CheckInDrawPile();
}

// The main player's professions come from the save record, those of every other kind from the
// stage's row. The old list is cleared before the new one is read, so a false result leaves the
// side without professions.
bool Player::CheckInProfessions() {
    ClearProfessions();
    std::vector<std::string> ids;
    if (PlayerOwnership == EPlayerOwnership::Player) {
        if (SaveData::Data) ids = SaveData::Data->ProfessionsList;
        if (ids.empty()) {
            ReportCheckInError("the run record's ProfessionsList is empty");
            return false;
        }
    } else {
        auto stage = StageManager::Instance().ConfigLine;
        if (stage)
            for (const auto& id : stage->OpponentProfessions) ids.push_back(MyString::ToText(id));
        if (ids.empty()) {
            ReportCheckInError(fmt::format("the stage \"{}\" has no OpponentProfessions", stage ? stage->ID : ""));
            return false;
        }
    }
    // Order in the list carries the meaning: ids A, B, C make A the primary profession and B and C
    // the sub professions.
    SetPrimaryProfession(ids.front());
    for (std::size_t i = 1; i < ids.size(); ++i) AddSubProfession(ids[i]);
    return true;
}

// Multiplies the primary profession's health by the save record's factor and two tier factors,
// converting to int once at the end so that fractions are not lost in between. Health 40 with
// factor 1.5, n 1.25 and t 2 goes 60, 75, 150. Without a primary profession or its row the result
// comes from 0.
int Player::ComputerSideHealth() const {
    auto primary = GetPrimaryProfession();
    float h = static_cast<float>(primary && primary->ConfigLine ? MyInt::ToInt(primary->ConfigLine->Health) : 0);
    float f = SaveData::Data ? SaveData::Data->OpponentHealthFactor : 1.0f;
    float t = 1.0f;
    float n = 1.0f;
    auto& stages = StageManager::Instance();
    // The tier factors count just when there is a save record, the run is outside the guide
    // galaxy, a stage is active and its map pack does not opt out. A missing map pack row counts
    // as not opting out. Otherwise t and n stay at 1 and have no effect.
    bool checkTier = SaveData::Data && !StrategyManager::Instance().IsInGuideGalaxy() && stages.IsInStage &&
                     !(stages.StageMapPackConfigLine &&
                       MyBool::ToBool(stages.StageMapPackConfigLine->IsNotCheckDynamicBattleTier));
    if (checkTier) {
        if (SaveData::Data->DBT) t = SaveData::Data->DBT->HPFactor();
        if (UserData::Data) n = UserData::Data->GetNextGameHPFct();
    }
    return ExtendFunc::ToInt(t * (n * (h * f)));
}

// The main player carries health over from the save record, so it can start below its maximum;
// other kinds start with value and maximum equal. A player side without a save record gets 0 for
// both.
void Player::CheckInHealth() {
    int value = 0;
    int max = 0;
    if (PlayerOwnership == EPlayerOwnership::Player) {
        if (SaveData::Data) {
            value = SaveData::Data->PlayerHealth;
            max = SaveData::Data->PlayerMaxHealth;
        }
    } else {
        value = max = ComputerSideHealth();
    }
    // Built on the first check-in and reused later, so the three listeners are attached once
    // however often the side checks in. They are attached before SetValue below, and they capture
    // this, which fits because the side owns the object.
    if (!Health) {
        Health = std::make_unique<Durable>();
        Health->MaxValue(max);
        // Two std::function objects cannot be compared, so each listener carries a key made from
        // the side and the method by which it can be told apart.
        Health->EventOnValueChanged.AddListener(
            {GameEventListenerKey::Of(this, &Player::OnHealthChanged),
             [this](const int& now, const int& last, const int& m, const int& delta) {
                 OnHealthChanged(now, last, m, delta);
             },
             {},
             false});
        Health->EventOnValueExhausted.AddListener(
            {GameEventListenerKey::Of(this, &Player::OnKilled), [this](const int& now) { OnKilled(now); }, {}, false});
        Health->EventOnRecover.AddListener(
            {GameEventListenerKey::Of(this, &Player::OnRecover), [this](const int& now) { OnRecover(now); }, {}, false});
    } else {
        Health->MaxValue(max);
    }
    Health->SetValue(value);
}

// Three sources feed the bandwidth limit one after another: the side's row, the primary
// profession's row and the save record. With 1, 2 and 1 there, AddLongBandwidthLimit is called
// with 1, 2 and 1. Missing rows count as 0.
void Player::CheckInBandwidthAndHand() {
    auto primary = GetPrimaryProfession();
    auto professionRow = primary ? primary->ConfigLine : nullptr;
    AddLongBandwidthLimit(ConfigLine ? MyInt::ToInt(ConfigLine->StartExtraBandwidthLimit) : 0);
    AddLongBandwidthLimit(professionRow ? MyInt::ToInt(professionRow->StartExtraBandwidthLimit) : 0);
    // For the main player this is one save value; for other kinds it is the sum of two, so 1 for
    // hybrid stages and 2 in general give 3. The amount is stored even when it is 0 or less, but
    // then it is not added to the limit.
    int extra = 0;
    if (SaveData::Data)
        extra = PlayerOwnership == EPlayerOwnership::Player
                    ? SaveData::Data->ExtraPlayerBandwidthLimit
                    : SaveData::Data->ExtraOpponentBandwidthLimitIfInHybridStage +
                          SaveData::Data->ExtraOpponentBandwidthLimit;
    ExtraLongBandwidthLimit = extra;
    if (extra >= 1) AddLongBandwidthLimit(extra);
    // Assigned rather than added to, so checking in again gives the same hand limit from the same
    // rows.
    ExtraHandLimit = SaturatingInt::Add(ConfigLine ? MyInt::ToInt(ConfigLine->StartExtraHandLimit) : 0,
                                        professionRow ? MyInt::ToInt(professionRow->StartExtraHandLimit) : 0);
}

void Player::CheckInDrawPile() {
    // Works on a copy of the list, so shuffling leaves the order of the deck, and with it the save
    // record, unchanged. The card pointers themselves are shared with the deck.
    OneCardList cards = Deck();
    Util::Shuffle(cards);
    auto first = std::find_if(cards.begin(), cards.end(), [](const auto& c) { return c && IsFirstDrawCard(*c); });
    // The end of the list is the top of the pile: A, S, B, C with S the wanted card becomes A, C,
    // B, S. The search runs after the shuffle, so chance picks among several matching cards. An
    // empty deck or one without a match skips the swap, which also keeps end() - 1 from being
    // formed on an empty list.
    if (first != cards.end()) std::iter_swap(first, cards.end() - 1);
    AddCardsToDrawPile(cards, false, false);
}

// Adds the starting enhancements of all the side's professions, sub professions included, and
// calls back once when the last one is in. The entries are gathered first because the number of
// callbacks to expect must be known before the first enhancement is added.
void Player::OnInitProfessionFreeWorldEnhancements(std::function<void()> finishCall) {
    std::vector<std::shared_ptr<BuffAndStacks>> entries;
    for (const auto& profession : ProfessionList)
        if (profession && profession->ConfigLine)
            for (const auto& entry : profession->ConfigLine->InitialWorldEnhancements)
                if (entry) entries.push_back(entry);
    // Without entries no completion would ever count down, so the callback is made here.
    if (entries.empty()) {
        if (finishCall) finishCall();
        return;
    }
    // Shared by all copies of the completion. Three entries count 3, 2, 1, 0, and the call that
    // reaches 0 reports back. It starts at the full number because AddWorldEnhancement can call
    // back at once, for example when the stack comes out as 0.
    auto remaining = std::make_shared<std::size_t>(entries.size());
    auto done = [remaining, finishCall] {
        if (--*remaining == 0 && finishCall) finishCall();
    };
    for (const auto& entry : entries) {
        std::string id = MyString::ToText(entry->BuffID);
        AddWorldEnhancement(id, entry->CalculateIncreasedStacks(GetWorldEnhancementStacks(id), 1), done);
    }
}

// ---- professions ----

void Player::SetPrimaryProfession(const std::string& id) {
    // Replaces just the front entry: setting D on the list A, B, C gives D, B, C, so sub
    // professions survive a change of the primary one.
    auto profession = std::make_shared<Profession>(id, this);
    if (ProfessionList.empty())
        ProfessionList.push_back(std::move(profession));
    else
        ProfessionList.front() = std::move(profession);
}

std::shared_ptr<Profession> Player::GetPrimaryProfession() const {
    return ProfessionList.empty() ? nullptr : ProfessionList.front();
}

// Appends, so the primary profession must be set first: on an empty list the new entry would land
// at the front and count as the primary.
void Player::AddSubProfession(const std::string& id) {
    ProfessionList.push_back(std::make_shared<Profession>(id, this));
}

void Player::RemoveSubProfession(const std::string& id) {
    // Entries without a table row cannot match. If the id is held more than once, the first match
    // goes and the others stay.
    auto it = std::find_if(ProfessionList.begin(), ProfessionList.end(),
                           [&](const auto& p) { return p && p->ConfigLine && p->ConfigLine->ID == id; });
    if (it != ProfessionList.end()) ProfessionList.erase(it);
}

void Player::ClearProfessions() {
    ProfessionList.clear();
}

// ---- player state ----

void Player::ChangePlayerState(const std::string& id) {
    // The one place that changes the state id during play. Requests are refused once the battle's
    // outcome is being shown, and an empty id means there is nothing to change to, which
    // EnterWaitBracket relies on.
    if (IsWaitingWinLose || id.empty()) return;
    // `id` may be LastPlayerStateID itself (ChangePlayerToLastState), which the next line overwrites.
    const std::string next = id;
    LastPlayerStateID = PlayerStateID;
    PlayerStateID = next;
    State = ConfigManager::Instance().GetConfig<ConfigPlayerState>()->GetItem(next);
    // Listeners hear of the change after both ids and the row are updated, so they can read the
    // new state from the side. The row is null for an id the table does not know, and handlers
    // must test it.
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PlayerStateChanged, this, State.get());
    if (!State || !MyBool::ToBool(State->CanEndPhaseManually)) return;
    auto& turns = TurnManager::Instance();
    Round* round = turns.CurrentRound;
    // From here on just the side whose turn it is goes further. If it is listed for a forced push,
    // reaching a state that allows ending the phase by hand makes the push happen now. The list is
    // emptied even when this side was not in it.
    if (!round || round->GetCurrentParticipant() != this) return;
    auto& forced = turns.IsForcePushNonAutoPushPhase;
    bool isForced = std::find(forced.begin(), forced.end(), this) != forced.end();
    // Emptied before the push, so a state change inside the push cannot push a second time.
    forced.clear();
    if (isForced) PushPhase();
}

// Acts as a toggle, because ChangePlayerState stores the state being left: from B with last A it
// goes to A with last B, and a second call returns to B.
void Player::ChangePlayerToLastState() {
    ChangePlayerState(LastPlayerStateID);
}

bool Player::IsWaitingOrIdle() const {
    // Asked on every event raise: compares in place instead of copying the two ids.
    auto settings = ConfigGlobalSetting::GetConfig();
    // Matches GlobalStateID, which gives an empty id without settings: an empty current state then
    // counts as waiting or idle.
    if (!settings) return PlayerStateID.empty();
    return MyString::TextIs(settings->PlayerWaitState, PlayerStateID) ||
           MyString::TextIs(settings->PlayerIdleState, PlayerStateID);
}

void Player::Wait() {
    ChangePlayerState(GlobalStateID(&ItemConfigGlobalSetting::PlayerWaitState));
}

void Player::Idle() {
    ChangePlayerState(GlobalStateID(&ItemConfigGlobalSetting::PlayerIdleState));
}

void Player::Reward() {
    ChangePlayerState(GlobalStateID(&ItemConfigGlobalSetting::PlayerRewardState));
}

// Every subscribed side hears the state change of every other side, so the first test drops those
// that are not its own, together with changes to a state without a row.
void Player::OnPlayerStateChanged(Player* player, ItemConfigPlayerState* config) {
    if (player != this || !config) return;
    if (MyBool::ToBool(config->CanSelectCard)) MakePointerHoverCardZoomInAndOtherZoomOut();
    // A unit remembered in TrySelectUnit is selected as soon as a state permits it. This applies
    // to the main player's kind, and a unit that has died meanwhile is not selected.
    if (MyBool::ToBool(config->CanTrySelectUnit) && PlayerOwnership == EPlayerOwnership::Player && TrySelectUnit &&
        !TrySelectUnit->IsDead()) {
        Unit* unit = TrySelectUnit;
        // Cleared before the selection, so a state change raised while the unit is being selected
        // finds nothing left to select a second time.
        TrySelectUnit = nullptr;
        SelectUnit(unit);
    }
}

void Player::WinLose() {
    DeselectUnit(false);
    DeselectCard(true);
    // Must come before the flag on the next line: once IsWaitingWinLose is set, ChangePlayerState
    // refuses every change. The side thus stays in the reward state until the flag is cleared, as
    // OnCheckIn does.
    Reward();
    IsWaitingWinLose = true;
    SetOffencePropertiesDefault();
    if (auto* flip = UIBtnFlipMode::Instance()) flip->SetBtnInteractable(false);
}

// ---- turn flow ----

void Player::StartNextTurnPhase(std::function<void(Phase*)> finishCall) {
    if (PlayerTurn) {
        PlayerTurn->StartNextPhase(std::move(finishCall));
        return;
    }
    // Without a turn there is no phase to start, yet the caller still gets its answer, with null
    // for the phase.
    if (finishCall) finishCall(nullptr);
}

// Ignored unless this side is the one taking its turn, so a late call cannot end another side's
// phase.
void Player::PushPhase() {
    Round* round = TurnManager::Instance().CurrentRound;
    if (round && round->GetCurrentParticipant() == this) TurnManager::Instance().Push();
}

// A side that is not on turn returns before Wait, so its state is not disturbed. Zero and negative
// delays both become 0.01.
void Player::PushPhase(float delay) {
    Round* round = TurnManager::Instance().CurrentRound;
    if (!round || round->GetCurrentParticipant() != this) return;
    Wait();
    // A delay of 0 would push inside this call; the push always waits for the timer. A phase still
    // held when the timer ends (its start-up work) takes the push once it is let go: a push refused
    // then would leave the side in its phase for good.
    TimerManager::Instance().SetTimerAndForget(delay <= 0 ? 0.01f : delay, [] {
        auto& turns = TurnManager::Instance();
        if (turns.Blocks > 0) {
            turns.IsAutoPushWhenZeroBlocks = true;
            turns.AutoPushDelay = 0;
            return;
        }
        turns.Push();
    });
}

// Drops the selection when the coming phase changes the player state, or when no phase follows. A
// next phase without such a change keeps the selection, and so does the first phase, which has no
// predecessor. The phase's owner is not asked, so this holds for each subscribed side.
void Player::OnPhaseWillChange(Phase* last, Phase* now) {
    if (!last) return;
    if (now && !(now->ConfigLine && Util::IsValid(now->ConfigLine->ChangePlayerState))) return;
    DeselectCard(false);
    DeselectUnit(true);
}

// Raised for the phases of all sides; the phase's turn leads back to its side, and the others
// return here.
void Player::OnPhaseExecuted(Phase* phase) {
    if (!phase || !phase->Owner || phase->Owner->Owner != this) return;
    std::string phaseId = phase->ConfigLine ? phase->ConfigLine->ID : std::string();
    // The phase id becomes part of the event name, so an enhancement can react to one phase. An id
    // "draw" gives a name ending in "|draw", and its side-wide form ends in "|draw|World".
    std::string eventName = ToString(EBuffEventsName::OnPlayerEnterPhase) + "|" + phaseId;
    // Held until the enhancements and the in-hand card effects of this phase have all finished.
    TurnManager::Instance().AddOnePushBlock();
    TriggerWorldEnhancementToSelfOnly(eventName, [this, phaseId] {
        // The block taken above needs exactly one release on every path. An empty hand has no card
        // to report back, so the release is made here.
        if (Hand.empty()) {
            TurnManager::Instance().ReduceOnePushBlock();
            return;
        }
        // A copy, because a card's effect may change Hand while the loop is running. The counter
        // is set to the full size before the first effect, so a card that finishes at once cannot
        // bring it to 0 early.
        const std::vector<Card*> hand = Hand;
        auto remaining = std::make_shared<std::size_t>(hand.size());
        auto done = [remaining] {
            if (--*remaining == 0) TurnManager::Instance().ReduceOnePushBlock();
        };
        for (Card* card : hand) {
            // A card that has left the hand since the copy was made gets no effect but is still
            // counted as done; otherwise the push block would stay.
            if (card && card->InPosition == ECardInPosition::Hand)
                card->TriggerCardIsInTurnPhaseEffect(phaseId, 1, done);
            else
                done();
        }
    });
}

void Player::OnPanelShowed(platform::UIView* panel) {
    // The cost panel belongs to playing the selected card, so it must not drop the selection.
    // Other panels do, and a null panel is treated like them.
    if (panel && panel->viewName() == "PanelCardCost") return;
    DeselectCard(false);
}

// ---- computer agents ----

// A computer side without an agent that can run (none, or none with a tree) would wait on its
// phase for good: it hands the phase back itself, a frame later, unless the turn has moved on.
// While the phase's own start-up work (its units' buffs) holds a push block, the push would be
// refused, so it waits for the blocks to be released.
namespace {
// `tell` is logged once, when the push is still due.
void PushWhenFree(Player* side, Phase* phase, int round, std::function<void()> tell) {
    // Checks again whether the push is still due: same side on turn, same phase and same round.
    // The round number tells apart the same phase object met again in a later round. If one of
    // them has changed, or the battle is decided, it ends without logging or pushing.
    Round* current = TurnManager::Instance().CurrentRound;
    if (!current || current->GetCurrentParticipant() != side || !side->PlayerTurn) return;
    if (side->PlayerTurn->CurrentPhase != phase || TurnManager::Instance().RoundIndex() != round) return;
    if (BattleManager::Instance().IsWinLose) return;
    if (tell) tell();
    if (TurnManager::Instance().Blocks > 0) {
        // Tries again on the next frame with an empty tell, so waiting through many frames adds no
        // further log entries.
        TimerManager::Instance().SetNextFrameAndForget([side, phase, round] { PushWhenFree(side, phase, round, {}); });
        return;
    }
    side->PushPhase(0);
}

void HandBackPhase(Player* side, Phase* phase, int round, std::function<void()> tell) {
    // The main player ends its phases itself and is left out. The phase and round are passed in as
    // values from an earlier moment, so PushWhenFree can compare them with the turn as it stands a
    // frame later.
    if (side->IsMainPlayer() || !side->PlayerTurn) return;
    TimerManager::Instance().SetNextFrameAndForget(
        [side, phase, round, tell = std::move(tell)] { PushWhenFree(side, phase, round, tell); });
}

// Takes the phase and round of this moment as the ones to hand back, unlike the end of TriggerAI
// with a tree, which uses those noted when the agents were started.
void HandBackPhaseWithoutAI(Player* side) {
    if (side->IsMainPlayer() || !side->PlayerTurn) return;
    HandBackPhase(side, side->PlayerTurn->CurrentPhase, TurnManager::Instance().RoundIndex(), [side] {
        Logger::Log(fmt::format("Side \"{}\" has no behaviour tree to run its phase; the phase is pushed",
                                side->ConfigLine ? side->ConfigLine->ID : std::string()));
    });
}

// Builds the list for the warning, for example "a.json", "b.json". Agents without a tree or
// without a table row are skipped.
std::string TreeNamesOf(const std::vector<AIBase*>& agents) {
    std::string names;
    for (const AIBase* agent : agents)
        if (agent && agent->AIBehavior && agent->ConfigLine)
            names += fmt::format("{}\"{}.json\"", names.empty() ? "" : ", ", MyString::ToText(agent->ConfigLine->InternalName));
    return names;
}
}  // namespace

// Boots the agents one after another, each started by the completion of the one before, and hands
// the phase back at the end if nobody ended it. Variables from an earlier run are dropped first,
// so values set with SetAIVariable before this call are not seen by the agents.
void Player::TriggerAI() {
    if (AIList.empty()) return HandBackPhaseWithoutAI(this);
    AIVariablesDict.clear();
    // The side holds the run: a new trigger, or the side's end, leaves the older agents' calls unanswered.
    m_aiRun = std::make_shared<char>();
    // Shared, because the step function writes it and the closing function, a separate object,
    // reads it after the last agent.
    auto anyTree = std::make_shared<bool>(false);
    RunStepsInOrder(
        m_aiRun,
        [this, anyTree](std::size_t index, std::function<void()> next) {
            // Reads the list as it is now: agents removed meanwhile are never booted.
            if (index >= AIList.size()) return false;
            AIBase* agent = AIList[index];
            // An empty slot is passed over by asking for the next step; returning false here
            // instead would end the run before the later agents.
            if (!agent) {
                next();
                return true;
            }
            *anyTree = *anyTree || agent->AIBehavior;
            agent->Boot(this, [next = std::move(next)](AIBase*) { next(); });
            return true;
        },
        // A tree pushes the phase itself when it is done; one that ends without the push would
        // leave the side holding its turn for good.
        [this, anyTree, phase = PlayerTurn ? PlayerTurn->CurrentPhase : nullptr,
         round = TurnManager::Instance().RoundIndex()] {
            // Phase and round were captured before the first agent started. If a tree has pushed
            // its phase, the current phase or round no longer matches them, so PushWhenFree stops
            // before it logs the warning.
            if (!*anyTree) return HandBackPhaseWithoutAI(this);
            HandBackPhase(this, phase, round, [this, trees = TreeNamesOf(AIList)] {
                platform::Log::Warning(fmt::format(
                    "Behaviour tree {} of side \"{}\" ended without ending its phase; the phase is pushed", trees,
                    ConfigLine ? ConfigLine->ID : std::string()));
            });
        });
}

void Player::SetAIVariable(const std::string& key, std::any value) {
    AIVariablesDict[key] = std::move(value);
}

// Goes through the agents in the reverse of the order TriggerAI boots them, as do PauseAI and
// ResumeAI. The loop holds iterators into AIList, so the agent's call must not add or remove
// entries.
void Player::StopAI() {
    for (auto it = AIList.rbegin(); it != AIList.rend(); ++it) (*it)->Shutdown();
}

void Player::PauseAI() {
    for (auto it = AIList.rbegin(); it != AIList.rend(); ++it) (*it)->Pause();
}

void Player::ResumeAI() {
    for (auto it = AIList.rbegin(); it != AIList.rend(); ++it) (*it)->Resume();
}

// ---- world enhancements ----

std::string Player::EnterWaitBracket() {
    // Opens a wait and returns the state to restore, or an empty id if the side was already
    // waiting or idle. That makes nesting work: the outer call remembers X, an inner one gets an
    // empty id, and its ChangePlayerState does nothing, so X comes back when the outer work ends
    // and not earlier.
    if (IsWaitingOrIdle()) return {};
    std::string remembered = PlayerStateID;
    Wait();
    return remembered;
}

int Player::GetWorldEnhancementStacks(const std::string& id) const {
    return WorldEnhancementContainer ? WorldEnhancementContainer->GetWorldEnhancementStacks(id) : 0;
}

// Accepts a signed change: 0 calls back at once without touching the state, and -2 is passed on as
// a reduction by 2. A positive amount creates the container on first use.
void Player::AddWorldEnhancement(const std::string& id, int stack, std::function<void()> callback) {
    if (stack == 0) {
        if (callback) callback();
        return;
    }
    if (stack < 0) {
        ReduceWorldEnhancement(id, -stack, std::move(callback));
        return;
    }
    if (!WorldEnhancementContainer) WorldEnhancementContainer = std::make_unique<::WorldEnhancementContainer>(this);
    std::string remembered = EnterWaitBracket();
    WorldEnhancementContainer->AddWorldEnhancement(id, stack, [this, id, remembered, callback] {
        // Checked in the completion, so the achievement sees the stack count after the addition.
        // The state is restored before the caller's callback, which therefore runs with the side
        // out of its wait.
        if (PlayerOwnership == EPlayerOwnership::Player)
            AchievementManager::Instance().CheckAchievements(EAchievement::WorldenhancementStackMoreThan,
                                                             {id, GetWorldEnhancementStacks(id)});
        ChangePlayerState(remembered);
        if (callback) callback();
    });
}

void Player::ReduceWorldEnhancement(const std::string& id, int stack, std::function<void()> callback) {
    // Without a container there is nothing to take away, so the caller is answered at once and the
    // side does not enter the wait.
    if (stack == 0 || !WorldEnhancementContainer) {
        if (callback) callback();
        return;
    }
    std::string remembered = EnterWaitBracket();
    WorldEnhancementContainer->RemoveWorldEnhancement(id, stack, [this, remembered, callback] {
        ChangePlayerState(remembered);
        if (callback) callback();
    });
}

void Player::TriggerWorldEnhancement(EBuffEventsName eventName, std::function<void()> callback, TriggerArgs args) {
    TriggerWorldEnhancement(ToString(eventName), std::move(callback), std::move(args));
}

void Player::TriggerWorldEnhancementToSelfOnly(EBuffEventsName eventName, std::function<void()> callback,
                                               TriggerArgs args) {
    TriggerWorldEnhancementToSelfOnly(ToString(eventName), std::move(callback), std::move(args));
}

namespace {

// One raise over the sides of the round: every side's pass reads its name and arguments.
struct SidesRaise {
    Player* raiser = nullptr;
    std::string eventName;
    Player::TriggerArgs args;
};

// One side's pass of a raise, queued as TryTriggerWorldEnhancementDirectly queues it; it reads the
// name and arguments from the raise instead of carrying copies.
struct SideAction : platform::SmallBlockNew<SideAction> {
    // Keeps the raise alive until the last queued side has run, however late that is.
    std::shared_ptr<SidesRaise> raise;
    Player* side;
    std::function<void()> callback;
    // The arguments are copied for each side, not moved, because sides that come later in the
    // raise still read them. The callback belongs to this action alone and can be moved.
    void operator()() { side->TriggerWorldEnhancementDirectly(raise->eventName, std::move(callback), raise->args); }
};

// This side first, then every other participant of the round in turn order.
struct SidesStep : platform::SmallBlockNew<SidesStep> {
    std::shared_ptr<SidesRaise> raise;
    // With raiser B and participants A, B, C: step 0 runs B, step 1 runs A, step 2 meets B again
    // and moves on, step 3 runs C, and step 4 is past the end and returns false.
    bool operator()(std::size_t step, std::function<void()> next) const {
        const SidesRaise& r = *raise;
        if (step == 0) {
            // The leading {} initialises the SmallBlockNew base, which comes first in aggregate
            // initialisation; the named fields follow in order.
            Buff::TryTrigger(SideAction{{}, raise, r.raiser, std::move(next)});
            return true;
        }
        // Read afresh at each step, as the round may have changed while the previous side's
        // effects ran. Without a round the raise ends after the raiser.
        Round* round = TurnManager::Instance().CurrentRound;
        const std::vector<Player*> none;
        const auto& participants = round ? round->ParticipantList : none;
        const std::size_t index = step - 1;
        if (index >= participants.size()) return false;
        if (!participants[index] || participants[index] == r.raiser)
            next();
        else
            Buff::TryTrigger(SideAction{{}, raise, participants[index], std::move(next)});
        return true;
    }
};

// The queue runs each action once, so the action hands its callback and arguments on.
struct DirectAction : platform::SmallBlockNew<DirectAction> {
    Player* side;
    std::string eventName;
    std::function<void()> callback;
    Player::TriggerArgs args;
    void operator()() { side->TriggerWorldEnhancementDirectly(eventName, std::move(callback), std::move(args)); }
};

// One side's passes: the world form, the plain one, then the stack losses of both forms. Each pass
// calls back once and the next starts from there, so what they read sits in one block.
struct DirectRun {
    Player* side = nullptr;
    // A plain pointer to the side's own container, which must therefore stay in place until the
    // last pass is done.
    WorldEnhancementContainer* container = nullptr;
    // The number of enhancements present when the run began; the passes below use it as their
    // limit.
    int n = 0;
    std::string eventName;
    std::string worldName;
    Player::TriggerArgs args;
    // The state to go back to from EnterWaitBracket; empty when the side was already waiting or
    // idle.
    std::string remembered;
    std::function<void()> callback;
};

struct DirectPass : platform::SmallBlockNew<DirectPass> {
    std::shared_ptr<DirectRun> run;
    // Names the work to do once the previous pass has called back. The world-form trigger starts
    // with 1 as its completion; 1 runs the plain trigger, 2 and 3 the stack losses of the world
    // and plain names, and 4 finishes. Adding a pass means renumbering this chain.
    int pass = 0;
    void operator()() const {
        DirectRun& r = *run;
        switch (pass) {
            case 1:
                return r.container->Trigger(r.n, r.eventName, DirectPass{{}, run, 2}, r.args);
            case 2:
                return r.container->TriggerReduceStack(r.n, r.worldName, DirectPass{{}, run, 3});
            case 3:
                return r.container->TriggerReduceStack(r.n, r.eventName, DirectPass{{}, run, 4});
            default:
                // The state is restored before the callback, so the next side or the caller does
                // not start inside this run's wait.
                r.side->ChangePlayerState(r.remembered);
                if (r.callback) r.callback();
        }
    }
};

}  // namespace

// Reaches every side of the round. The name and arguments are stored once in the shared raise, and
// the callback comes after the last side's passes are finished.
void Player::TriggerWorldEnhancement(const std::string& eventName, std::function<void()> callback,
                                     TriggerArgs args) {
    auto raise = std::allocate_shared<SidesRaise>(platform::SmallBlockAllocator<SidesRaise>{});
    raise->raiser = this;
    raise->eventName = eventName;
    raise->args = std::move(args);
    RunStepsInOrder(SidesStep{{}, std::move(raise)}, std::move(callback));
}

void Player::TriggerWorldEnhancementToSelfOnly(const std::string& eventName, std::function<void()> callback,
                                               TriggerArgs args) {
    TryTriggerWorldEnhancementDirectly(eventName, std::move(callback), std::move(args));
}

void Player::TryTriggerWorldEnhancementDirectly(const std::string& eventName, std::function<void()> callback,
                                                TriggerArgs args) {
    // Goes through the buff queue instead of running here, so the name is copied into the action
    // and does not depend on the caller's text.
    Buff::TryTrigger(DirectAction{{}, this, eventName, std::move(callback), std::move(args)});
}

void Player::TriggerWorldEnhancementDirectly(const std::string& eventName, std::function<void()> callback,
                                             TriggerArgs args) {
    // No container means no enhancement can react, so the callback comes at once and the state is
    // left alone.
    if (!WorldEnhancementContainer) {
        if (callback) callback();
        return;
    }
    auto run = std::allocate_shared<DirectRun>(platform::SmallBlockAllocator<DirectRun>{});
    run->side = this;
    run->remembered = EnterWaitBracket();
    // Enhancements added while the trigger runs are not triggered by it.
    run->n = WorldEnhancementContainer->Count();
    run->container = WorldEnhancementContainer.get();
    run->eventName = eventName;
    run->worldName = WorldFormOf(eventName);
    run->callback = std::move(callback);
    run->args = std::move(args);
    // The arguments are passed by reference from the run itself, and the completion holds a share
    // of the run, so they stay valid for as long as that completion exists.
    TriggerWorldEnhancementWorld(eventName, DirectPass{{}, run, 1}, run->args);
}

void Player::TriggerWorldEnhancementWorld(const std::string& eventName, std::function<void()> callback,
                                          const TriggerArgs& args) {
    // Tests the container itself, so it can be called apart from TriggerWorldEnhancementDirectly
    // and still answers its caller.
    if (!WorldEnhancementContainer) {
        if (callback) callback();
        return;
    }
    WorldEnhancementContainer->Trigger(WorldEnhancementContainer->Count(), WorldFormOf(eventName), std::move(callback),
                                       args);
}

// ---- relations ----

Player* Player::GetOpponentPlayer() const {
    // The pairing belongs to the current round, so between rounds the answer is null and callers
    // must test it.
    Round* round = TurnManager::Instance().CurrentRound;
    return round ? round->GetOpponentOfPlayer(this) : nullptr;
}

// Compares the kinds alone, without asking the round. The relation holds in both directions; a
// neutral side is nobody's opponent, and neither are two sides of the same kind.
bool Player::IsOpponent(const Player* other) const {
    if (!other) return false;
    auto a = PlayerOwnership;
    auto b = other->PlayerOwnership;
    return (a == EPlayerOwnership::Opponent && b == EPlayerOwnership::Player) ||
           (a == EPlayerOwnership::Player && b == EPlayerOwnership::Opponent);
}

std::vector<Unit*> Player::GetPylonList() const {
    std::vector<Unit*> pylons;
    // The cast is there because GetMyUnits takes a non-const side. Units without a table row are
    // left out, and the result holds plain pointers that do not keep the units alive.
    for (Unit* unit : UnitManager::Instance().GetMyUnits(const_cast<Player*>(this)))
        if (unit->ConfigLine && MyBool::ToBool(unit->ConfigLine->IsPylon)) pylons.push_back(unit);
    return pylons;
}
